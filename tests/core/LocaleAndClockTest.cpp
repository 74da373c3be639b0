// Numbers and dates read the same whatever the machine's language and clock: a language whose
// decimal separator is a comma, and local clocks that skip an hour when they are put forward.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "ProfileBuilders.h"
#include "core/ApplicationFile.h"
#include "core/FileItems.h"
#include "core/NumberText.h"
#include "core/State.h"

using namespace veldrin;

namespace {

/// The C library set to French, as the application object sets it on a French desktop. The
/// locale is compiled for the test into a folder of its own (localedef, package locales).
class CommaDecimalLanguage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = std::make_unique<QTemporaryDir>();
        QProcess::execute(QStringLiteral("localedef"),
                          {QStringLiteral("-i"), QStringLiteral("fr_FR"), QStringLiteral("-f"),
                           QStringLiteral("ISO-8859-1"), s_dir->filePath(QStringLiteral("fr_FR"))});
    }
    static void TearDownTestSuite() { s_dir.reset(); }

    void SetUp() override {
        ResetProgramState();
        setenv("LOCPATH", s_dir->path().toLocal8Bit().constData(), 1);
        ASSERT_NE(std::setlocale(LC_ALL, "fr_FR"), nullptr)
            << "localedef could not make the French locale";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
        ResetProgramState();
    }

private:
    static std::unique_ptr<QTemporaryDir> s_dir;
};

std::unique_ptr<QTemporaryDir> CommaDecimalLanguage::s_dir;

}  // namespace

TEST_F(CommaDecimalLanguage, NumbersReadWithTheirDecimals) {
    double value = 0;
    ASSERT_TRUE(ParseNumber(QStringLiteral("12.5"), value));
    EXPECT_EQ(value, 12.5);
    float single = 0;
    ASSERT_TRUE(ParseNumber(QStringLiteral("1.5E-05"), single));
    EXPECT_EQ(single, 1.5e-5f);
    // The version number of an application file's first line decides its layout: 3.1 is current.
    EXPECT_EQ(LeadingNumber(QStringLiteral("3.1 Pneumatic")), 3.1);
    // A comma is no decimal separator in the program's texts, in any language.
    EXPECT_FALSE(ParseNumber(QStringLiteral("12,5"), value));
}

TEST_F(CommaDecimalLanguage, AnApplicationFileReadsBackAsWritten) {
    NewApplication();
    AppData.Stroke = 12.5f;
    AppData.InclineAngle = 2.25f;
    Segments = {fixture::MoveByTime(10, 1.25f, 80)};
    LastSegment = 0;
    const QByteArray text = ApplicationFileText(QStringLiteral("English"), AppData, Segments, 0);

    ApplicationFileContents contents;
    contents.App = AppData;
    QString error;
    ASSERT_TRUE(ReadApplicationFile(text, contents, &error)) << error.toStdString();
    EXPECT_TRUE(contents.CurrentLayout);
    EXPECT_EQ(contents.App.Stroke, 12.5f);
    EXPECT_EQ(contents.App.InclineAngle, 2.25f);
    ASSERT_EQ(contents.LastSegment, 0);
    EXPECT_EQ(contents.Segments[0].MoveTime, 1.25f);
}

namespace {

/// The local clock of a POSIX time-zone rule, for one test.
class LocalClock : public ::testing::Test {
protected:
    void SetUp() override {
        const char* zone = std::getenv("TZ");
        m_hadZone = zone != nullptr;
        if (m_hadZone) m_zone = zone;
    }
    void TearDown() override {
        if (m_hadZone) {
            setenv("TZ", m_zone.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    static void Use(const char* rule) {
        setenv("TZ", rule, 1);
        tzset();
    }

private:
    bool m_hadZone = false;
    std::string m_zone;
};

}  // namespace

TEST_F(LocalClock, ADateTimeTheClockSkipsReadsAsTheMomentItNames) {
    struct Case {
        const char* name;
        const char* rule;
        const char* item;
        const char* read;  // yyyy-MM-dd hh:mm:ss, local
    };
    // Central Europe puts its clocks from 02:00 to 03:00 on the last Sunday of March (31 March
    // 2024). The second zone, 3 hours behind UTC, puts them from 00:00 to 01:00 on the second
    // Sunday of March (10 March 2024), so a date alone, at midnight, is skipped.
    const char* europe = "CET-1CEST,M3.5.0,M10.5.0/3";
    const char* midnight = "XST3XDT,M3.2.0/0,M11.1.0/1";
    const Case cases[] = {
        {"InTheSkippedHour", europe, "#2024-03-31 02:30:00#", "2024-03-31 03:30:00"},
        {"AtItsStart", europe, "#2024-03-31 02:00:00#", "2024-03-31 03:00:00"},
        {"JustBefore", europe, "#2024-03-31 01:59:59#", "2024-03-31 01:59:59"},
        {"AtItsEnd", europe, "#2024-03-31 03:00:00#", "2024-03-31 03:00:00"},
        {"ADateAloneAtASkippedMidnight", midnight, "#2024-03-10#", "2024-03-10 01:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Use(c.rule);
        FileItemReader reader(QString::fromLatin1(c.item));
        const QDateTime read = reader.DateTime(u"QuoteExpires");
        ASSERT_TRUE(read.isValid());
        EXPECT_EQ(read.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), QLatin1String(c.read));
        // Written again, it is the valid local time it now shows.
        EXPECT_EQ(FileItemWriter().DateTime(read).Utf8().trimmed(), QByteArray("#") + c.read + "#");
    }
}
