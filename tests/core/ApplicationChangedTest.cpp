/*
 * Checks that ApplicationChanged reports a change for every field it compares and for nothing
 * else. Each check fills the sample application, calls TakeSnapshot to copy AppData, Segments and
 * LastSegment into the Saved globals, makes one edit, and compares. The globals are shared by all
 * tests, so each test starts from ResetProgramState. The later tests check that the snapshot is a
 * deep copy that each TakeSnapshot replaces whole, and that lists holding fewer entries than their
 * last index are still compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "SampleApplication.h"
#include "core/ChangeTest.h"
#include "core/State.h"

using namespace veldrin;

namespace {

// SetUp resets the shared program globals, so one test's edits and snapshot never reach the next.
class ApplicationChangedTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
};

// These accessors index without checks. They are used only after FillSampleApplication has given
// segment 0 and its element 0.
ApplicationData& A() { return AppData; }
ProfileSegment& Move() { return Segments[0]; }
LoadElement& Load() { return Segments[0].LoadList[0]; }

}  // namespace

// Each case makes one edit, or one group of edits that belong together, and says whether
// ApplicationChanged must see it.
TEST_F(ApplicationChangedTest, SeesEachComparedFieldAndNothingElse) {
    // The name labels failures through SCOPED_TRACE. The edit runs after the snapshot. The flag is
    // the expected result.
    struct Case {
        const char* name;
        std::function<void()> edit;
        bool changed;
    };
    // Comparisons are exact. A float moved by one representable step with nextafter counts, and so
    // does a Description that differs only in letter case. DateSized counts only to the whole
    // second: a day counts, 400 ms does not.
    const Case cases[] = {
        // Fields of the application.
        {"WhichEndUp", [] { A().WhichEndUp = 0; }, true},
        {"QuoteText", [] { A().QuoteText = "$"; }, true},
        {"MetricActuator", [] { A().MetricActuator = 0; }, true},
        {"LatestActuatorText", [] { A().LatestActuatorText.clear(); }, true},
        {"PriceAdjustDescr", [] { A().PriceAdjustDescr += ' '; }, true},
        {"PriceAdjustment", [] { A().PriceAdjustment = 0; }, true},
        {"ModifiedStandard", [] { A().ModifiedStandard = 0; }, true},
        {"QuoteExpires", [] { A().QuoteExpires = A().QuoteExpires.addSecs(1); }, true},
        {"FurthestStep", [] { A().FurthestStep = 50; }, true},
        {"Stroke in its last bit", [] { A().Stroke = std::nextafter(A().Stroke, 1e9f); }, true},
        {"Orientation", [] { A().Orientation = 5; }, true},
        {"LegacyPressure", [] { A().LegacyPressure = 7; }, true},
        {"CyclesPerHour", [] { A().CyclesPerHour = 0.3333f; }, true},
        {"LegacyBySpeed", [] { A().LegacyBySpeed = false; }, true},
        {"Description in case only", [] { A().Description = "pick and place, line 2"; }, true},
        {"Customer", [] { A().Customer = "Acme works"; }, true},
        {"Distributor", [] { A().Distributor.clear(); }, true},
        {"Reference", [] { A().Reference = "Q-1043"; }, true},
        {"Engineer", [] { A().Engineer = "J. Smyth"; }, true},
        {"ConfigString", [] { A().ConfigString = "ZR2-25 SK500.000"; }, true},
        {"DateSized", [] { A().DateSized = A().DateSized.addDays(1); }, true},
        {"DeflectionLimit", [] { A().DeflectionLimit = 0.38f; }, true},
        {"ExtraTNutQty", [] { A().ExtraTNutQty = 0; }, true},
        {"InclineAngle", [] { A().InclineAngle = 31; }, true},
        {"TiltAngle", [] { A().TiltAngle = 15.5f; }, true},
        {"TubeSupportQty", [] { A().TubeSupportQty = 2; }, true},
        {"MountPlateQty", [] { A().MountPlateQty = 0; }, true},
        {"FloatMountChosen", [] { A().FloatMountChosen = 0; }, true},
        {"FootMountQty", [] { A().FootMountQty = 1; }, true},
        {"PortLeft", [] { A().PortLeft = false; }, true},
        {"PortRight", [] { A().PortRight = true; }, true},
        {"SingleEndPort", [] { A().SingleEndPort = false; }, true},
        {"SelectedRow", [] { A().SelectedRow = -1; }, true},
        {"CarrierSelected", [] { A().CarrierSelected[4] = 0; }, true},
        {"AuxUseDefaultDist", [] { A().AuxUseDefaultDist = true; }, true},
        {"AuxCarrierDist", [] { A().AuxCarrierDist = 121; }, true},
        {"DualUseDefaultDist", [] { A().DualUseDefaultDist = false; }, true},
        {"DualCarrierDist", [] { A().DualCarrierDist = 0; }, true},
        {"SinkProxQty", [] { A().SinkProxQty = 1; }, true},
        {"SourceProxQty", [] { A().SourceProxQty = 2; }, true},
        {"AuxWithPiston", [] { A().AuxWithPiston = false; }, true},
        {"ShockLightHeavy", [] { A().ShockLightHeavy = true; }, true},
        {"ShockHardwareOnly", [] { A().ShockHardwareOnly = false; }, true},
        {"ShockNone", [] { A().ShockNone = true; }, true},
        {"RigidShockQty alone", [] { A().RigidShockQty = 0; }, true},
        {"AdjShockQty alone", [] { A().AdjShockQty = 0; }, true},
        {"ReservedInteger", [] { A().ReservedInteger = 0; }, true},
        {"ReservedFlag", [] { A().ReservedFlag = 0; }, true},
        {"a switch added",
         [] {
             // Extra storage alone is not compared (see "storage beyond the last switch"). Raising
             // LastSwitch to 2 brings the new entry into the compared range.
             A().SwitchEntries.push_back({});
             A().LastSwitch = 2;
         },
         true},
        {"a switch removed", [] { A().LastSwitch = 0; }, true},
        {"SwitchType", [] { A().SwitchEntries[1].SwitchType = 4; }, true},
        {"LeadType", [] { A().SwitchEntries[0].LeadType = 0; }, true},
        {"MagnetType", [] { A().MagnetType = 0; }, true},
        {"SeriesSelected", [] { A().SeriesSelected[0] = 1; }, true},
        {"TaperedPorts", [] { A().TaperedPorts = false; }, true},
        {"AlignShocks", [] { A().AlignShocks = 0; }, true},
        // Fields the program works out itself, the reserved single and the older layout's.
        {"StrokeUsed", [] { A().StrokeUsed = 1; }, false},
        {"ReservedSingle", [] { A().ReservedSingle = 5; }, false},
        {"CriticalSegment", [] { A().CriticalSegment = 1; }, false},
        {"WizardStep", [] { A().WizardStep = 200; }, false},
        {"TotalPrice", [] { A().TotalPrice = 1; }, false},
        {"LastPart and PartLines",
         [] {
             // The parts list and its last index are both left out of the comparison, so replacing
             // them counts as no change.
             A().PartLines = {PartLine{"TS2", 40, "Tube support"}};
             A().LastPart = 0;
         },
         false},
        {"ProfileTime", [] { A().ProfileTime = 3; }, false},
        {"older-layout fields",
         [] {
             // Every older-layout field changes at once, and none of them may register.
             ApplicationData& a = A();
             a.LegacyMoveTime = 1;
             a.LegacyVelocity = 1;
             a.LegacyDwell = {1, 1};
             a.LegacyFlag = !a.LegacyFlag;
             a.LegacyForcePoint = {1, 1, 1};
             a.LegacyForce = {1, 1, 1};
             a.LegacyLoadCG = {1, 1, 1};
             a.LegacyLoad = 1;
             a.LegacyLoadComponents = {1, 1, 1};
             a.LegacyLoad2CG = {1, 1, 1};
             a.LegacyLoad2 = 1;
             a.LegacyReserved = 1;
             a.LegacyIntegers = {1, 1, 1, 1, 1};
             a.LegacyFlags = {true, true, true};
         },
         false},
        {"DateSized within its second", [] { A().DateSized = A().DateSized.addMSecs(400); }, false},
        {"storage beyond the last switch",
         [] {
             // The new entry lies beyond LastSwitch, so it is storage that is not part of the
             // compared application.
             A().SwitchEntries.push_back({4, 1});
         },
         false},

        // The profile.
        {"a segment added",
         [] {
             // As with switches, the pushed segment counts only once LastSegment is raised to
             // include it.
             Segments.push_back({});
             LastSegment = 2;
         },
         true},
        {"a segment removed", [] { LastSegment = 0; }, true},
        {"ByTime", [] { Move().ByTime = false; }, true},
        {"MaxVelocity written back by sizing", [] { Move().MaxVelocity = -800; }, true},
        {"MoveDistance", [] { Segments[1].MoveDistance = 1; }, true},
        {"SegmentDistance", [] { Move().SegmentDistance = 0; }, true},
        {"DwellTime", [] { Segments[1].DwellTime = 0.6f; }, true},
        {"FinalVelocity", [] { Move().FinalVelocity = 1; }, true},
        {"IsMotion", [] { Segments[1].IsMotion = true; }, true},
        {"AccDecOrConstDist", [] { Move().AccDecOrConstDist = 0.5f; }, true},
        {"Method", [] { Move().Method = 0; }, true},
        {"MoveTime written back by sizing", [] { Move().MoveTime = 1.25f; }, true},
        {"PortPressure", [] { Segments[1].PortPressure = 6; }, true},
        {"an element added",
         [] {
             // Segment 1 of the sample has LoadCount -1, meaning no elements. Raising it to 0
             // makes the pushed element the first one compared.
             Segments[1].LoadList.push_back({});
             Segments[1].LoadCount = 0;
         },
         true},
        {"an element removed", [] { Move().LoadCount = 0; }, true},
        {"Load", [] { Load().Load = 12; }, true},
        {"CGX", [] { Load().CGX = 11; }, true},
        {"CGY", [] { Load().CGY = 20; }, true},
        {"CGZ", [] { Move().LoadList[1].CGZ = 49; }, true},
        {"Descr", [] { Load().Descr = "gripper"; }, true},
        {"Fx", [] { Move().LoadList[1].Fx = 40; }, true},
        {"Fy", [] { Move().LoadList[1].Fy = 0; }, true},
        {"Fz", [] { Move().LoadList[1].Fz = 14; }, true},
        {"IsLoad", [] { Load().IsLoad = false; }, true},
        {"PercentLoad", [] { Load().PercentLoad = 100; }, true},
        {"Prevent", [] { Load().Prevent[2] = 0; }, true},
        {"Accel", [] { Move().Accel = 1; }, false},
        {"IsSelected", [] { Move().IsSelected = false; }, false},
        {"storage beyond the last segment", [] { Segments.push_back(Segments[0]); }, false},
        {"storage beyond the last element", [] { Segments[1].LoadList.push_back({}); }, false},
    };
    // Each case starts again from a fresh, filled and snapshotted state, so edits never build up
    // across cases. The ASSERT_FALSE confirms the baseline matches before the edit.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramState();
        test::FillSampleApplication();
        TakeSnapshot();
        ASSERT_FALSE(ApplicationChanged());
        c.edit();
        EXPECT_EQ(ApplicationChanged(), c.changed);
    }
}

// After the snapshot, the live load and switch type are edited. The Saved copies must keep the
// sample values (12.5 and 3), so they share no storage with the live data. A second TakeSnapshot
// must replace everything, including SavedLastSegment.
TEST_F(ApplicationChangedTest, SnapshotIsADeepCopyReplacedWhole) {
    test::FillSampleApplication();
    TakeSnapshot();
    Load().Load = 99;
    A().SwitchEntries[0].SwitchType = 0;
    EXPECT_EQ(SavedSegments[0].LoadList[0].Load, 12.5f);
    EXPECT_EQ(SavedAppData.SwitchEntries[0].SwitchType, 3);
    EXPECT_TRUE(ApplicationChanged());

    TakeSnapshot();
    EXPECT_FALSE(ApplicationChanged());
    EXPECT_EQ(SavedLastSegment, 1);
    LastSegment = -1;
    EXPECT_TRUE(ApplicationChanged());
}

// The last indexes stay at their sample values while the storage shrinks. The comparison must
// report a change instead of reading past the end.
TEST_F(ApplicationChangedTest, SurvivesListsShorterThanTheirLastIndex) {
    test::FillSampleApplication();
    TakeSnapshot();
    Segments.resize(1);  // a last index beyond the storage reads as empty entries
    A().SwitchEntries.clear();
    EXPECT_TRUE(ApplicationChanged());
}
