#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ProfileBuilders.h"
#include "core/Common.h"
#include "core/ProfileBuilder.h"
#include "core/State.h"

using namespace veldrin;

namespace {

constexpr double Tol = 1e-4;

// The builder reads no pressure: the segments take 0.
ProfileSegment MoveByTime(int method, float distance, float time, float accDecTime = 0) {
    return fixture::MoveByTime(distance, time, 0, method, accDecTime);
}

ProfileSegment MoveBySpeed(int method, float distance, float velocity, float constDist = 0) {
    return fixture::MoveBySpeed(distance, velocity, 0, method, constDist);
}

ProfileSegment Dwell(float time, float accel = 0) {
    ProfileSegment s = fixture::Dwell(time, 0);
    s.Accel = accel;
    return s;
}

using fixture::Piece;

struct Row {
    double time, velocity, position;
    int segment;
};

class ProfileBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        Settings.UnitSystem = QStringLiteral("English");
        SetUnitLabels();
        NewApplication();
        AppData.Stroke = 12;
        Messages[2] = QStringLiteral("Failed Max Velocity cannot exceed 100 in/s( or 2540mm/s)");
        Messages[44] = QStringLiteral("Exceeding Stroke on Motion");
        Messages[45] = QStringLiteral(
            "Final Velocity cannot start positive and end negative or vice versa at motion, "
            "move is not valid");
    }

    static void Profile(std::vector<ProfileSegment> segments) {
        Segments = std::move(segments);
        LastSegment = static_cast<int>(Segments.size()) - 1;
    }

    static void ExpectRows(const std::vector<Row>& rows) {
        const CandidateCurve& c = CandidateCurves.at(0);
        ASSERT_EQ(c.RowCount, static_cast<int>(rows.size()));
        ASSERT_EQ(c.Time.size(), rows.size() + 1);
        ASSERT_EQ(c.Velocity.size(), rows.size() + 1);
        ASSERT_EQ(c.Position.size(), rows.size() + 1);
        ASSERT_EQ(c.Segment.size(), rows.size() + 1);
        EXPECT_EQ(c.Time[0], 0);
        EXPECT_EQ(c.Velocity[0], 0);
        EXPECT_EQ(c.Position[0], 0);
        for (std::size_t r = 1; r <= rows.size(); ++r) {
            const Row& want = rows[r - 1];
            EXPECT_NEAR(c.Time[r], want.time, Tol) << "row " << r;
            EXPECT_NEAR(c.Velocity[r], want.velocity, Tol) << "row " << r;
            EXPECT_NEAR(c.Position[r], want.position, Tol) << "row " << r;
            EXPECT_EQ(c.Segment[r], want.segment) << "row " << r;
        }
    }

    static std::vector<QString> Errors(const ProfileBuild& build) {
        std::vector<QString> errors;
        for (const ProfileListRow& row : build.Rows) errors.push_back(row.Texts[ErrorColumn]);
        return errors;
    }
};

// ---- one move: every method, by time and by speed, forward and reverse ------------------------

struct MoveCase {
    const char* name;
    ProfileSegment segment;
    std::vector<Row> rows;
    double accel;        // written back into the segment
    double maxVelocity;  // the segment's MaxVelocity after the build
};

class ProfileBuilderMoves : public ProfileBuilderTest,
                            public ::testing::WithParamInterface<MoveCase> {};

const MoveCase moveCases[] = {
    // By time, methods 0 and 1 alike: V = 2D / (T - 0.01) over T - 0.01 s, then the 0.01 s stop.
    {"TimeTrapezoidal",
     MoveByTime(0, 10, 1),
     {{0.99, 20 / 0.99, 10, 0}, {1.0, 0, 10, 0}},
     20 / 0.99 / 0.99,
     0},
    {"TimeTriangle",
     MoveByTime(1, 10, 1),
     {{0.99, 20 / 0.99, 10, 0}, {1.0, 0, 10, 0}},
     20 / 0.99 / 0.99,
     0},
    // By time, method 2: a trapezoid covering D in T, V = D / (T - C).
    {"TimeAccDec",
     MoveByTime(2, 10, 2, 0.5f),
     {{0.5, 10 / 1.5, 10 / 1.5 * 0.25, 0},
      {1.5, 10 / 1.5, 10 - 10 / 1.5 * 0.25, 0},
      {2.0, 0, 10, 0}},
     10 / 1.5 / 0.5,
     0},
    // By speed, methods 0 and 1: over 2D / V, then the stop.
    {"SpeedTrapezoidal", MoveBySpeed(0, 10, 20), {{1.0, 20, 10, 0}, {1.01, 0, 10, 0}}, 20, 20},
    {"SpeedTriangle", MoveBySpeed(1, 10, 20), {{1.0, 20, 10, 0}, {1.01, 0, 10, 0}}, 20, 20},
    // By speed, method 2: Da = Dd = 3, the constant speed runs 4 in 4 / 20 s.
    {"SpeedConstantDistance",
     MoveBySpeed(2, 10, 20, 4),
     {{0.3, 20, 3, 0}, {0.5, 20, 7, 0}, {0.8, 0, 10, 0}},
     400 / 6.0,
     20},
    // Reverse moves: the velocity takes the sign of the distance and is written back by speed.
    {"TimeTriangleReverse",
     MoveByTime(1, -10, 1),
     {{0.99, -20 / 0.99, -10, 0}, {1.0, 0, -10, 0}},
     20 / 0.99 / 0.99,
     0},
    {"SpeedTriangleReverse",
     MoveBySpeed(1, -10, 20),
     {{1.0, -20, -10, 0}, {1.01, 0, -10, 0}},
     20,
     -20},
    {"SpeedConstantDistanceReverse",
     MoveBySpeed(2, -10, -20, -4),
     {{0.3, -20, -3, 0}, {0.5, -20, -7, 0}, {0.8, 0, -10, 0}},
     400 / 6.0,
     -20},
};

TEST_P(ProfileBuilderMoves, RowsAndAccelerationWrittenBack) {
    const MoveCase& c = GetParam();
    Profile({c.segment});
    const ProfileBuild build = BuildTheoreticalProfile();
    ExpectRows(c.rows);
    EXPECT_NEAR(Segments[0].Accel, c.accel, 1e-3);
    EXPECT_NEAR(Segments[0].MaxVelocity, c.maxVelocity, 1e-4);
    EXPECT_NEAR(AppData.ProfileTime, c.rows.back().time, Tol);
    EXPECT_NEAR(AppData.StrokeUsed, 10, Tol);
    ASSERT_EQ(build.Rows.size(), c.rows.size());
    // A move over the whole distance covers it exactly: the table ends at D.
    EXPECT_NEAR(CandidateCurves[0].Position.back(), c.segment.MoveDistance, Tol);
    EXPECT_FALSE(build.InvalidMove);
    // Forward moves stay within the stroke; reverse ones from the start leave it at once.
    const bool reverse = c.segment.MoveDistance < 0;
    EXPECT_EQ(build.StrokeError, reverse);
    EXPECT_EQ(Errors(build).front(), reverse ? QStringLiteral("!") : QString());
}

INSTANTIATE_TEST_SUITE_P(Moves, ProfileBuilderMoves, ::testing::ValuesIn(moveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the list, the chart and the summaries ----------------------------------------------------

TEST_F(ProfileBuilderTest, TriangleByTimeListsChartsAndSums) {
    Profile({MoveByTime(1, 1, 1)});
    const ProfileBuild build = BuildTheoreticalProfile();

    ASSERT_EQ(build.Rows.size(), 2u);
    // V = 2 / 0.99 = 2.0202 in/s, A = V / 0.99 = 2.0406 in/s^2, the stop -V / 0.01.
    const std::array<QString, ProfileColumnCount> first = {
        "1", "2.04 in/s^2", "2.02 in/s", "0.99 s", "0.99 s", "1.00 in", "1.00 in", ""};
    const std::array<QString, ProfileColumnCount> second = {
        "2", "-202.02 in/s^2", "0.0 in/s", "0.01 s", "1.0 s", "0.00 in", "1.00 in", ""};
    EXPECT_EQ(build.Rows[0].Key, QStringLiteral("n1"));
    EXPECT_EQ(build.Rows[1].Key, QStringLiteral("n2"));
    EXPECT_EQ(build.Rows[0].Texts, first);
    EXPECT_EQ(build.Rows[1].Texts, second);
    EXPECT_EQ(build.SpeedText, QStringLiteral("2.0"));
    EXPECT_EQ(build.AccelText, QStringLiteral("2.04"));
    EXPECT_TRUE(build.Messages.isEmpty());
    EXPECT_FLOAT_EQ(AppData.StrokeUsed, 1);
    EXPECT_FLOAT_EQ(AppData.ProfileTime, 1);
    // By time the user's MaxVelocity stays as it was.
    EXPECT_EQ(Segments[0].MaxVelocity, 0);

    // The chart: 4 rows by 4 data columns; the segment's series starts at (0, 0), "dummy".
    ASSERT_EQ(build.Chart.size(), 4u);
    EXPECT_EQ(build.Chart[0].Label, QStringLiteral("dummy"));
    EXPECT_TRUE(build.Chart[1].Label.isEmpty());
    for (const ChartRow& row : build.Chart) ASSERT_EQ(row.Values.size(), 4u);
    EXPECT_EQ(build.Chart[0].Values[0], 0);
    EXPECT_EQ(build.Chart[0].Values[1], 0);
    EXPECT_DOUBLE_EQ(build.Chart[1].Values[0], 0.99);
    EXPECT_DOUBLE_EQ(build.Chart[1].Values[1], 2.0202);  // rounded to 4 decimals
    EXPECT_DOUBLE_EQ(build.Chart[2].Values[0], 1);
    EXPECT_DOUBLE_EQ(build.Chart[2].Values[1], 0);
    for (double v : build.Chart[3].Values) EXPECT_TRUE(std::isnan(v));
    for (std::size_t r = 0; r < 4; ++r) {
        EXPECT_TRUE(std::isnan(build.Chart[r].Values[2]));  // the last pair stays empty
        EXPECT_TRUE(std::isnan(build.Chart[r].Values[3]));
    }
}

TEST_F(ProfileBuilderTest, SegmentsFollowOneAnotherInTableChartAndList) {
    // Motion (3 rows), dwell (1 row), reverse motion (2 rows).
    AppData.Stroke = 20;
    Profile({MoveBySpeed(2, 10, 20, 4), Dwell(2.5f, 0), MoveByTime(1, -10, 1)});
    const ProfileBuild build = BuildTheoreticalProfile();
    ExpectRows({{0.3, 20, 3, 0},
                {0.5, 20, 7, 0},
                {0.8, 0, 10, 0},
                {3.3, 0, 10, 1},
                {4.29, -20 / 0.99, 0, 2},
                {4.3, 0, 0, 2}});
    EXPECT_TRUE(build.Messages.isEmpty());
    EXPECT_FLOAT_EQ(AppData.StrokeUsed, 10);
    EXPECT_NEAR(AppData.ProfileTime, 4.3, Tol);
    EXPECT_EQ(build.SpeedText, QStringLiteral("20.2"));
    EXPECT_EQ(build.AccelText, QStringLiteral("66.67"));  // the largest acceleration

    // Distances credited row by row; the dwell's row shows its stored acceleration.
    EXPECT_EQ(build.Rows[0].Texts[DistanceColumn], QStringLiteral("3.00 in"));
    EXPECT_EQ(build.Rows[1].Texts[DistanceColumn], QStringLiteral("4.00 in"));
    EXPECT_EQ(build.Rows[1].Texts[AccelColumn], QStringLiteral("0.0 in/s^2"));
    EXPECT_EQ(build.Rows[2].Texts[AccelColumn], QStringLiteral("-66.67 in/s^2"));
    EXPECT_EQ(build.Rows[3].Texts[TimeMoveColumn], QStringLiteral("2.5 s"));
    EXPECT_EQ(build.Rows[3].Texts[AbsDistColumn], QStringLiteral("10.00 in"));
    EXPECT_EQ(build.Rows[5].Texts[SegmentNoColumn], QStringLiteral("6"));

    // Chart: 8 data columns; each series starts where the segment before it ended.
    ASSERT_EQ(build.Chart[0].Values.size(), 8u);
    const auto expectPoint = [&](std::size_t row, std::size_t seg, double time, double velocity) {
        SCOPED_TRACE("chart row " + std::to_string(row) + ", segment " + std::to_string(seg));
        EXPECT_DOUBLE_EQ(build.Chart[row].Values[2 * seg], time);
        EXPECT_DOUBLE_EQ(build.Chart[row].Values[2 * seg + 1], velocity);
    };
    expectPoint(3, 0, 0.8, 0);  // the motion's third row
    expectPoint(0, 1, 0.8, 0);
    expectPoint(1, 1, 3.3, 0);
    EXPECT_TRUE(std::isnan(build.Chart[2].Values[2]));
    expectPoint(0, 2, 3.3, 0);
    expectPoint(1, 2, 4.29, -20.202);
    EXPECT_TRUE(std::isnan(build.Chart[3].Values[4]));
}

TEST_F(ProfileBuilderTest, DwellsAndPiecesKeepWhatTheyHold) {
    // A piece running up to 20 in/s and a motion after it: the motion's stop ends at 20.
    AppData.Stroke = 30;
    Profile({Piece(1, 20, 10, 20), MoveBySpeed(1, 10, 20), Dwell(1.5f, -3)});
    Segments[1].FinalVelocity = 20;  // a motion stores its start velocity there
    const ProfileBuild build = BuildTheoreticalProfile();
    ExpectRows({{1, 20, 10, 0}, {2, 20, 20, 1}, {2.01, 20, 20, 1}, {3.51, 0, 20, 2}});
    // Segments keep what they hold apart from the motion's acceleration.
    EXPECT_EQ(Segments[0].Accel, 20);
    EXPECT_EQ(Segments[2].Accel, -3);
    EXPECT_EQ(build.Rows[0].Texts[DistanceColumn], QStringLiteral("10.00 in"));
    EXPECT_EQ(build.Rows[3].Texts[AccelColumn], QStringLiteral("-3.0 in/s^2"));
    EXPECT_TRUE(build.Messages.isEmpty());
}

// ---- the checks -------------------------------------------------------------------------------

TEST_F(ProfileBuilderTest, VelocityLimitIsOneHundredInchesOrItsMillimetres) {
    struct Case {
        const char* units;
        float stroke, velocity;
        bool fails;
    };
    const Case cases[] = {
        {"English", 200, 100, false},
        {"English", 200, 100.001f, true},
        {"Metric", 5000, 2540, false},
        {"Metric", 5000, 2540.01f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.units) + " " + std::to_string(c.velocity));
        Settings.UnitSystem = QLatin1String(c.units);
        SetUnitLabels();
        AppData.Stroke = c.stroke;
        Profile({MoveBySpeed(1, c.stroke / 2, c.velocity)});
        const ProfileBuild build = BuildTheoreticalProfile();
        EXPECT_EQ(build.VelocityError, c.fails);
        EXPECT_EQ(Errors(build),
                  (std::vector<QString>{c.fails ? QStringLiteral("!") : QString(), QString()}));
        EXPECT_EQ(build.Messages,
                  c.fails ? QStringList{Messages[2] + QStringLiteral("0")} : QStringList{});
    }
}

TEST_F(ProfileBuilderTest, PiecesAreHeldToTheVelocityLimitAndCountOnlyWhenSpeedingUp) {
    // The pieces of a move to 120 in/s and back, then of one to 100 in/s (which passes).
    AppData.Stroke = 500;
    Profile({Piece(1, 120, 60, 120), Piece(0.01f, 0, 0, -12000), Piece(1, 100, 50, 100),
             Piece(0.01f, 0, 0, -10000)});
    const ProfileBuild build = BuildTheoreticalProfile();
    EXPECT_EQ(Errors(build), (std::vector<QString>{"!", "", "", ""}));
    EXPECT_EQ(build.Messages, QStringList{Messages[2] + QStringLiteral("0")});
    EXPECT_TRUE(build.VelocityError);
    // The stops slow down: the largest acceleration is the 120 in/s^2 of the first piece.
    EXPECT_EQ(build.AccelText, QStringLiteral("120.0"));
    // The list shows every piece's acceleration as stored.
    EXPECT_EQ(build.Rows[1].Texts[AccelColumn], QStringLiteral("-12000.0 in/s^2"));
}

TEST_F(ProfileBuilderTest, TwoTooFastMotionsGiveOneMessageAndTwoMarks) {
    AppData.Stroke = 500;
    Profile({MoveBySpeed(1, 100, 150), Dwell(1), MoveBySpeed(1, 100, 120)});
    const ProfileBuild build = BuildTheoreticalProfile();
    EXPECT_EQ(
        build.Messages,
        QStringList{QStringLiteral("Failed Max Velocity cannot exceed 100 in/s( or 2540mm/s)0")});
    EXPECT_EQ(Errors(build), (std::vector<QString>{"!", "", "", "!", ""}));
    EXPECT_TRUE(build.VelocityError);
    EXPECT_FALSE(build.StrokeError);
}

TEST_F(ProfileBuilderTest, StrokeCheckRoundsThePositionToThreeDecimals) {
    AppData.Stroke = 10;
    Profile({MoveByTime(1, 10.0004f, 1)});
    EXPECT_FALSE(BuildTheoreticalProfile().StrokeError);

    Profile({MoveByTime(1, 10.0006f, 1)});
    ProfileBuild build = BuildTheoreticalProfile();
    EXPECT_TRUE(build.StrokeError);
    EXPECT_EQ(Errors(build), (std::vector<QString>{"!", "!"}));
    EXPECT_EQ(build.Messages, QStringList{QStringLiteral("Exceeding Stroke on Motion0")});

    // A move of exactly the whole stroke stays within it, whatever the stroke's nearest single
    // is: 10.7 is held as 10.6999998, 0.7 as 0.69999999, 33.3 as 33.2999992, 150.7 as
    // 150.699997, each below its decimal. Two halves of it too (5.35 + 5.35).
    for (const float stroke : {10.7f, 0.7f, 33.3f, 100.7f, 150.7f}) {
        SCOPED_TRACE(stroke);
        AppData.Stroke = stroke;
        Profile({MoveByTime(1, stroke, 10)});  // slow enough for any of them
        build = BuildTheoreticalProfile();
        EXPECT_FALSE(build.StrokeError);
        EXPECT_EQ(Errors(build), (std::vector<QString>{"", ""}));
        Profile({MoveByTime(1, stroke / 2, 10), MoveByTime(1, stroke / 2, 10)});
        EXPECT_FALSE(BuildTheoreticalProfile().StrokeError);
    }
    // 10.7006 shows as 10.701, beyond 10.7.
    AppData.Stroke = 10.7f;
    Profile({MoveByTime(1, 10.7006f, 1)});
    EXPECT_TRUE(BuildTheoreticalProfile().StrokeError);
    AppData.Stroke = 10;

    // Out of the stroke on the second segment, then back: only the rows outside are marked.
    Profile({MoveByTime(1, 8, 1), MoveByTime(1, 4, 1), MoveByTime(1, -4, 1)});
    build = BuildTheoreticalProfile();
    EXPECT_EQ(Errors(build), (std::vector<QString>{"", "", "!", "!", "", ""}));
    EXPECT_EQ(build.Messages, QStringList{QStringLiteral("Exceeding Stroke on Motion1")});
    EXPECT_FLOAT_EQ(AppData.StrokeUsed, 12);
}

TEST_F(ProfileBuilderTest, SignCheckComparesEachRowWithTheOneBefore) {
    // A piece ending at 20 in/s, then a reverse motion: its acceleration row turns negative.
    AppData.Stroke = 30;
    Profile({Piece(1, 20, 10, 20), MoveBySpeed(1, -5, 20), Dwell(1)});
    Segments[1].FinalVelocity = 20;
    ProfileBuild build = BuildTheoreticalProfile();
    // Row 2 (-20 after 20) and row 3 (20 after -20) change sign; the dwell after 20 drops to 0.
    EXPECT_EQ(Errors(build), (std::vector<QString>{"", "!", "!", ""}));
    EXPECT_EQ(build.Messages, QStringList{Messages[45] + QStringLiteral("1")});
    EXPECT_TRUE(build.VelocityError);

    // The first row never fails it: row 0 stands still. With a velocity error found first, a
    // sign change adds its mark but no second velocity message.
    Profile({MoveBySpeed(1, 5, 120), Piece(1, 5, 2.5f, 5), Piece(1, -5, 0, -10)});
    build = BuildTheoreticalProfile();
    EXPECT_EQ(Errors(build), (std::vector<QString>{"!", "", "", "!"}));
    EXPECT_EQ(build.Messages, QStringList{Messages[2] + QStringLiteral("0")});
}

TEST_F(ProfileBuilderTest, MotionsThatMakeNoMoveAreMarkedWithoutDividingByZero) {
    struct Case {
        const char* name;
        ProfileSegment move;
    };
    const Case cases[] = {
        {"TimeOfTheStopOnly", MoveByTime(1, 5, 0.01f)},
        {"NoTime", MoveByTime(0, 5, 0)},
        {"AccDecTimeHalfTheMove", MoveByTime(2, 5, 2, 1)},
        {"AccDecTimeZero", MoveByTime(2, 5, 2, 0)},
        {"NoVelocity", MoveBySpeed(1, 5, 0)},
        {"ConstantSpeedOverTheWholeMove", MoveBySpeed(2, 5, 10, 5)},
        {"NoDistance", MoveBySpeed(1, 0, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile({MoveByTime(1, 2, 1), c.move, Dwell(1)});
        const ProfileBuild build = BuildTheoreticalProfile();
        EXPECT_TRUE(build.InvalidMove);
        EXPECT_FALSE(build.VelocityError);
        EXPECT_FALSE(build.StrokeError);
        EXPECT_TRUE(build.Messages.isEmpty());
        // The motion adds no time, no distance and no velocity; the dwell after it still builds.
        ExpectRows(
            {{0.99, 4 / 0.99, 2, 0}, {1, 0, 2, 0}, {1, 0, 2, 1}, {1, 0, 2, 1}, {2, 0, 2, 2}});
        EXPECT_EQ(Errors(build), (std::vector<QString>{"", "", "!", "!", ""}));
        for (const ProfileListRow& row : build.Rows) {
            for (const QString& text : row.Texts) {
                EXPECT_FALSE(text.contains(QLatin1String("nan"), Qt::CaseInsensitive))
                    << text.toStdString();
                EXPECT_FALSE(text.contains(QLatin1String("inf"), Qt::CaseInsensitive))
                    << text.toStdString();
            }
        }
        EXPECT_EQ(Segments[1].Accel, 0);
        EXPECT_EQ(Segments[1].MaxVelocity, c.move.MaxVelocity);  // the user's input stays
        for (const ChartRow& row : build.Chart) {
            for (double v : row.Values) EXPECT_FALSE(std::isinf(v));
        }
    }
}

TEST_F(ProfileBuilderTest, AMotionShorterThanItsStopKeepsItsRowsMarked) {
    struct Case {
        const char* name;
        ProfileSegment move;
        bool marked;
    };
    const Case cases[] = {
        // By time the acceleration lasts T - 0.01, by speed 2D / V; compared as singles.
        {"ByTime0.015", MoveByTime(1, 0.01f, 0.015f), true},
        {"ByTimeExactly0.02", MoveByTime(1, 0.01f, 0.02f), false},
        {"BySpeed0.008", MoveBySpeed(0, 0.04f, 10), true},
        {"BySpeedExactly0.01", MoveBySpeed(1, 0.05f, 10), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile({c.move, Dwell(1)});
        const ProfileBuild build = BuildTheoreticalProfile();
        EXPECT_EQ(build.InvalidMove, c.marked);
        const QString mark = c.marked ? QStringLiteral("!") : QString();
        EXPECT_EQ(Errors(build), (std::vector<QString>{mark, mark, ""}));
        EXPECT_TRUE(build.Messages.isEmpty());
        // The move keeps its rows: it covers its distance and ends with the 0.01 s stop.
        const CandidateCurve& table = CandidateCurves.at(0);
        EXPECT_NEAR(table.Position[1], c.move.MoveDistance, Tol);
        EXPECT_NEAR(table.Time[2] - table.Time[1], 0.01, Tol);
    }
}

TEST_F(ProfileBuilderTest, EmptyProfileKeepsTheTableAndClearsTheStrokeUsed) {
    Profile({MoveByTime(1, 4, 1)});
    BuildTheoreticalProfile();
    const CandidateCurve before = CandidateCurves[0];
    const float time = AppData.ProfileTime;
    LastSegment = -1;
    const ProfileBuild build = BuildTheoreticalProfile();
    EXPECT_TRUE(build.Rows.empty());
    ASSERT_EQ(build.Chart.size(), 1u);
    EXPECT_EQ(build.Chart[0].Label, QStringLiteral("dummy"));
    EXPECT_EQ(build.Chart[0].Values, (std::vector<double>{0, 0}));
    EXPECT_EQ(build.SpeedText, QStringLiteral("0"));
    EXPECT_EQ(build.AccelText, QStringLiteral("0"));
    EXPECT_EQ(AppData.StrokeUsed, 0);
    EXPECT_EQ(CandidateCurves[0], before);
    EXPECT_EQ(AppData.ProfileTime, time);
}

TEST_F(ProfileBuilderTest, BuildsIntoAnEmptyTableListAndKeepsSelections) {
    CandidateCurves.clear();  // as after a reset, before any new application
    Profile({MoveByTime(1, 4, 1), Dwell(1)});
    Segments[1].IsSelected = true;
    BuildTheoreticalProfile();
    ASSERT_EQ(CandidateCurves.size(), 1u);
    EXPECT_EQ(CandidateCurves[0].RowCount, 3);
    EXPECT_TRUE(Segments[1].IsSelected);
    EXPECT_FALSE(Segments[0].IsSelected);
}

}  // namespace
