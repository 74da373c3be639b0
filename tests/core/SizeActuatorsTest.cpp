/*
 * Tests the steps that prepare and check one sizing result on a one-row catalogue built in SetUp.
 * InitResult fills the passed texts, and DescribeCandidate copies the row's model, bore,
 * permissions and the chosen carrier into the result. carrierOffered decides from a row and the
 * piston choice whether a carrier may be sized, and TestMaxStroke adds the carrier distance to the
 * stroke and compares the sum with the row's limit. A case that needs a fresh result calls
 * startResult first, then DescribeCandidate, then TestMaxStroke. Every check reads the newest
 * result through result().
 */
#include <gtest/gtest.h>

#include "core/SizeActuators.h"
#include "core/State.h"

using namespace veldrin;

namespace {

// The one row is model M of series ZR2, 1.5 in bore, 64 in max stroke, with minimum auxiliary
// distances of 4 with piston and 5 without; the piston and both default-distance flags start on.
class ResultPreparationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        Settings.UnitSystem = "English";
        AppData.AuxWithPiston = true;
        AppData.AuxUseDefaultDist = true;
        AppData.DualUseDefaultDist = true;
        CatalogueActuator row;
        row.Model = "M";
        row.Series = "ZR2";
        row.Bore = 1.5f;
        row.MaxStroke = 64;
        row.MinAuxDist = 4;
        row.MinAuxDistNoPiston = 5;
        Catalogue = {row};
        // CatalogueCount is the last index, so 0 for this single row.
        CatalogueCount = 0;
        // Every test begins with a result that InitResult has already filled.
        startResult();
    }

    /// A new result at the end of Results, as the sizing run starts each one.
    static void startResult() {
        // ResultCount is the index of the newest result; Results must reach that index before
        // InitResult fills the entry there, which is the one result() returns.
        ++ResultCount;
        ResizeToLast(Results, ResultCount);
        InitResult();
    }

    static SizingResult& result() { return Results[static_cast<std::size_t>(ResultCount)]; }
};

}  // namespace

TEST_F(ResultPreparationTest, InitResultGivesThePassedTexts) {
    const SizingResult& r = result();
    EXPECT_TRUE(r.Passed);
    EXPECT_TRUE(r.AuxPiston);
    EXPECT_EQ(r.PeakVelocity, 1.0f);
    EXPECT_EQ(r.SizingRange, "Passed Sizing Range");
    EXPECT_EQ(r.StrokeLength, "Passed Stroke Length");
    EXPECT_EQ(r.Pressure, "Passed System Pressure");
    // Force in X gets no passed text, unlike Y and Z.
    EXPECT_EQ(r.Force[0], "");
    EXPECT_EQ(r.Force[1], "Passed Force in Y");
    EXPECT_EQ(r.Force[2], "Passed Force in Z");
    EXPECT_EQ(r.AuxCarrierError, "Passed Aux Carrier Test");
    EXPECT_EQ(r.Moment[0], "Passed Moment in X");
    EXPECT_EQ(r.Moment[1], "Passed Moment in Y");
    EXPECT_EQ(r.Moment[2], "Passed Moment in Z");
    EXPECT_EQ(r.LoadFactorMessage, "Passed Load Factor");
    EXPECT_EQ(r.ShockSelected, "None");
    EXPECT_EQ(r.ShockMountError, "Passed");
    EXPECT_EQ(r.CushionMountError, "Passed");
    EXPECT_EQ(r.AllowTNuts, 1);
    EXPECT_EQ(r.AllowSingleEnd, 1);
    EXPECT_EQ(r.IndividualPrice, Currency());
    EXPECT_EQ(r.ConfigString, "");
}

// Carrier 0 is single, 1 auxiliary, 2 dual 180, 3 auxiliary dual 180, 4 long; only carrier 1 gets
// the piston wording. Metric bores are the inch bore times 25.4: 1.5 gives 38.1 mm.
TEST_F(ResultPreparationTest, ListLineByUnitsAndCarrier) {
    struct Case {
        const char* units;
        bool piston;
        int carrier;
        const char* line;
    };
    const Case cases[] = {
        {"English", true, 1, "M 1.5 inch bore with Auxiliary Carrier with piston"},
        {"English", false, 1, "M 1.5 inch bore with Auxiliary Carrier without piston"},
        {"English", true, 0, "M 1.5 inch bore with Single Carrier"},
        {"Metric", true, 2, "M 38.1 mm bore with Dual 180 Carrier"},
        {"Metric", true, 3, "M 38.1 mm bore with Auxiliary Dual 180 Carrier"},
        {"English", true, 4, "M 1.5 inch bore with Long Carrier"},
        {"Imperial", true, 4, " with Long Carrier"},  // no bore text in other unit systems
    };
    for (const Case& c : cases) {
        Settings.UnitSystem = c.units;
        AppData.AuxWithPiston = c.piston;
        // Each case appends a new result, so its fields start from the passed texts while earlier
        // cases stay in Results.
        startResult();
        DescribeCandidate(0, c.carrier);
        EXPECT_EQ(result().ListLine, c.line);
        EXPECT_EQ(result().Carrier, c.carrier);
        EXPECT_EQ(result().AuxPiston, c.piston);
    }
}

// SingleEnd, Proximity and FootMount pass through as their numbers, ShockKit 0 leaves NeedShockKit
// false, and the remaining fields become yes/no permissions.
TEST_F(ResultPreparationTest, PermissionsFromTheCatalogueRow) {
    CatalogueActuator& row = Catalogue[0];
    row.NoTubeSupport = 1;
    row.NoFloatMount = 0;
    row.NoMountPlate = 2;  // only 1 withholds an option
    row.No4Port = 1;
    row.NoHall = 0;
    row.SingleEnd = 2;
    row.Proximity = 1;
    row.FootMount = 1;
    row.DualMagnets = -1;
    row.CallOutMagnet = 1;  // only -1 grants one
    row.ParallelPorts = -1;
    row.ShockKit = 0;
    DescribeCandidate(0, 0);
    const SizingResult& r = result();
    EXPECT_EQ(r.Actuator, "M");
    EXPECT_EQ(r.Bore, 1.5f);
    EXPECT_FALSE(r.AllowTS);
    EXPECT_TRUE(r.AllowFloat);
    EXPECT_TRUE(r.AllowMount);
    EXPECT_FALSE(r.Allow4Port);
    EXPECT_TRUE(r.AllowHall);
    EXPECT_EQ(r.AllowSingleEnd, 2);
    EXPECT_EQ(r.Proximity, 1);
    EXPECT_EQ(r.FootMount, 1);
    EXPECT_TRUE(r.AllowDualMagnets);
    EXPECT_FALSE(r.CallOutMagnet);
    EXPECT_TRUE(r.AllowParallel);
    EXPECT_FALSE(r.NeedShockKit);
}

// With the piston chosen, NoAuxWithPiston 1 drops carrier 1 but not carrier 3; without it, carrier
// 1 follows NoAuxWithoutPiston instead. NoLongCarrier 1 drops carrier 4, and carrier 0 is offered
// in every case.
TEST_F(ResultPreparationTest, CarrierOffers) {
    struct Case {
        int noAuxWithPiston, noAuxWithoutPiston, noDual, noLong;
        bool piston;
        std::array<bool, 5> offered;
    };
    const Case cases[] = {
        {0, 0, 0, 0, true, {true, true, true, true, true}},
        {1, 0, 0, 0, true, {true, false, true, true, true}},
        {1, 0, 0, 0, false, {true, true, true, true, true}},
        {0, 1, 1, 1, false, {true, false, false, false, false}},
        {0, 1, 0, 1, true, {true, true, true, true, false}},
    };
    for (const Case& c : cases) {
        CatalogueActuator row;
        row.NoAuxWithPiston = c.noAuxWithPiston;
        row.NoAuxWithoutPiston = c.noAuxWithoutPiston;
        row.NoDual180 = c.noDual;
        row.NoLongCarrier = c.noLong;
        AppData.AuxWithPiston = c.piston;
        for (int carrier = 0; carrier < 5; ++carrier) {
            // carrierOffered takes the row itself, not an index into Catalogue, and reads
            // AppData.AuxWithPiston.
            EXPECT_EQ(carrierOffered(row, carrier), c.offered[carrier]) << carrier;
        }
    }
}

TEST_F(ResultPreparationTest, MaxStroke) {
    struct Case {
        const char* units;
        int carrier;
        bool piston;
        bool useDefault;
        float stroke;
        float entered;
        float maxStroke;
        bool passed;
        const char* message;
        float defaultDist;
    };
    const Case cases[] = {
        {"English", 1, true, true, 60, 0, 64, true, "Passed Max Stroke Test", 4},
        {"English", 1, true, true, 60, 0, 63.9f, false, "Stroke of 64 is greater than max of 63.9",
         4},
        {"English", 1, false, true, 59, 0, 64, true, "Passed Max Stroke Test", 5},
        {"English", 1, false, false, 60, 4.5f, 64, false,
         "Stroke of 64.5 is greater than max of 64", 0},
        {"English", 3, true, true, 60.5f, 0, 64, false, "Stroke of 64.5 is greater than max of 64",
         4},
        {"English", 3, true, false, 60, 3, 63, true, "Passed Max Stroke Test", 0},
        // Single carriers need the stroke alone.
        {"English", 0, true, true, 64, 0, 64, true, "Passed Max Stroke Test", 0},
        {"English", 2, true, true, 64.5f, 0, 64, false, "Stroke of 64.5 is greater than max of 64",
         0},
        // 1524 mm and 101.6 mm reach 1625.6 mm, which is 64 in: equal singles pass.
        {"Metric", 1, true, true, 1524, 0, 64, true, "Passed Max Stroke Test", 4},
        // 100 mm becomes 3.937 in, and comes back as a little less than 100 mm.
        {"Metric", 1, true, false, 0, 100, 3.75f, false,
         "Stroke of 99.9998 is greater than max of 95.25", 0},
        {"Metric", 3, true, false, 1000, 100, 40, false,
         "Stroke of 1100 is greater than max of 1016", 0},
        // Neither unit system: nothing is compared.
        {"Imperial", 1, true, true, 600, 0, 64, true, "Passed Stroke Length", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Settings.UnitSystem = c.units;
        AppData.AuxWithPiston = c.piston;
        AppData.AuxUseDefaultDist = c.useDefault;
        // Both default flags and both distances are set alike, so carriers 1 and 3 see the same
        // choice.
        AppData.DualUseDefaultDist = c.useDefault;
        AppData.AuxCarrierDist = c.entered;
        AppData.DualCarrierDist = c.entered;
        AppData.Stroke = c.stroke;
        // MaxStroke stays in inches; Metric messages show it in mm, 40 in as 1016 and 3.75 in as
        // 95.25.
        Catalogue[0].MaxStroke = c.maxStroke;
        // A fresh result per case, so Passed starts true again.
        startResult();
        DescribeCandidate(0, c.carrier);
        TestMaxStroke(0, c.carrier);
        EXPECT_EQ(result().Passed, c.passed);
        EXPECT_EQ(result().StrokeLength, c.message);
        EXPECT_EQ(result().AuxCarrierDefaultDist, c.defaultDist);
        // While the row has a minimum distance for the chosen piston case, the stroke test leaves
        // the auxiliary carrier text as passed.
        EXPECT_EQ(result().AuxCarrierError, "Passed Aux Carrier Test");
    }
}

// MinAuxDistNoPiston 0 makes the auxiliary carrier without piston impossible: the result fails
// with its own error, while 64 plus a distance of 0 still meets the 64 max.
TEST_F(ResultPreparationTest, AuxiliaryWithoutPistonImpossible) {
    Catalogue[0].MinAuxDistNoPiston = 0;
    AppData.AuxWithPiston = false;
    AppData.Stroke = 64;
    DescribeCandidate(0, 1);
    TestMaxStroke(0, 1);
    EXPECT_FALSE(result().Passed);
    EXPECT_EQ(result().AuxCarrierError, "No Auxiliary Piston is not an option");
    // The stroke is still compared, with no distance.
    EXPECT_EQ(result().StrokeLength, "Passed Max Stroke Test");
    EXPECT_EQ(result().AuxCarrierDefaultDist, 0.0f);
}
