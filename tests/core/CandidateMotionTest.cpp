// The candidate test's force from pressure, kinematics, motion table, air consumption and cycle
// time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CandidateFixture.h"
#include "core/MoveKinematics.h"
#include "core/NumberText.h"
#include "core/RezurBandandJQ.h"

using namespace veldrin;
using namespace veldrin::fixture;

namespace {

const double Area = 3.14159 * 0.75 * 0.75;  // piston area of the 1.5 in bore

// ForceAvailable(1) is |ForceAvailable(0) - N|: friction and applied force, less or plus
// gravity. With the 5 psi breakaway pressure of the sample row, friction is 5 x Area.
double RequiredForce(const SizingResult& r) { return r.ForceAvailable[1]; }

TEST_F(CandidateTest, GravityJoinsTheNetForceByOrientationAndWhichEndUp) {
    struct Case {
        int orientation;
        float incline;
        int whichEndUp;
        float distance;
        int gravity;  // +1 the load helps (down), -1 it hinders (up), 0 horizontal
    };
    const Case cases[] = {
        {1, 0, 0, 10, 0},  {2, 0, 1, -10, 0},  {3, 0, 0, 10, 0},   {5, 0, 0, 10, -1},
        {5, 0, 0, -10, 1}, {5, 0, 1, 10, 1},   {5, 0, 1, -10, -1}, {4, 30, 0, 10, -1},
        {4, 30, 1, 10, 1}, {4, 30, 0, -10, 1},
    };
    const double friction = 5 * Area;
    const double weight = static_cast<double>(static_cast<float>(10 / 386.0)) * 386.4f;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "orientation " << c.orientation << " end "
                                          << c.whichEndUp << " distance " << c.distance);
        AppData.Orientation = c.orientation;
        AppData.InclineAngle = c.incline;
        AppData.WhichEndUp = c.whichEndUp;
        SetProfile({With(MoveByTime(c.distance, 1, 80), {Load(10, 0, 0, 0)})});
        const SizingResult& r = Run();
        const double g = c.orientation == 4 ? weight * std::sin(30 * 3.14159 / 180) : weight;
        EXPECT_NEAR(RequiredForce(r), std::fabs(friction - c.gravity * g), 1e-4);
    }
}

TEST_F(CandidateTest, PressureTestPassesANetForceOfOneAndFailsBelow) {
    const float loss = PressureLoss(1.0f, 1.5f);
    const float available = static_cast<float>((0.85 * 80 - loss) * Area);
    AppData.Orientation = 1;
    Catalogue[0].FrictionPressure = 0;
    struct Case {
        float applied;
        bool passes;
    };
    // A dwell: no acceleration, so only the net force is judged.
    for (const Case& c : {Case{available - 1.0f, true}, Case{available - 0.99f, false}}) {
        SetProfile({With(Dwell(1, 80), {Force(c.applied, 0, 0, 0, 0, 0)})});
        const SizingResult& r = Run();
        EXPECT_EQ(r.ForceAvailable[0], available);
        EXPECT_EQ(r.Passed, c.passes) << c.applied;
        EXPECT_EQ(r.Pressure, c.passes ? QStringLiteral("Passed System Pressure")
                                       : QStringLiteral("Force created by pressure is not "
                                                        "greater than weight to move  "));
    }
}

TEST_F(CandidateTest, ADwellWithoutPressureFails) {
    SetProfile({With(Dwell(1, 0), {Load(1, 0, 0, 0)})});
    EXPECT_FALSE(Run().Passed);
    EXPECT_TRUE(Results[0].Pressure.startsWith(QStringLiteral("Force created by pressure")));
}

TEST_F(CandidateTest, AccelerationCheckComparesMagnitudesInBothUnitSystems) {
    // A heavy carrier makes the allowed acceleration 0.5 N / ((W + 100) / 386), about 190 in/s^2.
    Catalogue[0].CarrierWeight = 100;
    struct Case {
        const char* units;
        float distance, time;
        bool passes;
    };
    const Case cases[] = {
        {"English", 10, 0.3f, true},     // a = 238, 0.7 a = 166
        {"English", 10, 0.25f, false},   // a = 347, 0.7 a = 243
        {"English", -10, 0.25f, false},  // a reverse move is checked too
        {"Metric", 254, 0.3f, true},     //
        {"Metric", -254, 0.25f, false},  // and so is a Metric one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.units << " " << c.distance << " " << c.time);
        UseUnits(c.units);
        const float pressure =
            QString::fromLatin1(c.units) == QLatin1String("Metric") ? 80 / 14.5f : 80.0f;
        SetProfile({MoveByTime(c.distance, c.time, pressure)});
        const SizingResult& r = Run();
        EXPECT_EQ(r.Passed, c.passes);
        EXPECT_EQ(r.Pressure == QStringLiteral("Passed System Pressure"), c.passes);
    }
}

TEST_F(CandidateTest, AccelerationCheckAllowsSevenTenthsOfTheMovesAcceleration) {
    // 10 in in 0.3 s: a = 20 / 0.29^2 = 237.8 in/s^2, 0.7 a = 166.5. The sample row (bore 1.5 in,
    // A = 1.767 in^2, friction 5 psi, carrier 1 lb) at 80 psi: N = (0.85 x 80 - 0.002) x 1.767
    // - 5 x 1.767 = 111.3 lbf. A load of 124 lb (W = 124 x 386.4 / 386 = 124.13) allows
    // 0.5 x 111.3 x 386 / 125.13 = 171.7 in/s^2, above 166.5; one of 132 lb allows 161.4, below.
    for (const auto& [load, passes] : {std::pair{124.0f, true}, std::pair{132.0f, false}}) {
        SCOPED_TRACE(load);
        SetProfile({With(MoveByTime(10, 0.3f, 80), {Load(load, 0, 0, 0)})});
        const SizingResult& r = Run();
        EXPECT_EQ(r.Pressure == QStringLiteral("Passed System Pressure"), passes);
    }
}

TEST_F(CandidateTest, LoadsLighterThanNothingAllowNoAcceleration) {
    // A load of -150 lb on the 100 lb carrier: the moving mass is -50 lb, so the allowed
    // acceleration 0.5 N / (-50 / 386) is below 0 and the move that passes above (0.7 a = 166)
    // fails. A load of -99 lb leaves about 1 lb moving, which the same force moves easily.
    Catalogue[0].CarrierWeight = 100;
    SetProfile({With(MoveByTime(10, 0.3f, 80), {Load(-150, 0, 0, 0)})});
    const SizingResult& r = Run();
    EXPECT_FALSE(r.Passed);
    EXPECT_TRUE(r.Pressure.startsWith(QStringLiteral("Force created by pressure")));
    SetProfile({With(MoveByTime(10, 0.3f, 80), {Load(-99, 0, 0, 0)})});
    EXPECT_EQ(Run().Pressure, QStringLiteral("Passed System Pressure"));
}

TEST_F(CandidateTest, ADwellKeepsThePreviousMovesAcceleration) {
    // The dwell has no moving force left to spare (a light port pressure), so 0.7 of the move's
    // acceleration exceeds what it allows while the move itself, at full pressure, passes.
    Catalogue[0].CarrierWeight = 100;
    SetProfile({MoveByTime(10, 0.3f, 80), Dwell(1, 20)});
    const SizingResult& r = Run();
    EXPECT_FALSE(r.Passed);
    SetProfile({Dwell(1, 20)});
    EXPECT_TRUE(Run().Passed);
}

TEST_F(CandidateTest, KinematicsAreWrittenBackAndRowed) {
    struct Case {
        const char* name;
        ProfileSegment move;
        float maxVelocity;  // in the segment afterwards
        float moveTime;     // in the segment afterwards
        std::vector<float> times, velocities;
    };
    const float v1 = static_cast<float>(20 / 0.49);
    const float v2 = static_cast<float>(10 / 1.5);
    const Case cases[] = {
        {"by time", MoveByTime(10, 0.5f, 80), v1, 0.5f, {0.49f, 0.01f}, {v1, 0}},
        {"by time reverse", MoveByTime(-10, 0.5f, 80), -v1, 0.5f, {0.49f, 0.01f}, {-v1, 0}},
        {"by time method 2", MoveByTime(10, 2, 80, 2, 0.5f), v2, 2, {0.5f, 1, 0.5f}, {v2, v2, 0}},
        {"by speed", MoveBySpeed(10, 20, 80), 20, 1.01f, {1, 0.01f}, {20, 0}},
        {"by speed reverse", MoveBySpeed(-10, -20, 80), -20, 1.01f, {1, 0.01f}, {-20, 0}},
        {"by speed method 2",
         MoveBySpeed(10, 20, 80, 2, 4),
         20,
         0.8f,
         {0.3f, 0.2f, 0.3f},
         {20, 20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetProfile({c.move});
        const SizingResult& r = Run();
        EXPECT_TRUE(r.Passed);
        EXPECT_TRUE(r.ProfileError.isEmpty());
        EXPECT_FLOAT_EQ(Segments[0].MaxVelocity, c.maxVelocity);
        EXPECT_FLOAT_EQ(Segments[0].MoveTime, c.moveTime);
        const CandidateCurve& curve = r.Curve;
        ASSERT_EQ(curve.RowCount, static_cast<int>(c.times.size()));
        for (int i = 1; i <= curve.RowCount; ++i) {
            EXPECT_NEAR(curve.Time[i], c.times[i - 1], 1e-6) << i;
            EXPECT_NEAR(curve.Velocity[i], c.velocities[i - 1], 1e-4) << i;
            EXPECT_EQ(curve.Segment[i], 0);
        }
        EXPECT_FLOAT_EQ(r.CycleTime, static_cast<float>(Round(c.moveTime, 1)));
    }
}

TEST_F(CandidateTest, AMetricMoveByTimeUsesTheEnglishFormula) {
    UseUnits("Metric");
    SetProfile({MoveByTime(254, 0.5f, 5.5f)});
    const SizingResult& r = Run();
    const float expected = InToMm(static_cast<float>(2 * MmToIn(254) / 0.49));
    EXPECT_FLOAT_EQ(Segments[0].MaxVelocity, expected);  // about 1016 / 0.98, not 1016
    EXPECT_NEAR(Segments[0].MaxVelocity, 2 * 254 / 0.49, 0.01);
    EXPECT_FLOAT_EQ(r.Curve.Velocity[1], expected);
    EXPECT_NEAR(r.Curve.Position[1], 254 - 0.01 * expected, 0.01);
}

TEST_F(CandidateTest, AnImpossibleMoveIsNotAValidProfile) {
    struct Case {
        const char* name;
        ProfileSegment move;
    };
    const Case cases[] = {
        {"by time of the stop alone", MoveByTime(10, 0.01f, 80)},
        {"by time below the stop", MoveByTime(10, 0.005f, 80)},
        {"acc/dec time 0", MoveByTime(10, 2, 80, 2, 0)},
        {"acc/dec time half the move", MoveByTime(10, 2, 80, 2, 1)},
        {"constant distance the whole move", MoveBySpeed(10, 20, 80, 2, 10)},
        {"velocity 0", MoveBySpeed(10, 0, 80)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetProfile({With(c.move, {Load(5, 1, 1, 1)}), Dwell(0.5f, 80)});
        const ProfileSegment before = Segments[0];
        const SizingResult& r = Run();
        EXPECT_FALSE(r.Passed);
        EXPECT_EQ(r.ProfileError, QStringLiteral("Not a Valid profile"));
        EXPECT_EQ(Segments[0], before);  // nothing written back
        EXPECT_EQ(r.Curve.RowCount, 1);  // the dwell's row only
        for (float v : {r.PeakVelocity, r.CycleTime, r.SweepVolume, r.CushionValue,
                        r.ForceAvailable[0], r.ForceAvailable[1], r.MomentValues[1]}) {
            EXPECT_TRUE(std::isfinite(v));
        }
    }
}

TEST_F(CandidateTest, VelocityCapKeepsTheSignAndTheUsersValues) {
    struct Case {
        const char* units;
        ProfileSegment move;
        float row;      // velocity of the acceleration row
        float written;  // the segment's MaxVelocity afterwards
        float peak;     // the result's PeakVelocity
    };
    const float fast = static_cast<float>(120 / 0.99);  // 60 in in 1 s
    const Case cases[] = {
        {"English", MoveByTime(60, 1, 80), 100, fast, 100},
        {"English", MoveByTime(-60, 1, 80), -100, -fast, 1},
        {"English", MoveBySpeed(60, 150, 80), 100, 150, 100},
        {"English", MoveBySpeed(-60, -150, 80), -100, -150, 1},
        {"Metric", MoveBySpeed(1524, 3000, 5.5f), InToMm(100), 3000, InToMm(100)},
        {"English", MoveBySpeed(60, 100, 80), 100, 100, 100},  // the limit itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.units << " " << c.move.MoveDistance);
        UseUnits(c.units);
        SetProfile({c.move});
        const SizingResult& r = Run();
        EXPECT_TRUE(r.ProfileError.isEmpty());
        EXPECT_FLOAT_EQ(r.Curve.Velocity[1], c.row);
        EXPECT_FLOAT_EQ(Segments[0].MaxVelocity, c.written);
        EXPECT_FLOAT_EQ(r.PeakVelocity, c.peak);
        EXPECT_GT(r.Curve.Time[1], 0);
    }
    // A later candidate sees the same move again.
    UseUnits("English");
    SetProfile({MoveBySpeed(60, 150, 80)});
    const float first = Run().Curve.Time[1];
    EXPECT_FLOAT_EQ(Run().Curve.Time[1], first);
}

TEST_F(CandidateTest, ACappedMoveKeepsItsStop) {
    // The capped velocity shortens the acceleration row to 100 in/s / a; the stop stays 0.01 s.
    struct Case {
        const char* units;
        ProfileSegment move;
        float row;     // velocity of the acceleration row
        double accel;  // duration of the acceleration row, s
        float cycle;   // accel + 0.01, rounded to 0.1 s
    };
    // By speed, 60 in at 150 in/s: a = 150^2 / 120 = 187.5 in/s^2, 100 / 187.5 = 0.53333 s.
    // By time, 60 in in 1 s: V = 120 / 0.99, a = V / 0.99 = 122.436, 100 / a = 0.81675 s.
    const Case cases[] = {
        {"English", MoveBySpeed(60, 150, 80), 100, 0.533333, 0.5f},
        {"English", MoveBySpeed(-60, -150, 80), -100, 0.533333, 0.5f},
        {"English", MoveByTime(60, 1, 80), 100, 0.816750, 0.8f},
        {"Metric", MoveBySpeed(1524, 3810, 5.5f), 2540, 0.533333, 0.5f},
        {"Metric", MoveByTime(1524, 1, 5.5f), 2540, 0.816750, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.units << " " << c.move.MoveDistance << " "
                                          << (c.move.ByTime ? "by time" : "by speed"));
        UseUnits(c.units);
        SetProfile({c.move});
        const SizingResult& r = Run();
        ASSERT_EQ(r.Curve.RowCount, 2);
        EXPECT_NEAR(r.Curve.Velocity[1], c.row, std::fabs(c.row) * 1e-6);
        EXPECT_NEAR(r.Curve.Time[1], c.accel, 1e-5);
        EXPECT_FLOAT_EQ(r.Curve.Time[2], 0.01f);
        EXPECT_FLOAT_EQ(r.CycleTime, c.cycle);
    }
}

TEST_F(CandidateTest, AnAccelerationShorterThanTheStopIsNotAValidProfile) {
    struct Case {
        const char* name;
        ProfileSegment move;
        bool valid;
    };
    const Case cases[] = {
        // By speed the acceleration lasts 2D / V: 0.08 / 10 = 0.008 s, 0.1 / 10 = 0.01 s.
        {"by speed 0.008 s", MoveBySpeed(0.04f, 10, 80), false},
        {"by speed reverse 0.008 s", MoveBySpeed(-0.04f, -10, 80), false},
        {"by speed exactly 0.01 s", MoveBySpeed(0.05f, 10, 80), true},
        // By time it lasts T - 0.01: 0.005 s, and 0.01 s for T = 0.02 compared as singles.
        {"by time 0.015 s", MoveByTime(0.01f, 0.015f, 80), false},
        {"by time exactly 0.02 s", MoveByTime(0.01f, 0.02f, 80), true},
        // Method 2 has no stop: a short acceleration is what the user asked for.
        {"acc/dec time 0.005 s", MoveByTime(0.01f, 1, 80, 2, 0.005f), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetProfile({c.move});
        const SizingResult& r = Run();
        EXPECT_EQ(r.ProfileError, c.valid ? QString() : QStringLiteral("Not a Valid profile"));
        if (!c.valid) {
            EXPECT_FALSE(r.Passed);
        }
        EXPECT_EQ(r.Curve.RowCount, c.move.Method == 2 ? 3 : 2);  // the move is rowed
    }
}

TEST_F(CandidateTest, MotionTableRowsAndCandidateCurves) {
    CandidateCurves.resize(5);  // a longer list from an earlier run is cut to the row tested
    SetProfile({MoveByTime(10, 0.5f, 80), Dwell(0.75f, 80), MoveBySpeed(-10, -20, 80)});
    const SizingResult& r = Run();
    const CandidateCurve& c = r.Curve;
    ASSERT_EQ(c.RowCount, 5);
    EXPECT_EQ(c.Time[0], 0);
    EXPECT_EQ(c.Velocity[0], 0);
    EXPECT_EQ(c.Position[0], 0);
    EXPECT_EQ(c.Segment[0], -1);
    const float v = static_cast<float>(20 / 0.49);
    const float dec = static_cast<float>(v / 0.01);
    // Acceleration row: duration, peak velocity, |D - 0.0001 dec| with the move's sign.
    EXPECT_NEAR(c.Time[1], 0.49, 1e-6);
    EXPECT_FLOAT_EQ(c.Velocity[1], v);
    EXPECT_FLOAT_EQ(c.Position[1], static_cast<float>(std::fabs(10 - 0.0001 * dec)));
    EXPECT_FLOAT_EQ(c.Time[2], 0.01f);
    EXPECT_EQ(c.Velocity[2], 0);
    EXPECT_EQ(c.Position[2], 0);
    EXPECT_FLOAT_EQ(c.Time[3], 0.75f);  // the dwell
    EXPECT_EQ(c.Segment[3], 1);
    EXPECT_FLOAT_EQ(c.Velocity[4], -20);
    EXPECT_FLOAT_EQ(c.Position[4], -static_cast<float>(std::fabs(-10 - 0.0001 * -2000.0)));
    EXPECT_EQ(c.Segment[5], 2);
    ASSERT_EQ(CandidateCurves.size(), 1u);
    EXPECT_EQ(CandidateCurves[0], c);
    EXPECT_EQ(r.CatalogueIndex, 0);
    EXPECT_FLOAT_EQ(r.CycleTime, 2.3f);  // 0.5 + 0.75 + 1.01 = 2.26
}

TEST_F(CandidateTest, EachResultKeepsItsOwnMotionTable) {
    // Two carrier variants of one catalogue row: CandidateCurves keeps the last one's table,
    // each result its own.
    SetProfile({MoveByTime(10, 0.5f, 80)});
    Results = {FreshResult(Catalogue[0], 0), FreshResult(Catalogue[0], 4)};
    ResultCount = 0;
    TestCandidate(0, 0);
    Segments[0].MoveDistance = 5;  // a different motion for the second variant
    ResultCount = 1;
    TestCandidate(0, 4);
    EXPECT_NE(Results[0].Curve, Results[1].Curve);
    EXPECT_EQ(CandidateCurves[0], Results[1].Curve);
    EXPECT_EQ(Results[0].CriticalSegment, 0);
}

TEST_F(CandidateTest, CycleTimeIsRoundedHalfToEven) {
    struct Case {
        std::vector<float> dwells;
        float cycle;
    };
    const Case cases[] = {
        {{}, 0},         {{0.25f}, 0.2f},       {{0.75f}, 0.8f},
        {{1.25f}, 1.2f}, {{0.5f, 0.75f}, 1.2f}, {{0.26f}, 0.3f},
    };
    for (const Case& c : cases) {
        std::vector<ProfileSegment> segments;
        for (float t : c.dwells) segments.push_back(Dwell(t, 80));
        SetProfile(segments);
        const SizingResult& r = Run();
        EXPECT_FLOAT_EQ(r.CycleTime, c.cycle) << c.dwells.size();
        EXPECT_EQ(r.Curve.RowCount, static_cast<int>(c.dwells.size()));
    }
    // A 1 s move by time (rows of 0.99 and 0.01 s) and a 0.25 s dwell, in either order, last
    // 1.25 s: the half goes to the even neighbour, 1.2, not up to 1.3.
    for (bool moveFirst : {true, false}) {
        const ProfileSegment move = MoveByTime(1.5f, 1.0f, 80);
        const ProfileSegment dwell = Dwell(0.25f, 80);
        SetProfile(moveFirst ? std::vector<ProfileSegment>{move, dwell}
                             : std::vector<ProfileSegment>{dwell, move});
        const SizingResult& r = Run();
        EXPECT_TRUE(r.Passed) << moveFirst;
        EXPECT_FLOAT_EQ(r.CycleTime, 1.2f) << moveFirst;
    }
    // With no segment nothing but the entry runs.
    SetProfile({});
    AppData.CriticalSegment = 3;
    const SizingResult& r = Run();
    EXPECT_EQ(r.CriticalSegment, -1);
    EXPECT_EQ(AppData.CriticalSegment, 3);
    EXPECT_EQ(r.Curve.RowCount, 0);
    EXPECT_TRUE(r.Passed);
}

TEST_F(CandidateTest, PeakVelocityIsTheLargestSignedVelocity) {
    SetProfile({MoveBySpeed(5, 30, 80), MoveBySpeed(-5, -60, 80), MoveBySpeed(5, 20, 80)});
    EXPECT_FLOAT_EQ(Run().PeakVelocity, 30);
    SetProfile({MoveBySpeed(-5, -60, 80)});
    EXPECT_FLOAT_EQ(Run().PeakVelocity, 1);
}

TEST_F(CandidateTest, ThePeakVelocityFloorIsInTheUsersUnit) {
    // A profile that never raises the peak keeps its floor of 1 in/s: 25.4 mm/s in Metric, so
    // both entries of one application agree.
    struct Case {
        const char* name;
        ProfileSegment english, metric;
    };
    const Case cases[] = {
        {"dwell only", Dwell(1, 80), Dwell(1, 5.5f)},
        {"reverse move only", MoveBySpeed(-5, -60, 80), MoveBySpeed(-127, -1524, 5.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseUnits("English");
        SetProfile({c.english});
        EXPECT_FLOAT_EQ(Run().PeakVelocity, 1);
        UseUnits("Metric");
        SetProfile({c.metric});
        EXPECT_FLOAT_EQ(Run().PeakVelocity, 25.4f);
    }
}

TEST_F(CandidateTest, AirConsumptionIsTheLargestOfTheSegments) {
    const auto flow = [](float v, float p) {
        const double vol = Area * v * 60 / 1728;
        return static_cast<float>(vol * (p + 14.7 - PressureLoss(v, 1.5f)) / 14.7);
    };
    // A load on the last segment makes it critical, so the result keeps the running value.
    const auto profile = [](ProfileSegment first, ProfileSegment second) {
        SetProfile({first, With(second, {Load(1, 0, 0, 1)})});
    };
    profile(MoveBySpeed(5, 30, 80), MoveBySpeed(5, 20, 90));
    EXPECT_FLOAT_EQ(Run().SweepVolume, flow(30, 80));
    // A later segment's volume is compared with the stored value, which already holds the
    // pressure factor: a somewhat faster segment after it does not replace it.
    profile(MoveBySpeed(5, 20, 90), MoveBySpeed(5, 30, 80));
    EXPECT_FLOAT_EQ(Run().SweepVolume, flow(20, 90));
    profile(MoveBySpeed(5, 20, 10), MoveBySpeed(5, 30, 80));
    EXPECT_FLOAT_EQ(Run().SweepVolume, flow(20, 10));
    profile(MoveBySpeed(5, 20, 10), MoveBySpeed(5, 60, 80));
    EXPECT_FLOAT_EQ(Run().SweepVolume, flow(60, 80));
    // Metric: the largest, not the last, in cubic centimetres per minute.
    UseUnits("Metric");
    profile(MoveBySpeed(127, 762, 80 / 14.5f), MoveBySpeed(127, 508, 90 / 14.5f));
    const double sccm = flow(30, 80) * 1728 * 16.387064;
    EXPECT_NEAR(Run().SweepVolume, sccm, sccm * 0.001);
}

}  // namespace
