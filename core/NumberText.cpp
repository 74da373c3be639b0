#include "core/NumberText.h"

#include <locale.h>
#include <stdlib.h>

#include <QLocale>
#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

namespace veldrin {
namespace {

/// A decimal number as digits and a decimal exponent: value = 0.d1d2d3... x 10^pointPos.
struct Decimal {
    bool negative = false;
    std::string digits;  // no leading zeros; empty for zero
    int pointPos = 0;    // how many digits stand before the decimal point
};

Decimal ToDecimal(std::string_view text) {
    // text is what to_chars wrote: [-]d[.ddd][e[+-]xx]
    Decimal d;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.negative = true;
        ++i;
    }
    std::string mantissa;
    int pointAt = -1;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            pointAt = static_cast<int>(mantissa.size());
        } else {
            mantissa.push_back(text[i]);
        }
    }
    if (pointAt < 0) pointAt = static_cast<int>(mantissa.size());
    int exponent = 0;
    if (i < text.size()) {
        const char* first = text.data() + i + 1;
        if (first != text.data() + text.size() && *first == '+') ++first;
        std::from_chars(first, text.data() + text.size(), exponent);
    }
    std::size_t lead = mantissa.find_first_not_of('0');
    if (lead == std::string::npos) {
        d.negative = false;
        return d;  // zero
    }
    d.digits = mantissa.substr(lead);
    d.pointPos = pointAt - static_cast<int>(lead) + exponent;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

/// Room for any number to_chars writes here.
struct Chars {
    char text[64];
    std::size_t size = 0;
    std::string_view view() const { return {text, size}; }
};

template <typename... Format>
Chars ToChars(auto value, Format... format) {
    Chars chars;
    const auto res = std::to_chars(chars.text, chars.text + sizeof chars.text, value, format...);
    chars.size = static_cast<std::size_t>(res.ptr - chars.text);
    return chars;
}

/// The shortest text that reads back to the same value.
Chars ShortestChars(float value) { return ToChars(value); }
Chars ShortestChars(double value) { return ToChars(value); }

/// The value to `digits` significant digits, as printf's "%.<digits>g" writes it.
Chars SignificantChars(float value, int digits) {
    return ToChars(value, std::chars_format::general, digits);
}

/// The value's 15 significant digits, the digits printf's "%.15g" writes.
Chars FifteenDigits(double value) { return ToChars(value, std::chars_format::scientific, 14); }

/// Writes a decimal in plain or scientific general form with at most `maxDigits` significant
/// digits already applied.
QString GeneralForm(const Decimal& d) {
    if (d.digits.empty()) return QStringLiteral("0");
    std::string out = d.negative ? "-" : "";
    const int n = static_cast<int>(d.digits.size());
    const int exp10 = d.pointPos - 1;  // exponent of the first digit
    if (exp10 >= 15 || exp10 < -15) {
        out += d.digits.substr(0, 1);
        if (n > 1) {
            out += '.';
            out.append(d.digits, 1);
        }
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
        out += e;
    } else if (d.pointPos <= 0) {
        out += "0." + std::string(static_cast<std::size_t>(-d.pointPos), '0') + d.digits;
    } else if (d.pointPos >= n) {
        out += d.digits + std::string(static_cast<std::size_t>(d.pointPos - n), '0');
    } else {
        out += d.digits.substr(0, static_cast<std::size_t>(d.pointPos)) + "." +
               d.digits.substr(static_cast<std::size_t>(d.pointPos));
    }
    return QString::fromStdString(out);
}

/// Rounds a decimal to `frac` decimals, a half away from zero.
Decimal RoundAway(Decimal d, int frac) {
    if (d.digits.empty()) return d;
    const int keep = d.pointPos + frac;  // digits that stay
    if (keep >= static_cast<int>(d.digits.size())) return d;
    if (keep < 0) {
        d.digits.clear();
        d.pointPos = 0;
        return d;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    std::string kept = d.digits.substr(0, static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
            kept[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            ++d.pointPos;
        } else {
            ++kept[static_cast<std::size_t>(i)];
        }
    }
    std::size_t lead = kept.find_first_not_of('0');
    if (lead == std::string::npos) {
        d.digits.clear();
        d.pointPos = 0;
        return d;
    }
    d.pointPos -= static_cast<int>(lead);
    kept.erase(0, lead);
    while (!kept.empty() && kept.back() == '0') kept.pop_back();
    d.digits = kept;
    return d;
}

QString ApplyPattern(Decimal d, const QString& pattern) {
    // Split the pattern: literal prefix, digit placeholders with an optional point, literal rest.
    int start = 0;
    while (start < pattern.size() && pattern[start] != '0' && pattern[start] != '#' &&
           pattern[start] != '.') {
        ++start;
    }
    int end = start;
    int intMin = 0;
    int fracMin = 0;
    int fracMax = 0;
    bool inFrac = false;
    bool hasPoint = false;
    for (; end < pattern.size(); ++end) {
        const QChar c = pattern[end];
        if (c == '.' && !inFrac) {
            inFrac = true;
            hasPoint = true;
        } else if (c == '0' || c == '#') {
            if (inFrac) {
                ++fracMax;
                if (c == '0') fracMin = fracMax;
            } else if (c == '0') {
                ++intMin;
            }
        } else {
            break;
        }
    }
    d = RoundAway(d, fracMax);

    const int n = static_cast<int>(d.digits.size());
    std::string intPart;
    for (int i = 0; i < d.pointPos; ++i) {
        intPart.push_back(i < n ? d.digits[static_cast<std::size_t>(i)] : '0');
    }
    if (static_cast<int>(intPart.size()) < intMin) {
        intPart.insert(0, static_cast<std::size_t>(intMin) - intPart.size(), '0');
    }
    std::string fracPart;
    for (int i = 0; i < fracMax; ++i) {
        const int idx = d.pointPos + i;
        fracPart.push_back(idx >= 0 && idx < n ? d.digits[static_cast<std::size_t>(idx)] : '0');
    }
    while (static_cast<int>(fracPart.size()) > fracMin && fracPart.back() == '0') {
        fracPart.pop_back();
    }

    std::string number = d.negative && !d.digits.empty() ? "-" : "";
    number += intPart;
    if (hasPoint) number += "." + fracPart;
    QString text;
    text.reserve(start + static_cast<qsizetype>(number.size()) + (pattern.size() - end));
    text += QStringView(pattern).left(start);
    text += QLatin1String(number.data(), static_cast<qsizetype>(number.size()));
    text += QStringView(pattern).mid(end);
    return text;
}

}  // namespace

QString NumberText(float value) {
    if (!std::isfinite(value)) return QString::number(static_cast<double>(value));
    return GeneralForm(ToDecimal(SignificantChars(value, 7).view()));
}

QString NumberText(int value) { return QString::number(value); }

QString RoundTripText(float value) {
    if (!std::isfinite(value)) return QString::number(static_cast<double>(value));
    return GeneralForm(ToDecimal(ShortestChars(value).view()));
}

QString RoundTripText(double value) {
    if (!std::isfinite(value)) return QString::number(value);
    return GeneralForm(ToDecimal(ShortestChars(value).view()));
}

QString FormatNumber(float value, const QString& pattern) {
    if (!std::isfinite(value)) return QString::number(static_cast<double>(value));
    return ApplyPattern(ToDecimal(ShortestChars(value).view()), pattern);
}

QString FormatNumber(double value, const QString& pattern) {
    if (!std::isfinite(value)) return QString::number(value);
    return ApplyPattern(ToDecimal(FifteenDigits(value).view()), pattern);
}

double Round(double value, int digits) {
    if (!std::isfinite(value)) return value;
    const double scale = std::pow(10.0, digits);
    // nearbyint follows the default rounding mode, which rounds a half to the even neighbour.
    return std::nearbyint(value * scale) / scale;
}

namespace {

/// Reads a number from `text` starting at its first character, blanks ignored, as the C text
/// strtod reads ("-12.5e3"). `consumed` says how many characters (blanks included) belong to the
/// number; `any` whether there is one.
std::string ReadLeadingText(const QString& text, int& consumed, bool& any) {
    std::string s;
    int i = 0;
    const int n = static_cast<int>(text.size());
    auto skipBlanks = [&] {
        while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    };
    skipBlanks();
    consumed = i;
    any = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-') s.push_back('-');
        ++i;
        skipBlanks();
    }
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c == ' ' || c == '\t') continue;
        if (c.isDigit() && c.unicode() < 128) {
            s.push_back(static_cast<char>(c.unicode()));
            any = true;
            consumed = i + 1;
        } else if (c == '.' && !point) {
            point = true;
            s.push_back('.');
            if (any) consumed = i + 1;
        } else {
            break;
        }
    }
    if (!any) return {};
    // An exponent continues the number only when digits follow it.
    if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        int j = i + 1;
        std::string e = "e";
        while (j < n && text[j] == ' ') ++j;
        if (j < n && (text[j] == '-' || text[j] == '+')) {
            e.push_back(static_cast<char>(text[j].unicode()));
            ++j;
        }
        bool expDigits = false;
        while (j < n && ((text[j].isDigit() && text[j].unicode() < 128) || text[j] == ' ')) {
            if (text[j] != ' ') {
                e.push_back(static_cast<char>(text[j].unicode()));
                expDigits = true;
                consumed = j + 1;
            }
            ++j;
        }
        if (expDigits) s += e;
    }
    return s;
}

/// The C library reads a number by the machine's language setting, which the application object
/// adopts: with a comma as its decimal separator "12.5" would read as 12. The texts read here
/// always have a point, so they are read in the neutral setting.
locale_t NeutralNumbers() {
    static const locale_t neutral = newlocale(LC_ALL_MASK, "C", locale_t{});
    return neutral;
}

double ReadLeading(const QString& text, int& consumed, bool& any) {
    const std::string s = ReadLeadingText(text, consumed, any);
    return any ? strtod_l(s.c_str(), nullptr, NeutralNumbers()) : 0.0;
}

}  // namespace

double LeadingNumber(const QString& text) {
    int consumed = 0;
    bool any = false;
    const double v = ReadLeading(text, consumed, any);
    return std::isfinite(v) ? v : 0.0;
}

bool ParseNumber(const QString& text, double& value) {
    int consumed = 0;
    bool any = false;
    const double v = ReadLeading(text, consumed, any);
    if (!any || !std::isfinite(v)) return false;
    if (!text.mid(consumed).trimmed().isEmpty()) return false;
    value = v;
    return true;
}

bool ParseNumber(const QString& text, float& value) {
    int consumed = 0;
    bool any = false;
    const std::string s = ReadLeadingText(text, consumed, any);
    if (!any || !text.mid(consumed).trimmed().isEmpty()) return false;
    // Rounded once, straight from the decimal text: going through a double first would round
    // twice, and a few singles would not read back from their RoundTripText.
    const float v = strtof_l(s.c_str(), nullptr, NeutralNumbers());
    if (!std::isfinite(v)) return false;
    value = v;
    return true;
}

QDateTime LocalDateTime(const QDate& date, const QTime& time) {
    QDateTime local(date, time);
    if (local.isValid() || !date.isValid() || !time.isValid()) return local;
    // A time the clock skips when it is put forward: the moment that time names at the offset
    // before the change, as the clock shows it after the change (02:30 becomes 03:30).
    const qint64 asUtc = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    constexpr qint64 DayMs = 24 * 3600 * 1000;
    const int offsetBefore =
        QDateTime::fromMSecsSinceEpoch(asUtc - DayMs, Qt::LocalTime).offsetFromUtc();
    return QDateTime::fromMSecsSinceEpoch(asUtc - qint64{offsetBefore} * 1000, Qt::LocalTime);
}

QString ShortDateFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy"))) {
        static const QRegularExpression twoDigitYear(QStringLiteral("y+"));
        format.replace(twoDigitYear, QStringLiteral("yyyy"));
    }
    return format;
}

QString GeneralDateText(const QDateTime& when, const QLocale& locale) {
    // The long time form is the one with the seconds; its time zone is not part of the form.
    static const QRegularExpression timeZone(QStringLiteral("\\s*t+"));
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    timeFormat.remove(timeZone);
    return locale.toString(when.date(), ShortDateFormat(locale)) + QLatin1Char(' ') +
           locale.toString(when.time(), timeFormat.trimmed());
}

}  // namespace veldrin
