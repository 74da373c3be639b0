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
// complete number within the limits) and when code calls setValue. The limits are compared as the
// field shows them, each rounded to its decimals, so every value the field can show within them
// can be typed (a maximum of the single 304.8 takes 304.8 typed). A comma typed where the decimal
// point belongs is taken as the point (5,5 is 5.5). Keys that cannot lead to a number within the
// limits (a letter, a second separator, a decimal too many, a sign the minimum does not allow, a
// number already above the maximum) are refused: the field beeps and shows its limits at once in
// a tip ("0 - 10000"), so the user sees that the key did not go in. A field emptied (or holding
// only a sign or a point) holds 0, as a typed number is read by its leading number. When the
// field loses the focus or Enter is pressed, the text shows the value again with its decimals,
// so a text left below the minimum goes back to the last value and an empty one shows 0.
// setValue brings a value outside the limits to the nearer limit; the value is always the number
// its text shows.
//
// showStoredValue shows a value kept elsewhere (read from a file) as it stands, also when it lies
// outside the limits or has more decimals than the field shows ("8000", "60.5"): the text and the
// value stay until the user edits the field, and only what the user types is held to the limits.
// An edit that gives no new value (the field emptied where empty holds no 0, or a number left
// below the minimum) shows the stored text again when the field loses the focus, with the value
// unchanged.

#include <QLineEdit>
#include <limits>
#include <optional>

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

    /// The limits as the field shows them, as the tip of a refused key gives them: "0 - 10000".
    QString limitsText() const;

    /// Shows a stored single as it stands until the user edits the field (see above).
    void showStoredValue(float value);

    /// Whether an emptied field (or one holding only a sign or a point) holds 0, the default, or
    /// keeps the last value it held and shows it again when it loses the focus: for a field whose
    /// limits leave out 0 because 0 means nothing there (the exchange rate, the count of matching
    /// actuators).
    void setEmptyHoldsZero(bool on) { m_emptyHoldsZero = on; }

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
    double shownLimit(double limit) const;
    void takeLimits(double minimum, double maximum, int decimals);
    void onTextChanged(const QString& text);
    void showValue();
    void refuseKey();

    double m_value = 0;
    double m_minimum = 0;
    double m_maximum = 0;
    int m_decimals = 0;
    // The limits rounded to the decimals, as the field shows them: typed values are held to these.
    double m_shownMinimum = 0;
    double m_shownMaximum = 0;
    // The text showStoredValue put in, until the user changes it; empty otherwise.
    QString m_storedText;
    // That text while the value is still the stored one, also once the user has begun to edit
    // it: an edit left without a new value shows it again, since the field's decimals may not.
    QString m_storedValueText;
    // The text showStoredValue put in and its value, until a value is set: undo brings them back.
    QString m_firstStoredText;
    double m_firstStoredValue = 0;
    // The value a change of the limits moved, until the value is set or edited: a later change of
    // the limits brings it back as far as they allow.
    std::optional<double> m_beforeLimits;
    bool m_emptyHoldsZero = true;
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
    /// The number held, or the nearest whole number there is for a stored one beyond them.
    int value() const {
        const double n = number();
        if (n <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        if (!(n < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
        return static_cast<int>(n);
    }
    void setValue(int value) { setNumber(value); }

signals:
    void valueChanged(int value);

private:
    void notifyValueChanged() override { emit valueChanged(value()); }
};

}  // namespace veldrin
