#include <gtest/gtest.h>

#include <QStringList>
#include <random>

#include "core/ConfigString.h"
#include "core/State.h"

using namespace veldrin;

namespace {

// A band cylinder whose digits are "25" and a linear slide whose digits are "16".
CatalogueActuator zrRow(const char* model = "ZR225", const char* series = "ZR2") {
    // Only Model and Series change between rows; a ShockAddedStroke of 1.5 is what each adjustable
    // shock adds to the stroke in the stroke and shock cases.
    CatalogueActuator r;
    r.Model = model;
    r.Series = series;
    r.Bore = 1;
    r.ShockAddedStroke = 1.5f;
    r.MaxStroke = 120;
    return r;
}

class ConfigStringTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The globals keep their values between tests, so they are reset before this fixture's
        // defaults are laid over them; each test then changes only what it checks.
        ResetProgramState();
        Settings.UnitSystem = "English";
        AppData.Stroke = 24;
        AppData.TaperedPorts = true;
        AppData.AuxWithPiston = true;
        // Three rows with CatalogueCount 2, the same last-index form that setPrices gives
        // PriceCount; row 2 is JQ16.
        Catalogue = {zrRow(), zrRow("ZR340", "ZR3"), zrRow("JQ16", "JQ")};
        CatalogueCount = 2;
        // A row applies when its part code matches and its selector text contains the selector
        // asked for, and the first match wins. D-suffixed rows price dual carriers, so ZR225 on
        // carrier 2 takes BASE at 800 and SK at 14. SK is a per-inch price: a 24 in stroke costs
        // 24 × 10 = 240.
        setPrices({
            {"ZR225 ZR340 JQ16", "BASE", 500, "Base actuator"},
            {"ZR225D ZR340D JQ16D", "BASE", 800, "Dual 180 base actuator"},
            {"ZR225 ZR340 JQ16", "L", 650, "Long carrier actuator"},
            {"ZR225 ZR340 JQ16", "SK", 10, "Stroke per inch"},
            {"ZR225D ZR340D JQ16D", "SK", 14, "Dual stroke per inch"},
            {"ANY", "MAGNET", 15, "Magnet"},
            {"ANY", "MDR", 25, "Dual reed magnets"},
            {"ANY", "MDH", 27, "Dual Hall magnets"},
            {"ANY", "BT", 30, "Reed switch form C, 5 m lead"},
            {"ANY", "KM", 40, "Hall-effect sinking switch, 5 m lead QD"},
            {"ANY", "RT", 31, "Reed switch form A, 5 m lead"},
            {"ZR225", "NP", 45, "Sinking proximity sensor"},
            {"ZR225", "PN", 46, "Sourcing proximity sensor"},
            {"ZR225", "FM", 12, "Foot mount"},
            {"ZR225", "FL", 60, "Float mount"},
            {"ZR225", "MP", 22, "Mounting plate"},
            {"ZR225", "TS", 18, "Tube support"},
            {"ZR225 ZR340", "SHOCKSTOP", 35, "Shock stop kit"},
            {"ZR225 ZR340", "SL", 70, "Light duty shock, rigid"},
            {"ZR225 ZR340", "AL", 75, "Light duty shock, adjustable"},
            {"ZR225 ZR340", "SH", 90, "Heavy duty shock, rigid"},
            {"ZR225 ZR340", "AH", 95, "Heavy duty shock, adjustable"},
            {"ZR225", "SD", 20, "Shock hardware, rigid"},
            {"ZR225", "AD", 21, "Shock hardware, adjustable"},
            {"ZR225", "TN", 2, "T-nut"},
            {"ZR225 ZR225D", "DW", 50, "Auxiliary carrier with piston"},
            {"ZR225", "DO", 40, "Auxiliary carrier without piston"},
            {"ZR225", "HD", 8, "Single-end porting"},
            {"ZR225", "HDL", 9, "4-port head left"},
            {"ZR225", "HDR", 9, "4-port head right"},
            {"ZR225", "HDB", 16, "4-port heads both ends"},
        });
    }

    // PriceCount is the last valid index, not a count: four rows give 3 and an empty table gives
    // -1.
    static void setPrices(std::vector<PriceEntry> rows) {
        Prices = std::move(rows);
        PriceCount = static_cast<int>(Prices.size()) - 1;
    }

    /// The result of catalogue row `cat` with `carrier`, as the sizing run hands it over.
    static void choose(int cat, int carrier = 0) {
        // Cleared first so that flags set in an earlier case (CallOutMagnet, NeedShockKit,
        // AllowParallel) do not carry into the next one; IndividualPrice starts at zero too.
        CurrentResult = {};
        // The result names the actuator by model, taken from catalogue row cat, so cat must lie in
        // 0..2.
        CurrentResult.Actuator = Catalogue[static_cast<std::size_t>(cat)].Model;
        CurrentResult.Carrier = carrier;
        CurrentResult.Proximity = 1;
    }

    // An empty part list (LastPart -1) gives an empty list.
    static QStringList partCodes() {
        QStringList codes;
        for (int i = 0; i <= AppData.LastPart; ++i) codes << AppData.PartLines[i].PartCode;
        return codes;
    }
};

}  // namespace

TEST_F(ConfigStringTest, SingleCarrierWithoutOptions) {
    choose(0);
    // Each piece ends with a blank, and the stroke is written with three decimals.
    EXPECT_EQ(BuildConfigString(0), "ZR225 SK24.000 ");
    // The part code of the stroke drops trailing zeros (SK24), while the ordering code keeps them
    // (SK24.000).
    EXPECT_EQ(partCodes(), QStringList({"BASE", "SK24"}));
    EXPECT_EQ(AppData.PartLines[1].ExtPrice, 240.0f);
    EXPECT_EQ(AppData.PartLines[1].Description, "Stroke per inch");
    // 500 for BASE plus 24 × 10 for SK gives 740.
    EXPECT_EQ(CurrentResult.IndividualPrice, Currency::FromDouble(740));
    EXPECT_EQ(CurrentResult.AddedStroke, 0.0f);
}

TEST_F(ConfigStringTest, StrokePiece) {
    struct Case {
        const char* units;
        float stroke;
        int adjShocks;
        const char* code;
        const char* part;
        float addedStroke;
    };
    // Metric strokes are converted to inches before any shock stroke is added, and the part code
    // keeps only the decimals the value needs (SK23.622, SK36.5). The first case is 24 + 2 × 1.5 =
    // 27.
    const Case cases[] = {
        // Two adjustable shocks adding 1.5 in each.
        {"English", 24, 2, "ZR225 SK27.000 ", "SK27", 1.5f},
        // 600 mm is 23.622 in.
        {"Metric", 600, 0, "ZR225 SK23.622 ", "SK23.622", 0},
        {"English", 36.5f, 0, "ZR225 SK36.500 ", "SK36.5", 0},
        // A count that is not positive adds no stroke.
        {"English", 24, -1, "ZR225 SK24.000 ", "SK24", 0},
    };
    // SetUp runs once per test, not once per case, so every field a case depends on is set again
    // at the top of the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Settings.UnitSystem = c.units;
        AppData.Stroke = c.stroke;
        AppData.AdjShockQty = c.adjShocks;
        AppData.ShockNone = true;  // adjustable shocks without shock parts
        choose(0);
        EXPECT_EQ(BuildConfigString(0), c.code);
        EXPECT_EQ(partCodes(), QStringList({"BASE", c.part}));
        EXPECT_EQ(CurrentResult.AddedStroke, c.addedStroke);
    }
}

TEST_F(ConfigStringTest, MetricActuatorLetters) {
    struct Case {
        bool allowParallel;
        bool tapered;
        const char* code;
    };
    // The second M appears only when AllowParallel is set and the ports are not tapered; a single
    // M marks the metric actuator in every case.
    const Case cases[] = {
        {true, true, "ZR2M25 SK24.000 "},
        {true, false, "ZR2MM25 SK24.000 "},
        {false, false, "ZR2M25 SK24.000 "},
    };
    for (const Case& c : cases) {
        AppData.MetricActuator = 1;
        AppData.TaperedPorts = c.tapered;
        choose(0);
        CurrentResult.AllowParallel = c.allowParallel;
        EXPECT_EQ(BuildConfigString(0), c.code);
    }
}

TEST_F(ConfigStringTest, CarrierLettersAndModelDigits) {
    struct Case {
        int cat;
        int carrier;
        const char* code;
        const char* firstPart;
        float basePrice;
    };
    // The code is the series, then the carrier letter, then the model's digits: ZR225 on carrier 2
    // gives ZR2 + D + 25. Carrier 0 adds no letter. Carrier 2 adds D and prices the base from the
    // dual row. Carrier 4 adds L and uses the L part in place of BASE.
    const Case cases[] = {
        {0, 0, "ZR225 SK24.000 ", "BASE", 500},
        {0, 2, "ZR2D25 SK24.000 ", "BASE", 800},  // dual rows: model name and "D"
        {0, 4, "ZR2L25 SK24.000 ", "L", 650},
        {2, 0, "JQ16 SK24.000 ", "BASE", 500},
        // A linear slide keeps its digits on every carrier.
        {2, 2, "JQD16 SK24.000 ", "BASE", 800},
        {2, 4, "JQL16 SK24.000 ", "L", 650},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        choose(c.cat, c.carrier);
        EXPECT_EQ(BuildConfigString(c.cat), c.code);
        // This is a fatal assert, so PartLines[0] is read only when exactly the base line and the
        // stroke line were added.
        ASSERT_EQ(AppData.LastPart, 1);
        EXPECT_EQ(AppData.PartLines[0].PartCode, c.firstPart);
        EXPECT_EQ(AppData.PartLines[0].ExtPrice, c.basePrice);
    }
}

TEST_F(ConfigStringTest, Magnets) {
    struct Case {
        int magnetType;
        bool callOut;
        bool switches;
        const char* code;
        QStringList parts;
    };
    // From these rows, types 1 and 3 write BT and types 2 and 4 write KT, followed by the switch
    // count. Type 3 adds MDR and type 4 adds MDH. Type 1 lists MAGNET only with CallOutMagnet.
    // Type 3 also lists it when no switches are chosen, but with switches and no call-out it lists
    // none.
    const Case cases[] = {
        {1, true, false, "ZR225 SK24.000 BT0 ", {"BASE", "SK24", "MAGNET"}},
        {1, false, false, "ZR225 SK24.000 ", {"BASE", "SK24"}},
        {2, true, false, "ZR225 SK24.000 KT0 ", {"BASE", "SK24", "MAGNET"}},
        {1, true, true, "ZR225 SK24.000 BT1 ", {"BASE", "SK24", "MAGNET", "BT1"}},
        {3, false, false, "ZR225 SK24.000 BT0 MDR ", {"BASE", "SK24", "MAGNET", "MDR"}},
        {3, true, false, "ZR225 SK24.000 BT0 MDR ", {"BASE", "SK24", "MAGNET", "MDR"}},
        {3, false, true, "ZR225 SK24.000 BT1 MDR ", {"BASE", "SK24", "BT1", "MDR"}},
        {3, true, true, "ZR225 SK24.000 BT1 MDR ", {"BASE", "SK24", "MAGNET", "BT1", "MDR"}},
        {4, false, false, "ZR225 SK24.000 KT0 MDH ", {"BASE", "SK24", "MAGNET", "MDH"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        AppData.MagnetType = c.magnetType;
        // One switch entry of type 0 and lead 0, which counts as BT; LastSwitch -1 leaves it out.
        AppData.SwitchEntries = {SwitchEntry{0, 0}};
        AppData.LastSwitch = c.switches ? 0 : -1;
        choose(0);
        CurrentResult.CallOutMagnet = c.callOut;
        EXPECT_EQ(BuildConfigString(0), c.code);
        EXPECT_EQ(partCodes(), c.parts);
    }
}

TEST_F(ConfigStringTest, SwitchesCountedByTypeAndLead) {
    // Type 0 with lead 0 counts as BT and type 3 with lead 1 counts as KM, so entries 0..3 give
    // three BT and one KM.
    AppData.SwitchEntries = {{0, 0}, {3, 1}, {0, 0}, {0, 0}, {7, 0}, {1, 2}};
    AppData.LastSwitch = 3;  // the entries past the last index do not count
    choose(0);
    CurrentResult.CallOutMagnet = true;
    // The part list is emptied so AddSwitchParts writes from PartLines[0]; with CallOutMagnet set,
    // its first line is MAGNET.
    AppData.LastPart = -1;
    EXPECT_EQ(AddSwitchParts(), "BT3 KM1 ");
    EXPECT_EQ(partCodes(), QStringList({"MAGNET", "BT3", "KM1"}));
    // Three BT switches at 30 each.
    EXPECT_EQ(AppData.PartLines[1].ExtPrice, 90.0f);

    // Types and leads outside the table count nowhere.
    AppData.LastSwitch = 5;
    AppData.LastPart = -1;
    EXPECT_EQ(AddSwitchParts(), "BT3 KM1 ");

    // With no switches nothing is returned and no line is added, even though CallOutMagnet is
    // still set.
    AppData.LastSwitch = -1;
    AppData.LastPart = -1;
    EXPECT_EQ(AddSwitchParts(), "");
    EXPECT_EQ(AppData.LastPart, -1);
}

TEST_F(ConfigStringTest, AuxiliaryCarrierDistanceLine) {
    struct Case {
        const char* units;
        bool piston;
        bool useDefault;
        float entered;
        const char* code;
        const char* distanceCode;
        const char* description;
        float distancePrice;
    };
    // The distance line is priced from the per-inch SK row: 4 × 10 = 40, 5.25 × 10 = 52.5, 0.75 ×
    // 10 = 7.5, and 3.937 × 10 = 39.37 in the metric case. The default distance is used only when
    // AuxUseDefaultDist is set; otherwise AuxCarrierDist is taken.
    const Case cases[] = {
        {"English", true, true, 0, "ZR225 SK24.000 DW4.0 ", "4.0",
         "Center to Center Carrier Distance", 40},
        {"English", false, false, 5.25f, "ZR225 SK24.000 DO5.25 ", "5.25",
         "Center to Center Carrier Distance", 52.5f},
        // Under an inch: "##0.0##" keeps the leading 0 in the code, ".0##" drops it.
        {"English", true, false, 0.75f, "ZR225 SK24.000 DW0.75 ", ".75",
         "Center to Center Carrier Distance", 7.5f},
        // 100 mm is 3.937 in; the distance is priced and shown in inches.
        {"Metric", true, false, 100, "ZR225 SK24.000 DW3.937 ", "3.937",
         "Center to Center Carrier Distance in inches", 39.37f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Settings.UnitSystem = c.units;
        // 609.6 mm is 24 in, so the stroke piece reads SK24.000 in both unit systems and only the
        // distance differs.
        AppData.Stroke = std::string(c.units) == "Metric" ? 609.6f : 24;
        AppData.AuxWithPiston = c.piston;
        AppData.AuxUseDefaultDist = c.useDefault;
        AppData.AuxCarrierDist = c.entered;
        choose(0, 1);
        // Set after choose because choose clears CurrentResult; it matters only when the default
        // distance is used.
        CurrentResult.AuxCarrierDefaultDist = 4;
        EXPECT_EQ(BuildConfigString(0), c.code);
        // Four lines: BASE, SK24, the auxiliary carrier part and the distance.
        ASSERT_EQ(AppData.LastPart, 3);
        EXPECT_EQ(AppData.PartLines[2].PartCode, c.piston ? "DW" : "DO");
        EXPECT_EQ(AppData.PartLines[3].PartCode, c.distanceCode);
        EXPECT_EQ(AppData.PartLines[3].Description, c.description);
        // FLOAT_EQ is used because these prices are products of non-integer floats.
        EXPECT_FLOAT_EQ(AppData.PartLines[3].ExtPrice, c.distancePrice);
    }
}

TEST_F(ConfigStringTest, AuxiliaryDual180DistanceIsNotRelabelled) {
    AppData.DualUseDefaultDist = false;
    AppData.DualCarrierDist = 6;
    // Carrier 3 also writes D and takes the dual rows. Its distance line has part code SK6 and
    // costs 6 × 14 = 84, and it keeps the price row's own description rather than the
    // carrier-distance label.
    choose(0, 3);
    EXPECT_EQ(BuildConfigString(0), "ZR2D25 SK24.000 DW6.0 ");
    EXPECT_EQ(partCodes(), QStringList({"BASE", "SK24", "DW", "SK6"}));
    EXPECT_EQ(AppData.PartLines[3].ExtPrice, 84.0f);  // the dual stroke price
    EXPECT_EQ(AppData.PartLines[3].Description, "Dual stroke per inch");

    // Neither unit system: no distance piece.
    Settings.UnitSystem = "Imperial";
    choose(0, 3);
    // The dual carrier letter still appears; only the distance piece is left out.
    EXPECT_EQ(BuildConfigString(0), "ZR2D25 SK24.000 ");
}

TEST_F(ConfigStringTest, MissingPriceRowsShowInThePartList) {
    // Without SK rows: both SK lines are kept at 0, the distance relabels its own line only.
    std::erase_if(Prices, [](const PriceEntry& p) { return p.PartCode == "SK"; });
    // Erasing the two SK rows leaves 29 of the 31 rows, so PriceCount becomes 28.
    PriceCount = static_cast<int>(Prices.size()) - 1;
    AppData.AuxUseDefaultDist = true;
    choose(0, 1);
    CurrentResult.AuxCarrierDefaultDist = 4;
    EXPECT_EQ(BuildConfigString(0), "ZR225 SK24.000 DW4.0 ");
    EXPECT_EQ(partCodes(), QStringList({"BASE", "SK24", "DW", "4.0"}));
    EXPECT_EQ(AppData.PartLines[1].Description, "Price not in catalogue");
    // A missing row keeps its line in the list, priced at 0 with a marker description, instead of
    // dropping it.
    EXPECT_EQ(AppData.PartLines[1].ExtPrice, 0.0f);
    EXPECT_EQ(AppData.PartLines[2].Description, "Auxiliary carrier with piston");
    EXPECT_EQ(AppData.PartLines[3].Description, "Center to Center Carrier Distance");
    EXPECT_EQ(AppData.PartLines[3].ExtPrice, 0.0f);
    // Only BASE at 500 and DW at 50 are priced: 550.
    EXPECT_EQ(CurrentResult.IndividualPrice, Currency::FromDouble(550));
}

TEST_F(ConfigStringTest, Ports) {
    struct Case {
        bool left;
        bool right;
        const char* code;
    };
    // HDB replaces HDL and HDR when both ends are ported; with neither no part is added, so
    // LastPart stays 1.
    const Case cases[] = {
        {true, true, "ZR225 SK24.000 HDB "},
        {true, false, "ZR225 SK24.000 HDL "},
        {false, true, "ZR225 SK24.000 HDR "},
        {false, false, "ZR225 SK24.000 "},
    };
    for (const Case& c : cases) {
        AppData.PortLeft = c.left;
        AppData.PortRight = c.right;
        choose(0);
        EXPECT_EQ(BuildConfigString(0), c.code);
        EXPECT_EQ(AppData.LastPart, (c.left || c.right) ? 2 : 1);
    }
}

TEST_F(ConfigStringTest, ShockStopKit) {
    // Set once before the loop, so every case has one rigid shock with hardware only.
    AppData.RigidShockQty = 1;
    AppData.ShockHardwareOnly = true;
    struct Case {
        int cat;
        int carrier;
        int metric;
        bool tapered;
        const char* start;
        bool kit;
    };
    // Only the dual 180 ZR3 comes with its stops, with or without the metric letters.
    const Case cases[] = {
        {0, 0, 0, true, "ZR225 ", true},     {1, 0, 0, true, "ZR340 ", true},
        {1, 2, 0, true, "ZR3D40 ", false},   {1, 3, 0, true, "ZR3D40 ", false},
        {1, 2, 1, true, "ZR3MD40 ", false},  {1, 3, 1, false, "ZR3MMD40 ", false},
        {1, 4, 1, false, "ZR3MML40 ", true}, {0, 2, 1, false, "ZR2MMD25 ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        AppData.MetricActuator = c.metric;
        AppData.TaperedPorts = c.tapered;
        choose(c.cat, c.carrier);
        CurrentResult.NeedShockKit = true;
        CurrentResult.AllowParallel = true;
        // Only the start of the code is compared; the shock pieces after it are not checked here.
        EXPECT_TRUE(BuildConfigString(c.cat).startsWith(c.start));
        EXPECT_EQ(partCodes().contains("SHOCKSTOP"), c.kit);
    }
}

TEST_F(ConfigStringTest, ShockPieces) {
    struct Case {
        bool lightHeavy;
        bool hardware;
        bool none;
        int rigid;
        int adj;
        const char* selected;
        const char* tail;  // the code after the stroke
    };
    // With ShockLightHeavy, "SC-1 5" gives the light pieces SL and AL and "SC2 5" the heavy SH and
    // AH; hardware only gives SD and AD.
    const Case cases[] = {
        {true, false, false, 1, 2, "SC-1 5", "SL1 AL2 "},
        {true, false, false, 1, 2, "SC2 5", "SH1 AH2 "},
        {false, true, false, 2, 1, "None", "SD2 AD1 "},
        // No shocks chosen: adjustable ones alone bring nothing, rigid ones the kit only.
        {false, false, true, 0, 2, "None", ""},
        {false, false, true, 1, 0, "None", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        AppData.ShockLightHeavy = c.lightHeavy;
        AppData.ShockHardwareOnly = c.hardware;
        AppData.ShockNone = c.none;
        AppData.RigidShockQty = c.rigid;
        AppData.AdjShockQty = c.adj;
        // Lowered by 1.5 per adjustable shock so that, once the shocks add it back, the code
        // always reads SK24.000: 24 − 2 × 1.5 = 21, then 21 + 3 = 24.
        AppData.Stroke = 24.0f - c.adj * 1.5f;
        choose(0);
        CurrentResult.NeedShockKit = true;
        CurrentResult.ShockSelected = c.selected;
        EXPECT_EQ(BuildConfigString(0), QString("ZR225 SK24.000 ") + c.tail);
        // The kit line is expected whenever a shock kind is chosen, and with ShockNone only when
        // rigid shocks are present.
        EXPECT_EQ(partCodes().contains("SHOCKSTOP"), c.rigid > 0 || !c.none);
    }
}

TEST_F(ConfigStringTest, FullyOptionedCode) {
    Settings.UnitSystem = "English";
    AppData.MetricActuator = 1;
    AppData.TaperedPorts = false;
    // 21 plus two adjustable shocks at 1.5 each gives the SK24.000 piece.
    AppData.Stroke = 21;
    AppData.AdjShockQty = 2;
    AppData.RigidShockQty = 1;
    AppData.ShockLightHeavy = true;
    AppData.SinkProxQty = 2;
    AppData.SourceProxQty = 1;
    AppData.SwitchEntries = {{0, 0}, {3, 1}};
    AppData.LastSwitch = 1;
    AppData.MagnetType = 3;
    AppData.FootMountQty = 4;
    AppData.FloatMountChosen = 1;
    AppData.MountPlateQty = 2;
    AppData.TubeSupportQty = 3;
    AppData.ExtraTNutQty = 6;
    AppData.AuxUseDefaultDist = false;
    AppData.AuxCarrierDist = 4.5f;
    AppData.SingleEndPort = true;
    AppData.PortLeft = true;
    AppData.PortRight = true;
    AppData.ModifiedStandard = 1;
    choose(0, 1);
    CurrentResult.Proximity = 0;
    CurrentResult.AllowParallel = true;
    CurrentResult.AllowMount = true;
    CurrentResult.AllowTS = true;
    CurrentResult.AllowSingleEnd = 2;
    CurrentResult.CallOutMagnet = true;
    CurrentResult.NeedShockKit = true;
    CurrentResult.ShockSelected = "SC-1 5";
    CurrentResult.IndividualPrice = Currency::FromDouble(1);  // the caller's starting value

    // Piece order: actuator, stroke, proximity sensors, switches, dual magnet, mounts, tube
    // supports, shocks, T-nuts, auxiliary carrier with distance, porting, and last SPL, which has
    // no part line of its own.
    EXPECT_EQ(BuildConfigString(0),
              "ZR2MM25 SK24.000 NP2 PN1 BT1 KM1 MDR FM4 FL MP2 TS3 SL1 AL2 TN6 DW4.5 HD HDB SPL ");
    // The call-out MAGNET comes before the switches and SHOCKSTOP before the shock parts; the DW
    // line is followed by its distance as a bare "4.5".
    EXPECT_EQ(partCodes(), QStringList({"BASE", "SK24", "NP2", "PN1", "MAGNET", "BT1",       "KM1",
                                        "MDR",  "FM4",  "FL",  "MP2", "TS3",    "SHOCKSTOP", "SL1",
                                        "AL2",  "TN6",  "DW",  "4.5", "HD",     "HDB"}));
    // AddedStroke reads 1.5 while the stroke grew by 3, so it holds the per-shock amount, not the
    // total.
    EXPECT_EQ(CurrentResult.AddedStroke, 1.5f);
    // Starts at 1 because the build adds to the IndividualPrice already there.
    float sum = 1;
    for (int i = 0; i <= AppData.LastPart; ++i) {
        // Every option in this build has a price row.
        EXPECT_NE(AppData.PartLines[i].Description, "Price not in catalogue") << i;
        sum += AppData.PartLines[i].ExtPrice;
    }
    EXPECT_EQ(CurrentResult.IndividualPrice, Currency::FromDouble(sum));

    // Rebuilding starts the part list again and adds to the price once more.
    const Currency once = CurrentResult.IndividualPrice;
    BuildConfigString(0);
    // Twenty lines again, not forty: the list is restarted.
    EXPECT_EQ(AppData.LastPart, 19);
    // once − 1 is what the first build added, and the second build adds the same amount on top.
    EXPECT_EQ(CurrentResult.IndividualPrice - once, once - Currency::FromDouble(1));
}

TEST_F(ConfigStringTest, AddPartLines) {
    // The D row comes first, so "ZR225" matches it by containment before its own row. The third TS
    // row is shadowed for every selector, since any text inside ZR225 is also inside ZR225D.
    setPrices({
        {"ZR225D", "TS", 7, "Dual tube support"},
        {"ZR340 ZR225", "TS", 18, "Tube support"},
        {"ZR225", "TS", 99, "Never reached"},
        {"ANY", "PX", 1234.5678f, "Priced in single precision"},
    });
    struct Case {
        const char* code;
        const char* selector;
        float quantity;
        const char* partCode;
        float extPrice;
        const char* description;
    };
    // The part code is the code followed by the quantity in shortest form (TS2, TS36.5), and the
    // price is the unit price times the quantity: 36.5 × 7 = 255.5. A quantity of zero or below
    // writes the bare code and prices one unit. An empty selector is contained in every selector
    // text, so the first TS row wins.
    const Case cases[] = {
        {"TS", "ZR225", 2, "TS2", 14, "Dual tube support"},  // the table's order governs
        {"TS", "ZR225D", 36.5f, "TS36.5", 255.5f, "Dual tube support"},
        {"TS", "40 Z", 1, "TS1", 18, "Tube support"},  // a part of the selector text
        {"TS", "", 0, "TS", 7, "Dual tube support"},   // quantity 0 prices once
        {"TS", "ZR22", -3, "TS", 7, "Dual tube support"},
        {"ts", "ZR225", 1, "ts1", 0, "Price not in catalogue"},  // codes are case-sensitive
        {"TS", "zr225", 1, "TS1", 0, "Price not in catalogue"},
        {"PX", "ANY", 0, "PX", 1234.5678f, "Priced in single precision"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.partCode);
        // Each case starts from an empty list and a zero price, so PartLines[0] and the total come
        // from this call alone.
        AppData.LastPart = -1;
        CurrentResult.IndividualPrice = {};
        AddPart(c.code, c.selector, c.quantity);
        ASSERT_EQ(AppData.LastPart, 0);
        EXPECT_EQ(AppData.PartLines[0].PartCode, c.partCode);
        EXPECT_EQ(AppData.PartLines[0].ExtPrice, c.extPrice);
        EXPECT_EQ(AppData.PartLines[0].Description, c.description);
        EXPECT_EQ(CurrentResult.IndividualPrice, Currency::FromDouble(c.extPrice));
    }
    // The price is the single 1234.5677490234375, summed to four decimals.
    EXPECT_EQ(CurrentResult.IndividualPrice.Raw(), 12345677);
}

// The index must find exactly the row the first-match scan of the table finds.
TEST(PriceIndex, FindsTheRowOfTheFirstMatchScan) {
    // The seed is fixed, so a failing table and query are the same on every run.
    std::mt19937 random(7);
    // Few letters, so that texts often contain one another; blanks make selectors of several
    // words and selectors looked up with a blank.
    const QString letters = "ABD1 ";
    auto text = [&](int maxLength) {
        QString t;
        const int n = std::uniform_int_distribution<int>(0, maxLength)(random);
        for (int i = 0; i < n; ++i) t += letters[std::uniform_int_distribution<int>(0, 4)(random)];
        return t;
    };
    for (int round = 0; round < 40; ++round) {
        std::vector<PriceEntry> prices;
        // Codes have at most one letter, so many rows share a code; the price i marks the row.
        for (int i = 0; i < 60; ++i) prices.push_back({text(12), text(1), float(i), {}});
        prices.push_back({"never indexed", "A", 1, {}});  // storage past the last index
        // last points at the row before the extra one, so find must never answer 60.
        const int last = static_cast<int>(prices.size()) - 2;
        PriceIndex index;
        index.rebuild(prices, last);
        for (int q = 0; q < 200; ++q) {
            const QString code = text(1);
            const QString selector = text(5);
            int expected = -1;
            // The reference is the first row up to last whose code is equal and whose selector
            // text contains the query, or -1 if none; an empty query text matches every row with
            // that code.
            for (int row = 0; row <= last && expected < 0; ++row) {
                if (prices[row].PartCode == code && prices[row].Selector.contains(selector)) {
                    expected = row;
                }
            }
            ASSERT_EQ(index.find(code, selector), expected)
                << code.toStdString() << " / " << selector.toStdString();
        }
    }
}
