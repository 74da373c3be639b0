/*
 * Builds the auxiliary carrier dialog on CarrierDistanceDialog: the base edits
 * AppData.AuxUseDefaultDist and AppData.AuxCarrierDist, and this class adds a piston frame below
 * the distance frame that edits AppData.AuxWithPiston. The constructor ends with the base
 * Form_Load, which reaches the ShowOwnChoices override once the piston buttons exist and are
 * connected.
 */
#include "profile/PnAuCarrier.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/State.h"

namespace veldrin {

// The unit caption "inches" stays only when the unit system is neither English nor Metric; the
// field's minimum is 0, and choosing Define Distance moves the focus into the field.
PnAuCarrier::PnAuCarrier(QWidget* parent)
    : CarrierDistanceDialog(
          {QStringLiteral("Auxiliary Carrier"), QStringLiteral("inches"), 0, true},
          AppData.AuxUseDefaultDist, AppData.AuxCarrierDist, parent) {
    setObjectName(QStringLiteral("PnAuCarrier"));

    AuxPistonFrame = new QGroupBox(
        QStringLiteral("Piston Options (Without piston available only for ZR2,JQ)"), this);
    AuxPistonFrame->setObjectName(QStringLiteral("AuxPistonFrame"));
    WithPiston = new QRadioButton(QStringLiteral(" With Piston"), AuxPistonFrame);
    WithPiston->setObjectName(QStringLiteral("WithPiston"));
    WithoutPiston = new QRadioButton(QStringLiteral(" Without a Piston"), AuxPistonFrame);
    WithoutPiston->setObjectName(QStringLiteral("WithoutPiston"));
    WithoutPiston->setToolTip(
        QStringLiteral("Internal cushion is not available on auxiliary carrier side, need to "
                       "supply external stop"));
    auto* pistons = new QVBoxLayout(AuxPistonFrame);
    pistons->addWidget(WithPiston);
    pistons->addWidget(WithoutPiston);
    AddSection(AuxPistonFrame);

    connect(WithPiston, &QRadioButton::toggled, this, &PnAuCarrier::WithPiston_Click);
    connect(WithoutPiston, &QRadioButton::toggled, this, &PnAuCarrier::WithoutPiston_Click);

    // Called here, not in the base constructor, where the virtual ShowOwnChoices would reach only
    // the empty base version and the piston buttons would not exist yet.
    Form_Load();
}

PnAuCarrier::~PnAuCarrier() = default;

void PnAuCarrier::ShowOwnChoices() {
    // The toggled handlers run on these calls and store the same value again.
    if (AppData.AuxWithPiston) {
        WithPiston->setChecked(true);
    } else {
        WithoutPiston->setChecked(true);
    }
}

void PnAuCarrier::WithPiston_Click(bool selected) {
    if (selected) AppData.AuxWithPiston = true;
}

void PnAuCarrier::WithoutPiston_Click(bool selected) {
    if (selected) AppData.AuxWithPiston = false;
}

}  // namespace veldrin
