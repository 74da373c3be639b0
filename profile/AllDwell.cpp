/*
 * Shows a modal dialog for adding or editing one dwell segment of the shared profile, working
 * directly on the global Segments, CurSegment, LastSegment and the EditMode, ProfileCancelled and
 * UsePreviousLoads flags. The constructor builds the widgets and then calls Form_Load. Form_Load
 * finds the segment the dwell follows, refuses the dwell if that segment ends moving, and fills
 * the fields when editing. Done checks the fields, appends an empty segment when adding, and
 * writes the dwell into the current segment. Cancel and Escape only set ProfileCancelled.
 */
#include "profile/AllDwell.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/ButtonsOff.h"
#include "controls/CenterForm.h"
#include "controls/FrenchCaptions.h"
#include "controls/FrenchTips.h"
#include "controls/MessageBoxes.h"
#include "controls/NumberField.h"
#include "core/LanguageText.h"
#include "core/State.h"
#include "core/TextIds.h"
#include "profile/SegmentDialogs.h"

namespace veldrin {
namespace {

/// The longest dwell, s: a day.
constexpr double LongestDwell = 86400;

}  // namespace

AllDwell::AllDwell(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AllDwell"));
    setWindowTitle(QStringLiteral("Add or Edit Dwell"));
    // No close box: the dialog is left through Done or Cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    DwellTimelbl = new QLabel(QStringLiteral("Dwell Time"), this);
    DwellTimelbl->setObjectName(QStringLiteral("DwellTimelbl"));
    // The field starts at 0 (no time entered yet); Done refuses a dwell of 0.
    DwellTime = new NumberField(this);
    DwellTime->setObjectName(QStringLiteral("DwellTime"));
    DwellTime->setDecimals(3);
    DwellTime->setRange(0, LongestDwell);
    Label2 = new QLabel(QStringLiteral("s"), this);
    Label2->setObjectName(QStringLiteral("Label2"));

    msgPressure = new QLabel(QStringLiteral("Pressure Available at Port of Actuator"), this);
    msgPressure->setObjectName(QStringLiteral("msgPressure"));
    PressureAvail = new NumberField(this);
    PressureAvail->setObjectName(QStringLiteral("PressureAvail"));
    PressureAvail->setDecimals(2);
    // The field allows values below PortPressureMinimum; Done rejects them with message 64.
    PressureAvail->setRange(0, PortPressureMaximum());
    PressureUnit = new QLabel(this);
    PressureUnit->setObjectName(QStringLiteral("PressureUnit"));

    LoadFrame = new QGroupBox(QStringLiteral("Loads and Forces"), this);
    LoadFrame->setObjectName(QStringLiteral("LoadFrame"));
    UsePrevious = new QRadioButton(QStringLiteral("Use Existing Loads and Forces"), LoadFrame);
    UsePrevious->setObjectName(QStringLiteral("UsePrevious"));
    UsePrevious->setToolTip(QStringLiteral("User previous motion's load and forces"));
    // Only Done's adding branch reads this choice.
    UsePrevious->setChecked(true);
    EditPrevious = new QRadioButton(QStringLiteral("Edit Load and Forces"), LoadFrame);
    EditPrevious->setObjectName(QStringLiteral("EditPrevious"));
    auto* loads = new QVBoxLayout(LoadFrame);
    loads->addWidget(UsePrevious);
    loads->addWidget(EditPrevious);

    Done = new QPushButton(QStringLiteral("Done"), this);
    Done->setObjectName(QStringLiteral("Done"));
    Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    // Enter in a field must not close the dialog.
    Done->setAutoDefault(false);
    Cancel->setAutoDefault(false);

    auto* fields = new QGridLayout;
    fields->addWidget(DwellTimelbl, 0, 0);
    fields->addWidget(DwellTime, 0, 1);
    fields->addWidget(Label2, 0, 2);
    fields->addWidget(msgPressure, 1, 0);
    fields->addWidget(PressureAvail, 1, 1);
    fields->addWidget(PressureUnit, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Done);
    buttons->addWidget(Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(LoadFrame);
    layout->addLayout(buttons);

    connect(Done, &QPushButton::clicked, this, &AllDwell::Done_Click);
    connect(Cancel, &QPushButton::clicked, this, &AllDwell::Cancel_Click);

    // This runs last because Form_Load sets values on widgets that must already exist.
    Form_Load();
}

AllDwell::~AllDwell() = default;

void AllDwell::Form_Load() {
    CenterForm(*this);
    if (FrenchLanguage()) {
        FrenchTexts french;
        ApplyFrenchCaptions(*this, AllDwellTexts, french);
        SetFrenchTips(*this, AllDwellTipTexts, french);
    }
    PressureUnit->setText(Units.PressureUnit);

    // When adding, the preceding segment comes from SegmentBeforeNewSegment. When editing, it is
    // the segment just before the edited one.
    int previous = SegmentBeforeNewSegment();
    if (EditMode) {
        // The page opens the dialog for a marked dwell only.
        CurSegment = FirstSelectedSegment();
        previous = CurSegment - 1;
    }
    // A negative index means nothing precedes the dwell, so a first dwell is never refused. If the
    // preceding segment ends at a FinalVelocity of 12, message 34 shows, but the dialog still
    // opens with m_refused set.
    if (previous >= 0 && Segments[static_cast<std::size_t>(previous)].FinalVelocity != 0) {
        ShowMessage(this, Messages[34]);
        ProfileCancelled = true;
        m_refused = true;
    }
    if (EditMode) {
        const ProfileSegment& s = Segments[static_cast<std::size_t>(CurSegment)];
        DwellTime->setValue(s.DwellTime);
        PressureAvail->setValue(s.PortPressure);
    }
}

void AllDwell::Done_Click() {
    if (ClosedAlready(*this)) return;  // it would add the dwell again
    if (m_refused) {
        // This calls the base reject directly, so ProfileCancelled keeps the true value Form_Load
        // gave it.
        QDialog::reject();
        return;
    }
    bool passed = true;
    // Both checks run before returning, so a zero time and a low pressure report both messages at
    // once.
    if (DwellTime->value() <= 0) {
        ShowMessage(this, Messages[35]);
        passed = false;
    }
    if (PressureAvail->value() < PortPressureMinimum) {
        ShowMessage(this, Messages[64]);
        passed = false;
    }
    if (!passed) return;

    if (!EditMode) {
        ++LastSegment;
        // LastSegment is already incremented here. For a first dwell it goes from -1 to 0, which
        // makes UsePreviousLoads false whatever the radio button says.
        UsePreviousLoads = UsePrevious->isChecked() && LastSegment > 0;
        CurSegment = LastSegment;
        ResizeToLast(Segments, LastSegment);
        // The new slot starts as a default segment, so any field Done does not set below keeps its
        // default.
        Segments[static_cast<std::size_t>(CurSegment)] = ProfileSegment{};
    }
    ProfileSegment& s = Segments[static_cast<std::size_t>(CurSegment)];
    const auto time = static_cast<float>(DwellTime->value());
    s.PortPressure = static_cast<float>(PressureAvail->value());
    s.IsMotion = false;
    s.AccDecOrConstDist = 2.0f;  // what every segment that is not a motion holds
    s.MoveTime = time;
    // A FinalVelocity of 0 keeps the profile at rest, so a dwell or other segment that follows
    // passes the check of message 34.
    s.FinalVelocity = 0;
    // The same time goes into both MoveTime and DwellTime.
    s.DwellTime = time;
    ProfileCancelled = false;
    accept();
}

void AllDwell::Cancel_Click() {
    ProfileCancelled = true;
    // This calls the base reject because this class's reject() calls Cancel_Click, so calling it
    // here would recurse without end.
    QDialog::reject();
}

// Escape goes through Cancel_Click, so it sets ProfileCancelled just as the button does.
void AllDwell::reject() { Cancel_Click(); }

}  // namespace veldrin
