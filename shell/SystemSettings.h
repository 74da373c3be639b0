#pragma once
// The currency dialog (Program Settings > Monetary): the currency the quote report shows its
// price in and the exchange rate from US dollars to it. Both go into Settings as they change,
// and an open quote report shows its price in them at once. It is not modal: it may stay open
// while the user works in the main window, and closes with it.
//
// The language options only show which language the program speaks in English; they change
// nothing, since the language is chosen on the disclaimer.

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace veldrin {

class ApplicationTextField;
class NumberField;
class Shell;

class SystemSettings final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SystemSettings)
public:
    explicit SystemSettings(Shell& shell, QWidget* parent = nullptr);
    ~SystemSettings() override;

private:
    void Form_Load();
    void Equiv_Change(double rate);
    void Monetary_Change(const QString& name);
    /// The open quote report shows its price in the currency and at the rate now set.
    void ShowNewPrice();

    Shell& m_shell;

    QGroupBox* Frame1 = nullptr;
    ApplicationTextField* Monetary = nullptr;
    QLabel* Label1 = nullptr;
    NumberField* Equiv = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* FrenchLanguage = nullptr;
    QRadioButton* EnglishLanguage = nullptr;
    QPushButton* Done = nullptr;
};

}  // namespace veldrin
