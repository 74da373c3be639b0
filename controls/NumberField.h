#pragma once
// Entry fields for numbers: NumberField (a decimal number with a fixed count of decimals) and
// WholeNumberField (a whole number). Both hold a value between a minimum and a maximum.
//
//   auto* equiv = new NumberField(this);
//   equiv->setDecimals(3);
//   equiv->setRange(0, 9000000000.0);
//   equiv->setValue(Settings.ExchangeRate);          // shows "1.000"
//   connect(equiv, &NumberField::valueChanged, this, &SystemSettings::Equiv_Change);
//
// valueChanged fires whenever the value changes: as the user types (each time the text is a
// complete number within the limits) and when code calls setValue. Keys that cannot lead to a
// number within the limits (a letter, a decimal too many, a sign the minimum does not allow, a
// number already above the maximum) are refused. When the field loses the focus or Enter is
// pressed, the text shows the value again with its decimals, so a text left below the minimum
// or empty goes back to the last value. setValue brings a value outside the limits to the nearer
// limit; the value is always the number its text shows.

#include <QLineEdit>

namespace veldrin {

/// What the two number fields share; not used on its own.
class NumberEntry : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NumberEntry)
public:
    ~NumberEntry() override;

    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    int decimals() const { return m_decimals; }

protected:
    NumberEntry(int decimals, double minimum, double maximum, QWidget* parent);

    double number() const { return m_value; }
    void setNumber(double value);
    void setLimits(double minimum, double maximum);
    void setDecimalCount(int decimals);

    /// Called after the value changed, to emit the field's own signal.
    virtual void notifyValueChanged() = 0;

    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Validator;
    QString textFor(double value) const;
    void onTextChanged(const QString& text);
    void showValue();

    double m_value = 0;
    double m_minimum;
    double m_maximum;
    int m_decimals;
    Validator* m_validator;
};

class NumberField final : public NumberEntry {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NumberField)
public:
    explicit NumberField(QWidget* parent = nullptr);
    ~NumberField() override;

    void setDecimals(int decimals) { setDecimalCount(decimals); }
    void setRange(double minimum, double maximum) { setLimits(minimum, maximum); }
    double value() const { return number(); }
    void setValue(double value) { setNumber(value); }

signals:
    void valueChanged(double value);

private:
    void notifyValueChanged() override { emit valueChanged(value()); }
};

class WholeNumberField final : public NumberEntry {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WholeNumberField)
public:
    explicit WholeNumberField(QWidget* parent = nullptr);
    ~WholeNumberField() override;

    void setRange(int minimum, int maximum) { setLimits(minimum, maximum); }
    int value() const { return static_cast<int>(number()); }
    void setValue(int value) { setNumber(value); }

signals:
    void valueChanged(int value);

private:
    void notifyValueChanged() override { emit valueChanged(value()); }
};

}  // namespace veldrin
