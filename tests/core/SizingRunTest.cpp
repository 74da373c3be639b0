// The sizing run end to end, on the sample catalogue of the program folder.

#include <gtest/gtest.h>

#include <map>

#include "core/Common.h"
#include "core/ConfigString.h"
#include "core/PneumaticData.h"
#include "core/SizeActuators.h"
#include "core/State.h"
#include "tests/core/SizingApplication.h"

using namespace veldrin;

namespace {

// Each test sizes the whole-catalogue application from the sample program folder: six segments,
// moves at 0, 2 and 4 (out 12 in at 0 and 4, back 12 in at 2) with 0.5 s dwells between, each with
// two loads.
class SizingRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        SetProgramFolder(QStringLiteral(VELDRIN_PROGRAM_DIR));
        fixture::UseWholeCatalogueApplication(6, 2);
    }
    // Clears the folder setting so the next test does not start with this one's.
    void TearDown() override { SetProgramFolder(QString()); }

    /// Rebuilds a result's order code and part list as the quote report does, from a price of 0.
    static QString rebuildOrder(const SizingResult& result) {
        // CurrentResult is what the order code builds from; the rebuilt price ends there, and
        // starting it at 0 lets it be compared with the run's price.
        CurrentResult = result;
        CurrentResult.IndividualPrice = {};
        return BuildConfigString(result.CatalogueIndex);
    }

    /// The part lines of the order last built that have no price row.
    static QStringList unpricedParts() {
        QStringList parts;
        // LastPart is the index of the last part line; a line described as "Price not in
        // catalogue" had no price row.
        for (int i = 0; i <= AppData.LastPart; ++i) {
            const PartLine& line = AppData.PartLines[std::size_t(i)];
            if (line.Description == "Price not in catalogue") parts << line.PartCode;
        }
        return parts;
    }
};

}  // namespace

TEST_F(SizingRunTest, SizesEveryOfferedCarrierOfEveryRowInTestOrder) {
    // SizeActuators opens the catalogue itself: DataAccess and the series codes are set by the
    // run, the fifth code empty.
    SizeActuators();

    ASSERT_NE(DataAccess, nullptr);
    ASSERT_GE(CatalogueCount, 0);
    EXPECT_EQ(SeriesCodes, (std::array<QString, 5>{"ZR2", "ZR3", "ZR4", "JQ", ""}));

    // One result per row and offered carrier, row by row and carrier by carrier.
    int expected = 0;
    // expected walks rows, then carriers, skipping those a row does not offer, and must meet
    // Results in the same order; the ASSERT keeps the index within ResultCount before reading.
    for (int i = 0; i <= CatalogueCount; ++i) {
        for (int j = 0; j < 5; ++j) {
            if (!carrierOffered(Catalogue[std::size_t(i)], j)) continue;
            ASSERT_LE(expected, ResultCount);
            const SizingResult& r = Results[std::size_t(expected)];
            EXPECT_EQ(r.CatalogueIndex, i);
            EXPECT_EQ(r.Carrier, j);
            ++expected;
        }
    }
    // ResultCount is the last index, so one more than it equals the number of results expected.
    EXPECT_EQ(ResultCount + 1, expected);

    std::map<QString, int> passedBySeries;
    for (int k = 0; k <= ResultCount; ++k) {
        const SizingResult& r = Results[std::size_t(k)];
        const CatalogueActuator& row = Catalogue[std::size_t(r.CatalogueIndex)];
        SCOPED_TRACE(r.ListLine.toStdString());
        EXPECT_EQ(r.Actuator, row.Model);
        EXPECT_TRUE(r.ListLine.startsWith(row.Model + " ")) << r.ListLine.toStdString();
        EXPECT_TRUE(r.ConfigString.startsWith(row.Series)) << r.ConfigString.toStdString();
        EXPECT_TRUE(r.ConfigString.endsWith(' '));
        EXPECT_GT(r.IndividualPrice, Currency());
        EXPECT_GT(r.TotalWeight, 0.0f);
        if (r.Passed) ++passedBySeries[row.Series];

        // The order code and price stand as the quote report rebuilds them.
        EXPECT_EQ(rebuildOrder(r), r.ConfigString);
        EXPECT_EQ(CurrentResult.IndividualPrice, r.IndividualPrice);
        EXPECT_EQ(unpricedParts(), QStringList());
    }
    for (const char* series : {"ZR2", "ZR3", "ZR4", "JQ"}) {
        EXPECT_GT(passedBySeries[series], 0) << series;
    }
}

TEST_F(SizingRunTest, LeavesTheLastResultInCurrentResultAsBeforeItsWeight) {
    // Only the single and long carriers are sized, and the extra T-nuts make the T-nut fields take
    // values.
    AppData.CarrierSelected = {1, 0, 0, 0, 1};
    AppData.ExtraTNutQty = 2;
    SizeActuators();
    ASSERT_GE(ResultCount, 1);

    // CurrentResult is left as the last result stood before its weight and T-nuts were filled in;
    // copying those three fields over makes everything else compare equal.
    const SizingResult last = Results[std::size_t(ResultCount)];
    SizingResult before = CurrentResult;
    EXPECT_EQ(before.ConfigString, last.ConfigString);
    EXPECT_EQ(before.IndividualPrice, last.IndividualPrice);
    // Only what the weight and the T-nuts fill differs.
    before.TotalWeight = last.TotalWeight;
    before.AllowTNuts = last.AllowTNuts;
    before.TNuts = last.TNuts;
    EXPECT_EQ(before, last);

    // The part lines are the last result's.
    const std::vector<PartLine> lines(AppData.PartLines.begin(),
                                      AppData.PartLines.begin() + AppData.LastPart + 1);
    rebuildOrder(last);
    EXPECT_EQ(lines, std::vector<PartLine>(AppData.PartLines.begin(),
                                           AppData.PartLines.begin() + AppData.LastPart + 1));
}

TEST_F(SizingRunTest, EveryResultCarriesTheShockMountingsItsActuatorDoesNotOffer) {
    // The sample catalogue: ZR206 offers neither shock mounting (1, 1), ZR210 no adjustable one
    // (0, 1). A profile of moves, and one of a single dwell, where no shock is ever sized.
    const std::vector<ProfileSegment> moving = Segments;
    ProfileSegment dwell;
    dwell.PortPressure = 80;
    dwell.DwellTime = 1;
    // Once with the moving profile and once with a single dwell, where LastSegment becomes 0.
    for (const auto& profile : {moving, std::vector<ProfileSegment>{dwell}}) {
        Segments = profile;
        LastSegment = static_cast<int>(profile.size()) - 1;
        SizeActuators();
        const std::map<QString, std::pair<float, float>> expected = {{"ZR206", {1, 1}},
                                                                     {"ZR210", {0, 1}}};
        int seen = 0;
        for (int k = 0; k <= ResultCount; ++k) {
            const SizingResult& r = Results[std::size_t(k)];
            const auto it = expected.find(Catalogue[std::size_t(r.CatalogueIndex)].Model);
            if (it == expected.end()) continue;
            ++seen;
            // ShockData 1 and 2 carry the row's rigid and adjustable mounting flags, whatever the
            // profile sizes.
            EXPECT_EQ(r.ShockData[1], it->second.first) << it->first.toStdString();
            EXPECT_EQ(r.ShockData[2], it->second.second) << it->first.toStdString();
        }
        // Both models must appear, so the checks cannot pass by skipping them.
        EXPECT_GE(seen, 2);
    }
}

TEST_F(SizingRunTest, NoSeriesSelectedGivesNoResult) {
    AppData.SeriesSelected = {0, 0, 0, 0};
    // Stale results are set up first: the run must clear them, leaving one default result and
    // ResultCount at -1.
    Results.assign(3, SizingResult{});
    Results[1].Actuator = "ZR215";
    ResultCount = 2;
    SizeActuators();
    // Unselected series get the code "Nope"; the fifth stays empty.
    EXPECT_EQ(SeriesCodes, (std::array<QString, 5>{"Nope", "Nope", "Nope", "Nope", ""}));
    EXPECT_EQ(CatalogueCount, -1);
    EXPECT_EQ(ResultCount, -1);
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_EQ(Results[0], SizingResult{});
}

TEST_F(SizingRunTest, OnlySelectedSeriesAndCarriers) {
    // Only the second series, ZR3, and carrier 2, the dual 180, whose order codes begin with ZR3D.
    AppData.SeriesSelected = {0, 1, 0, 0};
    AppData.CarrierSelected = {0, 0, 1, 0, 0};
    SizeActuators();
    ASSERT_GE(ResultCount, 0);
    for (int k = 0; k <= ResultCount; ++k) {
        const SizingResult& r = Results[std::size_t(k)];
        EXPECT_EQ(Catalogue[std::size_t(r.CatalogueIndex)].Series, "ZR3");
        EXPECT_EQ(r.Carrier, 2);
        EXPECT_TRUE(r.ConfigString.startsWith("ZR3D")) << r.ConfigString.toStdString();
    }
}

// Every option a result permits has its price row in the sample catalogue.
TEST_F(SizingRunTest, TheSampleCataloguePricesEveryPermittedOption) {
    SizeActuators();
    ApplicationData& a = AppData;
    // Quantities and distances shared by every result and variant, set once after the run.
    a.SinkProxQty = 1;
    a.SourceProxQty = 1;
    a.MountPlateQty = 2;
    a.TubeSupportQty = 1;
    a.SingleEndPort = true;
    a.AuxUseDefaultDist = false;
    a.AuxCarrierDist = 6;
    a.DualCarrierDist = 6;
    for (int k = 0; k <= ResultCount; ++k) {
        const SizingResult& r = Results[std::size_t(k)];
        const CatalogueActuator& row = Catalogue[std::size_t(r.CatalogueIndex)];
        SCOPED_TRACE(r.ListLine.toStdString());
        // Three variants per result: 0 is metric with tapered ports, the left port and a light
        // shock; 1 drops metric, tapered ports and the Hall magnet step and takes shock hardware
        // only; 2 adds the right port and sets LastSwitch to -1, no switches.
        for (int variant = 0; variant < 3; ++variant) {
            // What the accessory and switch pages let the user choose for this result.
            a.MetricActuator = variant == 0 ? 1 : 0;
            a.TaperedPorts = variant != 1;
            a.PortLeft = r.Allow4Port;
            a.PortRight = r.Allow4Port && variant == 2;
            a.FootMountQty = r.FootMount == 1 ? 0 : 2;
            a.FloatMountChosen = r.AllowFloat ? 1 : 0;
            a.ExtraTNutQty = r.AllowTNuts == 0 || r.AllowTNuts == 2 ? 2 : 0;
            // For example, dual magnets with Hall allowed give 3 + 1 = 4 in variants 0 and 2, and
            // 3 in variant 1.
            a.MagnetType = (r.AllowDualMagnets ? 3 : 1) + (r.AllowHall && variant != 1 ? 1 : 0);
            a.SwitchEntries.clear();
            for (int type = 0; type < 5; ++type) {
                // Switch types 0 to 2 always, 3 and 4 only where Hall is allowed.
                if (type < 3 || r.AllowHall) {
                    a.SwitchEntries.push_back({type, variant % 2});
                }
            }
            a.LastSwitch = variant == 2 ? -1 : int(a.SwitchEntries.size()) - 1;
            a.ShockLightHeavy = variant != 1;
            a.ShockHardwareOnly = variant == 1;
            a.RigidShockQty = row.NoRigidShockMount == 1 ? 0 : 1;
            a.AdjShockQty = row.NoAdjShockMount == 1 ? 0 : 1;
            // A copy, so Results is untouched; the "-1" family name is the light duty shock, taken
            // only in variant 0.
            SizingResult configured = r;
            configured.ShockSelected = variant == 0 ? row.ShockFamily + "-1" : row.ShockFamily;
            rebuildOrder(configured);
            EXPECT_EQ(unpricedParts(), QStringList()) << variant;
        }
    }
}
