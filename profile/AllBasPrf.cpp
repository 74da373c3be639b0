/*
 * A modal dialog that adds one motion segment to the profile or edits a marked one, working in
 * place on the shared Segments. The constructor builds the widgets, connects their handlers and
 * calls Form_Load, which either copies the marked segment (LoadEdit) or appends a fresh one
 * (LoadAdd) and fills the fields. From then on each field handler writes its value straight into
 * the segment at CurSegment. View and Done run CheckFields and then ComputeProfile, and Done also
 * applies the direction sign before accepting. Cancel, also reached through reject, restores the
 * copy or drops the appended segment.
 */
#include "profile/AllBasPrf.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLatin1String>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "controls/ButtonsOff.h"
#include "controls/CenterForm.h"
#include "controls/Charts.h"
#include "controls/FrenchCaptions.h"
#include "controls/FrenchTips.h"
#include "controls/MessageBoxes.h"
#include "controls/NumberField.h"
#include "controls/YesNoField.h"
#include "core/LanguageText.h"
#include "core/NumberText.h"
#include "core/State.h"
#include "core/TextIds.h"
#include "profile/SegmentDialogs.h"

namespace veldrin {
namespace {

/// The largest peak velocity a move may be given: 100 in/s, 2540 mm/s in Metric.
double MaxVelocityLimit() { return Settings.UnitSystem == QLatin1String("English") ? 100 : 2540; }

/// Where the current profile ends (the position of the last row of the motion table), 0 for an
/// empty profile.
float ProfileEndPosition() {
    // No segment yet or no candidate curve gives 0; otherwise the first curve's Position is read
    // at RowCount through ElementOrEmpty.
    if (LastSegment < 0 || CandidateCurves.empty()) return 0;
    const CandidateCurve& table = CandidateCurves[0];
    return ElementOrEmpty(table.Position, table.RowCount);
}

/// A method index as an index into the option arrays.
std::size_t MethodOption(int method) { return static_cast<std::size_t>(std::clamp(method, 0, 2)); }

QLabel* NewLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QRadioButton* NewOption(const QString& name, const QString& text, QWidget* parent) {
    auto* option = new QRadioButton(text, parent);
    option->setObjectName(name);
    return option;
}

/// A numeric field of the dialog: three decimals unless told, from 0 up to `maximum`.
NumberField* NewField(const QString& name, double maximum, QWidget* parent, int decimals = 3) {
    auto* field = new NumberField(parent);
    field->setObjectName(name);
    field->setDecimals(decimals);
    // Every field starts at 0, so distances and velocities are entered as magnitudes; the
    // direction comes from Forward/Reverse and Done_Click applies the sign.
    field->setRange(0, maximum);
    // Room for the largest value the fields hold.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00000.000")) +
                           16);
    return field;
}

QPushButton* NewButton(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Enter in a field must not close the dialog.
    button->setAutoDefault(false);
    return button;
}

/// The largest value the time and distance fields take.
constexpr double FieldMaximum = 9000;

}  // namespace

// Widgets and layouts come first, the connections next and Form_Load last, so the values set while
// loading reach the segment through the handlers.
AllBasPrf::AllBasPrf(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AllBasPrf"));
    setWindowTitle(QStringLiteral("Add/Edit Profile"));
    // No close box: the dialog is left through Done or Cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);

    MethodFrame = new QGroupBox(QStringLiteral(" Method "), this);
    MethodFrame->setObjectName(QStringLiteral("MethodFrame"));
    ByTime = NewOption(QStringLiteral("ByTime"), QStringLiteral("By Time"), MethodFrame);
    BySpeed = NewOption(QStringLiteral("BySpeed"), QStringLiteral("By Speed"), MethodFrame);
    // ByTime starts off. LoadAdd's setChecked on ByTime is then a real toggle and fires
    // ByTime_Click; LoadEdit calls ByTime_Click itself for a segment given by speed, since no
    // toggle happens there.
    BySpeed->setChecked(true);
    auto* methodLayout = new QHBoxLayout(MethodFrame);
    methodLayout->addWidget(ByTime);
    methodLayout->addWidget(BySpeed);

    // The third entry is empty because option 2 gets a caption of its own in each frame:
    // Accel/Decel Time or Constant Speed Distance.
    const std::array<QString, 3> shapes = {QStringLiteral("Trapezoidal Profile"),
                                           QStringLiteral("Triangle Profile"), QString()};
    TimeFrame = new QGroupBox(QStringLiteral(" Time "), this);
    TimeFrame->setObjectName(QStringLiteral("TimeFrame"));
    SpeedFrame = new QGroupBox(QStringLiteral(" Speed "), this);
    SpeedFrame->setObjectName(QStringLiteral("SpeedFrame"));
    // Each option's object name carries its index in parentheses, e.g. "MethodTime(2)", the same
    // for both frames.
    for (std::size_t i = 0; i < 3; ++i) {
        const QString index = QStringLiteral("(%1)").arg(i);
        MethodTime[i] =
            NewOption(QStringLiteral("MethodTime") + index,
                      i == 2 ? QStringLiteral("Accel/Decel Time") : shapes[i], TimeFrame);
        MethodSpeed[i] =
            NewOption(QStringLiteral("MethodSpeed") + index,
                      i == 2 ? QStringLiteral("Constant Speed Distance") : shapes[i], SpeedFrame);
    }
    // Three unit labels of each kind; TimeUnit[2] ("s") sits beside the total time in the results,
    // and the other two ("Sec.") sit beside the time fields.
    for (std::size_t i = 0; i < 3; ++i) {
        const QString index = QStringLiteral("(%1)").arg(i);
        LengthUnit[i] = NewLabel(QStringLiteral("LengthUnit") + index, QString(), this);
        VelocityUnit[i] = NewLabel(QStringLiteral("VelocityUnit") + index, QString(), this);
        TimeUnit[i] = NewLabel(QStringLiteral("TimeUnit") + index,
                               i == 2 ? QStringLiteral("s") : QStringLiteral("Sec."), this);
    }
    AccelUnit = NewLabel(QStringLiteral("AccelUnit"), QString(), this);

    AccDecTime = NewField(QStringLiteral("AccDecTime"), FieldMaximum, TimeFrame);
    MoveTimelbl = NewLabel(QStringLiteral("MoveTimelbl"), QStringLiteral("Move Time"), TimeFrame);
    MoveTime = NewField(QStringLiteral("MoveTime"), FieldMaximum, TimeFrame);
    auto* timeLayout = new QGridLayout(TimeFrame);
    // The options fill rows 0 to 2 of column 0, and the accel/decel time sits in row 2 beside
    // option 2, the only method that uses it.
    for (int i = 0; i < 3; ++i)
        timeLayout->addWidget(MethodTime[static_cast<std::size_t>(i)], i, 0);
    timeLayout->addWidget(AccDecTime, 2, 1);
    timeLayout->addWidget(TimeUnit[0], 2, 2);
    timeLayout->addWidget(MoveTimelbl, 3, 0);
    timeLayout->addWidget(MoveTime, 3, 1);
    timeLayout->addWidget(TimeUnit[1], 3, 2);

    ConstantVel = NewField(QStringLiteral("ConstantVel"), FieldMaximum, SpeedFrame);
    MaxSpeedlbl = NewLabel(QStringLiteral("MaxSpeedlbl"), QStringLiteral("Max Speed"), SpeedFrame);
    MaxVel = NewField(QStringLiteral("MaxVel"), FieldMaximum, SpeedFrame);
    MaxVel->setToolTip(QStringLiteral("Velocity will not go beyond this value"));
    auto* speedLayout = new QGridLayout(SpeedFrame);
    // As in the time frame: the constant-speed distance sits in row 2 beside option 2 and is shown
    // with a length unit.
    for (int i = 0; i < 3; ++i) {
        speedLayout->addWidget(MethodSpeed[static_cast<std::size_t>(i)], i, 0);
    }
    speedLayout->addWidget(ConstantVel, 2, 1);
    speedLayout->addWidget(LengthUnit[1], 2, 2);
    speedLayout->addWidget(MaxSpeedlbl, 3, 0);
    speedLayout->addWidget(MaxVel, 3, 1);
    speedLayout->addWidget(VelocityUnit[0], 3, 2);

    MoveDist = NewLabel(QStringLiteral("MoveDist"), QStringLiteral("Move Distance"), this);
    MoveDistance = NewField(QStringLiteral("MoveDistance"), FieldMaximum, this);
    MoveDistance->setToolTip(QStringLiteral("Distance to move during this motion only"));
    DistanceAvailable =
        NewLabel(QStringLiteral("DistanceAvailable"), QStringLiteral("Moveable Distance - "), this);
    Distance = NewLabel(QStringLiteral("Distance"), QStringLiteral("0.00"), this);

    DirectionFrame = new QGroupBox(QStringLiteral("Direction"), this);
    DirectionFrame->setObjectName(QStringLiteral("DirectionFrame"));
    Forward = new YesNoField(QStringLiteral("Forward "), DirectionFrame);
    Forward->setObjectName(QStringLiteral("Forward"));
    // Direction starts forward; LoadEdit switches to Reverse only for a stored negative distance.
    Forward->setValue(1);
    Reverse = new YesNoField(QStringLiteral("Reverse "), DirectionFrame);
    Reverse->setObjectName(QStringLiteral("Reverse"));
    // One of the two is always set; only Reverse is read.
    auto* direction = new QButtonGroup(DirectionFrame);
    direction->addButton(Forward);
    direction->addButton(Reverse);
    auto* directionLayout = new QHBoxLayout(DirectionFrame);
    directionLayout->addWidget(Forward);
    directionLayout->addWidget(Reverse);

    msgPressure = NewLabel(QStringLiteral("msgPressure"),
                           QStringLiteral("Pressure Available at Port of Actuator"), this);
    // Two decimals; the 9000 limit is replaced by PortPressureMaximum in Form_Load.
    PressureAvail = NewField(QStringLiteral("PressureAvail"), FieldMaximum, this, 2);
    PressureUnit = NewLabel(QStringLiteral("PressureUnit"), QString(), this);

    PreviousMotion = NewLabel(QStringLiteral("PreviousMotion"),
                              QStringLiteral("Previous Motion's Final Velocity"), this);
    PrevVelocity = NewLabel(QStringLiteral("PrevVelocity"), QStringLiteral("0"), this);

    Loads = new QGroupBox(QStringLiteral("Loads and Forces"), this);
    Loads->setObjectName(QStringLiteral("Loads"));
    UsePrevious = NewOption(QStringLiteral("UsePrevious"),
                            QStringLiteral("Use Previous Loads and Forces"), Loads);
    UsePrevious->setToolTip(QStringLiteral("This will use the previous motion's loads and forces"));
    // Adding uses the previous loads by default; Done_Click reads this choice into
    // UsePreviousLoads only when not in EditMode.
    UsePrevious->setChecked(true);
    EditPrevious = NewOption(QStringLiteral("EditPrevious"),
                             QStringLiteral("Edit or Add Load and Forces"), Loads);
    EditPrevious->setToolTip(QStringLiteral("Edit or add loads and forces"));
    auto* loadsLayout = new QVBoxLayout(Loads);
    loadsLayout->addWidget(UsePrevious);
    loadsLayout->addWidget(EditPrevious);

    TotalTimelbl =
        NewLabel(QStringLiteral("TotalTimelbl"), QStringLiteral("Total Move Time"), this);
    TotalTime = NewLabel(QStringLiteral("TotalTime"), QString(), this);
    Speedlbl = NewLabel(QStringLiteral("Speedlbl"), QStringLiteral("Max Speed"), this);
    MaxSpeed = NewLabel(QStringLiteral("MaxSpeed"), QString(), this);
    MaxAccellbl = NewLabel(QStringLiteral("MaxAccellbl"), QStringLiteral("Max Acceleration"), this);
    MaxAccel = NewLabel(QStringLiteral("MaxAccel"), QString(), this);
    for (QLabel* value : {TotalTime, MaxSpeed, MaxAccel}) {
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    Profile = new XYChart(this);
    Profile->setObjectName(QStringLiteral("Profile"));
    Profile->setMinimumSize(320, 220);

    View = NewButton(QStringLiteral("View"), QStringLiteral("View Profile"), this);
    View->setToolTip(QStringLiteral("Shows what the move will look like"));
    Done = NewButton(QStringLiteral("Done"), QStringLiteral("Done"), this);
    Cancel = NewButton(QStringLiteral("Cancel"), QStringLiteral("Cancel"), this);

    auto* entries = new QGridLayout;
    entries->addWidget(MoveDist, 0, 0);
    entries->addWidget(MoveDistance, 0, 1);
    entries->addWidget(LengthUnit[0], 0, 2);
    entries->addWidget(DistanceAvailable, 1, 0);
    entries->addWidget(Distance, 1, 1, Qt::AlignRight);
    entries->addWidget(LengthUnit[2], 1, 2);
    entries->addWidget(msgPressure, 2, 0);
    entries->addWidget(PressureAvail, 2, 1);
    entries->addWidget(PressureUnit, 2, 2);
    entries->addWidget(PreviousMotion, 3, 0);
    entries->addWidget(PrevVelocity, 3, 1, Qt::AlignRight);
    entries->addWidget(VelocityUnit[1], 3, 2);

    auto* left = new QVBoxLayout;
    left->addWidget(MethodFrame);
    left->addWidget(TimeFrame);
    left->addWidget(SpeedFrame);
    left->addLayout(entries);
    left->addWidget(DirectionFrame);
    left->addWidget(Loads);
    left->addStretch();

    auto* results = new QGridLayout;
    results->addWidget(TotalTimelbl, 0, 0);
    results->addWidget(TotalTime, 0, 1);
    results->addWidget(TimeUnit[2], 0, 2);
    results->addWidget(Speedlbl, 1, 0);
    results->addWidget(MaxSpeed, 1, 1);
    results->addWidget(VelocityUnit[2], 1, 2);
    results->addWidget(MaxAccellbl, 2, 0);
    results->addWidget(MaxAccel, 2, 1);
    results->addWidget(AccelUnit, 2, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(View);
    buttons->addStretch();
    buttons->addWidget(Done);
    buttons->addWidget(Cancel);

    auto* right = new QVBoxLayout;
    right->addWidget(Profile, 1);
    right->addLayout(results);
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    connect(MoveDistance, &NumberField::valueChanged, this, &AllBasPrf::MoveDistance_Change);
    connect(MoveTime, &NumberField::valueChanged, this, &AllBasPrf::MoveTime_Change);
    connect(AccDecTime, &NumberField::valueChanged, this, &AllBasPrf::AccDecTime_Change);
    connect(ConstantVel, &NumberField::valueChanged, this, &AllBasPrf::ConstantVel_Change);
    connect(MaxVel, &NumberField::valueChanged, this, &AllBasPrf::MaxVel_Change);
    connect(PressureAvail, &NumberField::valueChanged, this, &AllBasPrf::PressureAvail_Change);
    // Checking one option turns the previously checked one off, so only the toggle to on calls the
    // handler, once per change. The index is captured by value for each lambda.
    for (int i = 0; i < 3; ++i) {
        const auto option = static_cast<std::size_t>(i);
        connect(MethodTime[option], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) MethodTime_Click(i);
        });
        connect(MethodSpeed[option], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) MethodSpeed_Click(i);
        });
    }
    // ByTime and BySpeed change together: ByTime's change stands for both.
    connect(ByTime, &QRadioButton::toggled, this, &AllBasPrf::ByTime_Click);
    // The direction changes which distance is available, so the limit is recomputed.
    connect(Reverse, &YesNoField::valueChanged, this, &AllBasPrf::Reverse_Change);
    connect(View, &QPushButton::clicked, this, &AllBasPrf::View_Click);
    connect(Done, &QPushButton::clicked, this, &AllBasPrf::Done_Click);
    connect(Cancel, &QPushButton::clicked, this, &AllBasPrf::Cancel_Click);

    // Loading runs last so that every handler is already connected when the fields are filled.
    Form_Load();
}

AllBasPrf::~AllBasPrf() = default;

// CurSegment must index an existing segment; LoadEdit or LoadAdd sets it before any handler can
// write through this.
ProfileSegment& AllBasPrf::segment() const {
    return Segments[static_cast<std::size_t>(CurSegment)];
}

// For the first segment m_previous is -1, so the move starts and ends at velocity 0.
float AllBasPrf::PreviousFinalVelocity() const {
    return m_previous >= 0 ? Segments[static_cast<std::size_t>(m_previous)].FinalVelocity : 0.0f;
}

void AllBasPrf::Form_Load() {
    // While FormLoading is true, the method and ByTime handlers do not move the focus as the
    // fields are filled.
    FormLoading = true;
    CenterForm(*this);
    if (FrenchLanguage()) ApplyFrenchTexts();

    TotalTime->setText(QStringLiteral("0"));
    MaxSpeed->setText(QStringLiteral("0"));
    MaxAccel->setText(QStringLiteral("0"));
    // The unit-dependent limits are set before any segment value is loaded into these fields.
    PressureAvail->setRange(0, PortPressureMaximum());
    MaxVel->setRange(0, MaxVelocityLimit());
    // Only the speed frame shows at first, matching BySpeed being checked; ByTime_Click sets the
    // visibility from then on.
    TimeFrame->hide();

    if (EditMode) {
        LoadEdit();
    } else {
        LoadAdd();
    }
    // Shown to two decimals at most, e.g. 12.5 as "12.5"; "0 " when no segment comes before.
    PrevVelocity->setText(m_previous >= 0
                              ? FormatNumber(PreviousFinalVelocity(), QStringLiteral("0.0#"))
                              : QStringLiteral("0 "));

    // The unit labels are set after loading, from the current Units.
    for (QLabel* unit : LengthUnit) unit->setText(Units.LengthUnit);
    for (QLabel* unit : VelocityUnit) unit->setText(Units.VelocityUnit);
    AccelUnit->setText(Units.AccelUnit);
    PressureUnit->setText(Units.PressureUnit);
    FormLoading = false;
}

void AllBasPrf::LoadEdit() {
    // The page opens the dialog for a marked segment only.
    CurSegment = FirstSelectedSegment();
    // The segment just before in the list gives the start velocity; editing segment 0 gives -1,
    // i.e. 0.
    m_previous = CurSegment - 1;
    // Kept because the handlers change the segment as the fields are filled and edited;
    // Cancel_Click restores this copy.
    m_original = segment();
    const ProfileSegment& s = m_original;

    // Loads are chosen only when adding; Done_Click reads UsePrevious only then.
    Loads->hide();
    // An edited move may use the whole stroke, in either direction.
    ShowDistanceLimit(AppData.Stroke);
    // The fields are filled from the segment as it was: each one's handler writes it back.
    if (s.ByTime) {
        ByTime->setChecked(true);  // shows the time frame and the method
        MoveTime->setValue(s.MoveTime);
        AccDecTime->setValue(std::fabs(s.AccDecOrConstDist));
    } else {
        ByTime_Click();  // BySpeed is on from the start: shows the speed frame and the method
        MaxVel->setValue(std::fabs(s.MaxVelocity));
        ConstantVel->setValue(std::fabs(s.AccDecOrConstDist));
    }
    // Reverse is set from the sign, and every field then takes the magnitude because their ranges
    // start at 0.
    if (s.MoveDistance < 0) Reverse->setValue(1);
    MoveDistance->setValue(std::fabs(s.MoveDistance));
    PressureAvail->setValue(s.PortPressure);
    // Shows the chart and totals of the segment as loaded; it also rewrites Accel, MoveTime and
    // FinalVelocity, which Cancel undoes.
    ComputeProfile();
}

void AllBasPrf::LoadAdd() {
    // Taken before LastSegment grows, so it refers to the existing profile.
    m_previous = SegmentBeforeNewSegment();
    // A new slot is appended at the end; Cancel_Click removes it again by the same two steps in
    // reverse.
    ++LastSegment;
    ResizeToLast(Segments, LastSegment);
    CurSegment = LastSegment;
    ProfileSegment& s = segment();
    // The slot is reset to a default motion: method 1, given by time, 1 second.
    s = ProfileSegment{};
    s.IsMotion = true;
    s.Method = 1;
    s.ByTime = true;
    s.MoveTime = 1.0f;

    // Inserted anywhere, a move may use the whole stroke; added at the end, what is left of it.
    ShowDistanceLimit(InsertingSegments ? AppData.Stroke : AppData.Stroke - ProfileEndPosition());
    // A single point at time 0, velocity 0, so the chart shows no move until View.
    Profile->setRows({ChartRow{QStringLiteral("dummy"), {0, 0}}});
    // Method 1 needs no constant-speed distance; MethodSpeed_Click enables the field only for
    // method 2.
    ConstantVel->setEnabled(false);
    // MoveTime is set first, then ByTime is checked, and its toggle fires ByTime_Click, which
    // copies MoveTime into the segment and checks MethodTime[1] for Method 1.
    MoveTime->setValue(1);
    ByTime->setChecked(true);
    MoveDistance->setValue(AppData.Stroke);
}

// Captions and tips come from the French tables, and the axis titles are rebuilt with the velocity
// unit appended.
void AllBasPrf::ApplyFrenchTexts() {
    FrenchTexts french;
    ApplyFrenchCaptions(*this, AllBasPrfTexts, french);
    SetFrenchTips(*this, AllBasPrfTipTexts, french);
    const TextId& time = AllBasPrfTimeAxisText;
    const TextId& velocity = AllBasPrfVelocityAxisText;
    Profile->setAxisTitles(
        french.Text(time.Id, QLatin1String(time.English)) + QStringLiteral(" (s)"),
        french.Text(velocity.Id, QLatin1String(velocity.English)) + QStringLiteral("  (") +
            Units.VelocityUnit + QLatin1Char(')'));
}

// The limit becomes the distance field's range and is shown to three decimals, e.g. 10 as
// "10.000".
void AllBasPrf::ShowDistanceLimit(double limit) {
    MoveDistance->setRange(0, limit);
    Distance->setText(FormatNumber(static_cast<float>(limit), QStringLiteral("0.000")));
}

void AllBasPrf::MoveDistance_Change(double value) {
    segment().MoveDistance = static_cast<float>(value);
    // The constant-speed distance cannot be entered above the move distance; CheckFields also
    // refuses it when equal.
    ConstantVel->setRange(0, value);
}

void AllBasPrf::MoveTime_Change(double value) {
    segment().MoveTime = static_cast<float>(value);
    // Caps the field at the move time, while CheckFields asks for less than half of it: a 1 s move
    // takes an accel/decel time only below 0.5 s.
    AccDecTime->setRange(0, value);
}

// The accel/decel time and the constant-speed distance are kept in one member of the segment:
// it holds the value of the frame shown, so a limit that moves in the hidden frame changes
// nothing.
void AllBasPrf::AccDecTime_Change(double value) {
    if (ByTime->isChecked()) segment().AccDecOrConstDist = static_cast<float>(value);
}

void AllBasPrf::ConstantVel_Change(double value) {
    if (!ByTime->isChecked()) segment().AccDecOrConstDist = static_cast<float>(value);
}

void AllBasPrf::MaxVel_Change(double value) { segment().MaxVelocity = static_cast<float>(value); }

void AllBasPrf::PressureAvail_Change(double value) {
    segment().PortPressure = static_cast<float>(value);
}

// Only method 2 uses the extra field, so it is enabled just then and gets the focus only when the
// user picked it.
void AllBasPrf::MethodTime_Click(int index) {
    segment().Method = index;
    AccDecTime->setEnabled(index == 2);
    if (index == 2 && !FormLoading) AccDecTime->setFocus();
}

void AllBasPrf::MethodSpeed_Click(int index) {
    segment().Method = index;
    ConstantVel->setEnabled(index == 2);
    if (index == 2 && !FormLoading) ConstantVel->setFocus();
}

// Runs on every toggle of ByTime, both on and off, and also directly from LoadEdit.
void AllBasPrf::ByTime_Click() {
    ProfileSegment& s = segment();
    const bool byTime = ByTime->isChecked();
    TimeFrame->setVisible(byTime);
    SpeedFrame->setVisible(!byTime);
    s.ByTime = byTime;
    // The method stays; its option in the frame shown is turned on (an option already on keeps
    // its state, which then matches already).
    const auto& options = byTime ? MethodTime : MethodSpeed;
    // MethodOption clamps the stored method to 0..2, so a stored 5 checks option 2; that check
    // fires the option's handler, which writes Method = 2 back.
    options[MethodOption(s.Method)]->setChecked(true);
    (byTime ? AccDecTime : ConstantVel)->setEnabled(s.Method == 2);
    // The segment takes the move of the frame shown.
    if (byTime) {
        // By speed, MaxVelocity is not copied here; MaxVel_Change writes it.
        s.MoveTime = static_cast<float>(MoveTime->value());
        s.AccDecOrConstDist = static_cast<float>(AccDecTime->value());
    } else {
        s.AccDecOrConstDist = static_cast<float>(ConstantVel->value());
    }
    if (!FormLoading) (byTime ? MoveTime : MaxVel)->setFocus();
}

void AllBasPrf::Reverse_Change() {
    float limit = AppData.Stroke;
    // Editing or inserting allows the whole stroke. At the end of the profile, with stroke 10 and
    // end position 4, forward allows 6 and reverse allows 4.
    if (!EditMode && !InsertingSegments) {
        // At the end of the profile: back towards the start, or on to the end of the stroke.
        const float end = ProfileEndPosition();
        limit = Reverse->value() != 0 ? end : AppData.Stroke - end;
    }
    ShowDistanceLimit(limit);
}

// The move is read from the fields, not the segment. Method falls back to the segment's only when
// no option is checked in the frame shown.
MoveInput AllBasPrf::FieldMove() const {
    MoveInput move;
    move.ByTime = ByTime->isChecked();
    const auto& options = move.ByTime ? MethodTime : MethodSpeed;
    move.Method = segment().Method;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i]->isChecked()) move.Method = static_cast<int>(i);
    }
    move.Distance = MoveDistance->value();
    move.Time = MoveTime->value();
    move.Velocity = MaxVel->value();
    move.AccDecOrConstDist = move.ByTime ? AccDecTime->value() : ConstantVel->value();
    return move;
}

// Each failed rule shows its own message, so several may show in turn; the result is false when
// any failed.
bool AllBasPrf::CheckFields() {
    const MoveInput move = FieldMove();
    bool passed = true;
    const auto refuse = [this, &passed](std::size_t id) {
        ShowMessage(this, Messages[id]);
        passed = false;
    };
    const double extra = move.AccDecOrConstDist;
    // A zero distance skips the method checks, but the pressure check below still runs.
    if (move.Distance == 0) {
        refuse(56);
    } else if (move.ByTime) {
        // A move of methods 0 and 1 ends with a stop of StopTime: it needs more time than that.
        if (move.Time <= StopTime) refuse(57);
        // Acceleration and deceleration take C each and must leave time at constant speed.
        if (move.Method == 2 && (extra <= 0 || 2 * extra >= move.Time)) refuse(58);
    } else {
        if (move.Velocity == 0) refuse(59);
        // By speed with method 2, the constant-speed distance must be above 0 and below the move
        // distance: with a distance of 10, 10 is refused and 9.9 passes.
        if (move.Method == 2 && (extra <= 0 || extra >= move.Distance)) refuse(60);
    }
    // Checked for both methods; a value below PortPressureMinimum refuses.
    if (PressureAvail->value() < PortPressureMinimum) refuse(64);
    return passed;
}

// Points on the chart: start velocity at 0, peak at AccelTime, held until AccelTime+ConstTime,
// back to the start velocity at the move's end, then 0 after the dwell. With start 0, accel 0.2,
// constant 0.6 and move 1.0 s, the points are (0,0), (0.2,v), (0.8,v), (1.0,0) and (1.0,0).
void AllBasPrf::ComputeProfile() {
    const MoveKinematics k = ComputeMoveKinematics(FieldMove());
    ProfileSegment& s = segment();
    const double start = PreviousFinalVelocity();
    const double moveEnd = k.MoveTime;
    // The total adds the dwell as stored, while the chart end never falls before the move's end.
    const double total = moveEnd + s.DwellTime;
    const double chartEnd = moveEnd + std::max(0.0f, s.DwellTime);
    const auto point = [](double time, double velocity) {
        return ChartRow{QStringLiteral("j"), {Round(time, 3), velocity}};
    };
    Profile->setRows({point(0, start), point(k.AccelTime, k.Velocity),
                      point(k.AccelTime + k.ConstTime, k.Velocity), point(moveEnd, start),
                      point(chartEnd, 0)});
    TotalTime->setText(FormatNumber(total, QStringLiteral("####0.00")));
    MaxSpeed->setText(FormatNumber(k.Velocity, QStringLiteral("###0.00")));
    MaxAccel->setText(FormatNumber(k.Accel, QStringLiteral("###0.00")));

    // The segment's MoveTime takes the total, dwell included, not the field's move time.
    s.Accel = static_cast<float>(k.Accel);
    s.MoveTime = static_cast<float>(total);
    // The move ends where it started: at the final velocity of the segment before it.
    s.FinalVelocity = static_cast<float>(start);
}

// View only redraws the chart and totals; the segment changes only through ComputeProfile's
// write-back.
void AllBasPrf::View_Click() {
    if (CheckFields()) ComputeProfile();
}

void AllBasPrf::Done_Click() {
    if (!CheckFields()) return;
    ComputeProfile();
    ProfileSegment& s = segment();
    if (!EditMode) {
        // When adding, the new segment's index and the loads choice are recorded for the loads
        // step that follows.
        LoadSegment = CurSegment;
        UsePreviousLoads = UsePrevious->isChecked();
    }
    // A reverse move: the distance negative, and given by speed also the peak velocity and the
    // constant-speed distance; the accel/decel time of a move given by time stays positive.
    const float sign = Reverse->value() != 0 ? -1.0f : 1.0f;
    s.MoveDistance = sign * std::fabs(s.MoveDistance);
    if (s.ByTime) {
        s.AccDecOrConstDist = std::fabs(s.AccDecOrConstDist);
    } else {
        s.AccDecOrConstDist = sign * std::fabs(s.AccDecOrConstDist);
        s.MaxVelocity = sign * std::fabs(s.MaxVelocity);
    }
    // Cleared only on a successful Done; Cancel sets it when it drops an added segment.
    ProfileCancelled = false;
    accept();
}

void AllBasPrf::Cancel_Click() {
    if (ClosedAlready(*this)) return;  // it would drop another segment
    // Editing restores the copy taken in LoadEdit; adding removes the appended slot and reports
    // the cancel.
    if (EditMode) {
        // The handlers have written every edit, and loading the magnitudes: all of it goes.
        segment() = m_original;
    } else {
        --LastSegment;
        ResizeToLast(Segments, LastSegment);
        ProfileCancelled = true;
    }
    QDialog::reject();
}

// Escape and other rejects go through Cancel_Click, so the segment is restored or removed;
// Cancel_Click then calls QDialog::reject directly, which keeps this from recursing.
void AllBasPrf::reject() { Cancel_Click(); }

}  // namespace veldrin
