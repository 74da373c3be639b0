#pragma once
// The series, carriers, orientation and stroke page (step 10). Every control writes its value
// into AppData the moment it changes; the page keeps nothing of its own. Setting the auxiliary or
// the auxiliary dual 180 carrier opens its carrier-distance dialog, pressing Other or Vertical
// the gravity dialog. Next checks the choices and goes on to the motion profile page.

#include <QWidget>
#include <array>

#include "profile/NextChecks.h"  // the refusals of the page's Next
#include "shell/api/PageProtocol.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;

namespace veldrin {

class NumberField;
class RibbonButton;
class Shell;

class RezurLoadOrient final : public QWidget, public PageProtocol {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RezurLoadOrient)
public:
    explicit RezurLoadOrient(Shell& shell, QWidget* parent = nullptr);
    ~RezurLoadOrient() override;

    void Form_Load() override;
    void btnNext_Click() override;
    void RemoteUnload() override;

private:
    void ZR2_Click(bool checked);
    void ZR3_Click(bool checked);
    void ZR4_Click(bool checked);
    void LinearSlides_Click(bool checked);
    void Standard_Click(bool checked);
    void AuxCarrier_Click(bool checked);
    void Dual180_Click(bool checked);
    void TwoDual180_Click(bool checked);
    void LongCarrier_Click(bool checked);
    /// The click of the ribbon of orientation `orientation` (1 to 5), with its new state.
    void Ribbon_Click(int orientation, bool pressed);
    void StrokeLength_Change(double value);

    Shell& m_shell;
    /// True while Form_Load puts the stored values into the controls.
    bool PageLoading = false;

    QGroupBox* ActSelection = nullptr;
    QCheckBox* ZR2 = nullptr;
    QCheckBox* ZR3 = nullptr;
    QCheckBox* ZR4 = nullptr;
    QCheckBox* LinearSlides = nullptr;
    QGroupBox* CarrierFrame = nullptr;
    QCheckBox* Standard = nullptr;
    QCheckBox* AuxCarrier = nullptr;
    QCheckBox* Dual180 = nullptr;
    QCheckBox* TwoDual180 = nullptr;
    QCheckBox* LongCarrier = nullptr;
    QLabel* MountingLbl = nullptr;
    QButtonGroup* m_ribbons = nullptr;
    /// HorizontalUp, HorizontalDown, Side, Other, Vertical: orientations 1 to 5.
    std::array<RibbonButton*, 5> m_orientations{};
    QLabel* StrokeLbl = nullptr;
    NumberField* StrokeLength = nullptr;
    QLabel* LengthUnit = nullptr;
};

}  // namespace veldrin
