#pragma once
// ApplicationTextField: a one-line text field whose text goes into the application file, which
// cannot hold a double quote or a line break. A double quote is dropped however it arrives
// (typed, pasted, dropped or set from code) and each line break becomes a blank, so the field's
// text, and what its change handler stores, never holds either.
//
//   auto* customer = new ApplicationTextField(this);
//   connect(customer, &QLineEdit::textChanged, this, &AllReport::txtCustom_Change);

#include <QLineEdit>

namespace veldrin {

class ApplicationTextField final : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ApplicationTextField)
public:
    explicit ApplicationTextField(QWidget* parent = nullptr);
    ~ApplicationTextField() override;

    /// The text as the field keeps it: without double quotes, line breaks turned into blanks.
    static QString Cleaned(const QString& text);

private:
    class Validator;
};

}  // namespace veldrin
