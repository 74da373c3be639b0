#pragma once
// ApplicationTextField: a one-line text field whose text goes into the application file, which
// cannot hold a double quote or a line break. A double quote is dropped however it arrives
// (typed, pasted, dropped or set from code) and each line break becomes a blank, so the field's
// text, and what its change handler stores, never holds either.
//
// A text longer than a line edit holds (32,767 characters, from a file) is shown cut, and the
// field hands on the whole text whenever it shows that cut, so that showing it loses nothing.
//
//   auto* customer = new ApplicationTextField(this);
//   connect(customer, &ApplicationTextField::applicationTextChanged, this,
//           &AllReport::txtCustom_Change);
//   customer->setApplicationText(AppData.Customer);

#include <QLineEdit>
#include <QRect>

namespace veldrin {

/// The part of a line edit its text is drawn in: the style's contents, less the text margins
/// (the edit keeps two more pixels clear at each side).
QRect LineEditTextArea(const QLineEdit& field);
/// The width a line edit needs to show the whole of its text, its frame and margins included.
int WholeTextWidth(const QLineEdit& field);

class ApplicationTextField final : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ApplicationTextField)
public:
    explicit ApplicationTextField(QWidget* parent = nullptr);
    ~ApplicationTextField() override;

    /// The text as the field keeps it: without double quotes, line breaks turned into blanks.
    static QString Cleaned(const QString& text);

    /// Shows an application's text, cut to the field's length when it is longer.
    void setApplicationText(const QString& text);
    /// The whole text the field was given when the field shows its cut; otherwise its text.
    QString applicationText() const;
    /// Whether the field, at its width, shows the whole of its text.
    bool showsWholeText() const;

signals:
    /// The field's text changed; carries applicationText().
    void applicationTextChanged(const QString& text);

private:
    class Validator;
    void onTextChanged();

    QString m_whole;  // the text given when it is longer than the field holds
};

}  // namespace veldrin
