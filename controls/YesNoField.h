#pragma once
// YesNoField: a yes/no field with its text beside it; its value reads 1 when set and 0 when
// clear.
//
//   auto* failed = new YesNoField(QStringLiteral("Display Failed Actuators"), this);
//   failed->setValue(Settings.ShowFailed);
//   connect(failed, &YesNoField::valueChanged, this, &SizingOptions::DisplayFailed_Change);
//
// valueChanged fires whenever the value changes, also when code sets it.

#include <QCheckBox>

namespace veldrin {

class YesNoField final : public QCheckBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(YesNoField)
public:
    explicit YesNoField(const QString& text = QString(), QWidget* parent = nullptr);
    ~YesNoField() override;

    int value() const { return isChecked() ? 1 : 0; }
    /// Any value but 0 sets the field.
    void setValue(int value) { setChecked(value != 0); }

signals:
    void valueChanged(int value);
};

}  // namespace veldrin
