#include "shell/SettingsFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <array>
#include <cmath>
#include <limits>
#include <variant>

#include "core/NumberText.h"

namespace veldrin {
namespace {

using FieldRef =
    std::variant<QString ProgramSettings::*, int ProgramSettings::*, float ProgramSettings::*>;

/// The fourteen values in file order.
const std::array<FieldRef, 14> Fields = {
    &ProgramSettings::DefaultCustomer,    &ProgramSettings::DisplayPrice,
    &ProgramSettings::DefaultDistributor, &ProgramSettings::ExchangeRate,
    &ProgramSettings::ShowFailed,         &ProgramSettings::MatchCount,
    &ProgramSettings::Language,           &ProgramSettings::CurrencyName,
    &ProgramSettings::ReservedSingle,     &ProgramSettings::DefaultEngineer,
    &ProgramSettings::ReservedInteger,    &ProgramSettings::UnitSystem,
    &ProgramSettings::LogoFile,           &ProgramSettings::DefaultDescription,
};

/// The characters 0x80 to 0x9F of Windows-1252; the others are those of Latin-1.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

/// UTF-8, or Windows-1252 for a file that is not valid UTF-8 (written by older installations).
QString DecodeText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    text.clear();
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text += (b >= 0x80 && b <= 0x9F) ? QChar(Cp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

/// Splits the file into its values: a value ends at a line end or at a comma outside quotes; a
/// quoted value is taken without its quotes, anything after its closing quote up to the end of
/// the value is dropped; blanks around an unquoted value are dropped.
class ValueReader {
public:
    explicit ValueReader(QString text) : m_text(std::move(text)) {}

    bool Next(QString& value) {
        while (m_pos < m_text.size() && (m_text[m_pos] == u' ' || m_text[m_pos] == u'\t')) ++m_pos;
        if (m_pos >= m_text.size()) return false;
        if (m_text[m_pos] == u'"') {
            const qsizetype close = m_text.indexOf(u'"', m_pos + 1);
            const qsizetype end = close < 0 ? m_text.size() : close;
            value = m_text.mid(m_pos + 1, end - m_pos - 1);
            m_pos = end + 1;
            SkipToEndOfValue();
        } else {
            const qsizetype start = m_pos;
            SkipToEndOfValue();
            value = m_text.mid(start, m_endOfValue - start).trimmed();
        }
        return true;
    }

private:
    void SkipToEndOfValue() {
        while (m_pos < m_text.size() && m_text[m_pos] != u',' && m_text[m_pos] != u'\r' &&
               m_text[m_pos] != u'\n') {
            ++m_pos;
        }
        m_endOfValue = m_pos;
        if (m_pos >= m_text.size()) return;
        if (m_text[m_pos] == u'\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\n') {
            ++m_pos;
        }
        ++m_pos;
    }

    QString m_text;
    qsizetype m_pos = 0;
    qsizetype m_endOfValue = 0;
};

bool ReadValue(const QString& text, QString& field) {
    field = text;
    return true;
}

bool ReadValue(const QString& text, int& field) {
    double value = 0;
    if (!ParseNumber(text, value)) return false;
    value = Round(value);
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max()) {
        return false;  // a 16-bit value in the file
    }
    field = static_cast<int>(value);
    return true;
}

bool ReadValue(const QString& text, float& field) {
    double value = 0;
    if (!ParseNumber(text, value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        return false;
    }
    field = static_cast<float>(value);
    return true;
}

QString WriteValue(const QString& value) {
    QString clean = value;
    clean.remove(QLatin1Char('"')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return QLatin1Char('"') + clean + QLatin1Char('"');
}

QString WriteValue(int value) { return NumberText(value); }

QString WriteValue(float value) { return RoundTripText(value); }

}  // namespace

void ApplySettingsDefaults(ProgramSettings& s) {
    s.DefaultCustomer.clear();
    s.DisplayPrice = 1;
    s.DefaultDistributor.clear();
    s.ExchangeRate = 1.0f;
    s.ShowFailed = 1;
    s.MatchCount = 15;
    s.Language = QStringLiteral("English");
    s.CurrencyName = QStringLiteral("US Dollars");
    s.ReservedSingle = 1.0f;
    s.DefaultEngineer.clear();
    s.ReservedInteger = 0;
    s.UnitSystem = QStringLiteral("English");
}

bool ReadSettingsFile(const QString& path, ProgramSettings& settings) {
    QFile file(path);
    bool complete = file.open(QIODevice::ReadOnly);
    if (complete) {
        ValueReader reader(DecodeText(file.readAll()));
        file.close();
        for (const FieldRef& field : Fields) {
            QString text;
            complete =
                reader.Next(text) &&
                std::visit([&](auto member) { return ReadValue(text, settings.*member); }, field);
            if (!complete) break;
        }
    }
    if (!complete) ApplySettingsDefaults(settings);
    return complete;
}

bool WriteSettingsFile(const QString& path, const ProgramSettings& settings, QString* error) {
    QString text;
    for (const FieldRef& field : Fields) {
        text += std::visit([&](auto member) { return WriteValue(settings.*member); }, field);
        text += QLatin1String("\r\n");
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit()) {
        return true;
    }
    if (error) *error = file.errorString();
    return false;
}

}  // namespace veldrin
