/*
 * Tests the typed item reader and writer and the whole-file read and write helpers of
 * core/FileItems. The reader is fed literal text and read one item at a time with typed calls, and
 * each call takes the field name that an error message quotes. The writer's output is checked both
 * as text and by reading it back through a reader. The file tests use temporary folders, folder
 * permissions, a named pipe and a lowered file size limit to force the cases where a read or write
 * must fail while the earlier file survives.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <limits>

#include "core/FileItems.h"
#include "tests/core/NamedPipe.h"

using namespace veldrin;

namespace {

// Returns the FileItemError the call throws. If it throws none, it records a test failure and
// returns a default-constructed error so the calling loop can go on to the next case.
FileItemError ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const FileItemError& e) {
        return e;
    }
    ADD_FAILURE() << "no error";
    return {};
}

}  // namespace

TEST(FileItems, ReadsEachFormWhateverTheLineDivision) {
    // Blanks before items, a comma inside a text, LF and CR alone as line ends, a number
    // starting with a period, an exponent, flags read as numbers.
    FileItemReader r(
        QStringLiteral("\"a, b\",  .015,-1.5E+04\n-32768,#TRUE#\r#false#,  7\r\n#TRUE#,0,2.5\r\n"
                       "#2023-04-05 14:30:15#,#2023-05-05#,#1899-12-30 00:00:00#,\"\""));
    EXPECT_EQ(r.Text(u"t"), "a, b");
    // ".015" reads as 0.015, and the next item "-1.5E+04" reads as -15000.
    EXPECT_EQ(r.Single(u"s"), 0.015f);
    EXPECT_EQ(r.Single(u"s"), -15000.0f);
    EXPECT_EQ(r.Integer(u"i"), -32768);
    // #TRUE# read as an integer gives -1; the next item, #false#, read as a single gives 0, so
    // flags are accepted in either letter case.
    EXPECT_EQ(r.Integer(u"i"), -1);
    EXPECT_EQ(r.Single(u"s"), 0.0f);
    EXPECT_EQ(r.LastIndex(u"n"), 7);
    EXPECT_TRUE(r.Flag(u"f"));
    EXPECT_FALSE(r.Flag(u"f"));
    EXPECT_TRUE(r.Flag(u"f"));
    EXPECT_EQ(r.DateTime(u"d"), QDateTime(QDate(2023, 4, 5), QTime(14, 30, 15)));
    // A date with no time part reads as midnight of that day.
    EXPECT_EQ(r.DateTime(u"d"), QDateTime(QDate(2023, 5, 5), QTime(0, 0)));
    EXPECT_FALSE(r.DateTime(u"d").isValid());  // the zero date: no date-time
    EXPECT_EQ(r.Text(u"t"), "");
}

TEST(FileItems, RefusesWhatIsNotOfItsType) {
    struct Case {
        const char* text;
        std::function<void(FileItemReader&)> read;
        const char* message;
    };
    // Each case gives a text, the reads to run on it, and a part of the message the failing read
    // must produce.
    const Case cases[] = {
        {"1,2\n3,abc",
         [](FileItemReader& r) {
             r.Integer(u"a");
             r.Integer(u"b");
             r.Integer(u"c");
             r.Single(u"Stroke");
         },
         "Line 2, item 2 (Stroke): \"abc\" is not a number within the range of a single"},
        {"\"5\"", [](FileItemReader& r) { r.Integer(u"Orientation"); },
         "Line 1, item 1 (Orientation): \"5\" is not a whole number from -32768 to 32767"},
        {"32768", [](FileItemReader& r) { r.Integer(u"n"); }, "is not a whole number"},
        {"1.5", [](FileItemReader& r) { r.Integer(u"n"); }, "is not a whole number"},
        {"-2", [](FileItemReader& r) { r.LastIndex(u"LastSwitch"); },
         "(LastSwitch): \"-2\" is not a last index from -1 to 32767"},
        {"1E+39", [](FileItemReader& r) { r.Single(u"s"); }, "within the range of a single"},
        {"5", [](FileItemReader& r) { r.Text(u"Description"); },
         "\"5\" is not a text in double quotes"},
        {"\"abc", [](FileItemReader& r) { r.Text(u"t"); }, "the text has no closing double quote"},
        {"\"abc\nd\"", [](FileItemReader& r) { r.Text(u"t"); }, "no closing double quote"},
        {"\"abc\"x", [](FileItemReader& r) { r.Text(u"t"); },
         "characters follow the closing double quote"},
        {"#YES#", [](FileItemReader& r) { r.Flag(u"f"); }, "is not a flag (#TRUE# or #FALSE#)"},
        {"#2023-02-30 10:00:00#", [](FileItemReader& r) { r.DateTime(u"d"); },
         "is not a date-time (#yyyy-mm-dd hh:mm:ss#)"},
        {"#2023-02-03 25:00:00#", [](FileItemReader& r) { r.DateTime(u"d"); }, "date-time"},
        {"#2023-02-03 10:00#", [](FileItemReader& r) { r.DateTime(u"d"); }, "date-time"},
        {"2023-02-03", [](FileItemReader& r) { r.DateTime(u"d"); }, "date-time"},
        {"1,,2",
         [](FileItemReader& r) {
             r.Single(u"a");
             // The empty second item makes the read of b fail instead of reading as zero.
             r.Single(u"b");
         },
         "Line 1, item 2 (b): the item is empty; a number"},
        {"1\r\n",
         [](FileItemReader& r) {
             r.Single(u"a");
             r.Single(u"b");
         },
         "Line 2, item 1 (b): the file ends before this item"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case gets a fresh reader, so read positions do not carry over from one case to the
        // next.
        FileItemReader r{QString::fromUtf8(c.text)};
        const QString message = ErrorOf([&] { c.read(r); }).Message();
        // Matching by contains lets the short cases check only the distinctive part of the
        // message.
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.message))) << message.toStdString();
    }
}

TEST(FileItems, ContextNamesTheListElement) {
    FileItemReader r(QStringLiteral("x"));
    // The context is put before the field name in the error's Field, naming which list element
    // failed.
    r.SetContext(QStringLiteral("segment 2, "));
    EXPECT_EQ(ErrorOf([&] { r.Single(u"CGX"); }).Field, "segment 2, CGX");
}

TEST(FileItems, WritesEachFormSoThatItReadsBack) {
    // These include the largest finite float and the smallest subnormal one, which must pass
    // through the text form with no loss.
    const float singles[] = {0.1f,   -15000.0f, 3.4028235e38f, 1e-45f, 7.038531e-26f,
                             386.4f, 1e20f,     -0.015f,       0.0f};
    FileItemWriter w;
    for (float v : singles) w.Single(v);
    w.EndLine();
    // 40000 and -40000 are written clamped to 32767 and -32768, as the expected text below shows.
    w.Integer(-32768).Integer(40000).Integer(-40000).Flag(true).Flag(false).EndLine();
    // An invalid QDateTime is written as the zero date 1899-12-30 00:00:00, which reads back as
    // invalid.
    w.DateTime(QDateTime(QDate(2023, 4, 5), QTime(9, 5, 7))).DateTime(QDateTime()).EndLine();
    // The quotes and the CR LF inside the text are dropped on writing, as the expected line shows.
    w.Text(QStringLiteral("He said \"stop\"\r\nthen left")).EndLine();
    // NaN and infinity are both written as 0.
    w.Single(std::numeric_limits<float>::quiet_NaN()).Single(INFINITY).EndLine();

    const QByteArray text = w.Utf8();
    EXPECT_TRUE(
        text.contains("\r\n-32768,32767,-32768,#TRUE#,#FALSE#\r\n"
                      "#2023-04-05 09:05:07#,#1899-12-30 00:00:00#\r\n"
                      "\"He said stopthen left\"\r\n0,0\r\n"))
        << text.toStdString();
    // 0.1f comes out as "0.1" and -15000 with no decimals.
    EXPECT_TRUE(text.startsWith("0.1,-15000,"));

    FileItemReader r(QString::fromUtf8(text));
    // Exact equality: each written value must read back as the very same float.
    for (float v : singles) EXPECT_EQ(r.Single(u"s"), v);
    EXPECT_EQ(r.Integer(u"i"), -32768);
    EXPECT_EQ(r.Integer(u"i"), 32767);  // the files hold 16-bit integers
    EXPECT_EQ(r.Integer(u"i"), -32768);
    EXPECT_TRUE(r.Flag(u"f"));
    EXPECT_FALSE(r.Flag(u"f"));
    EXPECT_EQ(r.DateTime(u"d"), QDateTime(QDate(2023, 4, 5), QTime(9, 5, 7)));
    EXPECT_FALSE(r.DateTime(u"d").isValid());
    EXPECT_EQ(r.Text(u"t"), "He said stopthen left");
}

TEST(FileItems, DecodesUtf8AndFallsBackToWindows1252) {
    EXPECT_EQ(DecodeFileText("Cr\xc3\xa8me \xe2\x82\xac"), QStringLiteral("Crème €"));
    // Bytes that are not valid UTF-8 are decoded as Windows-1252, where 0x80 is the euro sign and
    // 0x93 and 0x94 are the curly double quotes.
    EXPECT_EQ(DecodeFileText("Cr\xe8me \x80 \x93x\x94"), QStringLiteral("Crème € “x”"));
}

TEST(FileItems, WritesIntoAFileWhoseFolderTakesNoNewFile) {
    // A file the user may write in a folder where he may make no file (a shared folder): the
    // text goes straight into the file, as no temporary file can be made beside it.
    if (geteuid() == 0) GTEST_SKIP() << "root may make a file in any folder";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shared.qyb"));
    ASSERT_TRUE(WriteWholeFile(path, "before", nullptr));
    // With read and execute only, the file stays writable, but no new file can be made in the
    // folder.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QString error;
    const bool written = WriteWholeFile(path, "after", &error);
    // The permissions are restored before any ASSERT can return, so QTemporaryDir can still remove
    // the folder when the write failed.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(written) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("after"));
}

namespace {

/// Files of the process may grow to at most `bytes` while it lives: a write past that fails as it
/// does on a full disk, also for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the
        // process.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit limited = m_before;
        // Only the soft limit is lowered; because the hard limit is kept, the destructor may raise
        // the soft limit back again.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        // The limit is restored before the signal handler, so no write can meet the limit while
        // SIGXFSZ is no longer ignored.
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};

QByteArray Contents(const QString& path) {
    QFile file(path);
    // The placeholder makes a missing file fail the comparison with a readable value instead of an
    // empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

}  // namespace

TEST(FileItems, AWriteThatFailsPartWayKeepsTheEarlierFileAndSaysWhy) {
    // 10,000 bytes cannot be written where a file may hold at most 4,096: whether the text goes
    // to a file beside the old one or into the old one itself (in a shared folder), the old
    // file keeps its text, and the reason is the system's own.
    using Write = bool (*)(const QString&, const QByteArray&, QString*);
    const std::pair<const char*, Write> ways[] = {{"beside", WriteWholeFile},
                                                  {"into", WriteIntoFile}};
    for (const auto& [way, write] : ways) {
        SCOPED_TRACE(way);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("work.qyb"));
        ASSERT_TRUE(WriteWholeFile(path, "the earlier text", nullptr));
        QString error;
        bool written = true;
        {
            // The limit lives only in this block, so the checks below and the next way run without
            // it.
            const FileSizeLimit limit(4096);
            written = write(path, QByteArray(10000, 'x'), &error);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(Contents(path), QByteArray("the earlier text"));
        // The reason given is the system's text for EFBIG, after the program's own prefix.
        EXPECT_EQ(error, QStringLiteral("Cannot write the file: File too large"));
        // No temporary file is left behind in the folder after the failed write.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"work.qyb"});
    }
}

TEST(FileItemsDeathTest, AWritePastTheFileSizeLimitFailsWithoutEndingTheProgram) {
    // Without the start-up's setting the system ends the process at the write (SIGXFSZ): the
    // child here would die by that signal instead of ending with 0.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("work.qyb"));
    // EXPECT_EXIT runs the block in a child process, so its signal and limit changes never reach
    // the test runner.
    EXPECT_EXIT(
        {
            FailWritesPastTheFileSizeLimit();
            // Caught, not ignored: a program started from here would inherit an ignored one.
            struct sigaction now {};
            sigaction(SIGXFSZ, nullptr, &now);
            if (now.sa_handler == SIG_IGN) std::_Exit(2);
            rlimit limited{};
            getrlimit(RLIMIT_FSIZE, &limited);
            limited.rlim_cur = 4096;
            setrlimit(RLIMIT_FSIZE, &limited);
            QString error;
            const bool written = WriteWholeFile(path, QByteArray(10000, 'x'), &error);
            std::_Exit(!written && error == QStringLiteral("Cannot write the file: File too large")
                           ? 0
                           : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(FileItems, WritingIntoAFileReplacesAllOfItsText) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("work.qyb"));
    ASSERT_TRUE(WriteWholeFile(path, "a longer earlier text", nullptr));
    // A shorter text after a longer one checks that the old tail is cut off, not just overwritten
    // from the start.
    ASSERT_TRUE(WriteIntoFile(path, "short", nullptr));
    EXPECT_EQ(Contents(path), QByteArray("short"));
    ASSERT_TRUE(WriteIntoFile(path, "a text longer than the one before", nullptr));
    EXPECT_EQ(Contents(path), QByteArray("a text longer than the one before"));
}

TEST(FileItems, AFolderOrAPipeIsNotReadAsAFile) {
    // A pipe with no writer would hold the program in its reading for ever.
    QTemporaryDir dir;
    const test::NamedPipe pipe(dir.filePath(QStringLiteral("pipe.qyb")),
                               "\"Pneumatic Version 3.1\"");
    ASSERT_TRUE(pipe.made());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.qyb")));
    for (const char* name : {"pipe.qyb", "folder.qyb"}) {
        SCOPED_TRACE(name);
        QByteArray bytes;
        QString error;
        EXPECT_FALSE(
            ReadWholeFile(dir.filePath(QString::fromLatin1(name)), 1 << 20, bytes, &error));
        // The pipe and the folder both give this same message.
        EXPECT_EQ(error,
                  QStringLiteral("Cannot open the file: it is a folder, a device or a pipe"));
    }
}
