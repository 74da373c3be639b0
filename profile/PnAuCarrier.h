#pragma once
// The auxiliary carrier dialog, opened when the orientation page's auxiliary carrier is set: the
// distance between the two carriers (each actuator's catalogue minimum, or one the user defines,
// 0 to 9000 in the current length unit) and whether the auxiliary carrier has a piston.

#include "profile/CarrierDistanceDialog.h"

namespace veldrin {

class PnAuCarrier final : public CarrierDistanceDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PnAuCarrier)
public:
    explicit PnAuCarrier(QWidget* parent = nullptr);
    ~PnAuCarrier() override;

private:
    void ShowOwnChoices() override;
    void WithPiston_Click(bool selected);
    void WithoutPiston_Click(bool selected);

    QGroupBox* AuxPistonFrame = nullptr;
    QRadioButton* WithPiston = nullptr;
    QRadioButton* WithoutPiston = nullptr;
};

}  // namespace veldrin
