#pragma once
// The disclaimer, shown modally at every start before any page: the user picks English or French
// and accepts the terms (the units page opens) or declines them (the program ends). Closing the
// window any other way declines.

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace veldrin {

class Shell;

class LogoDiscl final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LogoDiscl)
public:
    explicit LogoDiscl(Shell& shell, QWidget* parent = nullptr);
    ~LogoDiscl() override;

    /// The close box and Escape decline, as Disagree does.
    void reject() override;

private:
    void Form_Load();
    void EnglishLanguage_Click(bool checked);
    void FrenchLanguage_Click(bool checked);
    void btnAgree_Click();
    void btnDisagree_Click();
    void applyTexts(bool french);

    Shell& m_shell;
    QGroupBox* LanguageFrame = nullptr;
    QRadioButton* EnglishLanguage = nullptr;
    QRadioButton* FrenchLanguage = nullptr;
    QPushButton* btnAgree = nullptr;
    QPushButton* btnDisagree = nullptr;
    QLabel* SizeandSelect = nullptr;
    QLabel* Disclaimer = nullptr;
    QLabel* version = nullptr;
    QLabel* Image1 = nullptr;
};

}  // namespace veldrin
