#pragma once
// The one place where numbers become text and typed text becomes numbers.
//
// - NumberText: the shortest general form of a single used in messages, list lines and part
//   codes (up to 7 significant digits, no leading blank, no trailing zeros: 1.5, 40.81633, 64).
// - RoundTripText: the shortest text that reads back to the same single, for files that must
//   read back exactly (the application file, "Settings.Txt").
// - FormatNumber: the numeric format patterns of the pages and reports ("0.00", "0.0# ",
//   "#####0.000", ".0##", "#000", ...): '0' a required digit, '#' an optional one, other
//   characters literal (a trailing blank is part of the text); rounded to the digits shown with a
//   half away from zero.
// - Round: rounding inside computations, a half going to the even neighbour.
// - LeadingNumber: a typed number read as the number at the start of its text.
// - ShortDateFormat, GeneralDateText: dates in the desktop's short date form with the year
//   whole, and with the time, for the quote and the print headers.

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace veldrin {

QString NumberText(float value);
QString NumberText(double value) = delete;  // say which precision: a single or RoundTripText
QString NumberText(int value);

QString RoundTripText(float value);
QString RoundTripText(double value);

/// Formats a single: its shortest decimal text is rounded, so 2.675 typed shows as 2.68.
QString FormatNumber(float value, const QString& pattern);
/// Formats a double: its value to 15 significant digits is rounded.
QString FormatNumber(double value, const QString& pattern);

/// Rounds to `digits` decimals (0 = whole number), a half to the even neighbour.
double Round(double value, int digits = 0);

/// The number at the start of a text: blanks are ignored, a point is the decimal separator, an
/// optional exponent (E or D) is read, reading stops at the first character that cannot continue
/// the number; a text that starts with no number gives 0.
double LeadingNumber(const QString& text);

/// Reads a whole text as a number: true only when the text (blanks around it aside) is one
/// complete number. For file readers that must refuse an item that is not a number.
bool ParseNumber(const QString& text, double& value);
/// The same for a single, rounded once from the text: every RoundTripText reads back exactly.
bool ParseNumber(const QString& text, float& value);

/// The local date-time of a date and a time of day. A time that the local clock skips when it is
/// put forward gives the moment it stands for, shown as the clock shows it after the change, so
/// that every date and time of day names a valid moment.
QDateTime LocalDateTime(const QDate& date, const QTime& time);

/// The desktop's short date format with the year in four digits, e.g. "M/d/yyyy" or
/// "dd/MM/yyyy": a two-digit year would put a quote's dates into the wrong century.
QString ShortDateFormat(const QLocale& locale = QLocale::system());

/// A date and time in the desktop's general date form: its short date (ShortDateFormat), a blank
/// and its time with the seconds (no time zone), e.g. "3/14/2024 2:05:09 PM".
QString GeneralDateText(const QDateTime& when, const QLocale& locale = QLocale::system());

}  // namespace veldrin
