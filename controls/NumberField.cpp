#include "controls/NumberField.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QValidator>
#include <algorithm>
#include <limits>

#include "core/NumberText.h"

namespace veldrin {

/// Accepts the texts that are, or can still become, a number within the field's limits.
class NumberEntry::Validator final : public QValidator {
public:
    explicit Validator(const NumberEntry& field) : QValidator(nullptr), m_field(field) {}

    State validate(QString& input, int&) const override {
        const QString text = input.trimmed();
        const QString sign =
            m_field.minimum() < 0 ? QStringLiteral("[-+]?") : QStringLiteral("\\+?");
        const QString fraction = m_field.decimals() > 0
                                     ? QStringLiteral("(\\.\\d{0,%1})?").arg(m_field.decimals())
                                     : QString();
        const QRegularExpression shape(
            QRegularExpression::anchoredPattern(QStringLiteral("%1\\d*%2").arg(sign, fraction)));
        if (!shape.match(text).hasMatch()) return Invalid;
        double value = 0;
        if (!ParseNumber(text, value)) return Intermediate;  // "", "-", ".", "-."
        // More digits only move a number further from zero.
        if (value > m_field.maximum() && value > 0) return Invalid;
        if (value < m_field.minimum() && value < 0) return Invalid;
        if (value > m_field.maximum() || value < m_field.minimum()) return Intermediate;
        return Acceptable;
    }

private:
    const NumberEntry& m_field;
};

NumberEntry::NumberEntry(int decimals, double minimum, double maximum, QWidget* parent)
    : QLineEdit(parent),
      m_minimum(minimum),
      m_maximum(maximum),
      m_decimals(decimals),
      m_validator(new Validator(*this)) {
    m_validator->setParent(this);
    setValidator(m_validator);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_value = std::clamp(0.0, m_minimum, m_maximum);
    setText(textFor(m_value));
    connect(this, &QLineEdit::textChanged, this, &NumberEntry::onTextChanged);
    connect(this, &QLineEdit::editingFinished, this, &NumberEntry::showValue);
}

NumberEntry::~NumberEntry() = default;

QString NumberEntry::textFor(double value) const {
    QString pattern = QStringLiteral("0");
    if (m_decimals > 0) pattern += QLatin1Char('.') + QString(m_decimals, QLatin1Char('0'));
    return FormatNumber(value, pattern);
}

void NumberEntry::setNumber(double value) {
    // The text decides the value, so the value is always what the field shows.
    setText(textFor(std::clamp(value, m_minimum, m_maximum)));
}

void NumberEntry::setLimits(double minimum, double maximum) {
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
    setNumber(m_value);
}

void NumberEntry::setDecimalCount(int decimals) {
    m_decimals = std::max(0, decimals);
    setNumber(m_value);
}

void NumberEntry::onTextChanged(const QString& text) {
    double value = 0;
    if (!ParseNumber(text, value) || value < m_minimum || value > m_maximum) return;
    if (value == m_value) return;
    m_value = value;
    notifyValueChanged();
}

void NumberEntry::showValue() {
    const QString shown = textFor(m_value);
    if (text() != shown) setText(shown);
}

void NumberEntry::focusOutEvent(QFocusEvent* event) {
    showValue();
    QLineEdit::focusOutEvent(event);
}

void NumberEntry::keyPressEvent(QKeyEvent* event) {
    // Enter shows the value also when the text is left incomplete (no editingFinished then).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) showValue();
    QLineEdit::keyPressEvent(event);
}

NumberField::NumberField(QWidget* parent)
    : NumberEntry(2, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                  parent) {}

NumberField::~NumberField() = default;

WholeNumberField::WholeNumberField(QWidget* parent)
    : NumberEntry(0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), parent) {}

WholeNumberField::~WholeNumberField() = default;

}  // namespace veldrin
