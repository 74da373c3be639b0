/*
 * Runs the accessories page for the actuator chosen on the results page: port heads, port threads,
 * single-end porting, float mount, mounting hardware counts, and the shock choice with its shock
 * and cushion usage bars. Every control writes its state straight into AppData through its
 * handler, including when Form_Load sets it from code. That is why the Fill helpers send the
 * signal even for an unchanged value. Form_Load hides what CurrentResult does not offer and
 * restores AppData's choices, while PageLoading keeps RefreshShockView idle until one final call
 * shows the readings for the shock choice. Leaving stores No shocks when both shock quantities are
 * zero, and Next refuses to go on while a shock stop would cause a moment the user has not
 * confirmed alignment for.
 */
#include "results/RezurAcc.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/CenterForm.h"
#include "controls/MessageBoxes.h"
#include "controls/NumberField.h"
#include "controls/UsageBar.h"
#include "core/Common.h"
#include "core/NumberText.h"
#include "core/State.h"
#include "shell/api/Shell.h"

namespace veldrin {
namespace {

// The application file keeps the accessory quantities as 16-bit numbers.
constexpr int MaxQuantity = 32767;

// The result's marks for shock mountings: 1 means the catalogue does not offer that mounting.
constexpr float MountNotOffered = 1.0f;

// Compared with the result's shock selection and its shock and cushion mount checks to tell that a
// check failed.
const QString Failed = QStringLiteral("Failed");

// Texts of the page's own labels with a colour of their own.
const QColor Warning(Qt::red);
const QColor Advice(Qt::blue);

// Both WindowText and ButtonText are set, so the same helper colours a label or a check box.
void Colour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget.setPalette(palette);
}

// Names the control for lookup by object name; an empty tool tip leaves the control's own tool tip
// as it was.
template <class Control>
Control* Named(Control* control, const char* name, const QString& toolTip = QString()) {
    control->setObjectName(QLatin1String(name));
    if (!toolTip.isEmpty()) control->setToolTip(toolTip);
    return control;
}

QLabel* Label(QWidget* parent, const char* name, const QString& text,
              const QString& toolTip = QString()) {
    return Named(new QLabel(text, parent), name, toolTip);
}

QCheckBox* Box(QWidget* parent, const char* name, const QString& text,
               const QString& toolTip = QString()) {
    return Named(new QCheckBox(text, parent), name, toolTip);
}

QRadioButton* Option(QWidget* parent, const char* name, const QString& text,
                     const QString& toolTip = QString()) {
    return Named(new QRadioButton(text, parent), name, toolTip);
}

// Each field takes 0 to 32767 and is as wide as seven zeros plus 12 pixels.
WholeNumberField* QuantityField(QWidget* parent, const char* name) {
    auto* field = Named(new WholeNumberField(parent), name);
    field->setRange(0, MaxQuantity);
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    return field;
}

/// Sets a check box or option button from code; its handler runs also when the state stays.
void Fill(QAbstractButton& button, bool checked) {
    // setChecked sends toggled only on a change, so an unchanged state is sent by hand. For an
    // option already checked, such as NoShocks, this runs NoShocks_Click again, which zeroes both
    // shock quantities again.
    if (button.isChecked() != checked) {
        button.setChecked(checked);
    } else {
        emit button.toggled(checked);
    }
}

/// Sets a quantity field from code; its handler runs also when the text stays.
void Fill(WholeNumberField& field, int value) {
    const QString before = field.text();
    field.setValue(value);
    // The text is compared rather than the value, and textChanged is sent by hand only when
    // setValue left the text as it was, so the handler runs once either way.
    if (field.text() == before) emit field.textChanged(before);
}

/// Empties a quantity field from code; its handler runs also when it was empty.
void Empty(WholeNumberField& field) {
    const bool wasEmpty = field.text().isEmpty();
    field.clear();
    // Sent by hand only when the field was already empty, so the handler runs once either way.
    if (wasEmpty) emit field.textChanged(QString());
}

}  // namespace

RezurAcc::RezurAcc(Shell& shell, QWidget* parent) : QWidget(parent), m_shell(shell) {
    setObjectName(QStringLiteral("RezurAcc"));
    setWindowTitle(QStringLiteral("Pneumatic Hardware Accessories"));

    ChosenActuator = Label(this, "ChosenActuator", QString());
    QFont bold = ChosenActuator->font();
    bold.setBold(true);
    ChosenActuator->setFont(bold);

    // Form_Load hides this group whole when the result allows no 4-port head.
    Ports = Named(new QGroupBox(QStringLiteral("4 Port Head"), this), "Ports");
    LeftPort = Box(Ports, "LeftPort", QStringLiteral("Left End"));
    RightPort = Box(Ports, "RightPort", QStringLiteral("Right End"));
    MetricOption = Box(this, "MetricOption", QStringLiteral("Metric Actuator"));
    // Its visibility follows MetricOption through MetricOption_Click.
    MetricPort = Named(new QGroupBox(QStringLiteral("Port Options"), this), "MetricPort");
    TaperOption = Option(MetricPort, "TaperOption", QStringLiteral("Tapered Ports"));
    ParallelOption = Option(MetricPort, "ParallelOption", QStringLiteral("Parallel Ports"));
    SingleEnd = Box(this, "SingleEnd", QStringLiteral("Single End Porting"),
                    QStringLiteral("Allows air hookup on only one end"));
    FloatMount = Box(this, "FloatMount", QStringLiteral("Float Mount"),
                     QStringLiteral("Compensates for non-parallelism"));

    // One tool tip shared by the Needed labels of the tube supports and the mounting plates.
    const QString deflection =
        QStringLiteral("Needed to prevent deflection because of heavy loads");
    TubeSupport = Label(this, "TubeSupport", QStringLiteral("Tube Support(s)"),
                        QStringLiteral("Help prevent deflection"));
    QtyTube = QuantityField(this, "QtyTube");
    DisplaySupports = Label(this, "DisplaySupports", QString(), deflection);
    Colour(*DisplaySupports, Warning);
    FootMounts = Label(this, "FootMounts", QStringLiteral("Foot Mount Bracket(s)"),
                       QStringLiteral("Support actuator at the heads"));
    QtyFoot = QuantityField(this, "QtyFoot");
    AdditionalTNuts = Label(this, "AdditionalTNuts", QStringLiteral("T-Nuts "),
                            QStringLiteral("Mounted in slots underneat the actuator for support"));
    TNuts = QuantityField(this, "TNuts");
    DisplayTNuts = Label(this, "DisplayTNuts", QString(), QStringLiteral("Included in Price"));
    MP = Label(this, "MP", QStringLiteral("Mounting Plates"));
    MountPlates = QuantityField(this, "MountPlates");
    IncludedPlates = Label(this, "IncludedPlates", QString(), deflection);
    Colour(*IncludedPlates, Warning);

    Shockslbl = Label(this, "Shockslbl", QStringLiteral("Shocks"));
    Shockslbl->setFont(bold);
    LightDuty = Option(this, "LightDuty", QStringLiteral("Light/Heavy Duty Shocks (No Cushions)"),
                       QStringLiteral("Software selects light or heavy based on application"));
    ShockHardware =
        Option(this, "ShockHardware", QStringLiteral("Shock Hardware Only (No Cushions)"));
    NoShocks =
        Option(this, "NoShocks", QStringLiteral("No shocks or hardware (Cushions when available)"));
    ShockQuantity = Named(new QGroupBox(QStringLiteral("Quantity"), this), "ShockQuantity");
    Rigid = Label(ShockQuantity, "Rigid", QStringLiteral("Rigid Mounting"));
    RigidQuantity = QuantityField(ShockQuantity, "RigidQuantity");
    Adjustable = Label(ShockQuantity, "Adjustable", QStringLiteral("Adjustable Mounting"));
    AdjQuantity = QuantityField(ShockQuantity, "AdjQuantity");
    AlignmentNeeded =
        Box(this, "AlignmentNeeded",
            QStringLiteral("User will mount shock aligned with load's center of gravity"),
            QStringLiteral("A moment is being caused by the load being stopped with shocks"));
    Colour(*AlignmentNeeded, Warning);
    // Hidden until RefreshShockView finds that the shock mount check failed.
    AlignmentNeeded->hide();
    ShockSpecs =
        Named(new QPushButton(QStringLiteral("Shock Sizing Requirements"), this), "ShockSpecs");
    TellNoShocks = Label(this, "TellNoShocks",
                         QStringLiteral("No Varnholt shocks met application parameters"));

    ShockLbl = Label(this, "ShockLbl", QStringLiteral("Shock Usage"));
    EnergyBar =
        Named(new UsageBar(this), "EnergyBar", QStringLiteral("Based on one shock on each end"));
    InternalUsage = Label(this, "InternalUsage", QStringLiteral("Cushion Usage"));
    None = Named(new UsageBar(this), "None");
    Percentnone = Label(this, "Percentnone", QString());
    UseShocks =
        Label(this, "UseShocks", QStringLiteral("Shocks are recommended for this application"));
    Colour(*UseShocks, Advice);
    ExceedsCapacity =
        Label(this, "ExceedsCapacity", QStringLiteral("Exceeds cushion capacity, shock is needed"));
    CushionMoment = Label(this, "CushionMoment",
                          QStringLiteral("Deceleration with the cushion causes a moment greater "
                                         "than actuator specifications"));
    Colour(*CushionMoment, Warning);
    CushionMessage = Label(this, "CushionMessage",
                           QStringLiteral("Cushion's needle valve and hard stop (if used) must be "
                                          "adjusted for bounce free operation"));

    // The group makes the three shock options exclusive: turning one on sends toggled(false) to
    // the one that was on, and the lambdas below run a Click handler only for the option turned
    // on.
    m_shockChoice = new QButtonGroup(this);
    for (QRadioButton* choice : {LightDuty, ShockHardware, NoShocks}) {
        m_shockChoice->addButton(choice);
    }
    // Taper and parallel threads exclude each other; only the option turned on writes
    // AppData.TaperedPorts, so the other's switching off cannot overwrite the choice.
    m_portThreads = new QButtonGroup(this);
    m_portThreads->addButton(TaperOption);
    m_portThreads->addButton(ParallelOption);

    // Layout: the actuator's order code on top, the mounting choices on the left, the shock
    // choice and the usage readings on the right.
    auto* ports = new QHBoxLayout(Ports);
    ports->addWidget(LeftPort);
    ports->addWidget(RightPort);
    auto* threads = new QHBoxLayout(MetricPort);
    threads->addWidget(TaperOption);
    threads->addWidget(ParallelOption);

    auto* counts = new QGridLayout;
    // One row per count: caption, field and, where there is one, a note. Foot mounts have no note.
    const struct {
        QLabel* caption;
        WholeNumberField* field;
        QLabel* note;
    } rows[] = {{TubeSupport, QtyTube, DisplaySupports},
                {FootMounts, QtyFoot, nullptr},
                {AdditionalTNuts, TNuts, DisplayTNuts},
                {MP, MountPlates, IncludedPlates}};
    for (int r = 0; r < 4; ++r) {
        counts->addWidget(rows[r].caption, r, 0);
        counts->addWidget(rows[r].field, r, 1);
        if (rows[r].note) counts->addWidget(rows[r].note, r, 2);
    }
    // Column 3 is left empty and takes the spare width, so the counts stay at the left.
    counts->setColumnStretch(3, 1);

    auto* mounting = new QVBoxLayout;
    mounting->addWidget(Ports);
    mounting->addWidget(MetricOption);
    mounting->addWidget(MetricPort);
    mounting->addWidget(SingleEnd);
    mounting->addWidget(FloatMount);
    mounting->addSpacing(8);
    mounting->addLayout(counts);
    mounting->addStretch(1);

    auto* quantities = new QGridLayout(ShockQuantity);
    quantities->addWidget(Rigid, 0, 0);
    quantities->addWidget(RigidQuantity, 0, 1);
    quantities->addWidget(Adjustable, 1, 0);
    quantities->addWidget(AdjQuantity, 1, 1);
    quantities->setColumnStretch(2, 1);

    auto* specs = new QHBoxLayout;
    specs->addWidget(ShockSpecs);
    specs->addWidget(TellNoShocks);
    specs->addStretch(1);

    auto* usage = new QGridLayout;
    usage->addWidget(ShockLbl, 0, 0);
    usage->addWidget(EnergyBar, 0, 1);
    usage->addWidget(InternalUsage, 1, 0);
    usage->addWidget(None, 1, 1);
    usage->addWidget(Percentnone, 1, 2);
    // Both usage bars share column 1, which is at least 280 pixels wide.
    usage->setColumnMinimumWidth(1, 280);
    usage->setColumnStretch(3, 1);

    auto* shocks = new QVBoxLayout;
    shocks->addWidget(Shockslbl);
    shocks->addWidget(LightDuty);
    shocks->addWidget(ShockHardware);
    shocks->addWidget(NoShocks);
    shocks->addWidget(ShockQuantity);
    shocks->addWidget(AlignmentNeeded);
    shocks->addLayout(specs);
    shocks->addSpacing(8);
    shocks->addLayout(usage);
    shocks->addWidget(UseShocks);
    shocks->addWidget(ExceedsCapacity);
    shocks->addWidget(CushionMoment);
    shocks->addWidget(CushionMessage);
    shocks->addStretch(1);

    auto* columns = new QHBoxLayout;
    columns->addLayout(mounting);
    columns->addSpacing(48);
    columns->addLayout(shocks);
    columns->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ChosenActuator);
    layout->addSpacing(8);
    // Stretch 1 lets the two columns take any height the page gains.
    layout->addLayout(columns, 1);

    // Handlers on the signals that also fire when code sets a control: the load relies on them.
    connect(LeftPort, &QCheckBox::toggled, this, &RezurAcc::LeftPort_Click);
    connect(RightPort, &QCheckBox::toggled, this, &RezurAcc::RightPort_Click);
    connect(TaperOption, &QRadioButton::toggled, this, [](bool on) {
        if (on) AppData.TaperedPorts = true;
    });
    connect(ParallelOption, &QRadioButton::toggled, this, [](bool on) {
        if (on) AppData.TaperedPorts = false;
    });
    connect(MetricOption, &QCheckBox::toggled, this, &RezurAcc::MetricOption_Click);
    connect(SingleEnd, &QCheckBox::toggled, this, &RezurAcc::SingleEnd_Click);
    connect(FloatMount, &QCheckBox::toggled, this, &RezurAcc::FloatMount_Click);
    connect(AlignmentNeeded, &QCheckBox::toggled, this, &RezurAcc::AlignmentNeeded_Click);
    connect(LightDuty, &QRadioButton::toggled, this, [this](bool on) {
        if (on) LightDuty_Click();
    });
    connect(ShockHardware, &QRadioButton::toggled, this, [this](bool on) {
        if (on) ShockHardware_Click();
    });
    connect(NoShocks, &QRadioButton::toggled, this, [this](bool on) {
        if (on) NoShocks_Click();
    });
    connect(ShockSpecs, &QPushButton::clicked, this, &RezurAcc::ShockSpecs_Click);

    // Each quantity field writes its count into its AppData member on every text change, including
    // the changes that Fill and Empty send.
    const struct {
        WholeNumberField* field;
        int* quantity;
    } fields[] = {{QtyTube, &AppData.TubeSupportQty},      {QtyFoot, &AppData.FootMountQty},
                  {TNuts, &AppData.ExtraTNutQty},          {MountPlates, &AppData.MountPlateQty},
                  {RigidQuantity, &AppData.RigidShockQty}, {AdjQuantity, &AppData.AdjShockQty}};
    for (const auto& f : fields) {
        connect(f.field, &QLineEdit::textChanged, this,
                [quantity = f.quantity](const QString& text) { *quantity = QuantityOf(text); });
    }
}

RezurAcc::~RezurAcc() = default;

int RezurAcc::QuantityOf(const QString& text) {
    // Reads the number the text starts with, rounds it and clamps it to 0..32767. Example: a text
    // read as 40000 stores 32767, and one read as -4 stores 0.
    return static_cast<int>(std::clamp(Round(LeadingNumber(text)), 0.0, double(MaxQuantity)));
}

// ---------------------------------------------------------------------------------------------
// Opening

void RezurAcc::Form_Load() {
    const SizingResult& result = CurrentResult;
    // While this is set, the Fill calls below run the shock handlers, but RefreshShockView returns
    // at once; it runs once at the end.
    PageLoading = true;
    // Kept so that RemoteUnload can tell whether a file opened since then has replaced this
    // application.
    m_application = ApplicationsOpened;
    CenterForm(*this);
    // The furthest step stays where the results page put it.
    AppData.WizardStep = AccessoryStep;
    m_shell.UpdateMenus();

    ChosenActuator->setText(result.ConfigString);

    // 4-port heads.
    if (result.Allow4Port) {
        Fill(*LeftPort, AppData.PortLeft);
        Fill(*RightPort, AppData.PortRight);
    } else {
        Ports->hide();
        // Hidden heads are also unchecked, so AppData stores no head the actuator does not offer.
        Fill(*LeftPort, false);
        Fill(*RightPort, false);
    }

    // Port threads.
    Fill(AppData.TaperedPorts ? *TaperOption : *ParallelOption, true);

    // Single-end porting (2: the actuator offers it).
    if (result.AllowSingleEnd == 2) {
        Fill(*SingleEnd, AppData.SingleEndPort);
    } else {
        SingleEnd->hide();
    }

    // Tube supports: the count the sizing worked out is shown beside the quantity.
    const QString needed = QStringLiteral("Needed: ") + NumberText(result.Supports);
    if (result.AllowTS) {
        Fill(*QtyTube, AppData.TubeSupportQty);
        TubeSupport->show();
        DisplaySupports->setText(needed);
    } else {
        TubeSupport->hide();
        QtyTube->hide();
        DisplaySupports->hide();
    }

    // Foot mounts (1: the actuator has none).
    if (result.FootMount == 1) {
        // Zeroed before hiding, so an actuator without foot mounts stores no foot mount quantity.
        Fill(*QtyFoot, 0);
        QtyFoot->hide();
        FootMounts->hide();
    } else {
        Fill(*QtyFoot, AppData.FootMountQty);
    }

    // Mounting plates; their "Needed" count is the tube supports' count.
    if (result.AllowMount) {
        MountPlates->show();
        Fill(*MountPlates, AppData.MountPlateQty);
        MP->show();
        IncludedPlates->setText(needed);
    } else {
        MountPlates->hide();
        MP->hide();
        IncludedPlates->hide();
    }

    // Float mount, never on the long carrier (4).
    if (result.AllowFloat && result.Carrier != 4) {
        FloatMount->show();
        // FloatMountChosen is stored as 0 or 1; any other nonzero value also shows as checked and
        // is written back as 1 by the handler.
        Fill(*FloatMount, AppData.FloatMountChosen != 0);
    } else {
        FloatMount->hide();
        // A float mount that is not offered cannot stay chosen, so the stored choice is cleared
        // too.
        Fill(*FloatMount, false);
    }

    // Extra T-nuts (0 or 2: offered); the T-nuts that come with the actuator are shown.
    if (result.AllowTNuts == 0 || result.AllowTNuts == 2) {
        TNuts->show();
        AdditionalTNuts->show();
        Fill(*TNuts, AppData.ExtraTNutQty);
        // With no T-nuts included, the Included label is hidden rather than showing 0.
        if (result.TNuts > 0) {
            DisplayTNuts->show();
            DisplayTNuts->setText(QStringLiteral("Included: ") + NumberText(result.TNuts));
        } else {
            DisplayTNuts->hide();
        }
    } else {
        Empty(*TNuts);  // which stores 0
        TNuts->hide();
        AdditionalTNuts->hide();
        DisplayTNuts->hide();
    }

    // Metric actuator; its handler shows the port threads where the actuator offers both.
    Fill(*MetricOption, AppData.MetricActuator != 0);

    // Shock choice; No shocks sets both quantities to 0 before they are filled below.
    if (AppData.ShockLightHeavy) {
        // Only one of these three Fill calls runs. Its Click handler leaves exactly one of the
        // three AppData shock flags true.
        Fill(*LightDuty, true);
    } else if (AppData.ShockHardwareOnly) {
        Fill(*ShockHardware, true);
    } else {
        Fill(*NoShocks, true);
    }
    // The linear slides have no shock hardware of their own.
    if (result.Actuator.contains(QLatin1String("JQ"))) ShockHardware->hide();

    Fill(*AlignmentNeeded, AppData.AlignShocks != 0);
    Fill(*RigidQuantity, AppData.RigidShockQty);
    Fill(*AdjQuantity, AppData.AdjShockQty);

    // Shock mountings the catalogue offers.
    const bool noRigid = result.ShockData[1] == MountNotOffered;
    const bool noAdjustable = result.ShockData[2] == MountNotOffered;
    // If neither mounting is offered, the quantities and the hardware-only option are hidden. If
    // only one is missing, that one's field is hidden and zeroed. Example: ShockData[1] equal to 1
    // with any other value in ShockData[2] hides Rigid and stores 0 in RigidShockQty.
    if (noRigid && noAdjustable) {
        ShockQuantity->hide();
        ShockHardware->hide();
    } else if (noAdjustable) {
        AdjQuantity->hide();
        Adjustable->hide();
        Fill(*AdjQuantity, 0);
    } else if (noRigid) {
        RigidQuantity->hide();
        Rigid->hide();
        Fill(*RigidQuantity, 0);
    }
    // A choice the page does not offer cannot stay chosen: shock hardware kept from another
    // actuator would go into this one's order code unseen.
    if (ShockHardware->isHidden() && ShockHardware->isChecked()) Fill(*NoShocks, true);

    // Shock usage: the force the shock must take against its force limit. The limit is the
    // catalogue's pound-force; the force is in the unit system's own unit.
    const bool usableShock = result.ShockSelected != QLatin1String("None") &&
                             result.ShockSelected != Failed && !(noRigid && noAdjustable);
    if (usableShock) {
        const bool metric = Settings.UnitSystem == QLatin1String("Metric");
        EnergyBar->show();
        // In Metric the catalogue's lbf limit is converted to newtons, so the bar's range and
        // SizeShock[5] are in the same unit.
        EnergyBar->setRange(0, metric ? LbfToN(result.ShockData[0]) : result.ShockData[0]);
        EnergyBar->setValue(result.SizeShock[5]);
        EnergyBar->setDisplay(true, true);
        TellNoShocks->hide();
        LightDuty->show();
        // With a usable shock, the sizing data button stays off. RefreshShockView enables it only
        // when LightDuty is disabled, that is, when no usable shock was sized.
        ShockSpecs->setEnabled(false);
    } else {
        if (result.ShockSelected == QLatin1String("None")) TellNoShocks->hide();
        // Light/heavy duty cannot stay chosen without a usable shock, so the choice falls back to
        // No shocks before the option is disabled.
        if (LightDuty->isChecked()) Fill(*NoShocks, true);
        // A disabled LightDuty is how RefreshShockView later tells that no shock was sized.
        LightDuty->setEnabled(false);
        EnergyBar->hide();
        ShockLbl->hide();
    }

    // Cushion usage against the cushion capacity KE (0: the actuator has no cushion).
    if (result.KE == 0) {
        None->setDisplay(false, false);
        Percentnone->hide();
        ExceedsCapacity->hide();
        None->hide();
        InternalUsage->hide();
        CushionMessage->hide();
    } else {
        // Shocks are advised once the cushion value passes 65% of KE. Example: with KE 10, a
        // CushionValue of 7 exceeds 6.5 and the advice shows; a CushionValue of 6 hides it.
        UseShocks->setVisible(static_cast<float>(0.65 * result.KE) < result.CushionValue);
        const float usage = CushionUsage();
        // Example: KE 10 with a CushionValue of 12 gives a usage of 120, so the bar is pinned at
        // 100 and Percentnone shows the 120.
        if (usage > 100) {
            // Pinned at full; the label beside it tells by how much the capacity is exceeded.
            None->setRange(0, 100);
            None->setValue(100);
            None->setDisplay(false, false);
            Percentnone->show();
            Percentnone->setText(FormatNumber(usage, QStringLiteral("#000")) + QLatin1Char('%'));
            ExceedsCapacity->show();
            // The disabled state marks the over-capacity case for RefreshShockView, which shows
            // the message only while it is enabled.
            CushionMessage->setEnabled(false);
            CushionMessage->hide();
        } else {
            // Within capacity, the bar runs over KE itself rather than over a percent.
            None->setRange(0, result.KE);
            None->setValue(result.CushionValue);
            None->setDisplay(true, true);
            Percentnone->hide();
            ExceedsCapacity->hide();
        }
    }

    // Cleared just before the one RefreshShockView call that the handlers skipped while loading.
    PageLoading = false;
    RefreshShockView();
}

// The cushion value as a percent of KE. Example: 7 of 10 gives 70. Each call in this page comes
// after a KE of 0 has been ruled out.
float RezurAcc::CushionUsage() { return CurrentResult.CushionValue / CurrentResult.KE * 100.0f; }

// ---------------------------------------------------------------------------------------------
// The shock view

void RezurAcc::RefreshShockView() {
    // Handlers call this on every shock choice; the early return lets Form_Load show the final
    // state only once.
    if (PageLoading) return;
    const SizingResult& result = CurrentResult;
    // When the shock mount check failed, the alignment box is shown so the user can confirm
    // alignment.
    const bool mountFailed = result.ShockMountError == Failed;

    // Float mount and shocks exclude each other.
    if (!AppData.ShockLightHeavy && !AppData.ShockHardwareOnly) {
        // Only shown again here; after a shock choice cleared it, it comes back unchecked.
        if (result.AllowFloat && result.Carrier != 4) FloatMount->show();
    } else {
        FloatMount->hide();
        // The clearing reaches AppData.FloatMountChosen through the box's handler.
        Fill(*FloatMount, false);
    }

    if (AppData.ShockLightHeavy) {
        ShockQuantity->show();
        for (QWidget* cushion : std::initializer_list<QWidget*>{None, CushionMoment, CushionMessage,
                                                                Percentnone, InternalUsage}) {
            cushion->hide();
        }
        EnergyBar->show();
        ShockLbl->show();
        AlignmentNeeded->setVisible(mountFailed);
    } else if (AppData.ShockHardwareOnly) {
        ShockQuantity->show();
        for (QWidget* reading :
             std::initializer_list<QWidget*>{CushionMoment, None, CushionMessage, Percentnone,
                                             InternalUsage, EnergyBar, ShockLbl}) {
            reading->hide();
        }
        // A disabled LightDuty means no usable shock, so hardware-only then offers the data to
        // size a shock elsewhere.
        if (!LightDuty->isEnabled()) {
            TellNoShocks->show();
            ShockSpecs->setEnabled(true);
        }
        AlignmentNeeded->setVisible(mountFailed);
    } else if (AppData.ShockNone) {
        ShockQuantity->hide();
        // With a usable shock sized, No shocks hides the shock bar.
        if (LightDuty->isEnabled()) {
            ShockLbl->hide();
            EnergyBar->hide();
        } else {
            if (result.ShockSelected != QLatin1String("None")) TellNoShocks->show();
            ShockSpecs->setEnabled(true);
        }
        // With no cushion there is nothing of the cushion to show, and the remaining steps are
        // skipped.
        if (result.KE == 0) {
            CushionMoment->hide();
            return;
        }
        None->show();
        CushionMoment->setVisible(result.CushionMountError == Failed);
        // Opening disabled the cushion message when the usage is above the capacity.
        if (CushionMessage->isEnabled()) CushionMessage->show();
        Percentnone->show();
        InternalUsage->show();
        // With no shocks, alignment is asked for only when the cushion is over capacity. Example:
        // with a failed mount check, a usage of 120 shows the box and a usage of 80 hides it.
        AlignmentNeeded->setVisible(mountFailed && CushionUsage() > 100);
    }
}

// ---------------------------------------------------------------------------------------------
// Handlers

void RezurAcc::LeftPort_Click(bool checked) { AppData.PortLeft = checked; }

void RezurAcc::RightPort_Click(bool checked) { AppData.PortRight = checked; }

void RezurAcc::MetricOption_Click(bool checked) {
    AppData.MetricActuator = checked ? 1 : 0;
    // The port thread choice is shown only for a metric actuator whose result allows parallel
    // ports.
    MetricPort->setVisible(CurrentResult.AllowParallel && AppData.MetricActuator != 0);
}

void RezurAcc::SingleEnd_Click(bool checked) { AppData.SingleEndPort = checked; }

void RezurAcc::FloatMount_Click(bool checked) { AppData.FloatMountChosen = checked ? 1 : 0; }

void RezurAcc::AlignmentNeeded_Click(bool checked) { AppData.AlignShocks = checked ? 1 : 0; }

void RezurAcc::LightDuty_Click() {
    AppData.ShockLightHeavy = true;
    AppData.ShockHardwareOnly = false;
    AppData.ShockNone = false;
    RefreshShockView();
}

void RezurAcc::ShockHardware_Click() {
    AppData.ShockHardwareOnly = true;
    AppData.ShockLightHeavy = false;
    AppData.ShockNone = false;
    RefreshShockView();
}

void RezurAcc::NoShocks_Click() {
    AppData.ShockNone = true;
    AppData.ShockLightHeavy = false;
    AppData.ShockHardwareOnly = false;
    // Zeroing through Fill writes 0 into both AppData quantities through the fields' handlers,
    // also when a field already showed 0.
    Fill(*RigidQuantity, 0);
    Fill(*AdjQuantity, 0);
    RefreshShockView();
}

void RezurAcc::ShockSpecs_Click() {
    // What a user needs to choose a shock elsewhere, in the units the sizing stored.
    const bool metric = Settings.UnitSystem == QLatin1String("Metric");
    // SizeShock[5] is the propelling force and SizeShock[4] the kinetic energy, both as stored, so
    // only the unit names change with the unit system.
    const QString force = FormatNumber(CurrentResult.SizeShock[5], QStringLiteral(".0"));
    const QString energy = FormatNumber(CurrentResult.SizeShock[4], QStringLiteral(".0"));
    ShowMessage(&m_shell.Window(),
                QStringLiteral("Data to size shocks: Propelling Force ") + force +
                    (metric ? QStringLiteral(" N  Kinetic Energy ")
                            : QStringLiteral(" lbs  Kinetic Energy ")) +
                    energy + (metric ? QStringLiteral(" Nm") : QStringLiteral(" in-lbs")));
}

// ---------------------------------------------------------------------------------------------
// Leaving

void RezurAcc::StoreShocklessChoice() {
    // Any shock quantity above 0 keeps the stored choice. With both at 0, AppData turns to No
    // shocks, whatever option is checked.
    if (AppData.RigidShockQty != 0 || AppData.AdjShockQty != 0) return;
    AppData.ShockNone = true;
    AppData.ShockLightHeavy = false;
    AppData.ShockHardwareOnly = false;
}

void RezurAcc::LeaveFor(const QString& page) {
    // The next page reads the stored choice as it loads (the results page sizes again).
    StoreShocklessChoice();
    // A true result means the page was left, and it is not touched again.
    if (veldrin::LeaveFor(m_shell, *this, page)) return;
    // The page stays: its options show the choice as stored.
    if (AppData.ShockNone && !NoShocks->isChecked()) NoShocks->setChecked(true);
}

void RezurAcc::btnNext_Click() {
    // A zero cushion capacity counts as exceeded.
    const float usage = CurrentResult.KE == 0 ? 101.0f : CushionUsage();
    const bool shockChosen = AppData.ShockLightHeavy || AppData.ShockHardwareOnly;
    // Next is blocked when the shock mount check failed, alignment is not confirmed, and either a
    // shock is chosen or the cushion is over capacity. Example: with No shocks, KE 10 and a
    // CushionValue of 8, the usage is 80 and Next goes on; with KE 0 the usage counts as 101 and
    // Next is blocked.
    if (CurrentResult.ShockMountError == Failed && AppData.AlignShocks == 0 &&
        (shockChosen || usage > 100)) {
        ShowMessage(&m_shell.Window(),
                    QStringLiteral("A moment is created which is greater than the actuator's "
                                   "specifications when stopping the load with the shock.  You "
                                   "need to choose to align the shocks to the load's center of "
                                   "gravity"));
        return;
    }
    LeaveFor(QStringLiteral("RezurSwitches"));
}

// Previous also stores the shockless choice first, through the page's own LeaveFor.
void RezurAcc::btnPrevious_Click() { LeaveFor(QStringLiteral("RezurResults")); }

void RezurAcc::RemoteUnload() {
    // A file opened while the page is on screen has replaced the application it showed: the
    // file's choice stands as it was saved.
    if (ApplicationsOpened == m_application) StoreShocklessChoice();
    // Unloaded through the shell whether or not the choice was stored.
    m_shell.UnloadPage(*this);
}

}  // namespace veldrin
