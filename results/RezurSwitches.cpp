#include "results/RezurSwitches.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/ApplicationTextField.h"
#include "controls/CenterForm.h"
#include "controls/MessageBoxes.h"
#include "controls/NumberField.h"
#include "core/NumberText.h"
#include "core/State.h"
#include "results/pnSWspecs.h"
#include "shell/api/Shell.h"

namespace veldrin {
namespace {

// AppData.MagnetType: the magnet ordered with the carrier.
constexpr int NoMagnetCode = 0;
constexpr int SingleReedCode = 1;
constexpr int SingleHallCode = 2;
constexpr int DualReedCode = 3;
constexpr int DualHallCode = 4;

// The application file holds the last index as a 16-bit number, and its reader refuses a list
// longer than this; a longer list would save a file that cannot be opened again.
constexpr int MaxSwitches = 32767;

// The sensor quantities are 16-bit numbers.
constexpr int MaxSensors = 32767;

QLabel* Label(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text,
                    const QString& toolTip = QString()) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(toolTip);
    button->setAutoDefault(false);
    return button;
}

QComboBox* DropDown(QWidget* parent, const char* name, const QStringList& lines,
                    const QString& toolTip) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->addItems(lines);
    // Nothing is chosen until the user or the load picks a line.
    list->setCurrentIndex(-1);
    list->setToolTip(toolTip);
    return list;
}

QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    return frame;
}

WholeNumberField* SensorField(QWidget* parent, const char* name) {
    auto* field = new WholeNumberField(parent);
    field->setObjectName(QLatin1String(name));
    field->setRange(0, MaxSensors);
    return field;
}

/// A quantity as the sensor fields store it: the leading number, a half to the even whole.
int SensorQuantity(const QString& text) { return static_cast<int>(Round(LeadingNumber(text))); }

/// The line of a list for a stored index; an index the list does not hold selects none.
int ListIndex(int stored, const QComboBox& list) {
    return stored >= 0 && stored < list.count() ? stored : -1;
}

}  // namespace

RezurSwitches::RezurSwitches(Shell& shell, QWidget* parent) : QWidget(parent), m_shell(shell) {
    setObjectName(QStringLiteral("RezurSwitches"));
    setWindowTitle(QStringLiteral("Switches and Sensors"));

    Switches = Label(this, "Switches", QStringLiteral("Switches"));
    QFont heading = Switches->font();
    heading.setBold(true);
    heading.setPointSizeF(heading.pointSizeF() * 1.5);
    Switches->setFont(heading);

    // The list indexes are the SwitchType and LeadType values the application stores.
    Label6 = Label(this, "Label6", QStringLiteral("Switches"));
    SwitchSelection =
        DropDown(this, "SwitchSelection",
                 {QStringLiteral("Reed Switch - Form C"), QStringLiteral("Reed Switch - Form A"),
                  QStringLiteral("AC Triac"), QStringLiteral("Hall-Effect - Sinking"),
                  QStringLiteral("Hall-Effect - Sourcing")},
                 QStringLiteral("Need to select a switch type and a lead type"));
    withalbl = Label(this, "withalbl", QStringLiteral("with a"));
    Label7 = Label(this, "Label7", QStringLiteral("Leads"));
    LeadTypes =
        DropDown(this, "LeadTypes", {QStringLiteral("5 m Lead"), QStringLiteral("5 m Lead QD")},
                 QStringLiteral("Lead types"));

    AddSwitch = Button(this, "AddSwitch", QStringLiteral("Add Switch"),
                       QStringLiteral("Press repeatedly to get multiple switches of selected "
                                      "options"));
    RemoveSwitch = Button(this, "RemoveSwitch", QStringLiteral("Remove Switch"),
                          QStringLiteral("Highlight an added switch and press to remove"));
    SwitchesAdded = new QListWidget(this);
    SwitchesAdded->setObjectName(QStringLiteral("SwitchesAdded"));
    SwitchesAdded->setSelectionMode(QAbstractItemView::SingleSelection);
    SwitchesAdded->setToolTip(QStringLiteral("Switches which are added to system"));
    SwitchInfo = Button(this, "SwitchInfo", QStringLiteral("Switch Specs"));

    Magnets = Frame(this, "Magnets", QStringLiteral("Magnets"));
    m_magnets = new QButtonGroup(this);
    m_magnets->setExclusive(true);
    auto* magnetLayout = new QVBoxLayout(Magnets);
    const auto option = [&](const char* name, const QString& caption, int code,
                            const QString& toolTip = QString()) {
        auto* button = new QRadioButton(caption, Magnets);
        button->setObjectName(QLatin1String(name));
        button->setToolTip(toolTip);
        m_magnets->addButton(button, code);
        magnetLayout->addWidget(button);
        return button;
    };
    const QString bothSides = QStringLiteral("Allows switches on both sides of actuator");
    NoMagnet = option("NoMagnet", QStringLiteral("None"), NoMagnetCode);
    SingleReedMagnet =
        option("SingleReedMagnet", QStringLiteral("Single Reed Magnet"), SingleReedCode);
    SingleHallMagnet =
        option("SingleHallMagnet", QStringLiteral("Single Hall Magnet"), SingleHallCode);
    DualReedMagnet =
        option("DualReedMagnet", QStringLiteral("Dual Reed Magnet"), DualReedCode, bothSides);
    DualHallMagnet =
        option("DualHallMagnet", QStringLiteral("Dual Hall Magnet"), DualHallCode, bothSides);

    ProximitySensors = Frame(this, "ProximitySensors", QStringLiteral("Proximity Sensors"));
    ProximitySensors->setToolTip(QStringLiteral("Signal is taken away when triggered"));
    Label1 = Label(ProximitySensors, "Label1", QStringLiteral("Sinking Proximity Sensor"));
    Label1->setToolTip(QStringLiteral("Signal is sent when triggered"));
    SinkProx = SensorField(ProximitySensors, "SinkProx");
    Label2 = Label(ProximitySensors, "Label2", QStringLiteral("Sourcing Proximity Sensor"));
    SourceProx = SensorField(ProximitySensors, "SourceProx");
    Label1->setBuddy(SinkProx);
    Label2->setBuddy(SourceProx);
    auto* sensorLayout = new QGridLayout(ProximitySensors);
    sensorLayout->addWidget(Label1, 0, 0);
    sensorLayout->addWidget(SinkProx, 0, 1);
    sensorLayout->addWidget(Label2, 1, 0);
    sensorLayout->addWidget(SourceProx, 1, 1);

    ModStandard = Frame(this, "ModStandard", QStringLiteral("Modified Standard"));
    IsSpecial = new QCheckBox(QStringLiteral("Is this a Modified Standard?"), ModStandard);
    IsSpecial->setObjectName(QStringLiteral("IsSpecial"));
    IsSpecial->setToolTip(QStringLiteral("Extra holes, brakes, etc"));
    Label3 = Label(ModStandard, "Label3", QStringLiteral("Price Adjustment"));
    Label4 = Label(ModStandard, "Label4", QStringLiteral("$"));
    Label5 = Label(ModStandard, "Label5", QStringLiteral("Description"));
    PriceAdj = new NumberField(ModStandard);
    PriceAdj->setObjectName(QStringLiteral("PriceAdj"));
    PriceAdj->setDecimals(2);  // US dollars and cents
    PriceDescr = new ApplicationTextField(ModStandard);
    PriceDescr->setObjectName(QStringLiteral("PriceDescr"));
    auto* specialLayout = new QGridLayout(ModStandard);
    specialLayout->addWidget(IsSpecial, 0, 0, 1, 3);
    specialLayout->addWidget(Label3, 1, 0);
    specialLayout->addWidget(Label4, 1, 1);
    specialLayout->addWidget(PriceAdj, 1, 2);
    specialLayout->addWidget(Label5, 2, 0);
    specialLayout->addWidget(PriceDescr, 2, 1, 1, 2);

    // The choice: type "with a" lead, the buttons, and the switches chosen so far.
    auto* choice = new QGridLayout;
    choice->addWidget(Label6, 0, 0);
    choice->addWidget(Label7, 0, 2);
    choice->addWidget(SwitchSelection, 1, 0);
    choice->addWidget(withalbl, 1, 1);
    choice->addWidget(LeadTypes, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddSwitch);
    buttons->addWidget(RemoveSwitch);
    buttons->addStretch(1);
    buttons->addWidget(SwitchInfo);
    auto* left = new QVBoxLayout;
    left->addLayout(choice);
    left->addLayout(buttons);
    left->addWidget(SwitchesAdded, 1);

    auto* right = new QVBoxLayout;
    right->addWidget(Magnets);
    right->addWidget(ProximitySensors);
    right->addWidget(ModStandard);
    right->addStretch(1);

    auto* body = new QHBoxLayout;
    body->addLayout(left, 3);
    body->addSpacing(24);
    body->addLayout(right, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Switches);
    layout->addLayout(body, 1);

    connect(AddSwitch, &QPushButton::clicked, this, &RezurSwitches::AddSwitch_Click);
    connect(RemoveSwitch, &QPushButton::clicked, this, &RezurSwitches::RemoveSwitch_Click);
    connect(m_magnets, &QButtonGroup::idToggled, this, [this](int code, bool checked) {
        if (checked) Magnet_Click(code);
    });
    connect(SinkProx, &QLineEdit::textChanged, this, &RezurSwitches::SinkProx_Change);
    connect(SourceProx, &QLineEdit::textChanged, this, &RezurSwitches::SourceProx_Change);
    connect(IsSpecial, &QCheckBox::toggled, this, &RezurSwitches::IsSpecial_Click);
    connect(PriceAdj, &QLineEdit::textChanged, this, &RezurSwitches::PriceAdj_Change);
    connect(PriceDescr, &ApplicationTextField::applicationTextChanged, this,
            &RezurSwitches::PriceDescr_Change);
    connect(SwitchInfo, &QPushButton::clicked, this, &RezurSwitches::SwitchInfo_Click);
}

RezurSwitches::~RezurSwitches() = default;

void RezurSwitches::Form_Load() {
    CenterForm(*this);
    AppData.WizardStep = SwitchStep;
    m_shell.UpdateMenus();

    // The list, line by line. The stored magnet is selected first, so a magnet that serves the
    // listed switches (dual reed magnets with reed switches) stays; one of the other kind gives
    // way to the single magnet of the switch's kind.
    selectMagnet(AppData.MagnetType);
    for (int i = 0; i <= AppData.LastSwitch; ++i) {
        const SwitchEntry& entry = AppData.SwitchEntries[static_cast<std::size_t>(i)];
        // A type or lead the lists do not hold selects no line and calls for no magnet.
        SwitchSelection->setCurrentIndex(ListIndex(entry.SwitchType, *SwitchSelection));
        LeadTypes->setCurrentIndex(ListIndex(entry.LeadType, *LeadTypes));
        SwitchesAdded->addItem(listLine());
        callForMagnet(KindOf(SwitchSelection->currentText()), MagnetRule::Rebuild);
    }

    if (CurrentResult.CallOutMagnet) {
        DualReedMagnet->setVisible(CurrentResult.AllowDualMagnets);
        DualHallMagnet->setVisible(CurrentResult.AllowDualMagnets);
        SingleHallMagnet->show();
        SingleReedMagnet->show();
        if (!CurrentResult.AllowHall) {
            DualHallMagnet->hide();
            SingleHallMagnet->hide();
        }
        // Dual magnets chosen for an actuator that has none (another actuator chosen since)
        // would still be ordered behind a hidden option: the single magnet of the kind serves.
        if (!CurrentResult.AllowDualMagnets) {
            if (AppData.MagnetType == DualReedCode) AppData.MagnetType = SingleReedCode;
            if (AppData.MagnetType == DualHallCode) AppData.MagnetType = SingleHallCode;
        }
        // So would a Hall magnet chosen for an actuator that takes no Hall switches, when no
        // Hall switch listed keeps it: none is ordered.
        const bool hallMagnet =
            AppData.MagnetType == SingleHallCode || AppData.MagnetType == DualHallCode;
        if (!CurrentResult.AllowHall && hallMagnet && AppData.LastSwitch < 0) {
            AppData.MagnetType = NoMagnetCode;
        }
        selectMagnet(AppData.MagnetType);
    } else {
        Magnets->hide();
        AppData.MagnetType = NoMagnetCode;
        selectMagnet(NoMagnetCode);
    }

    // An actuator with proximity code 1 has no sensors; their quantities stay as they are.
    if (CurrentResult.Proximity != 1) {
        ProximitySensors->show();
        SinkProx->setValue(AppData.SinkProxQty);
        SourceProx->setValue(AppData.SourceProxQty);
    } else {
        ProximitySensors->hide();
    }

    // The modified-standard values come from the application file and the quote report shows
    // them; the page fills its fields and keeps the frame hidden, so they are never edited here.
    m_loading = true;
    IsSpecial->setChecked(AppData.ModifiedStandard != 0);
    const bool special = IsSpecial->isChecked();
    PriceAdj->setVisible(special);
    PriceDescr->setEnabled(special);
    if (!special) {
        Label3->hide();
        Label4->hide();
        Label5->hide();
    }
    PriceAdj->setValue(AppData.PriceAdjustment);
    PriceDescr->setApplicationText(AppData.PriceAdjustDescr);
    m_loading = false;
    ModStandard->hide();
}

RezurSwitches::SwitchKind RezurSwitches::KindOf(const QString& switchType) {
    if (switchType.contains(QLatin1String("Reed"), Qt::CaseSensitive) ||
        switchType.contains(QLatin1String("Triac"), Qt::CaseSensitive)) {
        return SwitchKind::Reed;
    }
    if (switchType.contains(QLatin1String("Hall"), Qt::CaseSensitive)) return SwitchKind::Hall;
    return SwitchKind::None;
}

QString RezurSwitches::listLine() const {
    return SwitchSelection->currentText() + QStringLiteral(" with a ") + LeadTypes->currentText();
}

bool RezurSwitches::magnetChosen(int first, int second) const {
    const int chosen = m_magnets->checkedId();
    return chosen == first || chosen == second;
}

void RezurSwitches::selectMagnet(int code) {
    // A code without an option selects none.
    if (QAbstractButton* option = m_magnets->button(code)) option->setChecked(true);
}

void RezurSwitches::callForMagnet(SwitchKind kind, MagnetRule rule) {
    switch (kind) {
        case SwitchKind::Reed:
            // An added reed switch works with any magnet already chosen, a Hall magnet included;
            // the rebuild gives a switch listed after Hall switches a reed magnet of its own,
            // unless dual Hall magnets were chosen for them: those are a part of the order that
            // a single magnet would drop.
            if (AppData.MagnetType == NoMagnetCode ||
                (rule == MagnetRule::Rebuild && !magnetChosen(SingleReedCode, DualReedCode) &&
                 !magnetChosen(DualHallCode, DualHallCode))) {
                selectMagnet(SingleReedCode);
                AppData.MagnetType = SingleReedCode;
            }
            break;
        case SwitchKind::Hall:
            // A Hall switch needs a Hall magnet: a reed magnet is replaced.
            if (AppData.MagnetType == NoMagnetCode || !magnetChosen(SingleHallCode, DualHallCode)) {
                selectMagnet(SingleHallCode);
                AppData.MagnetType = SingleHallCode;
            }
            break;
        case SwitchKind::None:
            break;
    }
}

void RezurSwitches::AddSwitch_Click() {
    const int type = SwitchSelection->currentIndex();
    const int lead = LeadTypes->currentIndex();
    if (type < 0 || lead < 0) return;
    const QString typeText = SwitchSelection->currentText();
    if (typeText.contains(QLatin1String("Hall"), Qt::CaseSensitive) && !CurrentResult.AllowHall) {
        ShowMessage(&m_shell.Window(), QStringLiteral("Halls are not allowed with this actuator"));
        return;
    }
    if (AppData.LastSwitch + 1 >= MaxSwitches) return;

    ++AppData.LastSwitch;
    AppData.SwitchEntries.resize(static_cast<std::size_t>(AppData.LastSwitch) + 1);
    SwitchEntry& entry = AppData.SwitchEntries.back();
    entry.LeadType = lead;
    entry.SwitchType = type;

    callForMagnet(KindOf(typeText), MagnetRule::Add);

    // The two lists keep their lines, so the next press adds the same switch again.
    SwitchesAdded->addItem(listLine());
}

void RezurSwitches::RemoveSwitch_Click() {
    const QList<QListWidgetItem*> selected = SwitchesAdded->selectedItems();
    if (selected.isEmpty()) return;
    const int line = SwitchesAdded->row(selected.first());
    AppData.SwitchEntries.erase(AppData.SwitchEntries.begin() + line);
    --AppData.LastSwitch;
    if (AppData.LastSwitch < 0) AppData.SwitchEntries.clear();
    delete SwitchesAdded->takeItem(line);
    // No line stays highlighted, so a second press removes nothing the user did not pick.
    SwitchesAdded->clearSelection();
}

void RezurSwitches::Magnet_Click(int code) {
    if (code != NoMagnetCode) {
        AppData.MagnetType = code;
        return;
    }
    // Listed switches need their magnet: "None" goes back to the current one.
    if (AppData.LastSwitch < 0) {
        AppData.MagnetType = NoMagnetCode;
    } else {
        selectMagnet(AppData.MagnetType);
    }
}

void RezurSwitches::SinkProx_Change(const QString& text) {
    AppData.SinkProxQty = SensorQuantity(text);
}

void RezurSwitches::SourceProx_Change(const QString& text) {
    AppData.SourceProxQty = SensorQuantity(text);
}

void RezurSwitches::IsSpecial_Click(bool checked) {
    if (!m_loading) AppData.ModifiedStandard = checked ? 1 : 0;
    PriceAdj->setVisible(checked);
    PriceDescr->setVisible(checked);
    Label3->setVisible(checked);
    Label4->setVisible(checked);
    Label5->setVisible(checked);
}

void RezurSwitches::PriceAdj_Change(const QString& text) {
    if (m_loading) return;
    AppData.PriceAdjustment = static_cast<float>(LeadingNumber(text));
}

void RezurSwitches::PriceDescr_Change(const QString& text) { AppData.PriceAdjustDescr = text; }

void RezurSwitches::SwitchInfo_Click() {
    pnSWspecs sheet(&m_shell.Window());
    sheet.exec();
}

void RezurSwitches::btnNext_Click() { LeaveFor(QStringLiteral("AllReport")); }

void RezurSwitches::btnPrevious_Click() { LeaveFor(QStringLiteral("RezurAcc")); }

void RezurSwitches::LeaveFor(const QString& page) {
    // The page closes once the other one stands; it stays while the program has no such page.
    veldrin::LeaveFor(m_shell, *this, page);
}

void RezurSwitches::RemoteUnload() { m_shell.UnloadPage(*this); }

}  // namespace veldrin
