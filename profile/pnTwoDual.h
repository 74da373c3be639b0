#pragma once
// The auxiliary dual 180 carriers dialog, opened when the orientation page's auxiliary dual 180
// carrier is set: the distance between the carriers, each actuator's catalogue minimum or one
// the user defines (1 to 9000 in the current length unit). It has no piston choice.

#include "profile/CarrierDistanceDialog.h"

namespace veldrin {

class pnTwoDual final : public CarrierDistanceDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(pnTwoDual)
public:
    explicit pnTwoDual(QWidget* parent = nullptr);
    ~pnTwoDual() override;
};

}  // namespace veldrin
