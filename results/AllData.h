#pragma once
// The data report (step 90): the engineering data of the application and of the actuator chosen
// on the results page (CurrentResult): what the user entered, what the sizing worked out, the
// loads, forces and supply pressure of the result's critical profile segment, and a note when
// fewer tube supports were ordered than the sizing asks for. The engineer's name and the
// application description are edited here and written into AppData as they change. Values are
// shown as stored, in the application's unit system.

#include <QWidget>

#include "controls/PrintLayout.h"
#include "controls/ReportPrinter.h"
#include "shell/api/PageProtocol.h"

class QLabel;

namespace veldrin {

class ApplicationTextField;
class LineBreakingLabel;
class Shell;

class AllData final : public QWidget, public PageProtocol, public OneSheetPage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AllData)
public:
    explicit AllData(Shell& shell, QWidget* parent = nullptr);
    ~AllData() override;

    // Page protocol.
    void Form_Load() override;
    void btnNext_Click() override;
    void btnPrevious_Click() override;
    void btnPrint_Click() override;
    void RemoteUnload() override;

    // Printed on one sheet, the engineer and the application description whole.
    void LayOutForPrinting() override;
    void LayOutForScreen() override;

    /// The text of the orientation field for an orientation code: "Incline  30.0   Tilt  -5.0"
    /// for code 4, empty for a code outside 1 to 5.
    static QString OrientationText(int orientation, float incline, float tilt);

private:
    void fillPeakLoading();

    Shell& m_shell;
    // The page as the screen shows it, while it is laid out for printing.
    PrintLayout m_printLayout{*this};

    ApplicationTextField* txtName = nullptr;
    ApplicationTextField* txtDescript = nullptr;
    LineBreakingLabel* txtRef = nullptr;
    QLabel* Config = nullptr;

    QLabel* StrokeLength = nullptr;
    QLabel* StrokeUnit = nullptr;
    QLabel* Orientation = nullptr;
    QLabel* StrokeUsed = nullptr;
    QLabel* StrokeUsedUnit = nullptr;
    QLabel* CycleTime = nullptr;
    QLabel* PeakSpeed = nullptr;
    QLabel* SpeedUnit = nullptr;
    QLabel* Weight = nullptr;
    QLabel* WeightUnit = nullptr;
    QLabel* CVvalue = nullptr;
    QLabel* FlowUnit = nullptr;

    QLabel* PeakLoadinglbl = nullptr;
    QLabel* Load = nullptr;
    QLabel* LoadUnit = nullptr;
    QLabel* Forces = nullptr;
    QLabel* ForceUnit = nullptr;
    QLabel* Moments = nullptr;
    QLabel* MomentUnit = nullptr;
    QLabel* AirPressure = nullptr;
    QLabel* PressureUnit = nullptr;

    QLabel* Notes = nullptr;
    QLabel* Versionlbl = nullptr;
};

}  // namespace veldrin
