// Cushion energy, shock absorber selection, tube supports, actuator weight and T-nuts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CandidateFixture.h"
#include "core/RezurBandandJQ.h"

using namespace veldrin;
using namespace veldrin::fixture;

namespace {

// Each test sizes against the first catalogue entry, with a fresh result at index 0 and a
// one-segment profile.
class CalculationsTest : public CandidateTest {
protected:
    void SetUp() override {
        CandidateTest::SetUp();
        Results = {FreshResult(Catalogue[0], 0)};
        ResultCount = 0;
        // A 38.6 lb load (a mass of 0.1 lb-s^2/in) moving at 20 in/s on 80 psi.
        SetProfile({With(MoveBySpeed(10, 20, 80), {Load(38.6f, 0, 0, 0)})});
    }
    static SizingResult& Result() { return Results[0]; }

    // The working values of the shock selection for that segment.
    static double Weight() { return static_cast<float>(38.6f / 386.0) * 386.0; }
    // Kinetic energy W v^2 / 2g at 20 in/s: 400 is 20 squared and 772 is 2 x 386, so about 38.6 x
    // 400 / 772 = 20 lbf-in.
    static double Energy() { return Weight() / 772 * 400; }
    // 0.7854 x 1.5^2 x 80 is the area of a 1.5 bore at 80 psi: about 141.37 lbf.
    static double Propelling() { return 0.7854 * 1.5 * 1.5 * 80; }
    // The propelling force times the row's Col4 is added to the kinetic energy.
    static double CycleEnergy(const ShockEntry& s) { return Energy() + Propelling() * s.Col4; }
    // The weight that would carry the cycle energy at 20 in/s.
    static double EffectiveWeight(const ShockEntry& s) { return CycleEnergy(s) * 772 / 400; }
};

TEST_F(CalculationsTest, CushionEnergyAboveTwentyOneHundredCyclesIsReduced) {
    // 0.5 x 0.1 x 400 = 20 lbf-in. At 2101 cycles per hour it falls to 0.65 x 20 = 13; at exactly
    // 2100 it stays 20.
    const double e = 0.5 * static_cast<float>(38.6f / 386.0) * 400;
    for (float cycles : {100.0f, 2100.0f, 2101.0f}) {
        AppData.CyclesPerHour = cycles;
        CalcCushionEnergy(0);
        EXPECT_FLOAT_EQ(Result().CushionValue, static_cast<float>(cycles > 2100 ? 0.65 * e : e))
            << cycles;
    }
    // Metric: the same energy, still in lbf-in.
    UseUnits("Metric");
    AppData.CyclesPerHour = 100;
    // 254 and 508 mm/s are 10 and 20 in/s, 5.5 is about 80 psi in bar, and the load is in kg, so
    // the energy matches the English case.
    Segments[0] = With(MoveBySpeed(254, 508, 5.5f), {Load(38.6f / 2.20462f, 0, 0, 0)});
    CalcCushionEnergy(0);
    EXPECT_NEAR(Result().CushionValue, e, e * 1e-4);
}

TEST_F(CalculationsTest, ShockSelectionTakesTheFirstRowThatFits) {
    // Row 0 is of another family and is skipped. WideShock(1) is the first fitting row, and is
    // taken even though WideShock(2) would also fit.
    ShockList = {WideShock(3), WideShock(1), WideShock(2)};
    ShockList[0].Family = QStringLiteral("SB");  // another family
    ShockList[1].Col8 = 5000;
    // One less than the row count.
    ShockCount = 2;
    SizeShockAbsorber(0, 0);
    const SizingResult& r = Result();
    EXPECT_EQ(r.ShockSelected, QStringLiteral("SA1"));
    // The working values are the chosen row's.
    EXPECT_FLOAT_EQ(r.ShockData[0], 5000);
    // SizeShock holds the energy per hour (cycle energy x 100), the speed, kinetic energy and
    // propelling force.
    EXPECT_FLOAT_EQ(r.SizeShock[0], static_cast<float>(CycleEnergy(ShockList[1]) * 100));
    EXPECT_FLOAT_EQ(r.SizeShock[1], 20);
    EXPECT_FLOAT_EQ(r.SizeShock[4], static_cast<float>(Energy()));
    EXPECT_FLOAT_EQ(r.SizeShock[5], static_cast<float>(Propelling()));
    const ShockEntry& s = ShockList[1];
    const double fs = CycleEnergy(s) / (s.Col13 * s.Col4);
    EXPECT_FLOAT_EQ(r.Decel,
                    static_cast<float>((fs - Propelling()) / EffectiveWeight(s) * 386 / 12));
    EXPECT_EQ(r.ShockData[1], 0);
    EXPECT_EQ(r.SizeShock[2], 0);
    EXPECT_EQ(r.SizeShock[3], 0);
}

TEST_F(CalculationsTest, ShockSelectionChecksEachBound) {
    const ShockEntry wide = WideShock(1);
    const double et = CycleEnergy(wide);
    const double we = EffectiveWeight(wide);
    struct Case {
        const char* name;
        void (*narrow)(ShockEntry&, double value);
        double value;
        bool fits;
    };
    // The speed bounds are strict: 20 against an upper bound of 20, or a lower bound of 20, does
    // not fit. The force bound is checked against the propelling force of about 141.37. A zero
    // Col4 or Col13 must give Failed without a division leaving Decel infinite or NaN.
    const Case cases[] = {
        {"speed below the upper bound", [](ShockEntry& s, double v) { s.Col11 = v; }, 20.01, true},
        {"speed at the upper bound", [](ShockEntry& s, double v) { s.Col11 = v; }, 20, false},
        {"speed above the lower bound", [](ShockEntry& s, double v) { s.Col12 = v; }, 19.99, true},
        {"speed at the lower bound", [](ShockEntry& s, double v) { s.Col12 = v; }, 20, false},
        {"energy within the most", [](ShockEntry& s, double v) { s.Col5 = v; }, et * 1.001, true},
        {"energy beyond the most", [](ShockEntry& s, double v) { s.Col5 = v; }, et * 0.999, false},
        {"energy within the least", [](ShockEntry& s, double v) { s.Col6 = v; }, et * 0.999, true},
        {"energy below the least", [](ShockEntry& s, double v) { s.Col6 = v; }, et * 1.001, false},
        {"energy per hour within", [](ShockEntry& s, double v) { s.Col7 = v; }, et * 100.1, true},
        {"energy per hour beyond", [](ShockEntry& s, double v) { s.Col7 = v; }, et * 99.9, false},
        {"force within", [](ShockEntry& s, double v) { s.Col8 = v; }, 141.5, true},
        {"force beyond", [](ShockEntry& s, double v) { s.Col8 = v; }, 141.3, false},
        {"weight below the upper bound", [](ShockEntry& s, double v) { s.Col9 = v; }, we * 1.001,
         true},
        {"weight above the upper bound", [](ShockEntry& s, double v) { s.Col9 = v; }, we * 0.999,
         false},
        {"weight above the lower bound", [](ShockEntry& s, double v) { s.Col10 = v; }, we * 0.999,
         true},
        {"weight below the lower bound", [](ShockEntry& s, double v) { s.Col10 = v; }, we * 1.001,
         false},
        {"no stroke", [](ShockEntry& s, double v) { s.Col4 = v; }, 0, false},
        {"no stopping factor", [](ShockEntry& s, double v) { s.Col13 = v; }, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShockList = {wide};
        c.narrow(ShockList[0], c.value);
        // One less than the row count, as in the test above.
        ShockCount = 0;
        // Reset so that the call must write either the row's name or "Failed".
        Result().ShockSelected = QStringLiteral("None");
        SizeShockAbsorber(0, 0);
        EXPECT_EQ(Result().ShockSelected,
                  c.fits ? QStringLiteral("SA1") : QStringLiteral("Failed"));
        EXPECT_TRUE(std::isfinite(Result().Decel));
    }
}

TEST_F(CalculationsTest, ShockSelectionUsesTheSpeedOfAReverseMove) {
    // A move in reverse is checked by its speed's size: 20, not -20.
    Segments[0] = With(MoveBySpeed(-10, -20, 80), {Load(38.6f, 0, 0, 0)});
    SizeShockAbsorber(0, 0);
    EXPECT_EQ(Result().ShockSelected, QStringLiteral("SA1"));
    EXPECT_FLOAT_EQ(Result().SizeShock[1], 20);
}

TEST_F(CalculationsTest, ShockSelectionWithoutMountingsOrRows) {
    // Both mountings not offered: no shock, the earlier values stay.
    Result().ShockData[0] = 7;
    // With both mountings ruled out the search does not run: ShockSelected is "None" and ShockData
    // keeps the 7 set before.
    Catalogue[0].NoRigidShockMount = 1;
    Catalogue[0].NoAdjShockMount = 1;
    SizeShockAbsorber(0, 0);
    EXPECT_EQ(Result().ShockSelected, QStringLiteral("None"));
    EXPECT_EQ(Result().ShockData[0], 7);
    // One of them offered: the search runs.
    Catalogue[0].NoAdjShockMount = 0;
    SizeShockAbsorber(0, 0);
    EXPECT_EQ(Result().ShockSelected, QStringLiteral("SA1"));
    EXPECT_EQ(Result().ShockData[1], 1);
    // A family without rows in the table.
    Catalogue[0].ShockFamily = QStringLiteral("SZ");
    SizeShockAbsorber(0, 0);
    EXPECT_EQ(Result().ShockSelected, QStringLiteral("Failed"));
    // A segment standing still changes nothing.
    Segments[0] = Dwell(1, 80);
    Result().ShockSelected = QStringLiteral("kept");
    SizeShockAbsorber(0, 0);
    EXPECT_EQ(Result().ShockSelected, QStringLiteral("kept"));
}

TEST_F(CalculationsTest, ShockPropellingForceAddsGravityAndMetricValuesAreConverted) {
    const double w = Weight();
    for (int orientation : {1, 3, 4, 5}) {
        AppData.Orientation = orientation;
        AppData.InclineAngle = 30;
        SizeShockAbsorber(0, 0);
        // Orientation 5 adds the whole weight, 4 adds W sin 30 degrees (about 19.3 lbf), and the
        // others add nothing.
        const double g = orientation == 5   ? w
                         : orientation == 4 ? w * std::sin(30 * 3.14159 / 180)
                                            : 0;
        EXPECT_FLOAT_EQ(Result().SizeShock[5], static_cast<float>(Propelling() + g)) << orientation;
    }
    AppData.Orientation = 1;
    SizeShockAbsorber(0, 0);
    const SizingResult english = Result();
    UseUnits("Metric");
    // The same move, load and pressure in metric units. Forces come back in N, energies in N-m,
    // the speed in in/s and Decel unchanged.
    Segments[0] = With(MoveBySpeed(254, 508, 80 / 14.5f), {Load(38.6f / 2.20462f, 0, 0, 0)});
    SizeShockAbsorber(0, 0);
    const SizingResult& metric = Result();
    EXPECT_EQ(metric.ShockSelected, english.ShockSelected);
    EXPECT_NEAR(metric.SizeShock[5], LbfToN(english.SizeShock[5]), 0.01);
    EXPECT_NEAR(metric.SizeShock[4], LbfInToNm(english.SizeShock[4]), 0.01);
    EXPECT_NEAR(metric.SizeShock[0], LbfInToNm(english.SizeShock[0]), 1);
    EXPECT_NEAR(metric.SizeShock[1], 20, 0.01);  // in/s in both unit systems
    EXPECT_NEAR(metric.Decel, english.Decel, 0.01);
}

TEST_F(CalculationsTest, TubeSupports) {
    // The sample tube: 48 x E x I x deflection = 48 x 10.6e6 x 0.05 x 0.015 = 381,600; the span
    // is (381,600 / (load + 5/8 x w x stroke))^(1/3) and the count Int(stroke / span).
    struct Case {
        const char* name;
        int carrier;
        float stroke, load;
        int expected;
    };
    // "short stroke": 24 / 37.06 = 0.65, so Int gives 0. Carrier 4 uses the single-tube weight,
    // since 300 + 5/8 x 0.1 x 400 = 325.
    const Case cases[] = {
        {"short stroke", 0, 24, 0, 0},
        // 381,600 / 7.5 = 50,880: span 37.06, 120 / 37.06 = 3.24.
        {"tube weight only", 0, 120, 0, 3},
        // 381,600 / 7.1875 = 53,092: span 37.58, 115 / 37.58 = 3.06.
        {"just over three spans", 0, 115, 0, 3},
        // 381,600 / 7.0625 = 54,032: span 37.81, 113 / 37.81 = 2.99.
        {"just under three spans", 0, 113, 0, 2},
        // 381,600 / 107.5 = 3,549.8: span 15.25, 120 / 15.25 = 7.87.
        {"loaded", 0, 120, 100, 7},
        // w 0.15: 381,600 / 111.25 = 3,430.1: span 15.08, 120 / 15.08 = 7.96.
        {"dual tube", 2, 120, 100, 7},
        // 381,600 / 325 = 1,174.2: span 10.55, 400 / 10.55 = 37.9.
        {"long stroke", 4, 400, 300, 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result().Carrier = c.carrier;
        AppData.Stroke = c.stroke;
        CalcSupports(0, c.load);
        EXPECT_EQ(Result().Supports, c.expected);
        EXPECT_TRUE(Result().SupportsError.isEmpty());
    }
    // Metric: the same tube, stroke and deflection limit in mm.
    UseUnits("Metric");
    AppData.Stroke = 120 * 25.4f;
    AppData.DeflectionLimit = 0.381f;
    Result().Carrier = 0;
    CalcSupports(0, 100);
    EXPECT_EQ(Result().Supports, 7);
}

TEST_F(CalculationsTest, TubeSupportsThatCannotBeWorkedOut) {
    struct Case {
        const char* name;
        double inertia;
        float deflection, weightPerLength, stroke;
    };
    // Zero inertia or deflection leaves a zero numerator. A weight of -1 makes 10 + 5/8 x -1 x 120
    // = -65, a negative cube root. A tiny inertia over a huge stroke gives a count too large for
    // 16 bits. In each case Supports becomes 0 and SupportsError explains why.
    const Case cases[] = {
        {"no tube inertia", 0, 0.015f, 0.1f, 120},
        {"no deflection allowed", 0.05, 0, 0.1f, 120},
        {"negative root", 0.05, 0.015f, -1, 120},
        {"count beyond 32767", 1e-12, 0.015f, 0.1f, 1e6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Catalogue[0].TubeInertia = c.inertia;
        Catalogue[0].WeightPerLength = c.weightPerLength;
        AppData.DeflectionLimit = c.deflection;
        AppData.Stroke = c.stroke;
        Result().Supports = 5;
        CalcSupports(0, 10);
        EXPECT_EQ(Result().Supports, 0);
        EXPECT_FALSE(Result().SupportsError.isEmpty());
    }
    // Worked out again, the message goes.
    SetUp();
    Result().SupportsError = QStringLiteral("old");
    CalcSupports(0, 10);
    EXPECT_TRUE(Result().SupportsError.isEmpty());
}

TEST_F(CalculationsTest, ActuatorWeightByCarrier) {
    AppData.Stroke = 20;
    const float single = 20 * 0.1f + 2;
    const float dual = 20 * 0.15f + 3;
    // Stroke x weight per length plus a fixed part: 0.1 per inch and 2 for single tube, 0.15 and 3
    // for dual tube. Carriers 1 and 3 add 0.26 per carrier (2 and 3 carriers), and carrier 4
    // weighs as carrier 0.
    const float expected[5] = {single, single + 0.26f * 2, dual, dual + 0.26f * 3, single};
    for (int carrier = 0; carrier <= 4; ++carrier) {
        CalcActuatorWeight(0, carrier);
        EXPECT_FLOAT_EQ(Result().TotalWeight, expected[carrier]) << carrier;
    }
    UseUnits("Metric");
    // 508 mm is 20 in, and the metric weight is the English pounds in kg.
    AppData.Stroke = 508;
    CalcActuatorWeight(0, 1);
    EXPECT_NEAR(Result().TotalWeight, (expected[1]) * 0.45359, 1e-4);
}

TEST_F(CalculationsTest, TNutsByStroke) {
    struct Case {
        const char* units;
        float stroke;
        int option, tnuts;
    };
    // Up to 24 in gives 4 nuts, then 2 more for each started 20 in: 24.1 gives 6, 44 gives 8, 64
    // gives 10. 610 mm is 24.02 in, so 6; 600 mm is 23.6 in, so 4. A nonzero TNutOption gives no
    // nuts and is copied into AllowTNuts.
    const Case cases[] = {
        {"English", 24, 0, 4},
        {"English", 24.1f, 0, 6},
        {"English", 43.9f, 0, 6},
        {"English", 44, 0, 8},
        {"English", 64, 0, 10},
        {"Metric", 610, 0, 6},
        {"Metric", 600, 0, 4},
        {"English", 44, 2, 0},
        {"English", 44, 1, 0},
        // Strokes only a file can hold: 1e12 mm is 3.94e10 in, about 1.97e9 pairs past the
        // first 24 in, more than an int count holds: the largest even count, 6 + 2 x
        // 1,073,741,820 pairs = 2,147,483,646.
        {"Metric", 1e12f, 0, 2147483646},
        {"English", 3.4e38f, 0, 2147483646},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.units << " " << c.stroke << " option " << c.option);
        UseUnits(c.units);
        AppData.Stroke = c.stroke;
        Catalogue[0].TNutOption = c.option;
        // Reset so each case's count is written fresh, not left from the case before.
        Result().TNuts = 0;
        CalcTNuts(0);
        EXPECT_EQ(Result().AllowTNuts, c.option);
        EXPECT_EQ(Result().TNuts, c.tnuts);
    }
}

}  // namespace
