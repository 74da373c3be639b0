// The candidate test's carrier ratings, loads and moments, the force and moment tests, the mount
// checks, the combination factors and the critical segment.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "CandidateFixture.h"
#include "core/RezurBandandJQ.h"

using namespace veldrin;
using namespace veldrin::fixture;

namespace {

using Values5 = std::array<float, 5>;  // Mx, My, Mz, Fy, Fz

TEST_F(CandidateTest, RatingsByCarrierVariant) {
    struct Case {
        const char* name;
        int carrier;
        bool piston;
        bool useDefault;
        float userDistance;
        float noPistonMinimum;
        Values5 ratings;
        float defaultDistance;
        const char* carrierText;
        bool passes;
    };
    const char* untouched = "Passed Aux Carrier Test";
    const char* atLeast = "Passed minimum distance between carriers";
    const char* tooClose = "Distance between Carriers is less than minimum";
    const Case cases[] = {
        {"single", 0, true, true, 0, 5, {100, 200, 300, 250, 400}, 0, untouched, true},
        {"aux default", 1, true, true, 0, 5, {200, 1600, 160, 500, 800}, 4, untouched, true},
        {"aux user", 1, true, false, 6, 5, {200, 2400, 240, 500, 800}, 0, atLeast, true},
        {"aux user at minimum", 1, true, false, 4, 5, {200, 1600, 160, 500, 800}, 0, atLeast, true},
        {"aux user too close",
         1,
         true,
         false,
         3,
         5,
         {200, 1200, 120, 500, 800},
         0,
         tooClose,
         false},
        {"aux user 0", 1, true, false, 0, 5, {200, 0.04f, 0.004f, 500, 800}, 0, tooClose, false},
        {"aux no piston default",
         1,
         false,
         true,
         0,
         5,
         {200, 2000, 200, 500, 800},
         5,
         untouched,
         true},
        {"aux no piston user", 1, false, false, 7, 5, {200, 2800, 280, 500, 800}, 0, atLeast, true},
        {"aux no piston impossible",
         1,
         false,
         true,
         0,
         0,
         {200, 0, 0, 500, 800},
         0,
         "No Auxiliary Piston is not an option",
         false},
        {"dual 180", 2, true, true, 0, 5, {150, 350, 450, 640, 1000}, 0, untouched, true},
        {"aux dual default", 3, true, true, 0, 5, {300, 2000, 1280, 640, 1000}, 4, untouched, true},
        {"aux dual user", 3, false, false, 10, 5, {300, 5000, 3200, 640, 1000}, 0, atLeast, true},
        {"aux dual user 0", 3, true, false, 0, 5, {300, 0, 0, 640, 1000}, 0, tooClose, false},
        {"long", 4, true, true, 0, 5, {100, 260, 360, 250, 400}, 0, untouched, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppData.AuxWithPiston = c.piston;
        AppData.AuxUseDefaultDist = AppData.DualUseDefaultDist = c.useDefault;
        AppData.AuxCarrierDist = AppData.DualCarrierDist = c.userDistance;
        Catalogue[0].MinAuxDistNoPiston = c.noPistonMinimum;
        SetProfile({Dwell(1, 80)});
        const SizingResult& r = Run(c.carrier);
        for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(r.ActuatorValues[k], c.ratings[k]) << k;
        EXPECT_FLOAT_EQ(r.AuxCarrierDefaultDist, c.defaultDistance);
        EXPECT_EQ(r.AuxCarrierError, QString::fromLatin1(c.carrierText));
        EXPECT_EQ(r.Passed, c.passes);
    }
}

TEST_F(CandidateTest, MetricRatingsAndDistancesAreConverted) {
    UseUnits("Metric");
    AppData.AuxUseDefaultDist = false;
    AppData.AuxCarrierDist = 152.4f;  // 6 in
    SetProfile({Dwell(1, 5.5f)});
    const SizingResult& r = Run(1);
    const float d = MmToIn(152.4f);
    EXPECT_EQ(r.AuxCarrierError, QStringLiteral("Passed minimum distance between carriers"));
    EXPECT_FLOAT_EQ(r.ActuatorValues[0], LbfInToNm(200));
    EXPECT_FLOAT_EQ(r.ActuatorValues[1], LbfInToNm(d * 400));
    EXPECT_FLOAT_EQ(r.ActuatorValues[2], LbfInToNm(d * 40));
    EXPECT_FLOAT_EQ(r.ActuatorValues[3], LbfToN(500));
    EXPECT_FLOAT_EQ(r.ActuatorValues[4], LbfToN(800));
}

TEST_F(CandidateTest, EachLoadAndMomentTestFailsAlone) {
    struct Case {
        const char* name;
        LoadElement element;
        int field;  // 0..2 Moment(k), 3 Force(1), 4 Force(2)
        const char* text;
    };
    const Case cases[] = {
        {"Fz", Force(0, 0, 401, 0, 0, 0), 4,
         "Failed. Load in Z is greater than Actuator Specs. 401.0 lbf > 400.0 lbf"},
        {"Fy", Force(0, 251, 0, 0, 0, 0), 3,
         "Failed. Load in Y is greater than Actuator Specs. 251.0 lbf > 250.0 lbf"},
        {"Mx", Force(0, 0, 10, 0, -10.1f, 0), 0,
         "Failed.  Moment in X is greater than Actuator Specs.  101.0 lbin > 100.0 lbin"},
        {"My", Force(0, 0, 10, -20.1f, 0, 0), 1,
         "Failed.  Moment in Y is greater than Actuator Specs.  201.0 lbin > 200.0 lbin"},
        {"Mz", Force(0, 10, 0, -30.1f, 0, 0), 2,
         "Failed.  Moment in Z is greater than Actuator Specs.  301.0 lbin > 300.0 lbin"},
    };
    const std::array<QString, 5> passed = {
        QStringLiteral("Passed Moment in X"), QStringLiteral("Passed Moment in Y"),
        QStringLiteral("Passed Moment in Z"), QStringLiteral("Passed Force in Y"),
        QStringLiteral("Passed Force in Z")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetProfile({With(Dwell(1, 80), {c.element})});
        const SizingResult& r = Run();
        const std::array<QString, 5> texts = {r.Moment[0], r.Moment[1], r.Moment[2], r.Force[1],
                                              r.Force[2]};
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(texts[k], k == c.field ? QString::fromLatin1(c.text) : passed[k]) << k;
        }
        EXPECT_FALSE(r.Passed);
        EXPECT_TRUE(r.Force[0].isEmpty());
        // A Y or Z moment beyond the rating also fails the shock and the cushion mounting.
        const bool mountFails = c.field == 1 || c.field == 2;
        EXPECT_EQ(r.ShockMountError == QStringLiteral("Failed"), mountFails);
        EXPECT_EQ(r.CushionMountError == QStringLiteral("Failed"), mountFails);
    }
}

TEST_F(CandidateTest, EachCombinationFactorFailsAlone) {
    struct Case {
        const char* name;
        std::vector<LoadElement> elements;
        const char* message;
        bool passes;
    };
    const Case cases[] = {
        {"load factor",
         {Force(0, 150, 240, 0, 0, 0)},
         "Failed Load Combination Factor  1.2 > 1",
         false},
        {"moment factor",
         {Force(0, 0, 6, 0, -10, 0), Force(0, 0, 6, -20, 0, 0)},
         "Failed Moment Combination Factor  1.2 > 1",
         false},
        {"sum of both",
         {Force(0, 0, 320, 0, -0.25f, 0)},
         "Failed Load and Moment Combination Factor  1.6 > 1.5",
         false},
        {"load factor of exactly 1", {Force(0, 0, 400, 0, 0, 0)}, "Passed Load Factor", true},
        // 300 / 400 + 300 x 0.25 / 100 = 0.75 + 0.75: a sum equal to the limit passes.
        {"sum of both at the limit", {Force(0, 0, 300, 0, -0.25f, 0)}, "Passed Load Factor", true},
        {"two decimals",
         {Force(0, 200, 269, 0, 0, 0)},
         "Failed Load Combination Factor  1.47 > 1",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetProfile({With(Dwell(1, 80), c.elements)});
        const SizingResult& r = Run();
        EXPECT_EQ(r.LoadFactorMessage, QString::fromLatin1(c.message));
        EXPECT_EQ(r.Passed, c.passes);
        EXPECT_EQ(r.Force[2], QStringLiteral("Passed Force in Z"));
        EXPECT_EQ(r.Moment[0], QStringLiteral("Passed Moment in X"));
        EXPECT_FLOAT_EQ(r.LoadFactor, 1.5f);
        EXPECT_FLOAT_EQ(r.KE, 50);
    }
}

TEST_F(CandidateTest, ZeroRatingsAreLeftOutOfTheFactors) {
    // An auxiliary carrier without piston on a row that cannot have one: no Y and Z moment
    // rating, so the moment factor only counts Mx, while the single Y moment test fails.
    AppData.AuxWithPiston = false;
    Catalogue[0].MinAuxDistNoPiston = 0;
    SetProfile({With(Dwell(1, 80), {Force(0, 0, 10, -1, -1, 0)})});
    const SizingResult& r = Run(1);
    EXPECT_EQ(r.ActuatorValues[1], 0);
    EXPECT_EQ(r.ActuatorValues[2], 0);
    EXPECT_TRUE(r.Moment[1].startsWith(QStringLiteral("Failed.  Moment in Y")));
    EXPECT_EQ(r.LoadFactorMessage, QStringLiteral("Passed Load Factor"));  // 10/200 + 10/800
}

TEST_F(CandidateTest, ElementsResolveIntoForcesAndMoments) {
    // The example: a 10 lb load 2 in out along z on a side-mounted actuator, moving by speed
    // (a = 20 in/s^2), gives Mx = 20, ForceValues(1) = 10 and an inertia moment about y only.
    AppData.Orientation = 3;
    SetProfile({With(MoveBySpeed(10, 20, 80), {Load(10, 0, 0, 2)})});
    const SizingResult& r = Run();
    EXPECT_FLOAT_EQ(r.MomentValues[0], 20);
    EXPECT_NEAR(r.MomentValues[1], 10 / 386.4 * 20 * 2, 1e-5);
    EXPECT_EQ(r.MomentValues[2], 0);
    EXPECT_FLOAT_EQ(r.ForceValues[1], 10);
    EXPECT_EQ(r.ForceValues[0], 0);
    EXPECT_EQ(r.ForceValues[2], 0);

    struct Case {
        const char* name;
        int orientation;
        float incline, tilt;
        LoadElement element;
        std::array<float, 3> forces, moments;
    };
    const double c30 = std::cos(30 * 3.14159 / 180), s30 = std::sin(30 * 3.14159 / 180);
    const double s10 = std::sin(10 * 3.14159 / 180), c10 = std::cos(10 * 3.14159 / 180);
    const Case cases[] = {
        {"horizontal", 1, 0, 0, Load(10, 1, 2, 3), {0, 0, 10}, {20, 10, 0}},
        {"vertical", 5, 0, 0, Load(10, 1, 2, 3), {10, 0, 0}, {0, 30, 20}},
        {"carried percentage", 1, 0, 0, Load(10, 1, 2, 3, 0), {0, 0, 0}, {20, 10, 0}},
        {"all moments prevented",
         1,
         0,
         0,
         [] {
             LoadElement e = Force(1, 2, 3, 4, 5, 6);
             e.Prevent = {1, 1, 1};
             return e;
         }(),
         {1, 2, 3},
         {0, 0, 0}},
        {"force", 1, 0, 0, Force(1, 2, 3, 4, 5, 6), {1, 2, 3}, {3, 6, 3}},
        {"other",
         4,
         30,
         10,
         Load(10, 0, 0, 1),
         {0, 0, static_cast<float>(10 * c30 * c10)},
         {static_cast<float>(10 * s10), static_cast<float>(10 * s30), 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppData.Orientation = c.orientation;
        AppData.InclineAngle = c.incline;
        AppData.TiltAngle = c.tilt;
        SetProfile({With(Dwell(1, 80), {c.element})});
        const SizingResult& res = Run();
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(res.ForceValues[k], c.forces[k], 1e-4) << k;
            EXPECT_NEAR(res.MomentValues[k], c.moments[k], 1e-4) << k;
        }
    }
}

TEST_F(CandidateTest, CushionMountCheckAddsTheSegmentsCushionMoments) {
    // The load's cushion moment about y (stopping force x its height) exceeds the Y rating
    // together with the inertia moment, though the moment test itself passes. The last element,
    // an empty one, no longer decides.
    Catalogue[0].MyCap = 20;
    SetProfile({With(MoveBySpeed(10, 20, 80), {Load(10, 0, 0, 3), Force(0, 0, 0, 0, 0, 0)})});
    const SizingResult& r = Run();
    EXPECT_EQ(r.Moment[1], QStringLiteral("Passed Moment in Y"));
    EXPECT_EQ(r.CushionMountError, QStringLiteral("Failed"));
    EXPECT_EQ(r.ShockMountError, QStringLiteral("Failed"));
    EXPECT_TRUE(r.Passed);  // the mount checks only inform the accessory page

    // No cushion energy, or a cushion of no length: no stopping force, no cushion failure.
    for (float length : {0.75f, 0.0f}) {
        Catalogue[0].CushionEnergy = length == 0 ? 50 : 0;
        Catalogue[0].CushionLength = length;
        const SizingResult& q = Run();
        EXPECT_EQ(q.CushionMountError, QStringLiteral("Passed")) << length;
        EXPECT_TRUE(std::isfinite(q.MomentValues[1]));
    }
}

TEST_F(CandidateTest, CushionMountCheckStopsTheLoadOnThreeQuartersOfTheCushion) {
    // 10 lb moved 100 in at 20 in/s on the sample row (cushion 0.75 in, My rating 200 lbin):
    // stopping force 20^2 x (10 / 386) / (2 x 0.75 x 0.75) = 9.211 lbf; with the inertia force
    // (10 / 386) x 2 in/s^2 = 0.0518 lbf, the moment about y at a height of 21 in is
    // (9.211 + 0.052) x 21 = 194.5 lbin, within 200, and at 22 in 203.8 lbin, beyond it.
    for (const auto& [height, verdict] : {std::pair{21.0f, "Passed"}, std::pair{22.0f, "Failed"}}) {
        SCOPED_TRACE(height);
        SetProfile({With(MoveBySpeed(100, 20, 80), {Load(10, 0, 0, height)})});
        const SizingResult& r = Run();
        EXPECT_EQ(r.Moment[1], QStringLiteral("Passed Moment in Y"));
        EXPECT_EQ(r.CushionMountError, QString::fromLatin1(verdict));
    }
}

TEST_F(CandidateTest, CriticalSegmentIsTheFirstOfTheLargestFactors) {
    AppData.CriticalSegment = 7;
    SetProfile({With(Dwell(1, 80), {Force(0, 0, 40, 0, 0, 0)}),
                With(Dwell(1, 80), {Force(0, 0, 80, 0, 0, 0)}),
                With(Dwell(1, 80), {Force(0, 0, 80, 0, 0, 0)}),
                With(Dwell(1, 80), {Force(0, 0, 20, 0, 0, 0)})});
    const SizingResult& r = Run();
    EXPECT_EQ(AppData.CriticalSegment, 1);
    EXPECT_EQ(r.CriticalSegment, 1);
    EXPECT_FLOAT_EQ(r.ForceValues[2], 80);
    EXPECT_FLOAT_EQ(CurrentResult.ForceValues[2], 80);
    // Segments without elements all tie at 0: the first is critical.
    SetProfile({Dwell(1, 80), Dwell(1, 80)});
    EXPECT_EQ(Run().CriticalSegment, 0);
}

TEST_F(CandidateTest, AFailureAfterTheCriticalSegmentStands) {
    ShockList = {WideShock(1), WideShock(2)};
    ShockList[0].Col8 = 200;  // the first shock takes the 80 psi move, not the 120 psi one
    ShockCount = 1;
    SetProfile({With(MoveBySpeed(10, 20, 80), {Force(0, 0, 200, 0, 0, 0)}),
                With(MoveBySpeed(10, 5, 120), {Force(0, 0, 10, 0, 0, 0)}),  // takes SA2
                With(Dwell(1, 0), {Force(0, 0, 10, 0, 0, 0)}),              // no pressure: fails
                MoveByTime(10, 0.005f, 80)});                               // not a valid move
    const SizingResult& r = Run();
    EXPECT_EQ(r.CriticalSegment, 0);
    EXPECT_FALSE(r.Passed);
    EXPECT_TRUE(r.Pressure.startsWith(QStringLiteral("Force created by pressure")));
    EXPECT_EQ(r.ProfileError, QStringLiteral("Not a Valid profile"));
    // The values are the critical segment's.
    EXPECT_FLOAT_EQ(r.ForceValues[2], 200);
    EXPECT_EQ(r.ShockSelected, QStringLiteral("SA1"));
    EXPECT_FLOAT_EQ(r.SizeShock[1], 20);
    EXPECT_FLOAT_EQ(r.PeakVelocity, 20);
    EXPECT_TRUE(CurrentResult.Passed);  // the copy taken after the critical segment
    EXPECT_EQ(r.Curve.RowCount, 5);     // the table of the whole profile
}

TEST_F(CandidateTest, TubeSupportsCarryTheLargestTransverseLoad) {
    AppData.Stroke = 120;
    SetProfile({MoveByTime(10, 1, 80)});
    EXPECT_EQ(Run().Supports, 3);  // the tube's own weight only
    SetProfile({MoveByTime(10, 1, 80), With(Dwell(1, 80), {Load(100, 0, 0, 0)}),
                With(Dwell(1, 80), {Force(0, 50, 0, 0, 0, 0)})});
    // The critical segment is the last (Fy 50 of 250 beats Fz 100 of 400), the load the
    // largest: 100 lb.
    const SizingResult& r = Run();
    const double span =
        std::pow(48 * 10600000.0 * 0.05 * 0.015 / (100 + 0.625 * 0.1 * 120), 1 / 3.0);
    EXPECT_EQ(r.Supports, static_cast<int>(120 / static_cast<float>(span)));
    EXPECT_EQ(r.Supports, 7);
    EXPECT_TRUE(r.SupportsError.isEmpty());
}

}  // namespace
