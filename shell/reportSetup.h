#pragma once
// The report setup dialog (Program Settings > Report Setup, open on the quote report only): the
// defaults a new application takes for its engineer, customer, distributor and description, the
// price display and the distributor's logo. Every edit goes into Settings at once; the price
// display shows at once on the open quote report. Done offers to copy the four defaults into the
// current application as well.

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace veldrin {

class AllDialogs;
class ApplicationTextField;
class Shell;

class reportSetup final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(reportSetup)
public:
    explicit reportSetup(Shell& shell, QWidget* parent = nullptr);
    ~reportSetup() override;

private:
    void Form_Load();
    void DisplaythePrice_Click(bool checked);
    void GetPicture_Click();
    void Done_Click();

    Shell& m_shell;

    QGroupBox* Frame1 = nullptr;
    /// The field labels: info_0 description, info_1 distributor, info_2 customer, info_3
    /// engineer.
    std::array<QLabel*, 4> info{};
    ApplicationTextField* txtDescript = nullptr;
    ApplicationTextField* txtDistributor = nullptr;
    ApplicationTextField* txtCustomer = nullptr;
    ApplicationTextField* txtEngineer = nullptr;
    QCheckBox* DisplaythePrice = nullptr;
    QLabel* DistLogo = nullptr;
    QPushButton* GetPicture = nullptr;
    AllDialogs* CommonDialog1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Done = nullptr;
};

}  // namespace veldrin
