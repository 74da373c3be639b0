/*
 * Drives the move dialog AllBasPrf and the dwell dialog AllDwell on their own, without the profile
 * page, through the shared program state they read and write. SetUp resets that state to English
 * units, a 12 in stroke and an English message table. Each test then lays out Segments with
 * SetProfile, opens a dialog through Opened with EditMode and InsertingSegments set first, and
 * types into fields and presses buttons by object name. It then checks Segments, LastSegment,
 * CurSegment, ProfileCancelled and the message slots Boxes recorded. Two parameterised suites
 * cover the refusals, and one covers the worked numbers of each way of giving a move.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <functional>

#include "FieldInput.h"
#include "ModalDialogs.h"
#include "ProfileSegments.h"
#include "controls/Charts.h"
#include "controls/FrenchCaptions.h"
#include "controls/MessageBoxes.h"
#include "controls/NumberField.h"
#include "controls/YesNoField.h"
#include "core/Common.h"
#include "core/LanguageText.h"
#include "core/NumberText.h"
#include "core/ProfileBuilder.h"
#include "core/State.h"
#include "core/TextIds.h"
#include "profile/AllBasPrf.h"
#include "profile/AllDwell.h"

using namespace veldrin;
using veldrin::testing::Click;
using veldrin::testing::Dwell;
using veldrin::testing::ModalWatch;
using veldrin::testing::Move;
using veldrin::testing::Piece;
using veldrin::testing::Press;
using veldrin::testing::Type;
using veldrin::testing::Value;

namespace {

// Copies each English message text into its slot of Messages, so MessageIds can turn a shown box
// back into a slot number; an unfilled slot stays empty and is never matched.
void FillMessages() {
    for (const MessageText& m : MessageTexts) {
        Messages[static_cast<std::size_t>(m.Slot)] = QString::fromUtf8(m.English);
    }
}

// Takes the segments by value and moves them in, then sets LastSegment to the last index, so an
// empty list gives -1 as after NewApplication. It rebuilds the motion table because the dialogs
// read the end of the profile from it.
void SetProfile(std::vector<ProfileSegment> segments) {
    Segments = std::move(segments);
    LastSegment = static_cast<int>(Segments.size()) - 1;
    BuildTheoreticalProfile();  // the motion table, as the page keeps it
}

// Finds a child control by object name. A missing control is reported as a test failure carrying
// the name, and null is returned.
template <class T = QWidget>
T* On(QWidget& window, const char* name) {
    T* control = window.findChild<T*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// The text of a QLabel found by name, for the unit and result labels the dialogs fill in.
QString Text(QWidget& window, const char* label) { return On<QLabel>(window, label)->text(); }

// Turns the message boxes asked so far into slot numbers, in the order they were shown. Each text
// is matched to the lowest non-empty slot holding the same text, and a text found in no slot adds
// nothing, so the list can be shorter than Boxes.Asked.
std::vector<std::size_t> MessageIds(const MessageScript& boxes) {
    std::vector<std::size_t> ids;
    for (const ShownMessage& shown : boxes.Asked) {
        for (std::size_t id = 0; id < Messages.size(); ++id) {
            if (!Messages[id].isEmpty() && Messages[id] == shown.Text) {
                ids.push_back(id);
                break;
            }
        }
    }
    return ids;
}

/// The move and dwell dialogs opened on their own, with the hand-over variables set as the
/// profile page and the insert command set them; English units, a stroke of 12 in.
class SegmentDialogTest : public ::testing::Test {
protected:
    // Each test starts from reset globals. The unit labels are set after both unit system and
    // language, and the messages are filled last, after NewApplication. Tests that switch to
    // metric or French call SetUnitLabels again themselves.
    void SetUp() override {
        ResetProgramState();
        Settings.UnitSystem = QStringLiteral("English");
        Settings.Language = QStringLiteral("English");
        SetUnitLabels();
        NewApplication();
        // A stroke of 12 in is the default move distance and the forward limit on an empty
        // profile, as the first test expects.
        AppData.Stroke = 12;
        FillMessages();
    }

    /// Opens a dialog as Add Motion (or Add Dwell), Insert or Edit Motion do.
    template <class Dialog>
    std::unique_ptr<Dialog> Opened(bool edit, bool inserting = false) {
        // Both flags are set before the dialog is constructed, so whatever the dialog reads while
        // it is built and shown already sees the add, insert or edit mode.
        EditMode = edit;
        InsertingSegments = inserting;
        auto dialog = std::make_unique<Dialog>();
        dialog->show();
        return dialog;
    }

    // Records each message box the dialogs ask, with its text, and is read by MessageIds and
    // Boxes.Asked.
    MessageScript Boxes;
};

// ---- the move dialog ---------------------------------------------------------------------------

using MoveDialogTest = SegmentDialogTest;

// The move dialog appends its segment as soon as it opens, unlike the dwell dialog, which appends
// only on Done.
TEST_F(MoveDialogTest, FirstMoveOfAnEmptyProfile) {
    auto dialog = Opened<AllBasPrf>(false);
    AllBasPrf& d = *dialog;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Add/Edit Profile"));
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(FormLoading);

    // The new segment exists from the start: by time, triangle, 1 s, at the whole stroke.
    ASSERT_EQ(LastSegment, 0);
    ASSERT_EQ(Segments.size(), 1u);
    EXPECT_EQ(CurSegment, 0);
    const ProfileSegment& s = Segments[0];
    EXPECT_TRUE(s.IsMotion);
    EXPECT_TRUE(s.ByTime);
    EXPECT_EQ(s.Method, 1);
    EXPECT_EQ(s.MoveTime, 1.0f);
    EXPECT_EQ(s.MoveDistance, 12.0f);
    EXPECT_EQ(s.LoadCount, -1);
    EXPECT_EQ(s.PortPressure, 0.0f);

    EXPECT_TRUE(On<QRadioButton>(d, "ByTime")->isChecked());
    EXPECT_TRUE(On<QRadioButton>(d, "MethodTime(1)")->isChecked());
    EXPECT_TRUE(On<QGroupBox>(d, "TimeFrame")->isVisible());
    EXPECT_FALSE(On<QGroupBox>(d, "SpeedFrame")->isVisible());
    EXPECT_FALSE(On<NumberField>(d, "AccDecTime")->isEnabled());
    EXPECT_FALSE(On<NumberField>(d, "ConstantVel")->isEnabled());
    EXPECT_TRUE(On<QGroupBox>(d, "Loads")->isVisible());
    EXPECT_TRUE(On<QRadioButton>(d, "UsePrevious")->isChecked());
    EXPECT_EQ(On<NumberField>(d, "MoveTime")->text(), QStringLiteral("1.000"));
    EXPECT_EQ(On<NumberField>(d, "MoveDistance")->text(), QStringLiteral("12.000"));
    EXPECT_EQ(On<NumberField>(d, "MoveDistance")->maximum(), 12.0);
    EXPECT_EQ(On<NumberField>(d, "PressureAvail")->maximum(), 100.0);
    EXPECT_EQ(On<NumberField>(d, "MaxVel")->maximum(), 100.0);
    EXPECT_EQ(Text(d, "Distance"), QStringLiteral("12.000"));
    // With no segment before, the previous velocity shows "0 " with a trailing space; after a
    // segment it shows one decimal, such as "5.0" or "0.0".
    EXPECT_EQ(Text(d, "PrevVelocity"), QStringLiteral("0 "));
    EXPECT_EQ(Text(d, "TotalTime"), QStringLiteral("0"));
    EXPECT_EQ(Text(d, "MaxSpeed"), QStringLiteral("0"));
    EXPECT_EQ(Text(d, "LengthUnit(2)"), QStringLiteral("in"));
    EXPECT_EQ(Text(d, "VelocityUnit(1)"), QStringLiteral("in/s"));
    EXPECT_EQ(Text(d, "AccelUnit"), QStringLiteral("in/s^2"));
    EXPECT_EQ(Text(d, "PressureUnit"), QStringLiteral("psi"));
    EXPECT_EQ(Text(d, "TimeUnit(0)"), QStringLiteral("Sec."));
    EXPECT_EQ(Text(d, "TimeUnit(2)"), QStringLiteral("s"));
    auto* chart = On<XYChart>(d, "Profile");
    ASSERT_EQ(chart->rowCount(), 1);
    // Before any View the chart holds a single placeholder row and no axis title.
    EXPECT_EQ(chart->rows()[0].Label, QStringLiteral("dummy"));
    EXPECT_TRUE(chart->horizontalTitle().isEmpty());

    // The pressure left at 0: refused, the dialog stays open.
    Press(d, "Done");
    // Pressure is still 0 here, so Done shows exactly one message and the dialog stays open with a
    // Rejected result.
    EXPECT_EQ(MessageIds(Boxes), std::vector<std::size_t>{64});
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);

    Type(d, "PressureAvail", QStringLiteral("80"));
    // Typing into the field writes through to the segment at once, before Done.
    EXPECT_EQ(Segments[0].PortPressure, 80.0f);
    // Set to true first, to prove that an accepted Done clears it.
    ProfileCancelled = true;
    Press(d, "Done");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(ProfileCancelled);
    EXPECT_EQ(LoadSegment, 0);
    EXPECT_TRUE(UsePreviousLoads);
    EXPECT_EQ(LastSegment, 0);
    // Done works the move out as View does.
    EXPECT_EQ(Segments[0].MoveDistance, 12.0f);
    EXPECT_EQ(Segments[0].FinalVelocity, 0.0f);
    // Triangle by time over the whole 12 in: 2 × 12 / 0.99² ≈ 24.49 in/s², where 0.99 is the 1 s
    // move less the 0.01 s stop.
    EXPECT_FLOAT_EQ(Segments[0].Accel, 24 / 0.99f / 0.99f);
    EXPECT_FLOAT_EQ(Segments[0].MoveTime, 1.0f);
}

TEST_F(MoveDialogTest, DistanceLimitFollowsTheEndOfTheProfileAndTheDirection) {
    // The profile so far ends 4 in into the 12 in stroke, leaving 8 in forward and 4 in back.
    SetProfile({Move(4, 1)});
    {
        auto dialog = Opened<AllBasPrf>(false);
        EXPECT_EQ(Text(*dialog, "Distance"), QStringLiteral("8.000"));
        // The whole stroke starts in the field and is brought to the limit.
        EXPECT_EQ(Value(*dialog, "MoveDistance"), 8.0);
        Click(On<YesNoField>(*dialog, "Reverse"));
        EXPECT_FALSE(On<YesNoField>(*dialog, "Forward")->isChecked());
        EXPECT_EQ(Text(*dialog, "Distance"), QStringLiteral("4.000"));
        EXPECT_EQ(Value(*dialog, "MoveDistance"), 4.0);
        Click(On<YesNoField>(*dialog, "Forward"));
        EXPECT_EQ(Text(*dialog, "Distance"), QStringLiteral("8.000"));
        Press(*dialog, "Cancel");
    }
    // Inserting, and editing, the whole stroke is free in both directions.
    Segments[0].IsSelected = true;
    for (const bool edit : {false, true}) {
        // edit false opens an insert and edit true opens an edit, so both modes are checked in
        // turn.
        auto dialog = Opened<AllBasPrf>(edit, !edit);
        EXPECT_EQ(Text(*dialog, "Distance"), QStringLiteral("12.000")) << edit;
        Click(On<YesNoField>(*dialog, "Reverse"));
        EXPECT_EQ(Text(*dialog, "Distance"), QStringLiteral("12.000")) << edit;
        Press(*dialog, "Cancel");
    }
    // Both loops end with Cancel, so every segment the dialogs appended is gone again.
    EXPECT_EQ(LastSegment, 0);
}

TEST_F(MoveDialogTest, AReverseMoveTypedAsTheShownDistanceReturnsHome) {
    // Metric: the profile ends at the single 304.8 mm (304.799987...); the reverse move's limit
    // shows 304.800, and 304.8 typed is within it.
    Settings.UnitSystem = QStringLiteral("Metric");
    SetUnitLabels();
    // A 500 mm stroke leaves forward room, so only the reverse limit of about 304.8 mm is under
    // test.
    AppData.Stroke = 500;
    SetProfile({Move(304.8f, 1)});
    auto dialog = Opened<AllBasPrf>(false);
    AllBasPrf& d = *dialog;
    Click(On<YesNoField>(d, "Reverse"));
    EXPECT_EQ(Text(d, "Distance"), QStringLiteral("304.800"));
    Type(d, "PressureAvail", QStringLiteral("5.5"));
    Type(d, "MoveDistance", QStringLiteral("100"));
    // Typing 100 before 304.8 makes the field pass through a value well inside the limit before
    // reaching the one that sits at it.
    Type(d, "MoveDistance", QStringLiteral("304.8"));
    EXPECT_EQ(Value(d, "MoveDistance"), 304.8);
    Press(d, "Done");
    ASSERT_EQ(LastSegment, 1);
    // Done stores the reverse move with a negative sign.
    EXPECT_EQ(Segments[1].MoveDistance, -304.8f);
    BuildTheoreticalProfile();
    const CandidateCurve& table = CandidateCurves[0];
    // The last position of the rebuilt table is exactly 0: the reverse move ends back at the start
    // of the stroke.
    EXPECT_EQ(table.Position[static_cast<std::size_t>(table.RowCount)], 0.0f);
}

/// One refusal case: fields set by `fill` on a new move (by time, triangle, 1 s, 12 in,
/// pressure 80), the messages Done shows.
struct RefusalCase {
    // Shown as the parameter's name in test output and as the suite's test name.
    const char* name;
    std::function<void(AllBasPrf&)> fill;
    // Slot numbers in the order they must appear. An empty list means Done accepts the move.
    std::vector<std::size_t> messages;
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// Switches to the time method with its own accel/decel time and fills both times. The move time is
// typed first, so the accel/decel value is checked against it.
void MethodTime2(AllBasPrf& d, const char* time, const char* accDec) {
    Click(On<QRadioButton>(d, "MethodTime(2)"));
    Type(d, "MoveTime", QString::fromLatin1(time));
    Type(d, "AccDecTime", QString::fromLatin1(accDec));
}

// Switches to giving the move by speed, types the peak speed, then picks the speed method, 1 by
// default.
void BySpeed(AllBasPrf& d, const char* velocity, int method = 1) {
    Click(On<QRadioButton>(d, "BySpeed"));
    Type(d, "MaxVel", QString::fromLatin1(velocity));
    Click(On<QRadioButton>(d, QStringLiteral("MethodSpeed(%1)").arg(method).toLatin1()));
}

class MoveRefusal : public SegmentDialogTest, public ::testing::WithParamInterface<RefusalCase> {};

// View and Done run the same checks: both must show the same messages, so Boxes is cleared between
// them.
TEST_P(MoveRefusal, DoneShowsItsMessagesAndStaysOpen) {
    auto dialog = Opened<AllBasPrf>(false);
    Type(*dialog, "PressureAvail", QStringLiteral("80"));
    GetParam().fill(*dialog);
    // Taken after fill, because typing already writes into the segment; a refused Done must leave
    // it exactly as typed.
    const ProfileSegment before = Segments[0];
    Press(*dialog, "View");
    EXPECT_EQ(MessageIds(Boxes), GetParam().messages);
    Boxes.Asked.clear();
    Press(*dialog, "Done");
    EXPECT_EQ(MessageIds(Boxes), GetParam().messages);
    if (GetParam().messages.empty()) {
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    } else {
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(Segments[0], before);  // no computation, no direction applied
    }
}

INSTANTIATE_TEST_SUITE_P(
    Checks, MoveRefusal,
    ::testing::Values(
        RefusalCase{"DistanceZeroSkipsTheTimeChecks",
                    [](AllBasPrf& d) {
                        // With distance 0 only one more message is shown besides the pressure one,
                        // although the time is also 0: the time check is not reached.
                        Type(d, "MoveDistance", QStringLiteral("0"));
                        Type(d, "MoveTime", QStringLiteral("0"));
                        Type(d, "PressureAvail", QStringLiteral("0"));
                    },
                    {56, 64}},
        RefusalCase{
            "MoveTimeZero", [](AllBasPrf& d) { Type(d, "MoveTime", QStringLiteral("0")); }, {57}},
        RefusalCase{"MoveTimeOfTheStopOnly",
                    [](AllBasPrf& d) { Type(d, "MoveTime", QStringLiteral("0.01")); },
                    {57}},
        RefusalCase{"MoveTimeJustAboveTheStop",
                    [](AllBasPrf& d) { Type(d, "MoveTime", QStringLiteral("0.011")); },
                    {}},
        RefusalCase{"AccDecTimeZero", [](AllBasPrf& d) { MethodTime2(d, "2", "0"); }, {58}},
        RefusalCase{
            "AccDecTimeHalfTheMoveTime", [](AllBasPrf& d) { MethodTime2(d, "2", "1"); }, {58}},
        RefusalCase{"AccDecTimeBetweenHalfAndWholeMoveTime",
                    [](AllBasPrf& d) { MethodTime2(d, "2", "1.5"); },
                    {58}},
        RefusalCase{"AccDecTimeBelowHalf", [](AllBasPrf& d) { MethodTime2(d, "2", "0.9"); }, {}},
        RefusalCase{"MoveTimeLoweredUnderTheAccDecTime",
                    [](AllBasPrf& d) {
                        MethodTime2(d, "2", "0.9");
                        // Lowering the move time after the accel/decel time was accepted brings
                        // the same refusal back.
                        Type(d, "MoveTime", QStringLiteral("1.5"));
                    },
                    {58}},
        RefusalCase{"MaxVelocityZero", [](AllBasPrf& d) { BySpeed(d, "0"); }, {59}},
        RefusalCase{"ConstantSpeedDistanceZero", [](AllBasPrf& d) { BySpeed(d, "20", 2); }, {60}},
        RefusalCase{"ConstantSpeedDistanceTheWholeMove",
                    [](AllBasPrf& d) {
                        BySpeed(d, "20", 2);
                        Type(d, "ConstantVel", QStringLiteral("12"));
                    },
                    {60}},
        RefusalCase{"MoveDistanceLoweredUnderTheConstantSpeedDistance",
                    [](AllBasPrf& d) {
                        BySpeed(d, "20", 2);
                        Type(d, "ConstantVel", QStringLiteral("5"));
                        // A move shorter than the constant-speed distance already typed is refused
                        // in the same way.
                        Type(d, "MoveDistance", QStringLiteral("4"));
                    },
                    {60}},
        RefusalCase{"ConstantSpeedDistanceBelowTheMove",
                    [](AllBasPrf& d) {
                        BySpeed(d, "20", 2);
                        Type(d, "ConstantVel", QStringLiteral("11.999"));
                    },
                    {}},
        RefusalCase{"PressureBelowItsMinimum",
                    [](AllBasPrf& d) { Type(d, "PressureAvail", QStringLiteral("0.05")); },
                    {64}},
        RefusalCase{"EveryCheckOfAMoveBySpeed",
                    [](AllBasPrf& d) {
                        // Speed 0 with method 2 and no pressure shows all three messages at once,
                        // in this order.
                        BySpeed(d, "0", 2);
                        Type(d, "PressureAvail", QStringLiteral("0"));
                    },
                    {59, 60, 64}}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

/// One move worked out: the fields, then what the dialog shows and stores.
struct MoveCase {
    const char* name;
    bool byTime;
    int method;
    const char* distance;
    const char* timeOrVelocity;
    const char* accDecOrConstDist;  // method 2 only
    bool reverse;
    // What View shows.
    std::vector<double> chartTimes;
    // These three are the two-decimal texts of the result labels.
    const char* totalTime;
    const char* maxSpeed;
    const char* maxAccel;
    // What Done stores, signed.
    float storedDistance;
    float storedVelocity;  // by speed only
    float storedAccDec;
    float moveTime;
    float accel;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class MoveWorkedOut : public SegmentDialogTest, public ::testing::WithParamInterface<MoveCase> {
protected:
    // Profile ends at 10 in of a 20 in stroke, so a 10 in move fits both forward and in reverse.
    void SetUp() override {
        SegmentDialogTest::SetUp();
        // Room both ways: the profile so far ends at 10 of a stroke of 20.
        AppData.Stroke = 20;
        SetProfile({Move(10, 1)});
    }
};

TEST_P(MoveWorkedOut, ViewShowsAndDoneStoresWhatThePageLists) {
    const MoveCase& c = GetParam();
    auto dialog = Opened<AllBasPrf>(false);
    AllBasPrf& d = *dialog;
    Type(d, "PressureAvail", QStringLiteral("80"));
    // Reverse is clicked before the distance is typed, so the distance is checked against the
    // reverse limit of 10 in.
    if (c.reverse) Click(On<YesNoField>(d, "Reverse"));
    Type(d, "MoveDistance", QString::fromLatin1(c.distance));
    const QString method = QString::number(c.method);
    if (c.byTime) {
        Click(On<QRadioButton>(d, QStringLiteral("MethodTime(%1)").arg(method).toLatin1()));
        Type(d, "MoveTime", QString::fromLatin1(c.timeOrVelocity));
        if (c.method == 2) Type(d, "AccDecTime", QString::fromLatin1(c.accDecOrConstDist));
    } else {
        BySpeed(d, c.timeOrVelocity, c.method);
        if (c.method == 2) Type(d, "ConstantVel", QString::fromLatin1(c.accDecOrConstDist));
    }

    Press(d, "View");
    // Prints the first message text if View refused the case.
    ASSERT_TRUE(Boxes.Asked.empty()) << Boxes.Asked[0].Text.toStdString();
    const auto& rows = On<XYChart>(d, "Profile")->rows();
    ASSERT_EQ(rows.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(rows[i].Label, QStringLiteral("j"));
        EXPECT_DOUBLE_EQ(rows[i].Values[0], c.chartTimes[i]) << i;
    }
    // The preview shows a magnitude: the move starts and ends at rest.
    EXPECT_EQ(rows[0].Values[1], 0.0);
    // The second chart point shows the peak speed as a positive magnitude even for a reverse move.
    EXPECT_GT(rows[1].Values[1], 0.0);
    EXPECT_EQ(rows[4].Values[1], 0.0);
    EXPECT_EQ(Text(d, "TotalTime"), QLatin1String(c.totalTime));
    EXPECT_EQ(Text(d, "MaxSpeed"), QLatin1String(c.maxSpeed));
    EXPECT_EQ(Text(d, "MaxAccel"), QLatin1String(c.maxAccel));

    Press(d, "Done");
    ASSERT_EQ(d.result(), QDialog::Accepted);
    const ProfileSegment& s = Segments[1];
    EXPECT_EQ(s.ByTime, c.byTime);
    EXPECT_EQ(s.Method, c.method);
    EXPECT_FLOAT_EQ(s.MoveDistance, c.storedDistance);
    if (!c.byTime) {
        EXPECT_FLOAT_EQ(s.MaxVelocity, c.storedVelocity);
    }
    if (c.method == 2) {
        EXPECT_FLOAT_EQ(s.AccDecOrConstDist, c.storedAccDec);
    }
    EXPECT_FLOAT_EQ(s.MoveTime, c.moveTime);
    // Compared within 1e-3 because the case values are rounded from float arithmetic such as 20 /
    // 0.99².
    EXPECT_NEAR(s.Accel, c.accel, 1e-3);
    EXPECT_EQ(s.FinalVelocity, 0.0f);

    // The page's build of the same segment lists the dialog's acceleration, peak speed and time.
    const float accel = s.Accel;
    // Rebuilding the whole profile must not change the acceleration Done stored, and must raise no
    // message.
    const ProfileBuild build = BuildTheoreticalProfile();
    EXPECT_TRUE(build.Messages.isEmpty()) << build.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_FLOAT_EQ(Segments[1].Accel, accel);
    // The first segment's 1 s is taken off, leaving this move's own time, which is the fourth
    // chart point.
    EXPECT_NEAR(AppData.ProfileTime - 1.0f, c.chartTimes[3], 1e-5);
    // Row 3 of the rebuilt curve holds the new move's peak speed; formatted like the label, it
    // must match the dialog's text.
    EXPECT_EQ(FormatNumber(std::fabs(CandidateCurves[0].Velocity[3]), QStringLiteral("###0.00")),
              QLatin1String(c.maxSpeed));
    // The move starts at 10 in, so a stored -10 ends at 0 and a stored +10 ends at 20.
    EXPECT_NEAR(CandidateCurves[0].Position[static_cast<std::size_t>(CandidateCurves[0].RowCount)],
                10 + c.storedDistance, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, MoveWorkedOut,
    ::testing::Values(
        // By time, triangle: V = 2D / (T - 0.01), A = V / (T - 0.01).
        MoveCase{"ByTimeTriangle",
                 true,
                 1,
                 "10",
                 "1",
                 "",
                 false,
                 {0, 0.99, 0.99, 1, 1},
                 "1.00",
                 "20.20",
                 "20.41",
                 10,
                 0,
                 0,
                 1,
                 20.40608f},
        MoveCase{"ByTimeTriangleReverse",
                 true,
                 1,
                 "10",
                 "1",
                 "",
                 true,
                 {0, 0.99, 0.99, 1, 1},
                 "1.00",
                 "20.20",
                 "20.41",
                 -10,
                 0,
                 0,
                 1,
                 20.40608f},
        MoveCase{"ByTimeTrapezoidal",
                 true,
                 0,
                 "5",
                 "0.5",
                 "",
                 false,
                 {0, 0.49, 0.49, 0.5, 0.5},
                 "0.50",
                 "20.41",
                 "41.65",
                 5,
                 0,
                 0,
                 0.5f,
                 41.64931f},
        // By time, method 2: V = D / (T - C), acceleration C, constant speed T - 2C.
        MoveCase{"ByTimeAccDecTime",
                 true,
                 2,
                 "10",
                 "2",
                 "0.5",
                 false,
                 {0, 0.5, 1.5, 2, 2},
                 "2.00",
                 "6.67",
                 "13.33",
                 10,
                 0,
                 0.5f,
                 2,
                 13.33333f},
        MoveCase{"ByTimeAccDecTimeReverse",
                 true,
                 2,
                 "10",
                 "2",
                 "0.5",
                 true,
                 {0, 0.5, 1.5, 2, 2},
                 "2.00",
                 "6.67",
                 "13.33",
                 -10,
                 0,
                 0.5f,
                 2,
                 13.33333f},
        // By speed, triangle: ta = 2D / V, A = V^2 / 2D, then the 0.01 s stop.
        MoveCase{"BySpeedTriangle",
                 false,
                 1,
                 "10",
                 "20",
                 "",
                 false,
                 {0, 1, 1, 1.01, 1.01},
                 "1.01",
                 "20.00",
                 "20.00",
                 10,
                 20,
                 0,
                 1.01f,
                 20},
        MoveCase{"BySpeedTrapezoidalReverse",
                 false,
                 0,
                 "10",
                 "20",
                 "",
                 true,
                 {0, 1, 1, 1.01, 1.01},
                 "1.01",
                 "20.00",
                 "20.00",
                 -10,
                 -20,
                 0,
                 1.01f,
                 20},
        // By speed, method 2: accelerating over (D - C) / 2, C at constant speed in C / V.
        MoveCase{"BySpeedConstantDistance",
                 false,
                 2,
                 "10",
                 "20",
                 "4",
                 false,
                 {0, 0.3, 0.5, 0.8, 0.8},
                 "0.80",
                 "20.00",
                 "66.67",
                 10,
                 20,
                 4,
                 0.8f,
                 66.66667f},
        MoveCase{"BySpeedConstantDistanceReverse",
                 false,
                 2,
                 "10",
                 "20",
                 "4",
                 true,
                 {0, 0.3, 0.5, 0.8, 0.8},
                 "0.80",
                 "20.00",
                 "66.67",
                 -10,
                 -20,
                 -4,
                 0.8f,
                 66.66667f}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST_F(MoveDialogTest, EditShowsTheMoveAndCancelRestoresItExactly) {
    // The segment is stored signed, as Done would store a reverse move given by speed with method
    // 2.
    ProfileSegment reverse = Move(-10, 0);
    reverse.ByTime = false;
    reverse.Method = 2;
    reverse.MaxVelocity = -20;
    reverse.AccDecOrConstDist = -4;
    reverse.FinalVelocity = 0;
    reverse.LoadCount = 0;
    reverse.LoadList.resize(1);
    // A 12 in move, a piece ending at 5 in/s, then the reverse move being edited; the edited
    // segment keeps its limit of 12 in.
    SetProfile({Move(12, 1), Piece(5, 1), reverse});
    Segments[2].IsSelected = true;
    const ProfileSegment original = Segments[2];

    // Editing opens on the marked segment and appends nothing.
    auto dialog = Opened<AllBasPrf>(true);
    AllBasPrf& d = *dialog;
    EXPECT_EQ(CurSegment, 2);
    EXPECT_FALSE(On<QGroupBox>(d, "Loads")->isVisible());
    EXPECT_TRUE(On<QRadioButton>(d, "BySpeed")->isChecked());
    EXPECT_TRUE(On<QGroupBox>(d, "SpeedFrame")->isVisible());
    EXPECT_FALSE(On<QGroupBox>(d, "TimeFrame")->isVisible());
    EXPECT_TRUE(On<QRadioButton>(d, "MethodSpeed(2)")->isChecked());
    EXPECT_TRUE(On<NumberField>(d, "ConstantVel")->isEnabled());
    EXPECT_EQ(Value(d, "MaxVel"), 20.0);
    EXPECT_EQ(Value(d, "ConstantVel"), 4.0);
    EXPECT_EQ(Value(d, "MoveDistance"), 10.0);
    EXPECT_TRUE(On<YesNoField>(d, "Reverse")->isChecked());
    EXPECT_EQ(Value(d, "PressureAvail"), 80.0);
    EXPECT_EQ(Text(d, "Distance"), QStringLiteral("12.000"));
    EXPECT_EQ(Text(d, "PrevVelocity"), QStringLiteral("5.0"));
    // The same numbers as the by-speed constant-distance case: 0.3 + 0.2 + 0.3 s.
    EXPECT_EQ(Text(d, "TotalTime"), QStringLiteral("0.80"));  // worked out as it opens
    EXPECT_EQ(Segments[2].MoveDistance, 10.0f);               // magnitudes while open

    // Edits of every kind, the direction and the method of giving the move included: Cancel
    // puts the segment back as it was.
    Type(d, "MaxVel", QStringLiteral("30"));
    Click(On<YesNoField>(d, "Forward"));
    Click(On<QRadioButton>(d, "ByTime"));
    Type(d, "MoveTime", QStringLiteral("3"));
    Press(d, "View");
    // Cancelling an edit of a move leaves this flag false, whereas cancelling a new move sets it.
    ProfileCancelled = false;
    Press(d, "Cancel");
    EXPECT_EQ(Segments[2], original);
    EXPECT_EQ(LastSegment, 2);
    EXPECT_FALSE(ProfileCancelled);
}

TEST_F(MoveDialogTest, EditDoneStoresTheSignedMoveAndItsStartVelocity) {
    ProfileSegment bySpeed = Move(-10, 0);
    bySpeed.ByTime = false;
    bySpeed.MaxVelocity = -20;
    SetProfile({Piece(5, 1), bySpeed});
    Segments[1].IsSelected = true;
    // Values the edit must not touch; 7 is only a marker, not a segment of this two-segment
    // profile.
    UsePreviousLoads = true;
    LoadSegment = 7;

    auto dialog = Opened<AllBasPrf>(true);
    Type(*dialog, "MaxVel", QStringLiteral("10"));
    Press(*dialog, "Done");  // no View before
    const ProfileSegment& s = Segments[1];
    EXPECT_EQ(s.MoveDistance, -10.0f);
    EXPECT_EQ(s.MaxVelocity, -10.0f);
    EXPECT_EQ(s.FinalVelocity, 5.0f);  // it ends where it started
    // 2 × 10 / 10 = 2 s to cover 10 in at a peak of 10 in/s, plus the 0.01 s stop.
    EXPECT_FLOAT_EQ(s.MoveTime, 2.01f);
    EXPECT_TRUE(s.IsSelected);
    EXPECT_FALSE(ProfileCancelled);
    EXPECT_TRUE(UsePreviousLoads);  // not touched while editing
    EXPECT_EQ(LoadSegment, 7);
}

TEST_F(MoveDialogTest, EachFrameKeepsItsOwnMethodValue) {
    auto dialog = Opened<AllBasPrf>(false);
    AllBasPrf& d = *dialog;
    Type(d, "PressureAvail", QStringLiteral("80"));
    // The time frame's accel/decel time goes straight into AccDecOrConstDist.
    MethodTime2(d, "2", "0.5");
    EXPECT_EQ(Segments[0].AccDecOrConstDist, 0.5f);

    // By speed keeps the method; the segment takes the constant-speed distance of its frame.
    Click(On<QRadioButton>(d, "BySpeed"));
    EXPECT_EQ(Segments[0].Method, 2);
    EXPECT_TRUE(On<QRadioButton>(d, "MethodSpeed(2)")->isChecked());
    EXPECT_TRUE(On<NumberField>(d, "ConstantVel")->isEnabled());
    Type(d, "MaxVel", QStringLiteral("20"));
    Type(d, "ConstantVel", QStringLiteral("3"));
    EXPECT_EQ(Segments[0].AccDecOrConstDist, 3.0f);
    // The preview by speed writes the time it works out (0.45 + 0.15 + 0.45 s) ...
    Press(d, "View");
    // (12 − 3) / 2 = 4.5 in at an average of 10 in/s takes 0.45 s each way.
    EXPECT_FLOAT_EQ(Segments[0].MoveTime, 1.05f);

    // ... and back by time the move has its own accel/decel time and move time again.
    Click(On<QRadioButton>(d, "ByTime"));
    // Back by time, MoveTime is the 2 s typed before, not the 1.05 s the speed preview wrote.
    EXPECT_FLOAT_EQ(Segments[0].MoveTime, 2.0f);
    EXPECT_TRUE(On<QRadioButton>(d, "MethodTime(2)")->isChecked());
    EXPECT_EQ(Segments[0].AccDecOrConstDist, 0.5f);
    Press(d, "Done");
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(Segments[0].ByTime);
    EXPECT_EQ(Segments[0].AccDecOrConstDist, 0.5f);
    EXPECT_FLOAT_EQ(Segments[0].MoveTime, 2.0f);
}

TEST_F(MoveDialogTest, RetypingAValueLeavesTheValueItLimitsAsTyped) {
    auto dialog = Opened<AllBasPrf>(false);
    AllBasPrf& d = *dialog;
    Type(d, "PressureAvail", QStringLiteral("80"));
    // By time: a move time of 5 s with 2 s of accel/decel, retyped as 12 s, passes 1 s on the way.
    MethodTime2(d, "5", "2");
    Type(d, "MoveTime", QStringLiteral("12"));
    // Reaching 12 s the field briefly held 1 s, less than twice the 2 s accel/decel time, yet that
    // value was not cut down.
    EXPECT_EQ(Value(d, "AccDecTime"), 2.0);
    EXPECT_EQ(Segments[0].AccDecOrConstDist, 2.0f);

    // By speed: 10 in with 4 in at constant speed, the distance retyped as 12 in.
    BySpeed(d, "20", 2);
    Type(d, "MoveDistance", QStringLiteral("10"));
    Type(d, "ConstantVel", QStringLiteral("4"));
    Type(d, "MoveDistance", QStringLiteral("12"));
    EXPECT_EQ(Value(d, "ConstantVel"), 4.0);
    EXPECT_EQ(Segments[0].AccDecOrConstDist, 4.0f);

    // Reverse from the start of the stroke leaves no distance; forward again, the 12 in are back.
    Click(On<YesNoField>(d, "Reverse"));
    // On an empty profile the reverse limit is 0, so the field shows 0; forward again, it shows
    // the 12 in typed before.
    EXPECT_EQ(Value(d, "MoveDistance"), 0.0);
    Click(On<YesNoField>(d, "Forward"));
    EXPECT_EQ(Value(d, "MoveDistance"), 12.0);
    EXPECT_EQ(Value(d, "ConstantVel"), 4.0);
    Press(d, "Done");
    ASSERT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(Segments[0].MoveDistance, 12.0f);
    EXPECT_EQ(Segments[0].AccDecOrConstDist, 4.0f);

    // A value typed after a limit moved it is the one kept.
    auto again = Opened<AllBasPrf>(false);
    Type(*again, "PressureAvail", QStringLiteral("80"));
    MethodTime2(*again, "5", "2");
    // A 1 s move time pulls the accel/decel value under its limit, 0.3 s is then typed, and
    // raising the move time to 4 s leaves 0.3 s rather than bringing back 2 s.
    Type(*again, "MoveTime", QStringLiteral("1"));
    Type(*again, "AccDecTime", QStringLiteral("0.3"));
    Type(*again, "MoveTime", QStringLiteral("4"));
    EXPECT_EQ(Value(*again, "AccDecTime"), 0.3);
    Press(*again, "Cancel");
}

TEST_F(MoveDialogTest, CancelTakesTheNewMoveAway) {
    SetProfile({Move(4, 1)});
    const std::vector<ProfileSegment> before = Segments;
    auto dialog = Opened<AllBasPrf>(false);
    // The new move is already segment 1 while the dialog is open; Cancel removes it and sets
    // ProfileCancelled.
    ASSERT_EQ(LastSegment, 1);
    Type(*dialog, "PressureAvail", QStringLiteral("80"));
    Press(*dialog, "Cancel");
    EXPECT_EQ(LastSegment, 0);
    EXPECT_EQ(Segments, before);
    EXPECT_TRUE(ProfileCancelled);

    // Escape is Cancel too.
    dialog = Opened<AllBasPrf>(false);
    ProfileCancelled = false;
    // Escape closes the dialog with the same effect as Cancel.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(Segments, before);
    EXPECT_TRUE(ProfileCancelled);
}

TEST_F(MoveDialogTest, InsertedMoveStartsFromTheSegmentBeforeTheInsertionPoint) {
    // A piece that ends at 5 in/s, then a move ending at rest, marked: the insertion point.
    SetProfile({Piece(5, 1), Move(4, 1)});
    Segments[1].IsSelected = true;
    // Without the insert flag the marked segment does not matter: the new move follows the last
    // one, which ends at rest.
    auto dialog = Opened<AllBasPrf>(false);  // added at the end: it follows the move
    EXPECT_EQ(Text(*dialog, "PrevVelocity"), QStringLiteral("0.0"));
    Press(*dialog, "Cancel");

    dialog = Opened<AllBasPrf>(false, true);
    EXPECT_EQ(CurSegment, 2);  // appended; the insert command moves it into place
    EXPECT_EQ(Text(*dialog, "PrevVelocity"), QStringLiteral("5.0"));
    Type(*dialog, "PressureAvail", QStringLiteral("80"));
    Type(*dialog, "MoveDistance", QStringLiteral("2"));
    Press(*dialog, "Done");
    EXPECT_EQ(LastSegment, 2);
    // The inserted move ends at the 5 in/s it started at, as the piece before the insertion point
    // ends.
    EXPECT_EQ(Segments[2].FinalVelocity, 5.0f);
}

TEST_F(MoveDialogTest, MetricLimitsAndFrenchTexts) {
    Settings.UnitSystem = QStringLiteral("Metric");
    Settings.Language = QStringLiteral("French");
    SetUnitLabels();
    auto dialog = Opened<AllBasPrf>(false);
    AllBasPrf& d = *dialog;
    // Metric limits: 6.9 bars of pressure, and 100 in/s × 25.4 = 2540 mm/s of speed.
    EXPECT_EQ(On<NumberField>(d, "PressureAvail")->maximum(), 6.9);
    EXPECT_EQ(On<NumberField>(d, "MaxVel")->maximum(), 2540.0);
    EXPECT_EQ(Text(d, "PressureUnit"), QStringLiteral("bars"));
    EXPECT_EQ(Text(d, "LengthUnit(0)"), QStringLiteral("mm"));

    EXPECT_EQ(d.windowTitle(), QStringLiteral("Ajouter/modifier un profil"));
    EXPECT_EQ(On<QGroupBox>(d, "TimeFrame")->title(), QStringLiteral("Temps"));
    EXPECT_EQ(On<QRadioButton>(d, "MethodTime(2)")->text(),
              QStringLiteral("Temps d'accélération/décélération"));
    EXPECT_EQ(On<QPushButton>(d, "Done")->text(), QStringLiteral("Terminé"));
    EXPECT_EQ(On<QPushButton>(d, "View")->toolTip(),
              QStringLiteral("Montre l'allure du mouvement"));
    EXPECT_EQ(Text(d, "Speedlbl"), QStringLiteral("Vitesse max"));
    auto* chart = On<XYChart>(d, "Profile");
    EXPECT_EQ(chart->horizontalTitle(), QStringLiteral("Temps (s)"));
    EXPECT_EQ(chart->verticalTitle(), QStringLiteral("Vitesse  (mm/s)"));
    // Not translated.
    EXPECT_EQ(Text(d, "msgPressure"), QStringLiteral("Pressure Available at Port of Actuator"));
    EXPECT_EQ(On<NumberField>(d, "MaxVel")->toolTip(),
              QStringLiteral("Velocity will not go beyond this value"));
    EXPECT_EQ(DataAccess, nullptr);  // the language database is let go again
    FrenchTexts french;
    EXPECT_EQ(ApplyFrenchCaptions(d, AllBasPrfTexts, french), 0);  // every row names a control
    Press(d, "Cancel");
}

// ---- the dwell dialog --------------------------------------------------------------------------

using DwellDialogTest = SegmentDialogTest;

TEST_F(DwellDialogTest, AddAfterAMoveAtRest) {
    SetProfile({Move(4, 1)});
    auto dialog = Opened<AllDwell>(false);
    AllDwell& d = *dialog;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Add or Edit Dwell"));
    EXPECT_TRUE(Boxes.Asked.empty());
    // The dwell dialog appends its segment only when Done accepts it.
    EXPECT_EQ(LastSegment, 0);  // nothing appended before Done
    EXPECT_EQ(On<NumberField>(d, "DwellTime")->text(), QStringLiteral("0.000"));
    EXPECT_EQ(Text(d, "PressureUnit"), QStringLiteral("psi"));
    EXPECT_EQ(On<NumberField>(d, "PressureAvail")->maximum(), 100.0);
    EXPECT_TRUE(On<QGroupBox>(d, "LoadFrame")->isVisible());

    Type(d, "PressureAvail", QStringLiteral("80"));
    Press(d, "Done");
    // Done with no dwell time shows one message and appends nothing.
    EXPECT_EQ(MessageIds(Boxes), std::vector<std::size_t>{35});
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(LastSegment, 0);

    Type(d, "DwellTime", QStringLiteral("2.5"));
    ProfileCancelled = true;
    Press(d, "Done");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    ASSERT_EQ(LastSegment, 1);
    ASSERT_EQ(Segments.size(), 2u);
    EXPECT_EQ(CurSegment, 1);
    const ProfileSegment& s = Segments[1];
    EXPECT_FALSE(s.IsMotion);
    EXPECT_EQ(s.MoveTime, 2.5f);
    EXPECT_EQ(s.DwellTime, 2.5f);
    // A dwell stores its time both as DwellTime and as MoveTime, ends at rest and takes the typed
    // pressure.
    EXPECT_EQ(s.AccDecOrConstDist, 2.0f);
    EXPECT_EQ(s.FinalVelocity, 0.0f);
    EXPECT_EQ(s.PortPressure, 80.0f);
    EXPECT_EQ(s.LoadCount, -1);
    // The UsePrevious choice is on by default, and after a segment it sets UsePreviousLoads.
    EXPECT_TRUE(UsePreviousLoads);
    EXPECT_FALSE(ProfileCancelled);
}

struct DwellRefusalCase {
    const char* name;
    const char* time;
    const char* pressure;
    std::vector<std::size_t> messages;
};

void PrintTo(const DwellRefusalCase& c, std::ostream* os) { *os << c.name; }

class DwellRefusal : public SegmentDialogTest,
                     public ::testing::WithParamInterface<DwellRefusalCase> {};

TEST_P(DwellRefusal, DoneShowsItsMessagesAndStaysOpen) {
    const DwellRefusalCase& c = GetParam();
    auto dialog = Opened<AllDwell>(false);
    Type(*dialog, "DwellTime", QString::fromLatin1(c.time));
    Type(*dialog, "PressureAvail", QString::fromLatin1(c.pressure));
    Press(*dialog, "Done");
    EXPECT_EQ(MessageIds(Boxes), c.messages);
    // On an empty profile an accepted dwell becomes segment 0; a refused one leaves LastSegment at
    // -1.
    EXPECT_EQ(LastSegment, c.messages.empty() ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(Checks, DwellRefusal,
                         ::testing::Values(DwellRefusalCase{"NoTime", "0", "80", {35}},
                                           DwellRefusalCase{"NoPressure", "1", "0", {64}},
                                           DwellRefusalCase{
                                               "PressureBelowItsMinimum", "1", "0.09", {64}},
                                           DwellRefusalCase{"Neither", "0", "0", {35, 64}},
                                           DwellRefusalCase{"ShortestDwell", "0.001", "0.1", {}}),
                         [](const ::testing::TestParamInfo<DwellRefusalCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DwellDialogTest, AfterAMovingEndItIsRefusedAsItOpens) {
    for (const char* button : {"Done", "Cancel"}) {
        // The profile is rebuilt on each pass, so each button starts from the same single moving
        // segment.
        SetProfile({Piece(5, 1)});  // a single segment, ending at 5 in/s
        Boxes.Asked.clear();
        auto dialog = Opened<AllDwell>(false);
        // The refusal is shown as the dialog opens and sets ProfileCancelled; whichever button
        // then closes it, nothing is appended and no further message is shown.
        EXPECT_EQ(MessageIds(Boxes), std::vector<std::size_t>{34});
        EXPECT_TRUE(ProfileCancelled);
        Type(*dialog, "DwellTime", QStringLiteral("2"));
        Type(*dialog, "PressureAvail", QStringLiteral("80"));
        Press(*dialog, button);
        EXPECT_FALSE(dialog->isVisible()) << button;
        EXPECT_EQ(LastSegment, 0) << button;
        EXPECT_TRUE(ProfileCancelled) << button;
        EXPECT_EQ(MessageIds(Boxes).size(), 1u) << button;
    }
}

TEST_F(DwellDialogTest, InsertedDwellChecksTheSegmentBeforeTheInsertionPoint) {
    // The profile ends moving (a piece at 5 in/s), but is at rest before the marked segment 1.
    SetProfile({Move(4, 1), Piece(5, 1)});
    Segments[1].IsSelected = true;
    // With the insert flag the segment before the marked one decides: here the 4 in move, which
    // ends at rest, so the dialog opens without a message.
    auto dialog = Opened<AllDwell>(false, true);
    EXPECT_TRUE(Boxes.Asked.empty());
    Type(*dialog, "DwellTime", QStringLiteral("1"));
    Type(*dialog, "PressureAvail", QStringLiteral("80"));
    Press(*dialog, "Done");
    EXPECT_EQ(LastSegment, 2);
    EXPECT_FALSE(ProfileCancelled);

    // At rest at the end, but moving before the marked segment 2: refused.
    SetProfile({Move(4, 1), Piece(5, 1), Move(2, 1)});
    Segments[2].IsSelected = true;
    dialog = Opened<AllDwell>(false, true);
    // The end of the profile is at rest, but the piece before marked segment 2 ends at 5 in/s, so
    // the dialog is refused as it opens.
    EXPECT_EQ(MessageIds(Boxes), std::vector<std::size_t>{34});
    Press(*dialog, "Done");
    EXPECT_EQ(LastSegment, 2);
    EXPECT_TRUE(ProfileCancelled);
}

TEST_F(DwellDialogTest, FirstSegmentTakesNoPreviousLoads) {
    auto dialog = Opened<AllDwell>(false);
    EXPECT_TRUE(Boxes.Asked.empty());
    EXPECT_TRUE(On<QRadioButton>(*dialog, "UsePrevious")->isChecked());
    Type(*dialog, "DwellTime", QStringLiteral("1"));
    Type(*dialog, "PressureAvail", QStringLiteral("80"));
    // Set beforehand to prove that Done clears it when there is no earlier segment whose loads
    // could be reused.
    UsePreviousLoads = true;
    Press(*dialog, "Done");
    EXPECT_EQ(LastSegment, 0);
    EXPECT_FALSE(UsePreviousLoads);
}

TEST_F(DwellDialogTest, EditShowsAndStoresTheDwell) {
    ProfileSegment dwell = Dwell(2.5f);
    dwell.SegmentDistance = 0;
    dwell.LoadCount = 0;
    dwell.LoadList.resize(1);
    // A dwell between an outward and a return move, marked for editing.
    SetProfile({Move(4, 1), dwell, Move(-4, 1)});
    Segments[1].IsSelected = true;
    UsePreviousLoads = false;
    auto dialog = Opened<AllDwell>(true);
    EXPECT_EQ(CurSegment, 1);
    EXPECT_EQ(Value(*dialog, "DwellTime"), 2.5);
    EXPECT_EQ(Value(*dialog, "PressureAvail"), 80.0);
    Type(*dialog, "DwellTime", QStringLiteral("4"));
    Type(*dialog, "PressureAvail", QStringLiteral("60"));
    Press(*dialog, "Done");
    EXPECT_EQ(LastSegment, 2);
    EXPECT_EQ(Segments[1].DwellTime, 4.0f);
    // The edited dwell is changed in place: its MoveTime follows the new dwell time, and
    // LastSegment stays 2.
    EXPECT_EQ(Segments[1].MoveTime, 4.0f);
    EXPECT_EQ(Segments[1].PortPressure, 60.0f);
    EXPECT_EQ(Segments[1].LoadCount, 0);
    EXPECT_TRUE(Segments[1].IsSelected);
    EXPECT_FALSE(UsePreviousLoads);
    EXPECT_FALSE(ProfileCancelled);

    // Cancel writes nothing.
    dialog = Opened<AllDwell>(true);
    Type(*dialog, "DwellTime", QStringLiteral("9"));
    Press(*dialog, "Cancel");
    EXPECT_EQ(Segments[1].DwellTime, 4.0f);
    // Cancelling a dwell edit sets ProfileCancelled, unlike cancelling a move edit, which leaves
    // it false.
    EXPECT_TRUE(ProfileCancelled);
}

TEST_F(DwellDialogTest, MetricLimitsAndFrenchTexts) {
    Settings.UnitSystem = QStringLiteral("Metric");
    Settings.Language = QStringLiteral("French");
    SetUnitLabels();
    auto dialog = Opened<AllDwell>(false);
    AllDwell& d = *dialog;
    EXPECT_EQ(Text(d, "PressureUnit"), QStringLiteral("bars"));
    // The same 6.9 bar pressure limit as the metric move dialog.
    EXPECT_EQ(On<NumberField>(d, "PressureAvail")->maximum(), 6.9);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Ajouter ou modifier un temps d'arrêt"));
    EXPECT_EQ(Text(d, "DwellTimelbl"), QStringLiteral("Temps d'arrêt"));
    EXPECT_EQ(On<QGroupBox>(d, "LoadFrame")->title(), QStringLiteral("Charges et forces"));
    EXPECT_EQ(On<QRadioButton>(d, "EditPrevious")->toolTip(),
              QStringLiteral("Modifier ou ajouter des charges et forces"));
    EXPECT_EQ(Text(d, "Label2"), QStringLiteral("s"));
    EXPECT_EQ(DataAccess, nullptr);
    FrenchTexts french;
    // Every row of the dwell dialog's French table names a control that exists.
    EXPECT_EQ(ApplyFrenchCaptions(d, AllDwellTexts, french), 0);
}

}  // namespace
