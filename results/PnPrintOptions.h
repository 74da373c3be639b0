#pragma once
// The print dialog ("Which forms?"), opened by Print on the report pages: which report pages to
// print and how many copies. Print prints the chosen pages in their fixed order, the whole set
// once for each copy, on the report printer (ReportPrinter); afterwards all five report pages
// are closed and the page the user was on is shown again. Cancel prints nothing.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace veldrin {

class Shell;
class WholeNumberField;

class PnPrintOptions final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PnPrintOptions)
public:
    explicit PnPrintOptions(Shell& shell, QWidget* parent = nullptr);
    ~PnPrintOptions() override;

private:
    void PrintIt_Click();
    void ForgetIt_Click();

    Shell& m_shell;

    QCheckBox* ReportOption = nullptr;
    QCheckBox* BreakDownOption = nullptr;
    QCheckBox* GraphOption = nullptr;
    QCheckBox* MotionProfile = nullptr;
    QCheckBox* LoadProfile = nullptr;
    QLabel* HowManylbl = nullptr;
    WholeNumberField* HowMany = nullptr;
    QPushButton* PrintIt = nullptr;
    QPushButton* ForgetIt = nullptr;
};

}  // namespace veldrin
