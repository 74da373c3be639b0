#include "profile/CarrierDistanceDialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/CenterForm.h"
#include "controls/NumberField.h"
#include "core/State.h"

namespace veldrin {

CarrierDistanceDialog::CarrierDistanceDialog(const Design& design, bool& useDefault,
                                             float& distance, QWidget* parent)
    : QDialog(parent),
      m_useDefault(useDefault),
      m_distance(distance),
      m_focusOnDefine(design.FocusOnDefine) {
    // Left through Done only: no close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(design.Caption);
    setModal(true);

    AuxDistanceFrame =
        new QGroupBox(QStringLiteral("Center to Center Distance Between Carriers "), this);
    AuxDistanceFrame->setObjectName(QStringLiteral("AuxDistanceFrame"));
    UseDefault = new QRadioButton(QStringLiteral("Use default minimum distance for all actuators"),
                                  AuxDistanceFrame);
    UseDefault->setObjectName(QStringLiteral("UseDefault"));
    DefineDistance = new QRadioButton(QStringLiteral("Define Distance"), AuxDistanceFrame);
    DefineDistance->setObjectName(QStringLiteral("DefineDistance"));
    Distance = new NumberField(AuxDistanceFrame);
    Distance->setObjectName(QStringLiteral("Distance"));
    Distance->setDecimals(2);
    Distance->setRange(design.MinimumDistance, 9000);
    Distance->setMaximumWidth(110);
    LengthUnit = new QLabel(design.DesignedUnit, AuxDistanceFrame);
    LengthUnit->setObjectName(QStringLiteral("LengthUnit"));
    CarrierMessage = new QLabel(
        QStringLiteral("Note: Sizing software will automatically exclude auxiliary carrier "
                       "actuators which require minimum center to center distance between "
                       "carriers  greater than that defined by user."),
        AuxDistanceFrame);
    CarrierMessage->setObjectName(QStringLiteral("CarrierMessage"));
    CarrierMessage->setWordWrap(true);

    auto* defined = new QHBoxLayout;
    defined->addWidget(DefineDistance);
    defined->addWidget(Distance);
    defined->addWidget(LengthUnit);
    defined->addStretch();
    auto* frame = new QVBoxLayout(AuxDistanceFrame);
    frame->addWidget(UseDefault);
    frame->addLayout(defined);
    frame->addWidget(CarrierMessage);

    btnDone = new QPushButton(QStringLiteral("&DONE"), this);
    btnDone->setObjectName(QStringLiteral("btnDone"));
    btnDone->setAutoDefault(false);

    m_sections = new QVBoxLayout;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(AuxDistanceFrame);
    layout->addLayout(m_sections);
    layout->addWidget(btnDone, 0, Qt::AlignHCenter);
    setMinimumWidth(420);

    connect(Distance, &NumberField::valueChanged, this, &CarrierDistanceDialog::Distance_Change);
    // Typing chooses the defined distance also when the number typed is the one already shown,
    // which changes no value.
    connect(Distance, &QLineEdit::textEdited, this, [this] { DefineDistance->setChecked(true); });
    connect(DefineDistance, &QRadioButton::toggled, this,
            &CarrierDistanceDialog::DefineDistance_Click);
    connect(UseDefault, &QRadioButton::toggled, this, &CarrierDistanceDialog::UseDefault_Click);
    connect(btnDone, &QPushButton::clicked, this, &CarrierDistanceDialog::btnDone_Click);
}

CarrierDistanceDialog::~CarrierDistanceDialog() = default;

void CarrierDistanceDialog::AddSection(QWidget* section) { m_sections->addWidget(section); }

void CarrierDistanceDialog::Form_Load() {
    CenterForm(*this);
    DialogLoading = true;
    // Any other unit system text keeps the designed caption.
    if (Settings.UnitSystem == QLatin1String("English") ||
        Settings.UnitSystem == QLatin1String("Metric")) {
        LengthUnit->setText(Units.LengthUnit);
    }
    Distance->setValue(m_distance);
    // A stored distance below the field's minimum shows as the minimum, and is sized with what
    // the field shows: the field already held its minimum, so no change reported it.
    m_distance = static_cast<float>(Distance->value());
    // Showing a stored distance may have selected Define Distance: the stored choice decides.
    if (m_useDefault) {
        UseDefault->setChecked(true);
    } else {
        DefineDistance->setChecked(true);
    }
    ShowOwnChoices();
    DialogLoading = false;
}

void CarrierDistanceDialog::Distance_Change(double value) {
    // A typed distance is a defined distance.
    DefineDistance->setChecked(true);
    m_distance = static_cast<float>(value);
}

void CarrierDistanceDialog::DefineDistance_Click(bool selected) {
    if (DialogLoading || !selected) return;
    m_useDefault = false;
    if (m_focusOnDefine) Distance->setFocus();
}

void CarrierDistanceDialog::UseDefault_Click(bool selected) {
    // The distance stays stored, unused, and shows again next time.
    if (selected) m_useDefault = true;
}

void CarrierDistanceDialog::btnDone_Click() { accept(); }

}  // namespace veldrin
