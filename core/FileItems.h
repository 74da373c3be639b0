#pragma once
// The program's item files (the application file, "Settings.Txt"): lines of items separated by
// single commas, each item in one fixed form:
//
//   text       "characters"            no double quote or line break inside: the format has no
//                                      escape for them, so the writer drops them
//   integer    -12                     16-bit, -32768 to 32767
//   single     0.015  -1.5E+20         the shortest text that reads back to the same single
//   flag       #TRUE#  #FALSE#
//   date-time  #2024-05-01 13:45:00#   local time, whole seconds; #2024-05-01# reads as midnight
//
// Lines end with CR LF; the reader takes LF or CR alone as well, skips blanks before an item and
// reads a flag item as -1 or 0 wherever a number is expected. Files are written as UTF-8; a file
// that is not valid UTF-8 is read as Windows-1252 (files of older installations).

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <utility>

namespace veldrin {

/// The date of a date-time with no value, as the files of the older program hold it.
inline const QDate ZeroDate{1899, 12, 30};

/// What is wrong with an item file and where: the line and the item within it, both from 1.
struct FileItemError {
    int Line = 0;
    int Item = 0;
    QString Field;    // what the item holds
    QString Problem;  // what is wrong with it

    /// "Line 3, item 1 (Stroke): "abc" is not a number"
    QString Message() const;
};

/// Reads the items of a file one after the other. Which items share a line does not matter.
/// Each read throws FileItemError when the next item is missing or not of the asked type.
class FileItemReader final {
public:
    explicit FileItemReader(QString text);

    QString Text(QStringView field);
    /// A text in double quotes, or written without them (by hand): a bare item is taken as it
    /// stands, blanks around it dropped; a comma still ends it. Quotes that do not enclose the
    /// whole item (an edit by hand: "Acme" Inc., or no closing quote) do not fail it: the item
    /// runs to the line end or to a comma outside quotes and is taken without its quotes.
    QString TextOrBare(QStringView field);
    int Integer(QStringView field);  // -32768 to 32767
    /// The last index of a list: an integer of -1 (empty) or more.
    int LastIndex(QStringView field);
    float Single(QStringView field);
    bool Flag(QStringView field);
    /// A date-time; the zero date #1899-12-30 00:00:00# reads as a null QDateTime.
    QDateTime DateTime(QStringView field);

    /// Throws FileItemError for the item read last, for a value of the right type that the
    /// caller cannot accept.
    [[noreturn]] void FailLastItem(QStringView field, const QString& problem) const;

    /// Put before the field name in errors, for fields of list elements ("segment 2, ").
    void SetContext(QString context) { m_context = std::move(context); }

private:
    struct Item {
        QStringView raw;
        QString unquoted;    // a loose item's text, its quotes dropped
        bool loose = false;  // the quotes did not enclose the whole item
        bool quoted = false;
        int line = 0;
        int index = 0;
    };

    Item Next(QStringView field, bool loose = false);
    int WholeNumber(QStringView field, int lowest, const char* expected);
    [[noreturn]] void Fail(const Item& item, QStringView field, const QString& problem) const;
    [[noreturn]] void FailType(const Item& item, QStringView field, const char* expected) const;

    QString m_text;
    QString m_context;
    Item m_last;
    qsizetype m_pos = 0;
    int m_line = 1;
    int m_item = 0;  // items started on the current line
};

/// Builds the text of an item file line by line.
class FileItemWriter final {
public:
    FileItemWriter& Text(const QString& value);
    FileItemWriter& Integer(int value);
    FileItemWriter& Single(float value);
    FileItemWriter& Flag(bool value);
    FileItemWriter& DateTime(const QDateTime& value);
    FileItemWriter& EndLine();

    /// The text written so far, as UTF-8.
    QByteArray Utf8() const { return m_text.toUtf8(); }

private:
    void Put(const QString& item);

    QString m_text;
    bool m_lineOpen = false;
};

/// The text of a file's bytes: UTF-8, or Windows-1252 when the bytes are not valid UTF-8.
QString DecodeFileText(const QByteArray& bytes);

/// Whether `path` names a plain file (after symbolic links): not a folder, a device or a named
/// pipe, whose reading could wait for ever for a writer or never end.
bool IsPlainFile(const QString& path);

/// Reads a whole file of at most `maxSize` bytes; on failure `error` (when given) says why. The
/// limit keeps a wrong file chosen by mistake (a video, a disk image) from filling the memory.
bool ReadWholeFile(const QString& path, qint64 maxSize, QByteArray& bytes, QString* error);

/// Writes a whole file to a temporary file beside it and renames that over the old one at the
/// end, so a failure part-way leaves the old file whole; on failure `error` says why. Where the
/// folder takes no new file but the file itself may be written, writes into the file
/// (WriteIntoFile).
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error);

/// Makes a write past the file-size limit of the process (ulimit -f) fail with its reason, as on
/// a full disk, where the system would otherwise end the program at once; called at start-up.
void FailWritesPastTheFileSizeLimit();

/// Writes `bytes` over the existing file at `path`; when that fails part-way, the file's
/// earlier contents are written back before `error` says why.
bool WriteIntoFile(const QString& path, const QByteArray& bytes, QString* error);

}  // namespace veldrin
