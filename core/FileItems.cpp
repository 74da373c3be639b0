#include "core/FileItems.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <csignal>

#include "core/NumberText.h"

namespace veldrin {
namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool IsLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }
bool IsDelimiter(QChar c) { return c == u',' || IsLineEnd(c); }

/// The item as the message shows it: quoted, and cut short when long.
QString Shown(QStringView raw) {
    constexpr qsizetype kMax = 40;
    if (raw.size() > kMax) return u'"' + raw.left(kMax).toString() + QStringLiteral("...\"");
    return u'"' + raw.toString() + u'"';
}

/// -1 for #TRUE#, 0 for #FALSE#, 1 for anything else.
int FlagValue(QStringView raw) {
    if (raw.compare(u"#TRUE#", Qt::CaseInsensitive) == 0) return -1;
    if (raw.compare(u"#FALSE#", Qt::CaseInsensitive) == 0) return 0;
    return 1;
}

/// Reads 1 to `maxDigits` ASCII digits at `pos`.
bool ReadDigits(QStringView s, qsizetype& pos, int maxDigits, int& value) {
    value = 0;
    int count = 0;
    while (pos < s.size() && count < maxDigits && s[pos] >= u'0' && s[pos] <= u'9') {
        value = value * 10 + (s[pos].unicode() - u'0');
        ++pos;
        ++count;
    }
    return count > 0 && (pos >= s.size() || s[pos] < u'0' || s[pos] > u'9');
}

bool ReadSeparator(QStringView s, qsizetype& pos, QChar separator) {
    if (pos < s.size() && s[pos] == separator) {
        ++pos;
        return true;
    }
    return false;
}

/// "yyyy-mm-dd hh:mm:ss" or "yyyy-mm-dd", local time.
bool ParseDateTime(QStringView s, QDateTime& result) {
    qsizetype pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(s, pos, 4, year) || !ReadSeparator(s, pos, u'-') ||
        !ReadDigits(s, pos, 2, month) || !ReadSeparator(s, pos, u'-') ||
        !ReadDigits(s, pos, 2, day)) {
        return false;
    }
    if (pos < s.size()) {
        if (!IsBlank(s[pos])) return false;
        while (pos < s.size() && IsBlank(s[pos])) ++pos;
        if (!ReadDigits(s, pos, 2, hour) || !ReadSeparator(s, pos, u':') ||
            !ReadDigits(s, pos, 2, minute) || !ReadSeparator(s, pos, u':') ||
            !ReadDigits(s, pos, 2, second) || pos != s.size()) {
            return false;
        }
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid()) return false;
    if (date == ZeroDate && time == QTime(0, 0)) {
        result = QDateTime();
        return true;
    }
    result = LocalDateTime(date, time);
    return result.isValid();
}

}  // namespace

QString FileItemError::Message() const {
    return QStringLiteral("Line %1, item %2 (%3): %4").arg(Line).arg(Item).arg(Field, Problem);
}

FileItemReader::FileItemReader(QString text) : m_text(std::move(text)) {}

FileItemReader::Item FileItemReader::Next(QStringView field, bool loose) {
    const QStringView text(m_text);
    const qsizetype n = text.size();
    while (m_pos < n && IsBlank(text[m_pos])) ++m_pos;

    Item item;
    item.line = m_line;
    item.index = m_item + 1;
    if (m_pos >= n) Fail(item, field, QStringLiteral("the file ends before this item"));
    ++m_item;

    if (text[m_pos] == u'"') {
        // A text runs to its closing quote, which must stand on the same line.
        qsizetype close = m_pos + 1;
        while (close < n && text[close] != u'"' && !IsLineEnd(text[close])) ++close;
        qsizetype after = close + 1;
        while (after < n && IsBlank(text[after])) ++after;
        const bool closed = close < n && text[close] == u'"';
        if (closed && (after >= n || IsDelimiter(text[after]))) {
            item.raw = text.mid(m_pos + 1, close - m_pos - 1);
            m_pos = after;
        } else if (loose) {
            const qsizetype start = m_pos;
            bool inQuotes = false;
            for (; m_pos < n && !IsLineEnd(text[m_pos]); ++m_pos) {
                const QChar c = text[m_pos];
                if (c == u',' && !inQuotes) break;
                if (c == u'"') {
                    inQuotes = !inQuotes;
                } else {
                    item.unquoted += c;
                }
            }
            item.raw = text.mid(start, m_pos - start);
            item.unquoted = item.unquoted.trimmed();
            item.loose = true;
        } else if (!closed) {
            Fail(item, field, QStringLiteral("the text has no closing double quote"));
        } else {
            Fail(item, field, QStringLiteral("characters follow the closing double quote"));
        }
        item.quoted = true;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < n && !IsDelimiter(text[m_pos])) ++m_pos;
        item.raw = text.mid(start, m_pos - start).trimmed();
    }

    if (m_pos < n) {
        if (text[m_pos] == u',') {
            ++m_pos;
        } else {
            if (text[m_pos] == u'\r' && m_pos + 1 < n && text[m_pos + 1] == u'\n') ++m_pos;
            ++m_pos;
            ++m_line;
            m_item = 0;
        }
    }
    m_last = item;
    return item;
}

void FileItemReader::Fail(const Item& item, QStringView field, const QString& problem) const {
    throw FileItemError{item.line, item.index, m_context + field.toString(), problem};
}

void FileItemReader::FailLastItem(QStringView field, const QString& problem) const {
    Fail(m_last, field, problem);
}

void FileItemReader::FailType(const Item& item, QStringView field, const char* expected) const {
    if (item.raw.isEmpty() && !item.quoted) {
        Fail(item, field, QStringLiteral("the item is empty; %1 is expected").arg(expected));
    }
    Fail(item, field, QStringLiteral("%1 is not %2").arg(Shown(item.raw), expected));
}

QString FileItemReader::Text(QStringView field) {
    const Item item = Next(field);
    if (!item.quoted) FailType(item, field, "a text in double quotes");
    return item.raw.toString();
}

QString FileItemReader::TextOrBare(QStringView field) {
    const Item item = Next(field, true);
    return item.loose ? item.unquoted : item.raw.toString();
}

int FileItemReader::Integer(QStringView field) {
    return WholeNumber(field, -32768, "a whole number from -32768 to 32767");
}

int FileItemReader::LastIndex(QStringView field) {
    return WholeNumber(field, -1, "a last index from -1 to 32767");
}

int FileItemReader::WholeNumber(QStringView field, int lowest, const char* expected) {
    const Item item = Next(field);
    if (item.quoted) FailType(item, field, expected);
    double value = FlagValue(item.raw);
    if (value > 0 && !ParseNumber(item.raw.toString(), value)) FailType(item, field, expected);
    if (value != std::floor(value) || value < lowest || value > 32767) {
        FailType(item, field, expected);
    }
    return static_cast<int>(value);
}

float FileItemReader::Single(QStringView field) {
    const Item item = Next(field);
    if (item.quoted) FailType(item, field, "a number");
    const int flag = FlagValue(item.raw);
    if (flag <= 0) return static_cast<float>(flag);
    float value = 0;
    if (!ParseNumber(item.raw.toString(), value)) {
        FailType(item, field, "a number within the range of a single");
    }
    return value;
}

bool FileItemReader::Flag(QStringView field) {
    const Item item = Next(field);
    if (item.quoted) FailType(item, field, "a flag (#TRUE# or #FALSE#)");
    const int flag = FlagValue(item.raw);
    if (flag <= 0) return flag != 0;
    double value = 0;
    if (!ParseNumber(item.raw.toString(), value)) {
        FailType(item, field, "a flag (#TRUE# or #FALSE#)");
    }
    return value != 0;
}

QDateTime FileItemReader::DateTime(QStringView field) {
    const Item item = Next(field);
    QDateTime result;
    if (item.quoted || item.raw.size() < 2 || !item.raw.startsWith(u'#') ||
        !item.raw.endsWith(u'#') || !ParseDateTime(item.raw.mid(1, item.raw.size() - 2), result)) {
        FailType(item, field, "a date-time (#yyyy-mm-dd hh:mm:ss#)");
    }
    return result;
}

void FileItemWriter::Put(const QString& item) {
    if (m_lineOpen) m_text += u',';
    m_text += item;
    m_lineOpen = true;
}

FileItemWriter& FileItemWriter::Text(const QString& value) {
    QString clean = value;
    clean.remove(u'"');
    clean.remove(u'\r');
    clean.remove(u'\n');
    Put(u'"' + clean + u'"');
    return *this;
}

FileItemWriter& FileItemWriter::Integer(int value) {
    // The files hold 16-bit integers; a wider value would not read back.
    Put(NumberText(std::clamp(value, -32768, 32767)));
    return *this;
}

FileItemWriter& FileItemWriter::Single(float value) {
    // An infinite or undefined result (a division by zero somewhere) has no form in the file;
    // it is kept as 0 so that the file still reads back.
    Put(RoundTripText(std::isfinite(value) ? value : 0.0f));
    return *this;
}

FileItemWriter& FileItemWriter::Flag(bool value) {
    Put(value ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#"));
    return *this;
}

FileItemWriter& FileItemWriter::DateTime(const QDateTime& value) {
    const QDateTime shown = value.isValid() ? value : QDateTime(ZeroDate, QTime(0, 0));
    Put(u'#' + shown.toString(u"yyyy-MM-dd hh:mm:ss") + u'#');
    return *this;
}

FileItemWriter& FileItemWriter::EndLine() {
    m_text += QStringLiteral("\r\n");
    m_lineOpen = false;
    return *this;
}

QString DecodeFileText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    QStringDecoder windows("Windows-1252");
    if (windows.isValid()) return windows(bytes);
    return QString::fromLatin1(bytes);  // a Qt without that code page: the nearest one
}

bool IsPlainFile(const QString& path) { return QFileInfo(path).isFile(); }

bool ReadWholeFile(const QString& path, qint64 maxSize, QByteArray& bytes, QString* error) {
    if (QFileInfo::exists(path) && !IsPlainFile(path)) {
        if (error) {
            *error = QStringLiteral("Cannot open the file: it is a folder, a device or a pipe");
        }
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("Cannot open the file: %1").arg(file.errorString());
        return false;
    }
    // Reads at most one byte past the limit, also from a file that grows while it is read or a
    // device that reports no size.
    if (file.size() <= maxSize) {
        bytes = file.read(file.size() + 1);
        while (!file.atEnd() && bytes.size() <= maxSize && file.error() == QFileDevice::NoError) {
            const QByteArray more =
                file.read(std::min<qint64>(1 << 16, maxSize + 1 - bytes.size()));
            if (more.isEmpty()) break;
            bytes += more;
        }
    }
    if (file.size() > maxSize || bytes.size() > maxSize) {
        if (error) {
            *error = QStringLiteral("The file is too large: more than %1 MB")
                         .arg(NumberText(static_cast<int>(maxSize >> 20)));
        }
        return false;
    }
    if (file.error() != QFileDevice::NoError) {
        if (error) *error = QStringLiteral("Cannot read the file: %1").arg(file.errorString());
        return false;
    }
    return true;
}

namespace {

/// Writes all of `bytes` from the device's position. A write the system takes only in part is
/// followed by one for the rest, so that a failure leaves its reason in the device.
bool WriteAll(QFileDevice& device, const QByteArray& bytes) {
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 now = device.write(bytes.constData() + written, bytes.size() - written);
        if (now <= 0) return false;
        written += now;
    }
    return true;
}

// Caught, not ignored: a write past the limit then fails all the same, and the programs the
// program starts (the help viewer, the web browser) are not left ignoring the signal.
extern "C" void TakeFileSizeSignal(int) {}

}  // namespace

void FailWritesPastTheFileSizeLimit() { std::signal(SIGXFSZ, TakeFileSizeSignal); }

bool WriteIntoFile(const QString& path, const QByteArray& bytes, QString* error) {
    QFile file(path);
    const auto failed = [&file, error](const char* what) {
        if (error) *error = QString::fromLatin1(what).arg(file.errorString());
        return false;
    };
    // Read and write, so that the file is not emptied before the new text is in it; unbuffered,
    // so that what failed to go out is not sent again with the earlier text.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        return failed("Cannot open the file: %1");
    }
    const QByteArray before = file.readAll();
    if (file.error() != QFileDevice::NoError) return failed("Cannot read the file: %1");

    if (file.seek(0) && WriteAll(file, bytes) && file.resize(bytes.size())) {
        return true;
    }
    const QString reason = file.errorString();
    // The earlier text goes back into the space it took, which the file still holds.
    file.unsetError();
    const bool restored = file.seek(0) && WriteAll(file, before) && file.resize(before.size());
    if (error) {
        *error =
            restored
                ? QStringLiteral("Cannot write the file: %1").arg(reason)
                : QStringLiteral("Cannot write the file: %1; the file is left damaged").arg(reason);
    }
    return false;
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (WriteAll(file, bytes) && file.commit()) return true;
        if (error) *error = QStringLiteral("Cannot write the file: %1").arg(file.errorString());
        return false;
    }
    // The folder takes no new file beside it (a shared folder): where the file itself may be
    // written, the text goes into the file.
    if (IsPlainFile(path)) return WriteIntoFile(path, bytes, error);
    if (error) *error = QStringLiteral("Cannot write the file: %1").arg(file.errorString());
    return false;
}

}  // namespace veldrin
