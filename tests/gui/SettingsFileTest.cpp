/*
 * Checks the reader and writer of a fourteen-line settings file with one value per line, where
 * texts are written in double quotes, numbers are bare and each line ends in CR LF. Each fixture
 * test gets a fresh temporary folder and reset program state, writes settings or raw bytes there,
 * then reads the file back and compares whole ProgramSettings values. The parameterized suite
 * feeds broken files and expects a failed read that leaves defaults behind. The last tests cover
 * hand edits: blanks, LF endings, missing or stray quotes, unknown unit names and Windows-1252
 * bytes.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/State.h"
#include "shell/SettingsFile.h"

using namespace veldrin;

namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before every test so that program state changed by an earlier test cannot leak into
        // this one.
        ResetProgramState();
        ASSERT_TRUE(m_folder.isValid());
    }

    // gtest builds a new fixture for each test, so each test gets its own temporary folder and
    // never sees another test's file.
    QString Path() const { return m_folder.filePath(SettingsFileName); }

    void WriteBytes(const QByteArray& bytes) const {
        QFile file(Path());
        // A failed ASSERT in a void helper only returns from the helper, so the calling test
        // carries on and fails at its own checks.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray ReadBytes() const {
        QFile file(Path());
        // A missing or unreadable file gives an empty array, so a byte comparison fails instead of
        // the test crashing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// Settings holding other values than the defaults everywhere.
    static ProgramSettings Stored() {
        ProgramSettings s;
        s.DefaultCustomer = "Acme, Inc.";
        // Every value differs from its default, so a field that is skipped or swapped shows up in
        // the comparison; for example MatchCount is 25 where the default is 15.
        s.DisplayPrice = 0;
        s.DefaultDistributor = "Motion Supply";
        s.ExchangeRate = 1.35f;
        s.ShowFailed = 0;
        s.MatchCount = 25;
        s.Language = "French";
        s.CurrencyName = "Euros";
        s.ReservedSingle = 2.5f;
        s.DefaultEngineer = "J. Smith";
        s.ReservedInteger = -3;
        s.UnitSystem = "Metric";
        s.LogoFile = "/home/user/logo.bmp";
        s.DefaultDescription = "Pick and place";
        return s;
    }

    // Overwrites the logo file and description after the defaults are applied, because a failed
    // read may keep those two values when their lines were read.
    static ProgramSettings Defaults(const QString& logo = {}, const QString& description = {}) {
        ProgramSettings s;
        ApplySettingsDefaults(s);
        s.LogoFile = logo;
        s.DefaultDescription = description;
        return s;
    }

private:
    QTemporaryDir m_folder;
};

// The exact bytes for Stored(): fourteen lines in field order, texts quoted, floats in their short
// form (1.35, 2.5), and a CR LF after every line including the last.
const QByteArray StoredText =
    "\"Acme, Inc.\"\r\n0\r\n\"Motion Supply\"\r\n1.35\r\n0\r\n25\r\n\"French\"\r\n\"Euros\"\r\n"
    "2.5\r\n\"J. Smith\"\r\n-3\r\n\"Metric\"\r\n\"/home/user/logo.bmp\"\r\n\"Pick and place\"\r\n";

}  // namespace

TEST_F(SettingsFileTest, WritesFourteenLinesAndReadsThemBack) {
    QString error;
    ASSERT_TRUE(WriteSettingsFile(Path(), Stored(), &error)) << error.toStdString();
    // Comparing the bytes makes the quoting, number format and line ends part of what is tested,
    // not just the round trip.
    EXPECT_EQ(ReadBytes(), StoredText);
    ProgramSettings read;
    EXPECT_TRUE(ReadSettingsFile(Path(), read));
    EXPECT_EQ(read, Stored());
}

TEST_F(SettingsFileTest, WritesTheDefaultsAsTheProgramDoes) {
    ASSERT_TRUE(WriteSettingsFile(Path(), Defaults(), nullptr));
    // With the defaults, empty texts become "" while DisplayPrice is 1, MatchCount is 15 and both
    // Language and UnitSystem are "English".
    EXPECT_EQ(
        ReadBytes(),
        QByteArray("\"\"\r\n1\r\n\"\"\r\n1\r\n1\r\n15\r\n\"English\"\r\n\"US Dollars\"\r\n1\r\n"
                   "\"\"\r\n0\r\n\"English\"\r\n\"\"\r\n\"\"\r\n"));
}

TEST_F(SettingsFileTest, RemovesQuotesAndLineBreaksFromTexts) {
    ProgramSettings s = Stored();
    s.DefaultCustomer = "The \"Big\" One";
    // Quote marks and CR or LF are stripped along the way, so "two\r\nlines\n" comes back as
    // "twolines" and each value stays on one line.
    s.DefaultDescription = "two\r\nlines\n";
    ASSERT_TRUE(WriteSettingsFile(Path(), s, nullptr));
    ProgramSettings read;
    ASSERT_TRUE(ReadSettingsFile(Path(), read));
    EXPECT_EQ(read.DefaultCustomer, QStringLiteral("The Big One"));
    EXPECT_EQ(read.DefaultDescription, QStringLiteral("twolines"));
    // The logo path contains none of these characters, so it must pass through unchanged.
    EXPECT_EQ(read.LogoFile, Stored().LogoFile);
}

TEST_F(SettingsFileTest, ReadsBackTheLongestTextsItsFieldsTake) {
    // Every text field takes 32767 characters: six of them, each character two bytes in UTF-8,
    // make a file of about 384 KiB.
    const QString longest(32767, QChar(u'\u00e9'));
    ProgramSettings s = Stored();
    s.DefaultCustomer = s.DefaultDistributor = s.CurrencyName = s.DefaultEngineer = longest;
    s.LogoFile = s.DefaultDescription = longest;
    ASSERT_TRUE(WriteSettingsFile(Path(), s, nullptr));
    // 6 * 65534 = 393204 bytes is the payload of six fields of 32767 two-byte characters; the
    // quotes and the other lines push the file past it.
    EXPECT_GT(ReadBytes().size(), 6 * 65534);
    ProgramSettings read;
    ASSERT_TRUE(ReadSettingsFile(Path(), read));
    EXPECT_EQ(read, s);
}

TEST_F(SettingsFileTest, AFolderThatCannotBeWrittenGivesTheReason) {
    QString error;
    EXPECT_FALSE(
        WriteSettingsFile(QStringLiteral("/nonexistent-folder/Settings.Txt"), Stored(), &error));
    // A failed write must fill the error text, not just return false.
    EXPECT_FALSE(error.isEmpty());
}

namespace {

// The name becomes the test name's suffix; a null text means no file is written at all, unlike an
// empty file that exists.
struct BrokenCase {
    const char* name;
    QByteArray text;
    ProgramSettings expected;
};

class SettingsFileFailure : public ::testing::TestWithParam<BrokenCase> {
protected:
    void SetUp() override {
        ResetProgramState();
        ASSERT_TRUE(m_folder.isValid());
    }
    QTemporaryDir m_folder;
};

// A copy of SettingsFileTest::Defaults at namespace level, because the case list below cannot
// reach that fixture's protected member.
ProgramSettings DefaultsWith(const QString& logo, const QString& description) {
    ProgramSettings s;
    ApplySettingsDefaults(s);
    s.LogoFile = logo;
    s.DefaultDescription = description;
    return s;
}

}  // namespace

TEST_P(SettingsFileFailure, FallsBackToTheDefaults) {
    const BrokenCase& c = GetParam();
    const QString path = m_folder.filePath(SettingsFileName);
    // QByteArray() is null, so the file is not created; QByteArray("") is empty but not null, so
    // an empty file is written.
    if (!c.text.isNull()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.text);
    }
    ProgramSettings read;
    // Seeding a field with "before" shows that a failed read resets every field, including ones it
    // never reached.
    read.DefaultCustomer = "before";
    EXPECT_FALSE(ReadSettingsFile(path, read));
    EXPECT_EQ(read, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsFileFailure,
    ::testing::Values(
        BrokenCase{"Missing", QByteArray(), DefaultsWith({}, {})},
        BrokenCase{"Empty", QByteArray(""), DefaultsWith({}, {})},
        // Twelve lines: the thirteenth read fails, the logo and description stay empty.
        BrokenCase{"TwelveLines", StoredText.left(StoredText.indexOf("\"/home")),
                   DefaultsWith({}, {})},
        // Thirteen lines: the logo file was read and is kept.
        BrokenCase{"ThirteenLines", StoredText.left(StoredText.indexOf("\"Pick")),
                   DefaultsWith("/home/user/logo.bmp", {})},
        // Line 2 is no number: line 1, already read, goes back to its default too.
        BrokenCase{"TextWhereANumberBelongs",
                   QByteArray(StoredText).replace("\r\n0\r\n\"Motion", "\r\nyes\r\n\"Motion"),
                   DefaultsWith({}, {})},
        // A whole number beyond 16 bits.
        BrokenCase{"MatchCountTooLarge",
                   QByteArray(StoredText).replace("\r\n25\r\n", "\r\n40000\r\n"),
                   DefaultsWith({}, {})},
        // An unquoted comma splits a line into two values, so the file runs short.
        BrokenCase{"UnquotedComma", QByteArray(StoredText).replace("\"J. Smith\"", "Smith, J"),
                   DefaultsWith({}, {})}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// Leading and trailing blanks are trimmed, ".5" reads as 0.5, and a last line without a line end
// still counts.
TEST_F(SettingsFileTest, ReadsValuesAsTheProgramWroteThemOrByHand) {
    // Blanks around values, a last line without its line end, LF line ends.
    WriteBytes(
        "\"Acme\"\n 0 \n\"Motion Supply\"\n.5\n0\n25\n \"French\"\n\"Euros\"\n1\n\"\"\n0\n"
        "\"Metric\"\n\"\"\n\"last\"");
    ProgramSettings read;
    ASSERT_TRUE(ReadSettingsFile(Path(), read));
    EXPECT_EQ(read.DefaultCustomer, QStringLiteral("Acme"));
    EXPECT_EQ(read.DisplayPrice, 0);
    EXPECT_FLOAT_EQ(read.ExchangeRate, 0.5f);
    EXPECT_EQ(read.Language, QStringLiteral("French"));
    EXPECT_EQ(read.UnitSystem, QStringLiteral("Metric"));
    EXPECT_EQ(read.DefaultDescription, QStringLiteral("last"));
}

TEST_F(SettingsFileTest, ReadsATextWrittenWithoutQuotesAsThatText) {
    // Line 8 written as Euros, line 3 as Motion Supply with blanks around it: both are texts.
    QByteArray text = StoredText;
    // A text without quotes is still read as that text, with its surrounding blanks removed.
    text.replace("\"Euros\"", "Euros").replace("\"Motion Supply\"", " Motion Supply ");
    WriteBytes(text);
    ProgramSettings read;
    ASSERT_TRUE(ReadSettingsFile(Path(), read));
    EXPECT_EQ(read, Stored());
}

TEST_F(SettingsFileTest, QuotesEditedByHandKeepEveryOtherSetting) {
    // Line 8, the currency name, edited by hand so that its quotes no longer enclose it: the
    // line is still one text, taken without its quotes, and the other thirteen values stand.
    const struct {
        const char* line;
        const char* currency;
    } cases[] = {
        {"\"Euros\" x", "Euros x"},
        {"\"Euros", "Euros"},
        {"\"Eu\"ros", "Euros"},
        {"\"Eu\"\"ros\"", "Euros"},
        {"\"a\" \"b\"", "a b"},
        {"\"\"\"\"", ""},
        // A comma within the quotes belongs to the text.
        {"\"Euros, new\" x", "Euros, new x"},
    };
    // Quote marks are dropped wherever they stand and every other character is kept; "Eu""ros"
    // gives Euros, so a doubled quote is not an escape.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        QByteArray text = StoredText;
        text.replace("\"Euros\"", c.line);
        WriteBytes(text);
        ProgramSettings read;
        ASSERT_TRUE(ReadSettingsFile(Path(), read));
        ProgramSettings expected = Stored();
        expected.CurrencyName = QString::fromUtf8(c.currency);
        EXPECT_EQ(read, expected);
    }
}

TEST_F(SettingsFileTest, AUnitSystemThatIsNeitherOfTheTwoIsReadAsMetric) {
    // Each value here, lowercase "metric" and an empty text included, must come back exactly as
    // "Metric".
    for (const char* unit : {"Imperial", "metric", ""}) {
        SCOPED_TRACE(unit);
        QByteArray text = StoredText;
        text.replace("\"Metric\"", QByteArray("\"") + unit + "\"");
        WriteBytes(text);
        ProgramSettings read;
        ASSERT_TRUE(ReadSettingsFile(Path(), read));
        ProgramSettings expected = Stored();
        expected.UnitSystem = QStringLiteral("Metric");
        EXPECT_EQ(read, expected);
    }
}

TEST_F(SettingsFileTest, ReadsAnOlderFileInWindows1252) {
    QByteArray text = StoredText;
    // These bytes are not valid UTF-8, so the reader has to take the file as Windows-1252 to give
    // the é and € the test expects.
    text.replace("Euros", "Soci\xe9t\xe9 \x80");  // not valid UTF-8
    WriteBytes(text);
    ProgramSettings read;
    ASSERT_TRUE(ReadSettingsFile(Path(), read));
    EXPECT_EQ(read.CurrencyName, QString::fromUtf8("Société €"));
}
