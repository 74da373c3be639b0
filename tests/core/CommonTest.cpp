/*
 * Tests the shared helpers: unit conversions and their exact float rounding, the unit labels
 * chosen by the unit system, pressure loss by bore, per-segment mass and applied-force sums, and
 * form placement. A fixture resets program state before each test. Small helpers build load and
 * force elements and install them as the only segment of the global profile, which SegmentLoadMass
 * and SegmentAppliedForce then read by segment index.
 */
#include "core/Common.h"

#include <gtest/gtest.h>

#include "core/State.h"

using namespace veldrin;

namespace {

// Resetting before each test keeps Settings.UnitSystem, Segments and LastSegment changed by one
// test from reaching the next.
class CommonTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
};

LoadElement MakeLoad(float weight) {
    LoadElement e;
    e.IsLoad = true;
    e.Load = weight;
    e.PercentLoad = 50;  // not applied by the mass sum
    return e;
}

LoadElement MakeForce(float fx, float fy, float fz) {
    LoadElement e;
    e.Fx = fx;
    e.Fy = fy;
    e.Fz = fz;
    return e;
}

void OneSegment(std::vector<LoadElement> elements) {
    ProfileSegment s;
    // LoadCount is the last element index, so three elements give 2 and an empty list gives -1.
    s.LoadCount = static_cast<int>(elements.size()) - 1;
    s.LoadList = std::move(elements);
    Segments = {s};
    LastSegment = 0;
}

}  // namespace

TEST_F(CommonTest, ConversionsUseTheirOwnFactorRoundedToASingle) {
    struct Case {
        float (*convert)(float);
        float in;
        double factor;
    };
    // Each result must equal, as a float, the double product rounded once, so MmToIn(600) is
    // 23.622 and NmToLbfIn(2) is 2 × 8.8512.
    const Case cases[] = {{BarToPsi, 6.0f, 14.5},        {InToMm, 1.0f, 25.4},
                          {MmToIn, 600.0f, 0.03937},     {LbfInToNm, 100.0f, 0.1129842},
                          {KgToLb, 10.0f, 2.20462},      {NToLbf, 100.0f, 0.2248},
                          {LbfToN, 100.0f, 4.4484},      {NmToLbfIn, 2.0f, 0.7376 * 12}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.convert(c.in), static_cast<float>(c.in * c.factor));
    }
    EXPECT_EQ(WeightToMass(386.4f), static_cast<float>(386.4f / 386.4));
    EXPECT_DOUBLE_EQ(LbToKg(10.0f), 10.0 * 0.45359);
    EXPECT_EQ(InToMm(1.0f), 25.4f);
    EXPECT_FLOAT_EQ(MmToIn(600.0f), 23.622f);
}

TEST_F(CommonTest, ConversionPairsAreNotInverses) {
    // Each direction has its own rounded factor, so round trips drift: 25.4 mm × 0.03937 is
    // 0.999998 in, and 100 mm comes back as about 99.9998 mm.
    EXPECT_LT(MmToIn(25.4f), 1.0f);
    EXPECT_LT(InToMm(MmToIn(100.0f)), 100.0f);
    EXPECT_GT(InToMm(MmToIn(100.0f)), 99.99f);
    EXPECT_NE(NToLbf(LbfToN(10.0f)), 10.0f);
    EXPECT_NE(LbToKg(KgToLb(10.0f)), 10.0);
    EXPECT_NE(LbfInToNm(NmToLbfIn(10.0f)), 10.0f);
}

TEST_F(CommonTest, SetUnitLabelsByUnitSystem) {
    Settings.UnitSystem = "Metric";
    SetUnitLabels();
    EXPECT_EQ(Units.LengthUnit, "mm");
    EXPECT_EQ(Units.WeightUnit, "kg");
    EXPECT_EQ(Units.MomentUnit, "N-m");
    EXPECT_EQ(Units.PressureUnit, "bars");
    EXPECT_EQ(Units.ForceUnit, "N");
    EXPECT_EQ(Units.Modulus, 73084427308.0);
    EXPECT_EQ(Units.Gravity, 9.8f);
    EXPECT_EQ(Units.VelocityUnit, "mm/s");
    EXPECT_EQ(Units.FlowUnit, "sccm");
    EXPECT_EQ(Units.AccelUnit, "mm/s^2");

    // The match is exact, so lowercase "metric" and an empty string both get the English labels
    // and constants.
    for (const char* other : {"English", "metric", ""}) {
        Settings.UnitSystem = other;
        SetUnitLabels();
        EXPECT_EQ(Units.LengthUnit, "in") << other;
        EXPECT_EQ(Units.WeightUnit, "lb");
        EXPECT_EQ(Units.MomentUnit, "lbin");
        EXPECT_EQ(Units.PressureUnit, "psi");
        EXPECT_EQ(Units.ForceUnit, "lbf");
        EXPECT_EQ(Units.Modulus, 10600000.0);
        EXPECT_EQ(Units.Gravity, 386.4f);
        EXPECT_EQ(Units.VelocityUnit, "in/s");
        EXPECT_EQ(Units.FlowUnit, "scfm");
        EXPECT_EQ(Units.AccelUnit, "in/s^2");
    }
}

TEST_F(CommonTest, PressureLossByBore) {
    struct Case {
        float bore;
        double k;
    };
    // Each expected value is k × 12^1.5, about 41.57 × k, for a flow of 10. Bores not in the
    // table, 0.75 and the float just above 1.0, both use 0.008.
    const Case cases[] = {{0.5f, 0.075}, {0.625f, 0.016}, {1.0f, 0.019},     {1.25f, 0.0065},
                          {1.5f, 0.002}, {2.0f, 0.006},   {2.5f, 0.006},     {3.0f, 0.027},
                          {4.0f, 0.011}, {0.75f, 0.008},  {1.0000001f, 0.008}};
    for (const Case& c : cases) {
        EXPECT_EQ(PressureLoss(10.0f, c.bore), static_cast<float>(c.k * std::pow(12.0, 1.5)))
            << c.bore;
    }
    EXPECT_EQ(PressureLoss(0.0f, 1.0f), 0.0f);
    // The flow's sign is dropped, so -25 gives the same loss as 25.
    EXPECT_EQ(PressureLoss(-25.0f, 2.0f), PressureLoss(25.0f, 2.0f));
}

TEST_F(CommonTest, SegmentLoadMassAndAppliedForce) {
    Settings.UnitSystem = "English";
    OneSegment({MakeForce(5, 7, 9)});
    EXPECT_EQ(SegmentLoadMass(0), 0.0f);
    // Only Fx is summed: 2 and -0.5 give 1.5, while Fy and Fz are ignored, and load elements add
    // no force.
    EXPECT_EQ(SegmentAppliedForce(0), 5.0f);

    OneSegment({MakeLoad(386), MakeForce(2, 100, 100), MakeForce(-0.5f, 0, 0)});
    EXPECT_EQ(SegmentLoadMass(0), 1.0f);
    EXPECT_EQ(SegmentAppliedForce(0), 1.5f);

    Settings.UnitSystem = "Metric";
    OneSegment({MakeLoad(10)});
    // With Metric units the mass equals the weight entered, here 10.
    EXPECT_EQ(SegmentLoadMass(0), 10.0f);

    OneSegment({});
    EXPECT_EQ(SegmentLoadMass(0), 0.0f);
    EXPECT_EQ(SegmentAppliedForce(0), 0.0f);
}

TEST_F(CommonTest, CenterFormPlacement) {
    // 640 x 480 pixels is 9600 x 7200 twips.
    FormPlacement top = CenterFormPlacement(9600, 7200, 6000, 6500);
    EXPECT_EQ(top.Top, 0);
    // Horizontally the form is centred: (9600 - 6000) / 2 = 1800, and (9600 - 4000) / 2 = 2800
    // below.
    EXPECT_EQ(top.Left, 1800);
    FormPlacement taller = CenterFormPlacement(9600, 9000, 6000, 6500);
    EXPECT_EQ(taller.Top, 500);
    FormPlacement small = CenterFormPlacement(9600, 7200, 4000, 2200);
    EXPECT_EQ(small.Top, 1000);
    EXPECT_EQ(small.Left, 2800);
    // Larger than the screen: never above or left of its edges.
    FormPlacement huge = CenterFormPlacement(9600, 12000, 12000, 14000);
    EXPECT_EQ(huge.Top, 0);
    EXPECT_EQ(huge.Left, 0);
}
