/*
 * Checks text to number and back, and money sums. NumberText gives the shortest form of a single.
 * RoundTripText gives text that reads back to the same single. FormatNumber fills a pattern of 0,
 * # and '.' and rounds a half away from zero, while Round takes a half to the even neighbour.
 * LeadingNumber reads the number at the start of a typed text, and ParseNumber takes whole texts
 * only. Currency keeps ten-thousandths in a 64-bit integer that stops at its ends instead of
 * wrapping.
 */
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "core/Currency.h"

using namespace veldrin;

// Up to seven significant digits, no trailing zeros or point, and an E with a signed exponent for
// large values, as 1e20f gives "1E+20".
TEST(NumberText, ShortestFormOfASingle) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {40.816326f, "40.81633"}, {3.937f, "3.937"}, {1.5f, "1.5"},   {64.0f, "64"},
        {0.0f, "0"},              {-2.5f, "-2.5"},   {0.25f, "0.25"}, {24.0f, "24"},
        {36.5f, "36.5"},          {1524.0f, "1524"}, {1e20f, "1E+20"}, {0.001f, "0.001"},
        {23.622f, "23.622"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.text;
}

TEST(NumberText, RoundTripTextReadsBackToTheSameSingle) {
    const float values[] = {0.1f, 1.0f / 3.0f, 99.99f, 16777215.0f, -0.015f, 1e-7f, 386.4f};
    for (float v : values) {
        double back = 0;
        ASSERT_TRUE(ParseNumber(RoundTripText(v), back)) << RoundTripText(v).toStdString();
        EXPECT_EQ(static_cast<float>(back), v);
    }
    // Round trip still gives the shortest text, not a padded one.
    EXPECT_EQ(RoundTripText(1.5f), "1.5");
    EXPECT_EQ(RoundTripText(1.0f), "1");
    // Read as a single straight from the text. Through a double this one rounds twice and comes
    // back one bit off.
    for (float v : {7.038531e-26f, -7.038531e-26f, 0.1f, 3.4028235e38f, 1e-45f}) {
        float back = 0;
        ASSERT_TRUE(ParseNumber(RoundTripText(v), back)) << RoundTripText(v).toStdString();
        EXPECT_EQ(back, v) << RoundTripText(v).toStdString();
    }
    float tooLarge = 0;
    // 3.5E+38 lies beyond the largest single, 3.4028235e38, so reading it as a single fails
    // instead of giving infinity.
    EXPECT_FALSE(ParseNumber("3.5E+38", tooLarge));
    // 0.015f is not exactly 0.015, yet its text is the short decimal.
    EXPECT_EQ(RoundTripText(0.015f), "0.015");
}

// '0' always shows a digit and '#' only a needed one, so 5 with "#000" gives "005" and 0 with "#"
// gives an empty text; a half goes away from zero (2.5 gives "3", -2.5 gives "-3"), and a value
// that rounds to zero loses its minus sign.
TEST(NumberText, FormatPatterns) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        {2.023, "0.0# ", "2.02 "},     {20.202, "0.0# ", "20.2 "},   {0.99, "0.0# ", "0.99 "},
        {1, "0.0# ", "1.0 "},          {-200, "0.0# ", "-200.0 "},   {10, "0.00 ", "10.00 "},
        {0.5, ".0", ".5"},             {1.5, ".0", "1.5"},           {0.125, "0.00", "0.13"},
        {2.5, "0", "3"},               {-2.5, "0", "-3"},            {1.23456, "#####0.000", "1.235"},
        {0.05, ".0##", ".05"},         {12.3456, "##0.0##", "12.346"}, {123.6, "#000", "124"},
        {5, "#000", "005"},            {150, "#000", "150"},         {0.004, "0.00", "0.00"},
        {-0.004, "0.00", "0.00"},      {999.996, "0.00", "1000.00"}, {0, "#", ""},
        {1234.5, "###0.00", "1234.50"}, {7.0, "0.000", "7.000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
    }
    // A single is rounded from the decimal it was typed as.
    EXPECT_EQ(FormatNumber(2.675f, "0.00"), "2.68");
    EXPECT_EQ(FormatNumber(1.005f, "0.00"), "1.01");
}

TEST(NumberText, RoundTakesAHalfToTheEvenNeighbour) {
    struct Case {
        double value;
        int digits;
        double expected;
    };
    const Case cases[] = {{2.5, 0, 2},   {3.5, 0, 4},     {-2.5, 0, -2}, {0.25, 1, 0.2},
                          {0.35, 1, 0.4}, {12.34, 1, 12.3}, {7.45, 0, 7},  {1.5, 0, 2}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Round(c.value, c.digits), c.expected);
}

// Blanks within the digits and after a sign are skipped ("1 2" gives 12, "- 7" gives -7). Reading
// stops at a second point, a comma or a dangling exponent. A d works as an exponent like e ("1d2"
// gives 100). A text with no leading number gives 0.
TEST(NumberText, LeadingNumberOfATypedText) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {{"12.5", 12.5},  {"  12.5 in", 12.5}, {"1 2", 12},   {"abc", 0},
                          {"", 0},         {"-3.25", -3.25},     {".5", 0.5},   {"1.2.3", 1.2},
                          {"1e3", 1000},   {"4e", 4},            {"- 7", -7},   {"12,5", 12},
                          {"1d2", 100},    {"+8", 8}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.value) << c.text;
}

// Blanks around the number are allowed, but not trailing text, quotes, an empty text or a value
// beyond the double range such as 1e999.
TEST(NumberText, ParseNumberRefusesTrailingText) {
    double v = 0;
    EXPECT_TRUE(ParseNumber(" 1.5 ", v));
    EXPECT_DOUBLE_EQ(v, 1.5);
    EXPECT_FALSE(ParseNumber("1.5x", v));
    EXPECT_FALSE(ParseNumber("", v));
    EXPECT_FALSE(ParseNumber("\"1\"", v));
    EXPECT_FALSE(ParseNumber("1e999", v));
}

TEST(Currency, SumsExactlyAndRoundsAHalfToEven) {
    // Each 0.1f goes in as 1000 ten-thousandths, so ten of them make exactly 10000, or one dollar.
    Currency total;
    for (int i = 0; i < 10; ++i) total += 0.1f;
    EXPECT_EQ(total.Raw(), 10000);
    // 0.00005 is half of the smallest unit and goes to the even 0.
    EXPECT_EQ(Currency::FromDouble(0.00005).Raw(), 0);
    EXPECT_LT(Currency::FromDouble(12.5), Currency::FromDouble(12.5001));
    EXPECT_EQ(Currency::FromDouble(-3.25).ToDouble(), -3.25);
}

TEST(Currency, APriceBeyondTheRangeStopsAtItsEnd) {
    // The range ends at 922,337,203,685,477.5807 dollars (2^63 - 1 ten-thousandths). A part
    // price from a damaged catalogue beyond it, alone or in a sum, is the highest price there
    // is, never a negative one that would list the actuator as the cheapest.
    constexpr std::int64_t highest = 9223372036854775807;
    constexpr std::int64_t lowest = -highest - 1;
    // 9e15 dollars would be 9e19 ten-thousandths, above 2^63 - 1 (about 9.22e18), so it stops at
    // the highest value; a NaN does the same.
    EXPECT_EQ(Currency::FromDouble(9e15).Raw(), highest);
    EXPECT_EQ(Currency::FromDouble(3.4e38).Raw(), highest);
    EXPECT_EQ(Currency::FromDouble(std::nan("")).Raw(), highest);
    EXPECT_EQ(Currency::FromDouble(-9e15).Raw(), lowest);
    // 9e14 dollars is 9e18 ten-thousandths, just inside the range.
    EXPECT_EQ(Currency::FromDouble(900000000000000.0).Raw(), 9000000000000000000);  // in range

    Currency total = Currency::FromDouble(345.48);
    total += 3.4e38f;
    total += 12.5f;
    // The sum stays at the highest value after 3.4e38f; adding 12.5 afterwards does not wrap it
    // round.
    EXPECT_EQ(total.Raw(), highest);
    // Sums and differences stop at either end of the range as well.
    EXPECT_EQ((Currency::FromRaw(lowest) + Currency::FromRaw(-1)).Raw(), lowest);
    EXPECT_EQ((Currency::FromRaw(lowest) - Currency::FromRaw(1)).Raw(), lowest);
    EXPECT_EQ((Currency::FromRaw(highest) - Currency::FromRaw(-1)).Raw(), highest);
    // Inside the range a difference is exact.
    EXPECT_EQ((Currency::FromRaw(5) - Currency::FromRaw(7)).Raw(), -2);
}

TEST(NumberText, GeneralDateIsTheShortDateAndTheTimeWithSeconds) {
    const QDateTime when(QDate(2024, 3, 14), QTime(14, 5, 9));
    const QString text = GeneralDateText(when);
    // The year whole, as the expiry date beside it shows it, also where the desktop's short
    // date has two digits ("3/14/24", "14.03.24"), which would not tell 1924 from 2024.
    EXPECT_TRUE(text.contains(QStringLiteral("2024"))) << text.toStdString();
    const std::pair<QLocale, const char*> desktops[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "3/14/2024 2:05:09"},
        {QLocale(QLocale::German, QLocale::Germany), "14.03.2024 14:05:09"},
    };
    for (const auto& [locale, start] : desktops) {
        // The year is written out in full in each locale. The US form uses a 12-hour clock with no
        // leading zero, the German form a 24-hour clock.
        EXPECT_TRUE(GeneralDateText(when, locale).startsWith(QLatin1String(start)))
            << GeneralDateText(when, locale).toStdString();
    }
    EXPECT_TRUE(text.contains(QStringLiteral(":05:09"))) << text.toStdString();
    // No time zone after the time.
    EXPECT_TRUE(text.back().isDigit() || text.endsWith(QLatin1String("M"))) << text.toStdString();
}
