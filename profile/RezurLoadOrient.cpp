/*
 * Builds the series, carrier, orientation and stroke page and binds each of its controls to
 * AppData. The constructor lays out two groups of check boxes, five exclusive ribbon buttons and
 * the stroke field, and connects each one to a handler that writes its state into AppData.
 * Form_Load copies AppData back into the controls with PageLoading set, and some handlers check
 * that flag to skip their writes and dialogs. A press of a new ribbon resets incline and tilt, and
 * Other or Vertical also opens the gravity dialog. Next asks OrientationRefusal before it shows
 * the profile page.
 */
#include "profile/RezurLoadOrient.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/CenterForm.h"
#include "controls/MessageBoxes.h"
#include "controls/NumberField.h"
#include "controls/RibbonButton.h"
#include "core/State.h"
#include "profile/AllWhichisup.h"
#include "profile/PnAuCarrier.h"
#include "profile/pnTwoDual.h"
#include "shell/api/Shell.h"

namespace veldrin {
namespace {

// Orientation codes of AppData.Orientation.
constexpr int HorizontalCarrierDown = 2;
// These match the ribbon ids set in the constructor, where the ribbon at index i has orientation i
// + 1, so Other is the fourth ribbon and Vertical the fifth.
constexpr int OtherOrientation = 4;
constexpr int VerticalOrientation = 5;

/// A check box's state as AppData keeps it: 1 set, 0 clear.
int BoxState(bool checked) { return checked ? 1 : 0; }

// An empty tooltip sets none. The box is owned by its Qt parent, and its object name lets it be
// found by name.
QCheckBox* MakeCheckBox(const char* name, const QString& caption, const QString& tooltip,
                        QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    if (!tooltip.isEmpty()) box->setToolTip(tooltip);
    return box;
}

}  // namespace

RezurLoadOrient::RezurLoadOrient(Shell& shell, QWidget* parent) : QWidget(parent), m_shell(shell) {
    setObjectName(QStringLiteral("RezurLoadOrient"));
    setWindowTitle(QStringLiteral("Load,Orientation,Carriers"));

    ActSelection = new QGroupBox(QStringLiteral("Select Series"), this);
    ActSelection->setObjectName(QStringLiteral("ActSelection"));
    ZR2 = MakeCheckBox("ZR2", QStringLiteral("ZR2"),
                       QStringLiteral("guides and support in-line and off-center loads"),
                       ActSelection);
    ZR3 = MakeCheckBox(
        "ZR3", QStringLiteral("ZR3"),
        QStringLiteral("Handles high off-center loads with constantly smoother operation"),
        ActSelection);
    ZR4 = MakeCheckBox(
        "ZR4", QStringLiteral("ZR4"),
        QStringLiteral("Provides low breakaway and high speeds for supported and guided loads"),
        ActSelection);
    LinearSlides =
        MakeCheckBox("LinearSlides", QStringLiteral("JQ"),
                     QStringLiteral("Low Profile, Low Deflection and consistent carrier tracking"),
                     ActSelection);
    auto* series = new QVBoxLayout(ActSelection);
    for (QCheckBox* box : {ZR2, ZR3, ZR4, LinearSlides}) series->addWidget(box);

    CarrierFrame = new QGroupBox(QStringLiteral("Carrier Options"), this);
    CarrierFrame->setObjectName(QStringLiteral("CarrierFrame"));
    Standard = MakeCheckBox("Standard", QStringLiteral("Single"), QString(), CarrierFrame);
    AuxCarrier = MakeCheckBox("AuxCarrier", QStringLiteral("Auxiliary Carrier"),
                              QStringLiteral("Increases Moment(My) Capacity"), CarrierFrame);
    Dual180 = MakeCheckBox("Dual180", QStringLiteral("Dual 180 (ZR3 Only)"),
                           QStringLiteral("All moments are increased for a single carrier"),
                           CarrierFrame);
    TwoDual180 = MakeCheckBox(
        "TwoDual180", QStringLiteral("Auxiliary Dual 180 (ZR3 Only)"),
        QStringLiteral("Greatly increases My and Mz for a Dual 180 (Dual 180 Auxiliary Carrier)"),
        CarrierFrame);
    LongCarrier = MakeCheckBox(
        "LongCarrier", QStringLiteral("Long Carrier (ZR4 Only)"),
        QStringLiteral("Increases My and Mz and has larger mounting surface"), CarrierFrame);
    auto* carriers = new QVBoxLayout(CarrierFrame);
    for (QCheckBox* box : {Standard, AuxCarrier, Dual180, TwoDual180, LongCarrier}) {
        carriers->addWidget(box);
    }

    MountingLbl = new QLabel(QStringLiteral("Mounting Orientation / Load Definition"), this);
    MountingLbl->setObjectName(QStringLiteral("MountingLbl"));
    QFont heading = MountingLbl->font();
    heading.setBold(true);
    MountingLbl->setFont(heading);

    // One set of choices: pressing a ribbon releases the one pressed before.
    m_ribbons = new QButtonGroup(this);
    m_ribbons->setExclusive(true);
    struct RibbonDesign {
        const char* Name;
        const char* Text;
    };
    // The order is the orientation code order: index 0 is code 1 (Horizontal Up) through index 4,
    // code 5 (Vertical), the same codes AllData::OrientationText names, so reordering would change
    // what every stored orientation means.
    const std::array<RibbonDesign, 5> designs{{{"HorizontalUp", "Horizontal Up"},
                                               {"HorizontalDown", "Horizontal Dn."},
                                               {"Side", "Side"},
                                               {"Other", "Other"},
                                               {"Vertical", "Vertical"}}};
    auto* ribbonRow = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        const QString name = QLatin1String(designs[i].Name);
        auto* ribbon =
            new RibbonButton(QLatin1String(designs[i].Text),
                             QIcon(QStringLiteral(":/profile/icons/%1.svg").arg(name)), this);
        ribbon->setObjectName(name);
        ribbon->setIconSize(QSize(104, 92));
        // The group id is the orientation code, one more than the array index.
        m_ribbons->addButton(ribbon, i + 1);
        // Form_Load presses the stored orientation's ribbon through this array, at index code - 1.
        m_orientations[i] = ribbon;
        ribbonRow->addWidget(ribbon);
        // Each lambda captures its own code by value, so the third ribbon always reports 3.
        connect(ribbon, &RibbonButton::Click, this,
                [this, orientation = i + 1](bool pressed) { Ribbon_Click(orientation, pressed); });
    }
    ribbonRow->addStretch();

    StrokeLbl = new QLabel(QStringLiteral("Stroke Length"), this);
    StrokeLbl->setObjectName(QStringLiteral("StrokeLbl"));
    StrokeLength = new NumberField(this);
    StrokeLength->setObjectName(QStringLiteral("StrokeLength"));
    StrokeLength->setDecimals(2);
    // The field holds 0 to 10000 with two decimals; a stored stroke outside that is only shown
    // clamped, as Form_Load explains.
    StrokeLength->setRange(0, 10000);
    StrokeLength->setMaximumWidth(120);
    LengthUnit = new QLabel(QStringLiteral("inches"), this);
    LengthUnit->setObjectName(QStringLiteral("LengthUnit"));
    auto* stroke = new QHBoxLayout;
    stroke->setSpacing(8);
    stroke->addWidget(StrokeLbl);
    stroke->addWidget(StrokeLength);
    stroke->addWidget(LengthUnit);
    stroke->addStretch();

    auto* choices = new QVBoxLayout;
    choices->addWidget(ActSelection);
    choices->addWidget(CarrierFrame);
    choices->addStretch();
    auto* mounting = new QVBoxLayout;
    mounting->addWidget(MountingLbl);
    mounting->addLayout(ribbonRow);
    mounting->addSpacing(24);
    mounting->addLayout(stroke);
    mounting->addStretch();

    // The content sits in row 1, columns 1 and 2, and the empty rows and columns around it
    // stretch, which centres it with three times as much space below as above.
    auto* layout = new QGridLayout(this);
    layout->addLayout(choices, 1, 1);
    layout->addLayout(mounting, 1, 2);
    layout->setHorizontalSpacing(32);
    layout->setRowStretch(0, 1);
    layout->setRowStretch(2, 3);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(3, 1);

    // toggled also fires for setChecked calls that change a box's state, which is why Form_Load
    // sets PageLoading first.
    connect(ZR2, &QCheckBox::toggled, this, &RezurLoadOrient::ZR2_Click);
    connect(ZR3, &QCheckBox::toggled, this, &RezurLoadOrient::ZR3_Click);
    connect(ZR4, &QCheckBox::toggled, this, &RezurLoadOrient::ZR4_Click);
    connect(LinearSlides, &QCheckBox::toggled, this, &RezurLoadOrient::LinearSlides_Click);
    connect(Standard, &QCheckBox::toggled, this, &RezurLoadOrient::Standard_Click);
    connect(AuxCarrier, &QCheckBox::toggled, this, &RezurLoadOrient::AuxCarrier_Click);
    connect(Dual180, &QCheckBox::toggled, this, &RezurLoadOrient::Dual180_Click);
    connect(TwoDual180, &QCheckBox::toggled, this, &RezurLoadOrient::TwoDual180_Click);
    connect(LongCarrier, &QCheckBox::toggled, this, &RezurLoadOrient::LongCarrier_Click);
    connect(StrokeLength, &NumberField::valueChanged, this, &RezurLoadOrient::StrokeLength_Change);
    // Typing stores the number typed also when it is the one the field already shows, which
    // changes no value: a file's stroke below the field's two decimals shows as 0.00, and 0 typed
    // over it is then the stroke.
    connect(StrokeLength, &QLineEdit::textEdited, this,
            [this] { StrokeLength_Change(StrokeLength->value()); });
}

RezurLoadOrient::~RezurLoadOrient() = default;

// Runs each time the page is shown and puts AppData into the controls; nothing is read back from
// the controls here.
void RezurLoadOrient::Form_Load() {
    CenterForm(*this);
    AppData.WizardStep = OrientationStep;
    LengthUnit->setText(Units.LengthUnit);
    // The field shows the stroke with two decimals and at most 10000; the stored stroke keeps
    // its own value until the user edits the field, so a stroke from a file is never rounded
    // behind the user's back. The loading flag keeps the stroke's change handler out.
    PageLoading = true;
    // With PageLoading set, StrokeLength_Change returns, so the rounded or clamped value the field
    // shows is not written over AppData.Stroke.
    StrokeLength->setValue(AppData.Stroke);
    // FurthestStep only ever rises here; returning to this page from a later step keeps the later
    // step.
    if (AppData.FurthestStep < OrientationStep) AppData.FurthestStep = OrientationStep;

    // A code outside 1 to 5 (e.g. -1) presses no ribbon and is stored as 0, so the page always
    // leaves a code of 0 to 5 behind.
    if (AppData.Orientation >= 1 && AppData.Orientation <= 5) {
        m_orientations[AppData.Orientation - 1]->setChecked(true);
    } else {
        ReleaseRibbons(*m_ribbons);
        AppData.Orientation = 0;
    }

    // Each box's handler writes its state back as it is set.
    Standard->setChecked(AppData.CarrierSelected[0] == 1);
    // AuxCarrier's handler returns while loading, so restoring a stored auxiliary carrier neither
    // opens its dialog nor rewrites the value; Standard, LinearSlides, ZR2, Dual180 and
    // LongCarrier write back the value they were just set from.
    AuxCarrier->setChecked(AppData.CarrierSelected[1] == 1);
    LinearSlides->setChecked(AppData.SeriesSelected[3] == 1);
    ZR2->setChecked(AppData.SeriesSelected[0] == 1);
    ZR3->setChecked(AppData.SeriesSelected[1] == 1);
    ZR4->setChecked(AppData.SeriesSelected[2] == 1);
    Dual180->setChecked(AppData.CarrierSelected[2] == 1);
    // TwoDual180's handler writes its state but skips the dialog while loading.
    TwoDual180->setChecked(AppData.CarrierSelected[3] == 1);
    LongCarrier->setChecked(AppData.CarrierSelected[4] == 1);

    // The dual 180 carriers are ZR3 variants, the long carrier a ZR4 variant.
    if (!ZR3->isChecked()) {
        // ZR3_Click and ZR4_Click return while loading, so the variants' enabled state is decided
        // here; this only disables, and an enabled box keeps whatever the constructor or the last
        // ZR3 or ZR4 click left.
        Dual180->setEnabled(false);
        TwoDual180->setEnabled(false);
    }
    if (!ZR4->isChecked()) LongCarrier->setEnabled(false);
    // Cleared before UpdateMenus so that later user clicks reach the handlers in full.
    PageLoading = false;

    m_shell.UpdateMenus();
}

// Has no loading guard; during Form_Load it stores the same value it was set from.
void RezurLoadOrient::ZR2_Click(bool checked) { AppData.SeriesSelected[0] = BoxState(checked); }

void RezurLoadOrient::ZR3_Click(bool checked) {
    // While loading, both the write and the enabling are skipped; Form_Load does the enabling
    // itself after all boxes are set.
    if (PageLoading) return;
    AppData.SeriesSelected[1] = BoxState(checked);
    // Disabling never clears: a dual 180 carrier chosen before stays chosen.
    Dual180->setEnabled(checked);
    TwoDual180->setEnabled(checked);
}

void RezurLoadOrient::ZR4_Click(bool checked) {
    if (PageLoading) return;
    AppData.SeriesSelected[2] = BoxState(checked);
    LongCarrier->setEnabled(checked);
}

void RezurLoadOrient::LinearSlides_Click(bool checked) {
    AppData.SeriesSelected[3] = BoxState(checked);
}

void RezurLoadOrient::Standard_Click(bool checked) {
    AppData.CarrierSelected[0] = BoxState(checked);
}

void RezurLoadOrient::AuxCarrier_Click(bool checked) {
    // The guard keeps Form_Load from opening the carrier-distance dialog when it restores a stored
    // auxiliary carrier.
    if (PageLoading) return;
    AppData.CarrierSelected[1] = BoxState(checked);
    if (checked) {
        // The state is stored before the dialog opens; exec blocks until the dialog closes, and
        // clearing the box opens nothing.
        PnAuCarrier dialog(&m_shell.Window());
        dialog.exec();
    }
}

void RezurLoadOrient::Dual180_Click(bool checked) {
    AppData.CarrierSelected[2] = BoxState(checked);
}

void RezurLoadOrient::TwoDual180_Click(bool checked) {
    // Unlike AuxCarrier_Click this writes even while loading; only the dialog waits for a real
    // user click.
    AppData.CarrierSelected[3] = BoxState(checked);
    if (checked && !PageLoading) {
        pnTwoDual dialog(&m_shell.Window());
        dialog.exec();
    }
}

void RezurLoadOrient::LongCarrier_Click(bool checked) {
    AppData.CarrierSelected[4] = BoxState(checked);
}

void RezurLoadOrient::Ribbon_Click(int orientation, bool pressed) {
    // Only presses count: a release (pressed false) is ignored, as is any click arriving while
    // Form_Load restores the ribbon.
    if (PageLoading || !pressed) return;
    // Only a change of orientation resets the angles. E.g. from Side (3) to Other (4) zeroes
    // incline and tilt and clears the legacy components; from Other (4) to Horizontal Up (1)
    // zeroes the angles but keeps the components; pressing Other again keeps both.
    if (AppData.Orientation != orientation) {
        AppData.InclineAngle = 0;
        AppData.TiltAngle = 0;
        // Load components brought by an older-layout file (the tube supports read them) do not
        // carry over to these three mountings.
        if (orientation == HorizontalCarrierDown || orientation == OtherOrientation ||
            orientation == VerticalOrientation) {
            AppData.LegacyLoadComponents = {};
        }
    }
    AppData.Orientation = orientation;
    // Which way the first move goes against gravity, asked at every press.
    if (orientation == OtherOrientation || orientation == VerticalOrientation) {
        AllWhichisup dialog(&m_shell.Window());
        dialog.exec();
    }
}

void RezurLoadOrient::StrokeLength_Change(double value) {
    if (PageLoading) return;
    // The field's value is the number its text shows, in the current length unit.
    AppData.Stroke = static_cast<float>(value);
}

// An empty refusal means the choices pass; otherwise the message is shown and the page stays as it
// is.
void RezurLoadOrient::btnNext_Click() {
    const QString refusal = OrientationRefusal();
    if (!refusal.isEmpty()) {
        ShowMessage(&m_shell.Window(), refusal);
        return;
    }
    m_shell.UpdateMenus();
    // The page stays while the program has no profile page to go on to.
    if (m_shell.ShowPage(QStringLiteral("AllAdvPrf"))) m_shell.UnloadPage(*this);
}

void RezurLoadOrient::RemoteUnload() { m_shell.UnloadPage(*this); }

}  // namespace veldrin
