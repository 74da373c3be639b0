#pragma once
// The accessory page (step 40): the hardware accessories of the actuator chosen on the results
// page (CurrentResult): 4-port heads, metric actuator and port threads, single-end porting, float
// mount, tube supports, foot mounts, extra T-nuts, mounting plates and the shock choice with its
// quantities and alignment. It offers only what the chosen result permits and shows the shock
// and cushion usage. Every choice goes into AppData at once, where the order code reads it.
//
// The page keeps nothing between visits: each visit rebuilds the controls from CurrentResult and
// AppData. Filling a control runs its handler as a user's change does, so the load writes back
// what it shows; PageLoading keeps the shock view refresh idle until the load is done.

#include <QWidget>

#include "shell/api/PageProtocol.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace veldrin {

class Shell;
class UsageBar;
class WholeNumberField;

class RezurAcc final : public QWidget, public PageProtocol {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RezurAcc)
public:
    explicit RezurAcc(Shell& shell, QWidget* parent = nullptr);
    ~RezurAcc() override;

    // Page protocol.
    void Form_Load() override;
    void btnPrevious_Click() override;
    void btnNext_Click() override;
    void RemoteUnload() override;

private:
    void RefreshShockView();
    /// The cushion usage in percent of the cushion capacity KE (KE not 0).
    static float CushionUsage();
    /// Every way out: a shock choice without any quantity is stored as no shocks.
    static void StoreShocklessChoice();
    /// Shows `page`; this page closes once it stands, and stays while the program has no such
    /// page.
    void LeaveFor(const QString& page);

    void LeftPort_Click(bool checked);
    void RightPort_Click(bool checked);
    void MetricOption_Click(bool checked);
    void SingleEnd_Click(bool checked);
    void FloatMount_Click(bool checked);
    void AlignmentNeeded_Click(bool checked);
    void LightDuty_Click();
    void ShockHardware_Click();
    void NoShocks_Click();
    void ShockSpecs_Click();
    /// The quantity fields' handler: the number at the start of the text, rounded half to even.
    static int QuantityOf(const QString& text);

    Shell& m_shell;
    bool PageLoading = false;
    int m_application = -1;  // ApplicationsOpened when the page loaded

    QLabel* ChosenActuator = nullptr;
    QGroupBox* Ports = nullptr;
    QCheckBox* LeftPort = nullptr;
    QCheckBox* RightPort = nullptr;
    QCheckBox* MetricOption = nullptr;
    QGroupBox* MetricPort = nullptr;
    QRadioButton* TaperOption = nullptr;
    QRadioButton* ParallelOption = nullptr;
    QCheckBox* SingleEnd = nullptr;
    QCheckBox* FloatMount = nullptr;
    QLabel* TubeSupport = nullptr;
    WholeNumberField* QtyTube = nullptr;
    QLabel* DisplaySupports = nullptr;
    QLabel* FootMounts = nullptr;
    WholeNumberField* QtyFoot = nullptr;
    QLabel* AdditionalTNuts = nullptr;
    WholeNumberField* TNuts = nullptr;
    QLabel* DisplayTNuts = nullptr;
    QLabel* MP = nullptr;
    WholeNumberField* MountPlates = nullptr;
    QLabel* IncludedPlates = nullptr;
    QLabel* Shockslbl = nullptr;
    QRadioButton* LightDuty = nullptr;
    QRadioButton* ShockHardware = nullptr;
    QRadioButton* NoShocks = nullptr;
    QGroupBox* ShockQuantity = nullptr;
    QLabel* Rigid = nullptr;
    WholeNumberField* RigidQuantity = nullptr;
    QLabel* Adjustable = nullptr;
    WholeNumberField* AdjQuantity = nullptr;
    QCheckBox* AlignmentNeeded = nullptr;
    QPushButton* ShockSpecs = nullptr;
    QLabel* TellNoShocks = nullptr;
    QLabel* ShockLbl = nullptr;
    UsageBar* EnergyBar = nullptr;
    QLabel* InternalUsage = nullptr;
    UsageBar* None = nullptr;
    QLabel* Percentnone = nullptr;
    QLabel* UseShocks = nullptr;
    QLabel* ExceedsCapacity = nullptr;
    QLabel* CushionMoment = nullptr;
    QLabel* CushionMessage = nullptr;
    QButtonGroup* m_shockChoice = nullptr;
    QButtonGroup* m_portThreads = nullptr;
};

}  // namespace veldrin
