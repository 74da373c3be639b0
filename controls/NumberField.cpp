#include "controls/NumberField.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QToolTip>
#include <QValidator>
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/NumberText.h"

namespace veldrin {

/// Accepts the texts that are, or can still become, a number within the field's limits. A text
/// it refuses leaves the field as it was; Refused then says so to the key handler.
class NumberEntry::Validator final : public QValidator {
public:
    explicit Validator(const NumberEntry& field) : QValidator(nullptr), m_field(field) {}

    mutable bool Refused = false;

    State validate(QString& input, int&) const override {
        const State state = check(input);
        if (state == Invalid) Refused = true;
        return state;
    }

private:
    State check(QString& input) const {
        const QString& stored = m_field.m_storedText;
        if (!stored.isEmpty() && input == stored) return Acceptable;
        // Undo can bring the stored text back after an edit.
        if (!m_field.m_firstStoredText.isEmpty() && input == m_field.m_firstStoredText) {
            return Acceptable;
        }
        QString text = input;
        // Other white space than blanks and tabs (a pasted line break or no-break space) goes:
        // the number is read past blanks and tabs only, and would read as 0.
        text.removeIf([](QChar c) { return c.isSpace() && c != u' ' && c != u'\t'; });
        // A comma where the decimal point belongs is the point: French users write 5,5.
        const qsizetype comma = text.indexOf(QLatin1Char(','));
        if (m_field.decimals() > 0 && comma >= 0 && text.count(QLatin1Char(',')) == 1 &&
            !text.contains(QLatin1Char('.'))) {
            text[comma] = QLatin1Char('.');
        }
        State state = shapeAndLimits(text.trimmed());
        // Deleting from the end of a stored text that breaks the rules is always allowed.
        if (state == Invalid && !stored.isEmpty() && stored.startsWith(input)) return Intermediate;
        if (state != Invalid) input = text;
        return state;
    }

    State shapeAndLimits(const QString& text) const {
        const QString sign =
            m_field.m_shownMinimum < 0 ? QStringLiteral("[-+]?") : QStringLiteral("\\+?");
        const QString fraction = m_field.decimals() > 0
                                     ? QStringLiteral("(\\.\\d{0,%1})?").arg(m_field.decimals())
                                     : QString();
        const QRegularExpression shape(
            QRegularExpression::anchoredPattern(QStringLiteral("%1\\d*%2").arg(sign, fraction)));
        if (!shape.match(text).hasMatch()) return Invalid;
        double value = 0;
        if (!ParseNumber(text, value)) return Intermediate;  // "", "-", ".", "-."
        const double low = m_field.m_shownMinimum;
        const double high = m_field.m_shownMaximum;
        // More digits only move a number further from zero.
        if (value > high && value > 0) return Invalid;
        if (value < low && value < 0) return Invalid;
        if (value > high || value < low) return Intermediate;
        return Acceptable;
    }

    const NumberEntry& m_field;
};

NumberEntry::NumberEntry(int decimals, double minimum, double maximum, QWidget* parent)
    : QLineEdit(parent), m_validator(new Validator(*this)) {
    m_validator->setParent(this);
    setValidator(m_validator);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    takeLimits(minimum, maximum, decimals);
    m_value = std::clamp(0.0, m_shownMinimum, m_shownMaximum);
    setText(textFor(m_value));
    connect(this, &QLineEdit::textChanged, this, &NumberEntry::onTextChanged);
    connect(this, &QLineEdit::textEdited, this, [this] { m_beforeLimits.reset(); });
    connect(this, &QLineEdit::editingFinished, this, &NumberEntry::showValue);
}

NumberEntry::~NumberEntry() = default;

QString NumberEntry::textFor(double value) const {
    QString pattern = QStringLiteral("0");
    if (m_decimals > 0) pattern += QLatin1Char('.') + QString(m_decimals, QLatin1Char('0'));
    return FormatNumber(value, pattern);
}

double NumberEntry::shownLimit(double limit) const {
    // From 15 digits on a limit has no decimals left to round (the unlimited fields' limits).
    if (!std::isfinite(limit) || std::fabs(limit) >= 1e15) return limit;
    double shown = limit;
    ParseNumber(textFor(limit), shown);
    return shown;
}

void NumberEntry::takeLimits(double minimum, double maximum, int decimals) {
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    m_decimals = std::max(0, decimals);
    m_shownMinimum = shownLimit(m_minimum);
    m_shownMaximum = shownLimit(m_maximum);
}

QString NumberEntry::limitsText() const {
    QString pattern = QStringLiteral("0");
    if (m_decimals > 0) pattern += QLatin1Char('.') + QString(m_decimals, QLatin1Char('#'));
    const auto limit = [&pattern](double value) {
        QString text = FormatNumber(value, pattern);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);  // a whole limit: "10000"
        return text;
    };
    return limit(m_shownMinimum) + QStringLiteral(" - ") + limit(m_shownMaximum);
}

void NumberEntry::setNumber(double value) {
    // The text decides the value, so the value is always what the field shows.
    m_storedText.clear();
    m_storedValueText.clear();
    m_firstStoredText.clear();
    m_beforeLimits.reset();
    const QString shown = textFor(std::clamp(value, m_shownMinimum, m_shownMaximum));
    if (shown == text()) {
        onTextChanged(shown);
    } else {
        setText(shown);
    }
}

void NumberEntry::showStoredValue(float value) {
    m_beforeLimits.reset();
    const double wide = value;
    double shown = 0;
    if (wide >= m_shownMinimum && wide <= m_shownMaximum && ParseNumber(textFor(wide), shown) &&
        static_cast<float>(shown) == value) {
        setNumber(wide);
        return;
    }
    m_storedText = NumberText(value);
    m_storedValueText = m_storedText;
    m_firstStoredText = m_storedText;
    m_firstStoredValue = wide;
    const bool changed = m_value != wide;
    m_value = wide;
    setText(m_storedText);
    if (changed) notifyValueChanged();
}

void NumberEntry::setLimits(double minimum, double maximum) {
    // A field whose limit follows another field as it is typed (the move dialog's constant-speed
    // distance under the distance) would otherwise keep the value of a keystroke on the way: "1"
    // of "12" would leave 1 there for good.
    const double wanted = m_beforeLimits.value_or(m_value);
    takeLimits(minimum, maximum, m_decimals);
    setNumber(wanted);
    if (m_value != wanted) m_beforeLimits = wanted;
}

void NumberEntry::setDecimalCount(int decimals) {
    takeLimits(m_minimum, m_maximum, decimals);
    setNumber(m_value);
}

void NumberEntry::onTextChanged(const QString& text) {
    if (!m_firstStoredText.isEmpty() && text == m_firstStoredText) {
        // The stored text again, brought back by undo: the stored value comes back with it.
        m_storedText = text;
        m_storedValueText = text;
        if (m_value == m_firstStoredValue) return;
        m_value = m_firstStoredValue;
        notifyValueChanged();
        return;
    }
    // Undo and redo bring earlier texts back without asking the validator. One that the limits
    // now refuse would also let every later key in: the value's own text goes back instead.
    QString checked = text;
    int position = 0;
    const bool refused = m_validator->Refused;
    const bool invalid = m_validator->validate(checked, position) == QValidator::Invalid;
    m_validator->Refused = refused || invalid;
    if (!m_storedText.isEmpty()) m_storedText.clear();  // the user is editing the stored value
    if (invalid) {
        setText(textFor(m_value));
        return;
    }
    double value = 0;
    if (ParseNumber(text, value)) {
        // A number outside the limits is still being typed.
        if (value < m_shownMinimum || value > m_shownMaximum) return;
    } else {
        // No number yet (emptied, a sign or a point alone): its leading number, 0.
        if (!m_emptyHoldsZero) return;
        value = LeadingNumber(text);
    }
    if (value == m_value) return;
    m_value = value;
    m_storedValueText.clear();
    notifyValueChanged();
}

void NumberEntry::showValue() {
    if (!m_storedText.isEmpty()) return;  // a stored value stays as it stands
    if (!m_storedValueText.isEmpty()) {
        // An edit of the stored value that gave no new one: the stored text, which the field's
        // decimals might round (a rate of 1.23456 shown as 1.235 would read back as 1.235).
        m_storedText = m_storedValueText;
        if (text() != m_storedText) setText(m_storedText);
        return;
    }
    const QString shown = textFor(m_value);
    if (text() != shown) setText(shown);
}

void NumberEntry::refuseKey() {
    QApplication::beep();
    QToolTip::showText(mapToGlobal(QPoint(0, height())), limitsText(), this);
}

void NumberEntry::focusOutEvent(QFocusEvent* event) {
    showValue();
    QLineEdit::focusOutEvent(event);
}

void NumberEntry::keyPressEvent(QKeyEvent* event) {
    // Enter shows the value also when the text is left incomplete (no editingFinished then).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) showValue();
    const QString before = text();
    m_validator->Refused = false;
    QLineEdit::keyPressEvent(event);
    if (m_validator->Refused && text() == before) refuseKey();
}

NumberField::NumberField(QWidget* parent)
    : NumberEntry(2, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                  parent) {}

NumberField::~NumberField() = default;

WholeNumberField::WholeNumberField(QWidget* parent)
    : NumberEntry(0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), parent) {}

WholeNumberField::~WholeNumberField() = default;

}  // namespace veldrin
