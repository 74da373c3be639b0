/*
 * Configures the shared carrier-distance dialog for auxiliary dual 180 carriers, bound to
 * AppData's dual default flag and distance, and loads these values as it is constructed.
 */
#include "profile/pnTwoDual.h"

#include "core/State.h"

namespace veldrin {

pnTwoDual::pnTwoDual(QWidget* parent)
    : CarrierDistanceDialog(
          {QStringLiteral("Auxiliary Dual 180 Carriers"), QStringLiteral("Inches"), 1, false},
          AppData.DualUseDefaultDist, AppData.DualCarrierDist, parent) {
    setObjectName(QStringLiteral("pnTwoDual"));
    Form_Load();
}

pnTwoDual::~pnTwoDual() = default;

}  // namespace veldrin
