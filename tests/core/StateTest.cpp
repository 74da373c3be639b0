/*
 * Tests NewApplication, which resets the shared program state for a fresh application. The tests
 * check which AppData fields it sets to fixed defaults, which it copies from the Settings
 * defaults, which it leaves alone, and how the unit system picks the deflection limit. Each test
 * starts from ResetProgramState and an empty main-window call recorder, so every recorded call
 * comes from that test alone. A last test checks that copies of the state records share no nested
 * lists and that equality looks inside them.
 */
#include "core/State.h"

#include <gtest/gtest.h>

#include "core/MainWindowLink.h"

using namespace veldrin;

namespace {

class NewApplicationTest : public ::testing::Test {
protected:
    // The state under test is global, so it is reset here; otherwise a value left by an earlier
    // test could pass or fail a later one depending on the order the tests run in.
    void SetUp() override {
        ResetProgramState();
        MainWindowRecorder().Calls.clear();
    }
};

}  // namespace

TEST_F(NewApplicationTest, SetsTheDefaults) {
    // Every field below gets a value other than its default, so each expectation after the call
    // can only pass if NewApplication really reset or copied that field.
    Settings.UnitSystem = "English";
    Settings.DefaultDescription = "desc";
    Settings.DefaultEngineer = "eng";
    Settings.DefaultCustomer = "cust";
    Settings.DefaultDistributor = "dist";
    AppData.Stroke = 12;
    AppData.SeriesSelected = {1, 1, 1, 1};
    AppData.CarrierSelected = {0, 1, 1, 1, 1};
    AppData.LegacyDwell = {1, 2};
    AppData.LegacyLoadComponents = {1, 2, 3};
    AppData.SwitchEntries = {SwitchEntry{1, 0}};
    AppData.LastSwitch = 0;

    NewApplication();

    const ApplicationData& a = AppData;
    EXPECT_EQ(a.Orientation, -1);
    EXPECT_TRUE(a.LegacyFlag);
    EXPECT_EQ(a.Stroke, 0);
    EXPECT_TRUE(a.TaperedPorts);
    EXPECT_EQ(a.QuoteText, "$");
    EXPECT_EQ(a.DeflectionLimit, 0.015f);
    EXPECT_EQ(a.Description, "desc");
    EXPECT_EQ(a.Engineer, "eng");
    EXPECT_EQ(a.Customer, "cust");
    EXPECT_EQ(a.Distributor, "dist");
    EXPECT_EQ(a.SelectedRow, -1);
    EXPECT_EQ(a.CarrierSelected, (std::array<int, 5>{1, 0, 0, 0, 0}));
    EXPECT_EQ(a.SeriesSelected, (std::array<int, 4>{}));
    EXPECT_TRUE(a.AuxUseDefaultDist);
    EXPECT_TRUE(a.DualUseDefaultDist);
    EXPECT_TRUE(a.AuxWithPiston);
    EXPECT_EQ(a.LegacyDwell, (std::array<float, 2>{}));
    EXPECT_EQ(a.LegacyLoadComponents, (std::array<float, 3>{}));
    EXPECT_EQ(a.LastSwitch, -1);
    EXPECT_TRUE(a.SwitchEntries.empty());
    // QuoteExpires is derived from DateSized, which keeps no milliseconds, so the two dates
    // compare exactly thirty days apart.
    EXPECT_EQ(a.QuoteExpires, a.DateSized.addDays(30));
    EXPECT_EQ(a.DateSized.time().msec(), 0);
    EXPECT_EQ(LastSegment, -1);
    EXPECT_EQ(CurSegment, 0);
    ASSERT_EQ(CandidateCurves.size(), 1u);
    EXPECT_EQ(CandidateCurves[0].RowCount, 0);
    // Among the main-window calls, NewApplication makes exactly one, the menu update, and nothing
    // else.
    EXPECT_EQ(MainWindowRecorder().Calls, QStringList{"UpdateMenus"});

    // A second call under "Metric" gives 0.381, which is the English 0.015 in times 25.4.
    Settings.UnitSystem = "Metric";
    NewApplication();
    EXPECT_EQ(AppData.DeflectionLimit, 0.381f);
}

TEST_F(NewApplicationTest, KeepsWhatItDoesNotReset) {
    Settings.UnitSystem = "Metric";
    NewApplication();
    AppData.SingleEndPort = true;
    AppData.MagnetType = 3;
    AppData.SinkProxQty = 2;
    AppData.SourceProxQty = 1;
    AppData.MetricActuator = 1;
    AppData.Reference = "ref";
    AppData.ConfigString = "ZR215";
    AppData.TotalPrice = 99;
    AppData.PartLines = {PartLine{"BASE", 10, "Base"}};
    AppData.LastPart = 0;
    AppData.WhichEndUp = 1;
    AppData.WizardStep = 20;
    AppData.FurthestStep = 30;
    // Three segments with LastSegment 2 let the test see that the profile is emptied through
    // LastSegment while the vector keeps its size.
    Segments.assign(3, ProfileSegment{});
    LastSegment = 2;
    SavedAppData.Stroke = 5;
    Settings.UnitSystem = "metric";  // neither of the two: the deflection limit stays

    NewApplication();

    EXPECT_TRUE(AppData.SingleEndPort);
    EXPECT_EQ(AppData.MagnetType, 3);
    EXPECT_EQ(AppData.SinkProxQty, 2);
    EXPECT_EQ(AppData.SourceProxQty, 1);
    EXPECT_EQ(AppData.MetricActuator, 1);
    EXPECT_EQ(AppData.Reference, "ref");
    EXPECT_EQ(AppData.ConfigString, "ZR215");
    EXPECT_EQ(AppData.TotalPrice, 99);
    EXPECT_EQ(AppData.LastPart, 0);
    EXPECT_EQ(AppData.PartLines.size(), 1u);
    EXPECT_EQ(AppData.WhichEndUp, 1);
    EXPECT_EQ(AppData.WizardStep, 20);
    EXPECT_EQ(AppData.FurthestStep, 30);
    EXPECT_EQ(AppData.DeflectionLimit, 0.381f);
    EXPECT_EQ(Segments.size(), 3u);  // storage kept, profile empty
    EXPECT_EQ(LastSegment, -1);
    // SavedAppData is a separate record that NewApplication does not touch.
    EXPECT_EQ(SavedAppData.Stroke, 5);
}

// Copying a vector of segments, or a whole ApplicationData, must also copy the nested lists, so a
// change to the copy never shows in the original.
TEST_F(NewApplicationTest, RecordsCopyDeep) {
    ProfileSegment s;
    s.LoadList = {LoadElement{}};
    s.LoadCount = 0;
    std::vector<ProfileSegment> original{s};
    std::vector<ProfileSegment> copy = original;
    copy[0].LoadList[0].Load = 5;
    EXPECT_EQ(original[0].LoadList[0].Load, 0);

    ApplicationData a;
    a.PartLines = {PartLine{"SK", 1, "x"}};
    a.SwitchEntries = {SwitchEntry{}};
    ApplicationData b = a;
    b.PartLines[0].PartCode = "TS";
    b.SwitchEntries[0].SwitchType = 4;
    EXPECT_EQ(a.PartLines[0].PartCode, "SK");
    EXPECT_EQ(a.SwitchEntries[0].SwitchType, 0);
    // Equality compares the nested entries too, so the two records differ once one part code or
    // switch type differs.
    EXPECT_FALSE(a == b);
}
