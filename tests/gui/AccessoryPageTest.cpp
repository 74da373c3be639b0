// The accessory page, reached through the real results page's Next at the data report's step
// (so no sizing runs), on results set up in memory; and once end to end on the sample catalogue.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "ResultsFixture.h"
#include "controls/NumberField.h"
#include "controls/UsageBar.h"
#include "core/ApplicationFile.h"
#include "results/RezurAcc.h"
#include "results/RezurResults.h"
#include "tests/core/SizingApplication.h"

using namespace veldrin;
using veldrin::testing::ClickRow;
using veldrin::testing::Highlighted;
using veldrin::testing::MadeResult;
using veldrin::testing::ResultsTest;
using veldrin::testing::SetResults;
using veldrin::testing::TestPage;

namespace {

// Every control of the page that can be hidden, by object name.
const QStringList PageControls = {"ChosenActuator",
                                  "Ports",
                                  "LeftPort",
                                  "RightPort",
                                  "MetricOption",
                                  "MetricPort",
                                  "TaperOption",
                                  "ParallelOption",
                                  "SingleEnd",
                                  "FloatMount",
                                  "TubeSupport",
                                  "QtyTube",
                                  "DisplaySupports",
                                  "FootMounts",
                                  "QtyFoot",
                                  "AdditionalTNuts",
                                  "TNuts",
                                  "DisplayTNuts",
                                  "MP",
                                  "MountPlates",
                                  "IncludedPlates",
                                  "Shockslbl",
                                  "LightDuty",
                                  "ShockHardware",
                                  "NoShocks",
                                  "ShockQuantity",
                                  "Rigid",
                                  "RigidQuantity",
                                  "Adjustable",
                                  "AdjQuantity",
                                  "AlignmentNeeded",
                                  "ShockSpecs",
                                  "TellNoShocks",
                                  "ShockLbl",
                                  "EnergyBar",
                                  "InternalUsage",
                                  "None",
                                  "Percentnone",
                                  "UseShocks",
                                  "ExceedsCapacity",
                                  "CushionMoment",
                                  "CushionMessage"};

// The exact text of the box the page shows when it refuses Next. Both refusal tests compare it
// whole, so a change to the page's wording or spacing must be copied here.
const QString RefusedNext = QStringLiteral(
    "A moment is created which is greater than the actuator's specifications when stopping the "
    "load with the shock.  You need to choose to align the shocks to the load's center of "
    "gravity");

/// A matching result that permits every accessory: a ZR215 on the single carrier, 2 supports and
/// 4 T-nuts worked out, a light shock (force limit 50) that takes 20, a cushion of capacity 100
/// that the load uses half of, both mounts passed.
SizingResult Permissive() {
    // Every field after this line is set explicitly. Each ViewCase can then turn off one
    // permission and expect only the controls tied to it to join Base among the hidden ones.
    SizingResult r = MadeResult("ZR215", 10, true);
    r.Carrier = 0;
    r.Allow4Port = true;
    // 2 permits single-end porting. NoSingleEndPorting sets 1, and only the SingleEnd box then
    // hides.
    r.AllowSingleEnd = 2;
    r.AllowTS = true;
    r.Supports = 2;
    // 0 offers foot mounts. NoFootMounts sets 1, which hides FootMounts and QtyFoot and clears
    // FootMountQty.
    r.FootMount = 0;
    r.AllowMount = true;
    r.AllowFloat = true;
    // With 0 here and TNuts 4, every T-nut control shows "Included: 4". A value of 2 with TNuts 0
    // hides only the count. A value of 1 hides the extra T-nut box and field as well.
    r.AllowTNuts = 0;
    r.TNuts = 4;
    r.AllowParallel = true;
    r.ShockSelected = QStringLiteral("SB-1");
    // Index 0 is the shock's force limit, compared with SizeShock[5] on the energy bar. Setting
    // index 1 or 2 to 1 withdraws the rigid or the adjustable mounting, as the NoRigidShockMount
    // and NoAdjustableShockMount cases show.
    r.ShockData = {50, 0, 0, 0, 0};
    // SizeShock[4] is the kinetic energy and SizeShock[5] the propelling force. The shock sizing
    // message prints them (12.34 as 12.3, 0.53 as .5), and the energy bar plots the force.
    r.SizeShock[4] = 3;
    r.SizeShock[5] = 20;
    // KE is the cushion capacity and the "None" bar's maximum. When it is 0, every cushion reading
    // hides, as the no-cushion test shows.
    r.KE = 100;
    // 50 of 100 is half the capacity. This is below the 65 threshold, so UseShocks stays hidden,
    // and no alignment is asked even on a failed shock mount.
    r.CushionValue = 50;
    // "Passed" keeps AlignmentNeeded hidden in every choice. Tests set "Failed" to make the
    // alignment box and the refusal of Next depend on the shock and cushion choice.
    r.ShockMountError = QStringLiteral("Passed");
    r.CushionMountError = QStringLiteral("Passed");
    return r;
}

/// Every choice made, no shocks: what a user who chose everything on an earlier visit left.
void ChoseEverything() {
    // Every flag is true and every quantity is distinct (2, 3, 4, 5). A field the page clears or
    // clamps on opening therefore differs from its stored value and shows up in PageFields.
    AppData.PortLeft = true;
    AppData.PortRight = true;
    AppData.TaperedPorts = true;
    AppData.MetricActuator = 1;
    AppData.SingleEndPort = true;
    AppData.FloatMountChosen = 1;
    AppData.TubeSupportQty = 2;
    AppData.FootMountQty = 3;
    AppData.ExtraTNutQty = 4;
    AppData.MountPlateQty = 5;
    // No shocks is the one shock choice that lets the float mount stay checked. Shocks and float
    // mount exclude each other.
    AppData.ShockNone = true;
    AppData.ShockLightHeavy = false;
    AppData.ShockHardwareOnly = false;
    AppData.RigidShockQty = 0;
    AppData.AdjShockQty = 0;
    // Alignment is off, so the box's state comes only from what the page decides, not from a
    // stored 1.
    AppData.AlignShocks = 0;
}

/// Light/heavy duty shocks with quantities in place of no shocks.
void ChoseShocks(bool lightHeavy, int rigid, int adjustable) {
    // The function overwrites only the shock fields, so it layers on top of ChoseEverything.
    // Passing false chooses shock hardware only, never both kinds.
    AppData.ShockNone = false;
    AppData.ShockLightHeavy = lightHeavy;
    // Exactly one of the two shock kinds is chosen. ShockNone is cleared above, so the three
    // options stay mutually exclusive as radio buttons require.
    AppData.ShockHardwareOnly = !lightHeavy;
    AppData.RigidShockQty = rigid;
    AppData.AdjShockQty = adjustable;
}

/// The fields the page writes, flags and states as 0/1.
using Fields = std::map<std::string, int>;
// The bools and ints are read into one map of ints. A whole snapshot can then be compared in one
// EXPECT, and gtest names the differing key.
Fields PageFields() {
    const ApplicationData& a = AppData;
    return {{"PortLeft", a.PortLeft},
            {"PortRight", a.PortRight},
            {"TaperedPorts", a.TaperedPorts},
            {"MetricActuator", a.MetricActuator},
            {"SingleEndPort", a.SingleEndPort},
            {"FloatMountChosen", a.FloatMountChosen},
            {"TubeSupportQty", a.TubeSupportQty},
            {"FootMountQty", a.FootMountQty},
            {"ExtraTNutQty", a.ExtraTNutQty},
            {"MountPlateQty", a.MountPlateQty},
            {"ShockLightHeavy", a.ShockLightHeavy},
            {"ShockHardwareOnly", a.ShockHardwareOnly},
            {"ShockNone", a.ShockNone},
            {"RigidShockQty", a.RigidShockQty},
            {"AdjShockQty", a.AdjShockQty},
            {"AlignShocks", a.AlignShocks}};
}

// This fixture drives the real RezurAcc page. Open builds the results it is reached from, the
// accessors find its controls by object name, and Press and Type act on them as a user would.
class AccessoryPage : public ResultsTest {
protected:
    // It returns the pages Open last set for this test, each named with its step.
    std::vector<std::pair<QString, int>> TestPages() const override { return m_testPages; }

    /// Opens the page on `result` through the results page's Next, with a test page for the
    /// switch page when `switchPage`; otherwise the program has none.
    RezurAcc* Open(SizingResult result, bool switchPage = false) {
        // The list is rebuilt on every Open, so a test that opens twice does not keep the switch
        // page of an earlier call.
        m_testPages = {{QStringLiteral("AllAdvPrf"), ProfileStep}};
        if (switchPage) m_testPages.emplace_back(QStringLiteral("RezurSwitches"), SwitchStep);
        // Passed is forced on, so every caller's result counts as a passing one. Row 0 is then
        // selected to be carried on by Next.
        result.Passed = true;
        SetResults({result});
        AppData.SelectedRow = 0;
        // A null return means the results page did not open. Every caller asserts on Open's null
        // return.
        auto* results = qobject_cast<RezurResults*>(OpenResults(DataStep));
        if (!results) return nullptr;
        // With no switch page wanted, the name is still registered at its step but with an empty
        // factory. NextStaysWhileTheProgramHasNoSwitchPage shows that Next then leaves the
        // accessory page in place.
        if (!switchPage)
            Program().Pages().Register({QStringLiteral("RezurSwitches"), SwitchStep, {}});
        // The deferred deletions are flushed after Next, so the results page is gone before the
        // accessory page is looked up by name.
        results->btnNext_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Find<RezurAcc>("RezurAcc");
    }

    // The main window is reached as the window of the Next button. The cast is dereferenced
    // unchecked, so the button must live in a PnMDIForm.
    PnMDIForm& Program() const { return *qobject_cast<PnMDIForm*>(Control("btnNext")->window()); }

    /// Puts a page in the program whose factory runs `creating` before the page is made.
    void Replace(const QString& name, int step, std::function<void()> creating) {
        // Registering under an existing name puts this factory in place of the page's earlier one.
        // name, step and creating are captured by value because the factory runs later, during
        // navigation.
        Program().Pages().Register({name, step, [this, name, step, creating](Shell& shell) {
                                        creating();
                                        return std::make_unique<TestPage>(shell, name, step, Log);
                                    }});
    }

    // isHidden reflects only the widget's own hide flag, not its parents'. A control inside a
    // hidden frame is listed only if it was hidden itself. The result is sorted so that the
    // comparison ignores order.
    QStringList HiddenControls() const {
        QStringList hidden;
        for (const QString& name : PageControls) {
            QWidget* control = Control(name.toLatin1().constData());
            // A missing name fails the test but is skipped rather than dereferenced, so the other
            // controls are still checked.
            EXPECT_NE(control, nullptr) << name.toStdString();
            if (control && control->isHidden()) hidden << name;
        }
        hidden.sort();
        return hidden;
    }

    // These accessors do not check for null: each name must exist on the page with that type.
    QCheckBox& Box(const char* name) const { return *Find<QCheckBox>(name); }
    QRadioButton& Choice(const char* name) const { return *Find<QRadioButton>(name); }
    WholeNumberField& Quantity(const char* name) const { return *Find<WholeNumberField>(name); }
    UsageBar& Bar(const char* name) const { return *Find<UsageBar>(name); }
    QString Text(const char* name) const { return Find<QLabel>(name)->text(); }
    /// Clicks a button as the page, laid out again after its last change, shows it: boxes and
    /// options on their mark (their text may end well before their right edge).
    void Press(const char* name) {
        // Pending layout requests are processed first, so the button's height and rect are current
        // before a click point is taken from them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        auto* button = Find<QAbstractButton>(name);
        // For a 20-pixel-high check box the click lands at (8, 10). A push button is clicked at
        // the centre of its rect.
        const bool marked = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
        QTest::mouseClick(button, Qt::LeftButton, {},
                          marked ? QPoint(8, button->height() / 2) : button->rect().center());
    }
    // Selecting all before typing makes the keys replace the field's text instead of appending to
    // it. Each key still goes through the field's own filtering.
    void Type(const char* name, const QString& keys) {
        WholeNumberField& field = Quantity(name);
        field.setFocus();
        field.selectAll();
        QTest::keyClicks(&field, keys);
    }

private:
    // By default only the profile step's test page exists; Open resets it anyway.
    std::vector<std::pair<QString, int>> m_testPages{{QStringLiteral("AllAdvPrf"), ProfileStep}};
};

// The list is taken by value, so the caller's list keeps its order.
QStringList Sorted(QStringList names) {
    names.sort();
    return names;
}

// What the permissive result hides with no shocks chosen: the alignment box (no failed mount),
// the quantity frame and the shock bar (no shock chosen), the no-shock text (a shock fits), the
// cushion warnings (a moment within the ratings, half the capacity used) and the recommendation
// (50 is below 0.65 x 100).
const QStringList Base = {"AlignmentNeeded", "CushionMoment", "EnergyBar",    "ExceedsCapacity",
                          "ShockLbl",        "ShockQuantity", "TellNoShocks", "UseShocks"};

// Base and the extra names are joined and sorted, since HiddenControls returns a sorted list.
QStringList BasePlus(const QStringList& more) { return Sorted(Base + more); }

// Shock hardware chosen, a shock usable: the float mount gives way, the cushion and shock readings
// are hidden, the quantity frame shows.
const QStringList Hardware = {"AlignmentNeeded", "CushionMessage", "CushionMoment", "EnergyBar",
                              "ExceedsCapacity", "FloatMount",     "InternalUsage", "None",
                              "Percentnone",     "ShockLbl",       "TellNoShocks",  "UseShocks"};

// Each case edits the permissive result, optionally adds stored choices, lists every control
// expected hidden, and lists the fields that opening the page is expected to rewrite.
struct ViewCase {
    std::string name;
    std::function<void(SizingResult&)> permits;
    std::function<void()> stored;  // beside ChoseEverything
    QStringList hidden;
    Fields changed;  // the fields opening changes; all others keep what was stored
};

// This joins the page fixture with gtest's parameter interface, so that each ViewCase runs as its
// own named test.
class AccessoryViews : public AccessoryPage, public ::testing::WithParamInterface<ViewCase> {};

// The flow is: make the result, store everything chosen, apply the case's extra choices, snapshot
// the fields, open, then compare hidden controls and fields.
TEST_P(AccessoryViews, ShowWhatTheResultPermits) {
    const ViewCase& c = GetParam();
    SizingResult result = Permissive();
    c.permits(result);
    ChoseEverything();
    if (c.stored) c.stored();
    // The snapshot is taken after both setups and before Open. Only the fields listed in changed
    // may then differ after the page loads.
    Fields expected = PageFields();
    for (const auto& [field, value] : c.changed) expected[field] = value;

    ASSERT_NE(Open(result), nullptr);
    EXPECT_EQ(HiddenControls(), Sorted(c.hidden));
    EXPECT_EQ(PageFields(), expected);
    // Opening on any of these results must raise no message box.
    EXPECT_TRUE(Boxes.Asked.empty());
}

// The last argument names each instance after its case. gtest accepts only letters, digits and
// underscores there, so every name must keep to those.
INSTANTIATE_TEST_SUITE_P(
    RezurAcc, AccessoryViews,
    ::
        testing::
            Values(
                ViewCase{"PermitsEverything", [](SizingResult&) {}, {}, Base, {}},
                ViewCase{"No4PortHeads",
                         [](SizingResult& r) { r.Allow4Port = false; },
                         {},
                         BasePlus({"Ports"}),
                         {{"PortLeft", 0}, {"PortRight", 0}}},
                ViewCase{"NoSingleEndPorting",
                         [](SizingResult& r) { r.AllowSingleEnd = 1; },
                         {},
                         BasePlus({"SingleEnd"}),
                         {}},
                ViewCase{"NoTubeSupports",
                         [](SizingResult& r) { r.AllowTS = false; },
                         {},
                         BasePlus({"TubeSupport", "QtyTube", "DisplaySupports"}),
                         {}},
                ViewCase{"NoFootMounts",
                         [](SizingResult& r) { r.FootMount = 1; },
                         {},
                         BasePlus({"FootMounts", "QtyFoot"}),
                         {{"FootMountQty", 0}}},
                ViewCase{"NoMountingPlates",
                         [](SizingResult& r) { r.AllowMount = false; },
                         {},
                         BasePlus({"MP", "MountPlates", "IncludedPlates"}),
                         {}},
                ViewCase{"NoFloatMount",
                         [](SizingResult& r) { r.AllowFloat = false; },
                         {},
                         BasePlus({"FloatMount"}),
                         {{"FloatMountChosen", 0}}},
                ViewCase{"LongCarrier",
                         [](SizingResult& r) { r.Carrier = 4; },
                         {},
                         BasePlus({"FloatMount"}),
                         {{"FloatMountChosen", 0}}},
                ViewCase{"TNutsOfferedNoneIncluded",
                         [](SizingResult& r) {
                             // T-nuts are offered (2) but none come included. Only the "Included"
                             // count hides; the extra T-nut field stays.
                             r.AllowTNuts = 2;
                             r.TNuts = 0;
                         },
                         {},
                         BasePlus({"DisplayTNuts"}),
                         {}},
                ViewCase{"NoExtraTNuts",
                         [](SizingResult& r) { r.AllowTNuts = 1; },
                         {},
                         BasePlus({"AdditionalTNuts", "TNuts", "DisplayTNuts"}),
                         {{"ExtraTNutQty", 0}}},
                ViewCase{"MetricWithoutParallelThreads",
                         [](SizingResult& r) { r.AllowParallel = false; },
                         {},
                         BasePlus({"MetricPort"}),
                         {}},
                ViewCase{"NotMetric",
                         [](SizingResult&) {},
                         [] { AppData.MetricActuator = 0; },
                         BasePlus({"MetricPort"}),
                         {}},
                ViewCase{"LinearSlide",
                         [](SizingResult& r) { r.Actuator = QStringLiteral("JQ15"); },
                         {},
                         BasePlus({"ShockHardware"}),
                         {}},
                ViewCase{"BothShockMountsOffered",
                         [](SizingResult&) {},
                         [] { ChoseShocks(false, 2, 3); },
                         Hardware,
                         {{"FloatMountChosen", 0}}},
                ViewCase{"NoRigidShockMount",
                         [](SizingResult& r) { r.ShockData[1] = 1; },
                         [] { ChoseShocks(false, 2, 3); },
                         Sorted(Hardware + QStringList{"Rigid", "RigidQuantity"}),
                         {{"FloatMountChosen", 0}, {"RigidShockQty", 0}}},
                ViewCase{"NoAdjustableShockMount",
                         [](SizingResult& r) { r.ShockData[2] = 1; },
                         [] { ChoseShocks(false, 2, 3); },
                         Sorted(Hardware + QStringList{"Adjustable", "AdjQuantity"}),
                         {{"FloatMountChosen", 0}, {"AdjShockQty", 0}}},
                // No usable shock: the light/heavy choice turns into no shocks, which clears both
                // quantities; the no-shock text shows and the float mount stays.
                ViewCase{"NoShockMountOffered",
                         [](SizingResult& r) { r.ShockData[1] = r.ShockData[2] = 1; },
                         [] { ChoseShocks(true, 2, 3); },
                         Sorted({"AlignmentNeeded", "CushionMoment", "EnergyBar", "ExceedsCapacity",
                                 "ShockHardware", "ShockLbl", "ShockQuantity", "UseShocks"}),
                         {{"ShockLightHeavy", 0},
                          {"ShockNone", 1},
                          {"RigidShockQty", 0},
                          {"AdjShockQty", 0}}},
                // Only the metric box, the shock part and the order code show.
                ViewCase{
                    "PermitsNothing",
                    [](SizingResult& r) {
                        // The chained assignment sets all four permissions to false in one
                        // statement.
                        r.Allow4Port = r.AllowTS = r.AllowMount = r.AllowFloat = false;
                        r.AllowSingleEnd = 1;
                        r.FootMount = 1;
                        r.AllowTNuts = 1;
                        r.AllowParallel = false;
                    },
                    {},
                    BasePlus({"Ports", "MetricPort", "SingleEnd", "FloatMount", "TubeSupport",
                              "QtyTube", "DisplaySupports", "FootMounts", "QtyFoot",
                              "AdditionalTNuts", "TNuts", "DisplayTNuts", "MP", "MountPlates",
                              "IncludedPlates"}),
                    {{"PortLeft", 0},
                     {"PortRight", 0},
                     {"FootMountQty", 0},
                     {"ExtraTNutQty", 0},
                     {"FloatMountChosen", 0}}}),
    [](const ::testing::TestParamInfo<ViewCase>& info) { return info.param.name; });

// This test stores a light/heavy choice with quantities, alignment, out-of-range quantities and a
// failed shock mount. It then checks that what the page shows matches what it wrote back.
TEST_F(AccessoryPage, OpensAtItsStepWithTheResultsCountsAndWritesBackWhatItShows) {
    ChoseEverything();
    ChoseShocks(true, 2, 3);
    AppData.AlignShocks = 1;
    // Beyond what the fields take: shown, and so stored, at their limits.
    AppData.TubeSupportQty = 40000;
    AppData.MountPlateQty = -2;
    // The stored step is set past the accessory page, so the later check proves that opening
    // through the results page rewrote it.
    AppData.FurthestStep = QuoteStep;
    SizingResult result = Permissive();
    // A failed shock mount with light/heavy shocks chosen is what makes the alignment box show
    // below.
    result.ShockMountError = QStringLiteral("Failed");
    RezurAcc* page = Open(result);
    ASSERT_NE(page, nullptr);

    EXPECT_EQ(page->windowTitle(), QStringLiteral("Pneumatic Hardware Accessories"));
    EXPECT_EQ(AppData.WizardStep, AccessoryStep);
    EXPECT_EQ(AppData.FurthestStep, ResultsStep);  // as the results page left it
    EXPECT_TRUE(Shown("btnPrevious") && Shown("btnNext"));
    EXPECT_EQ(Text("ChosenActuator"), QStringLiteral("Code ZR215"));
    EXPECT_EQ(Text("DisplaySupports"), QStringLiteral("Needed: 2"));
    EXPECT_EQ(Text("IncludedPlates"), QStringLiteral("Needed: 2"));  // the supports' count
    EXPECT_EQ(Text("DisplayTNuts"), QStringLiteral("Included: 4"));

    // Each stored flag must equal its control's state after opening. This pins down that the page
    // writes back what it displays.
    const ApplicationData& a = AppData;
    EXPECT_EQ(a.PortLeft, Box("LeftPort").isChecked());
    EXPECT_EQ(a.PortRight, Box("RightPort").isChecked());
    EXPECT_EQ(a.TaperedPorts, Choice("TaperOption").isChecked());
    EXPECT_NE(a.TaperedPorts, Choice("ParallelOption").isChecked());
    EXPECT_EQ(a.MetricActuator, int(Box("MetricOption").isChecked()));
    EXPECT_EQ(a.SingleEndPort, Box("SingleEnd").isChecked());
    EXPECT_EQ(a.FloatMountChosen, int(Box("FloatMount").isChecked()));
    EXPECT_EQ(a.AlignShocks, int(Box("AlignmentNeeded").isChecked()));
    EXPECT_EQ(a.ShockLightHeavy, Choice("LightDuty").isChecked());
    EXPECT_EQ(a.ShockHardwareOnly, Choice("ShockHardware").isChecked());
    EXPECT_EQ(a.ShockNone, Choice("NoShocks").isChecked());
    // Each quantity field is paired with its stored count. The field's text must be that number as
    // a decimal string.
    const std::pair<const char*, int> quantities[] = {
        {"QtyTube", a.TubeSupportQty},      {"QtyFoot", a.FootMountQty},
        {"TNuts", a.ExtraTNutQty},          {"MountPlates", a.MountPlateQty},
        {"RigidQuantity", a.RigidShockQty}, {"AdjQuantity", a.AdjShockQty}};
    for (const auto& [field, value] : quantities) {
        EXPECT_EQ(Quantity(field).text(), QString::number(value)) << field;
    }
    EXPECT_EQ(a.TubeSupportQty, 32767);
    EXPECT_EQ(a.MountPlateQty, 0);
    // Light/heavy shocks on a failed shock mount: the float mount gives way, the alignment box
    // shows.
    EXPECT_EQ(a.FloatMountChosen, 0);
    EXPECT_TRUE(Shown("AlignmentNeeded") && Shown("ShockQuantity") && Shown("EnergyBar"));
    EXPECT_FALSE(Shown("FloatMount"));
}

// French is set as the language, yet every text below is expected in English exactly as written,
// typo and trailing space included.
TEST_F(AccessoryPage, TextsAreTheProgramsOwnInBothLanguages) {
    Settings.Language = QStringLiteral("French");
    ASSERT_NE(Open(Permissive()), nullptr);
    EXPECT_EQ(Find<QWidget>("AdditionalTNuts")->toolTip(),
              QStringLiteral("Mounted in slots underneat the actuator for support"));
    EXPECT_EQ(Text("AdditionalTNuts"), QStringLiteral("T-Nuts "));
    EXPECT_EQ(Text("TellNoShocks"),
              QStringLiteral("No Varnholt shocks met application parameters"));
    EXPECT_EQ(Choice("NoShocks").text(),
              QStringLiteral("No shocks or hardware (Cushions when available)"));
    EXPECT_EQ(Find<QWidget>("EnergyBar")->toolTip(),
              QStringLiteral("Based on one shock on each end"));
    EXPECT_EQ(Find<QGroupBox>("Ports")->title(), QStringLiteral("4 Port Head"));
}

// The test stores a light/heavy choice with no quantities, then has an exit's save fail, and
// checks that nothing was rewritten.
TEST_F(AccessoryPage, AFailedSaveAtExitKeepsAShockChoiceWithoutQuantities) {
    RezurAcc* page = Open(Permissive());
    ASSERT_NE(page, nullptr);
    // The closing rule turns light/heavy duty shocks without quantities into no shocks as the
    // page goes; a failed save at exit keeps the page, and with it the choice.
    Press("LightDuty");
    ASSERT_TRUE(AppData.ShockLightHeavy);
    ASSERT_EQ(AppData.RigidShockQty + AppData.AdjShockQty, 0);
    const ApplicationData before = AppData;

    // The queued answer Yes goes to the message box the unload raises, and the file dialog then
    // returns a path in a folder that is not there.
    Boxes.Answer(QMessageBox::Yes);
    FileDialogs.Answer(DialogAnswer::Choose(FolderFile(QStringLiteral("no/such/folder/a.qyb"))));
    // False means the exit was called off. The page must remain active afterwards.
    EXPECT_FALSE(Program().MDIForm_Unload());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The page is still the active one and every field equals the copy taken before. The closing
    // rule did not run, because the page never closed.
    ASSERT_EQ(Program().ActivePage(), page);
    EXPECT_TRUE(AppData == before);
    EXPECT_TRUE(Choice("LightDuty").isChecked());
}

TEST_F(AccessoryPage, WithoutAUsableShockOnlyNoShocksOrHardwareRemain) {
    struct Case {
        const char* selected;
        bool tellNoShocks;
    };
    // "None": the application needs no shock; "Failed": none of the family fits.
    for (const Case c : {Case{"None", false}, Case{"Failed", true}}) {
        SCOPED_TRACE(c.selected);
        // State is reset for each case, so the first case's choices do not carry into the second.
        ResetProgramState();
        ChoseEverything();
        ChoseShocks(true, 2, 3);
        SizingResult result = Permissive();
        result.ShockSelected = QLatin1String(c.selected);
        ASSERT_NE(Open(result), nullptr);
        EXPECT_FALSE(Choice("LightDuty").isEnabled());
        EXPECT_TRUE(Choice("NoShocks").isChecked());
        EXPECT_TRUE(AppData.ShockNone && !AppData.ShockLightHeavy);
        EXPECT_EQ(AppData.RigidShockQty + AppData.AdjShockQty, 0);
        EXPECT_EQ(Shown("TellNoShocks"), c.tellNoShocks);
        // With no usable shock the specifications button stays enabled. Contrast the usage test,
        // where a fitting shock disables it.
        EXPECT_TRUE(Find<QPushButton>("ShockSpecs")->isEnabled());
        EXPECT_FALSE(Shown("EnergyBar") || Shown("ShockLbl"));

        // Shock hardware alone can still be ordered.
        Press("ShockHardware");
        EXPECT_TRUE(AppData.ShockHardwareOnly);
        EXPECT_TRUE(Shown("ShockQuantity") && Shown("TellNoShocks"));
        EXPECT_TRUE(Find<QPushButton>("ShockSpecs")->isEnabled());
    }
}

// The same force of 80 is plotted in both unit systems; only the bar's maximum changes with the
// unit.
TEST_F(AccessoryPage, ShockUsageComparesTheForceWithTheLimitInOneUnit) {
    struct Case {
        const char* units;
        double maximum;  // force limit 100 lbf
    };
    // In Metric the force is in N: the limit is 100 x 4.4484 = 444.84 N.
    for (const Case c : {Case{"English", 100}, Case{"Metric", 444.84}}) {
        SCOPED_TRACE(c.units);
        ResetProgramState();
        Settings.UnitSystem = QLatin1String(c.units);
        ChoseEverything();
        ChoseShocks(true, 1, 1);
        SizingResult result = Permissive();
        // A limit of 100 and a force of 80 put the bar at 80% of full in English.
        result.ShockData[0] = 100;
        result.SizeShock[5] = 80;
        ASSERT_NE(Open(result), nullptr);
        EXPECT_NEAR(Bar("EnergyBar").maximum(), c.maximum, 1e-3);
        EXPECT_DOUBLE_EQ(Bar("EnergyBar").minimum(), 0);
        EXPECT_DOUBLE_EQ(Bar("EnergyBar").value(), 80);
        EXPECT_TRUE(Bar("EnergyBar").showsPercentText() && Bar("EnergyBar").showsScaleMarks());
        EXPECT_FALSE(Find<QPushButton>("ShockSpecs")->isEnabled());
    }
}

TEST_F(AccessoryPage, ShockSizingRequirementsGiveForceAndEnergyWithOneDecimal) {
    struct Case {
        const char* units;
        const char* message;
    };
    // Both values are rounded to one decimal without a leading zero: 12.34 becomes 12.3 and 0.53
    // becomes .5. Only the unit words differ between the systems.
    const Case cases[] = {
        {"English", "Data to size shocks: Propelling Force 12.3 lbs  Kinetic Energy .5 in-lbs"},
        {"Metric", "Data to size shocks: Propelling Force 12.3 N  Kinetic Energy .5 Nm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        ResetProgramState();
        // Asked is cleared here so that it holds only the box this case raises.
        Boxes.Asked.clear();
        Settings.UnitSystem = QLatin1String(c.units);
        SizingResult result = Permissive();
        // "Failed" leaves the specifications button enabled, so Press can raise the message.
        result.ShockSelected = QStringLiteral("Failed");
        result.SizeShock[5] = 12.34f;
        result.SizeShock[4] = 0.53f;
        ASSERT_NE(Open(result), nullptr);
        Press("ShockSpecs");
        ASSERT_EQ(Boxes.Asked.size(), 1u);
        EXPECT_EQ(Boxes.Asked[0].Text, QLatin1String(c.message));
        EXPECT_EQ(Boxes.Asked[0].Title, ProgramTitle());
        EXPECT_EQ(Boxes.Asked[0].Buttons, QMessageBox::Ok);
    }
}

TEST_F(AccessoryPage, CushionUsageAgainstACapacityOf100) {
    struct Case {
        float cushion;
        bool recommended;  // 0.65 x 100 = 65 is below the cushion value
        double barMaximum, barValue;
        bool barText;
        const char* percent;
        bool exceeds;
        bool refused;  // Next with a failed shock mount and no alignment
    };
    // Tracing the rows: at 65, 0.65 x 100 is not below 65, so no recommendation shows. At 66 and
    // 100 it shows, and the bar still fits. At 123.6 the bar is pinned at 100 without text, "124%"
    // appears, and the capacity warning and alignment box show. Next is then refused, since
    // alignment is off.
    const Case cases[] = {
        {65, false, 100, 65, true, "", false, false},
        {66, true, 100, 66, true, "", false, false},
        {100, true, 100, 100, true, "", false, false},
        // 123.6 % of the capacity: the bar is pinned at full and the label reads 124%.
        {123.6f, true, 100, 100, false, "124%", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cushion);
        ResetProgramState();
        Boxes.Asked.clear();
        // Log is cleared per case, so the Form_Load check sees only this case's navigation.
        Log.clear();
        ChoseEverything();
        SizingResult result = Permissive();
        result.CushionValue = c.cushion;
        result.ShockMountError = QStringLiteral("Failed");
        // The switch page is registered here, so an accepted Next can create it and log its
        // Form_Load.
        RezurAcc* page = Open(result, true);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Shown("UseShocks"), c.recommended);
        EXPECT_DOUBLE_EQ(Bar("None").maximum(), c.barMaximum);
        EXPECT_NEAR(Bar("None").value(), c.barValue, 1e-4);
        EXPECT_EQ(Bar("None").showsPercentText(), c.barText);
        EXPECT_EQ(Bar("None").showsScaleMarks(), c.barText);
        EXPECT_EQ(Text("Percentnone"), QLatin1String(c.percent));
        EXPECT_EQ(Shown("ExceedsCapacity"), c.exceeds);
        // The cushion message is shown and enabled exactly while the cushion stays within
        // capacity.
        EXPECT_EQ(Shown("CushionMessage"), !c.exceeds);
        EXPECT_EQ(Find<QLabel>("CushionMessage")->isEnabled(), !c.exceeds);
        // A failed mount asks for alignment once the cushion cannot stop the load.
        EXPECT_EQ(Shown("AlignmentNeeded"), c.exceeds);
        EXPECT_TRUE(Shown("None") && Shown("InternalUsage") && Shown("Percentnone"));

        // Next is pressed directly on the page. It is refused only in the over-capacity row, where
        // a failed mount meets no alignment.
        page->btnNext_Click();
        EXPECT_EQ(Boxes.Asked.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(Boxes.Asked[0].Text, RefusedNext);
            EXPECT_EQ(Boxes.Asked[0].Title, ProgramTitle());
        }
        EXPECT_EQ(Log.contains("RezurSwitches.Form_Load"), !c.refused);
    }
}

// The test sets no cushion capacity and no cushion value, with a failed shock mount. Nothing can
// stop the load within ratings, so even no shocks is refused until shocks are aligned.
TEST_F(AccessoryPage, WithoutACushionAFailedShockMountRefusesNextEvenWithNoShocks) {
    ChoseEverything();
    SizingResult result = Permissive();
    result.KE = 0;
    result.CushionValue = 0;
    result.ShockMountError = QStringLiteral("Failed");
    RezurAcc* page = Open(result, true);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(Shown("Percentnone") || Shown("ExceedsCapacity") || Shown("None") ||
                 Shown("InternalUsage") || Shown("CushionMessage") || Shown("CushionMoment"));
    EXPECT_FALSE(Bar("None").showsPercentText() || Bar("None").showsScaleMarks());
    EXPECT_TRUE(Shown("UseShocks"));

    page->btnNext_Click();
    // MessageTexts must hold only the refusal, and the page must still be the one found by name.
    EXPECT_EQ(MessageTexts(), QStringList{RefusedNext});
    EXPECT_FALSE(Log.contains("RezurSwitches.Form_Load"));
    EXPECT_EQ(Find<RezurAcc>("RezurAcc"), page);

    // Shocks aligned with the load: Next goes on.
    Press("LightDuty");
    Press("AlignmentNeeded");
    EXPECT_EQ(AppData.AlignShocks, 1);
    page->btnNext_Click();
    // The count stays at 1, so the second Next raised no new box and went on to the switch page.
    EXPECT_EQ(MessageTexts().size(), 1);
    EXPECT_TRUE(Log.contains("RezurSwitches.Form_Load"));
}

// On a failed mount the alignment box shows for either shock kind and hides again for no shocks,
// since the cushion then stops the load at half capacity.
TEST_F(AccessoryPage, AlignmentBoxFollowsTheShockChoiceOnAFailedMount) {
    ChoseEverything();
    SizingResult result = Permissive();
    result.ShockMountError = QStringLiteral("Failed");
    ASSERT_NE(Open(result), nullptr);
    // No shocks, half the cushion capacity used: the cushion stops the load.
    EXPECT_FALSE(Shown("AlignmentNeeded"));
    Press("LightDuty");
    EXPECT_TRUE(Shown("AlignmentNeeded"));
    Press("ShockHardware");
    EXPECT_TRUE(Shown("AlignmentNeeded"));
    Press("NoShocks");
    EXPECT_FALSE(Shown("AlignmentNeeded"));

    // A mount within its ratings never asks.
    ResetProgramState();
    ChoseEverything();
    ASSERT_NE(Open(Permissive()), nullptr);
    for (const char* choice : {"LightDuty", "ShockHardware", "NoShocks"}) {
        Press(choice);
        EXPECT_FALSE(Shown("AlignmentNeeded")) << choice;
    }
}

// Any shock choice hides and clears the float mount. Returning to no shocks shows the box again
// but unchecked, so it must be chosen anew.
TEST_F(AccessoryPage, FloatMountAndShocksExcludeEachOther) {
    ChoseEverything();
    ASSERT_NE(Open(Permissive()), nullptr);
    EXPECT_TRUE(Shown("FloatMount") && Box("FloatMount").isChecked());
    Press("LightDuty");
    EXPECT_FALSE(Shown("FloatMount") || Box("FloatMount").isChecked());
    EXPECT_EQ(AppData.FloatMountChosen, 0);
    Press("NoShocks");
    EXPECT_TRUE(Shown("FloatMount"));
    EXPECT_FALSE(Box("FloatMount").isChecked());
    Press("FloatMount");
    EXPECT_EQ(AppData.FloatMountChosen, 1);
    Press("ShockHardware");
    EXPECT_EQ(AppData.FloatMountChosen, 0);

    // The long carrier never shows it.
    ResetProgramState();
    ChoseEverything();
    SizingResult longCarrier = Permissive();
    longCarrier.Carrier = 4;
    ASSERT_NE(Open(longCarrier), nullptr);
    for (const char* choice : {"LightDuty", "NoShocks"}) {
        Press(choice);
        EXPECT_FALSE(Shown("FloatMount")) << choice;
    }
}

// A stored hardware-only choice that the new result cannot offer becomes no shocks, with both
// quantities cleared and the quantity frame hidden.
TEST_F(AccessoryPage, AHiddenShockHardwareChoiceTurnsIntoNoShocks) {
    // Shock hardware chosen for an earlier actuator: neither a linear slide nor an actuator
    // without shock mountings offers it.
    const std::function<void(SizingResult&)> cases[] = {
        [](SizingResult& r) { r.Actuator = QStringLiteral("JQ15"); },
        [](SizingResult& r) { r.ShockData[1] = r.ShockData[2] = 1; },
    };
    for (const auto& permits : cases) {
        ResetProgramState();
        ChoseEverything();
        ChoseShocks(false, 2, 3);
        SizingResult result = Permissive();
        permits(result);
        ASSERT_NE(Open(result), nullptr);
        EXPECT_FALSE(Shown("ShockHardware"));
        EXPECT_TRUE(Choice("NoShocks").isChecked());
        EXPECT_TRUE(AppData.ShockNone && !AppData.ShockHardwareOnly);
        EXPECT_EQ(AppData.RigidShockQty + AppData.AdjShockQty, 0);
        EXPECT_FALSE(Shown("ShockQuantity"));
    }
}

TEST_F(AccessoryPage, EveryQuantityFieldKeepsItsOwnCountInTheSixteenBitRange) {
    ChoseEverything();
    ChoseShocks(true, 0, 0);
    ASSERT_NE(Open(Permissive()), nullptr);
    // Each field is paired with a pointer to its stored count, so the value is read after every
    // typing rather than copied once.
    const std::pair<const char*, const int*> fields[] = {
        {"QtyTube", &AppData.TubeSupportQty},      {"QtyFoot", &AppData.FootMountQty},
        {"TNuts", &AppData.ExtraTNutQty},          {"MountPlates", &AppData.MountPlateQty},
        {"RigidQuantity", &AppData.RigidShockQty}, {"AdjQuantity", &AppData.AdjShockQty}};
    struct Typing {
        const char* keys;
        const char* shown;
        int stored;
    };
    // Tracing the rows: "40000" stops at "4000" because a fifth digit would give 40000, above
    // 32767. "7x-.5" keeps only its digits, giving "75".
    const Typing typings[] = {
        {"12", "12", 12},
        {"32767", "32767", 32767},
        // The key that would go past 32767 is refused, and so are letters, signs and points.
        {"40000", "4000", 4000},
        {"7x-.5", "75", 75},
    };
    // The shock choice above is light/heavy with zero quantities, so the rigid and adjustable
    // fields are shown and reachable for typing.
    for (const auto& [name, stored] : fields) {
        for (const Typing& t : typings) {
            Type(name, QLatin1String(t.keys));
            EXPECT_EQ(Quantity(name).text(), QLatin1String(t.shown)) << name << " " << t.keys;
            EXPECT_EQ(*stored, t.stored) << name << " " << t.keys;
        }
        // An emptied field stores 0; left empty, it shows the 0 it holds.
        Quantity(name).selectAll();
        QTest::keyClick(&Quantity(name), Qt::Key_Backspace);
        EXPECT_EQ(*stored, 0) << name;
        QTest::keyClick(&Quantity(name), Qt::Key_Tab);
        EXPECT_EQ(Quantity(name).text(), QStringLiteral("0")) << name;
        EXPECT_EQ(*stored, 0) << name;
    }
}

// Each way out turns light/heavy without quantities into no shocks. With one quantity the choice
// stays. The change happens before the next page is created.
TEST_F(AccessoryPage, EveryWayOutStoresAShockChoiceWithoutQuantitiesAsNoShocks) {
    struct Way {
        const char* name;
        std::function<void(RezurAcc&)> leave;
    };
    const Way ways[] = {
        {"Next", [](RezurAcc& page) { page.btnNext_Click(); }},
        {"Previous", [](RezurAcc& page) { page.btnPrevious_Click(); }},
        {"RemoteUnload", [](RezurAcc& page) { page.RemoteUnload(); }},
    };
    for (const Way& way : ways) {
        for (const bool withQuantity : {false, true}) {
            SCOPED_TRACE(std::string(way.name) + (withQuantity ? " with a quantity" : ""));
            ResetProgramState();
            ChoseEverything();
            ChoseShocks(true, withQuantity ? 1 : 0, 0);
            RezurAcc* page = Open(Permissive());
            ASSERT_NE(page, nullptr);
            // What the next page finds when it is created.
            std::vector<bool> seen;
            // The hook records the three shock flags at the moment the next page's factory runs.
            // It sees the data before that page can change it.
            const auto look = [&seen] {
                seen = {AppData.ShockNone, AppData.ShockLightHeavy, AppData.ShockHardwareOnly};
            };
            // Both neighbours are replaced, so whichever page Next or Previous creates runs the
            // hook.
            Replace(QStringLiteral("RezurSwitches"), SwitchStep, look);
            Replace(QStringLiteral("RezurResults"), ResultsStep, look);
            way.leave(*page);
            // The seen flags are checked only for Next and Previous; for RemoteUnload only the
            // stored fields and the page's removal are checked.
            if (std::string(way.name) != "RemoteUnload") {
                EXPECT_EQ(seen, (std::vector<bool>{!withQuantity, withQuantity, false}));
            }
            EXPECT_EQ(AppData.ShockNone, !withQuantity);
            EXPECT_EQ(AppData.ShockLightHeavy, withQuantity);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // After deferred deletions are processed, the page must be gone, whichever way it was
            // left.
            EXPECT_EQ(Find<RezurAcc>("RezurAcc"), nullptr);
        }
    }
}

// Without a switch page factory, Next neither moves on nor raises a box. The closing rule still
// applies, and the page shows its result.
TEST_F(AccessoryPage, NextStaysWhileTheProgramHasNoSwitchPage) {
    ChoseEverything();
    ChoseShocks(true, 0, 0);
    RezurAcc* page = Open(Permissive());
    ASSERT_NE(page, nullptr);
    page->btnNext_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Find<RezurAcc>("RezurAcc"), page);
    EXPECT_EQ(Program().ActivePage(), page);
    EXPECT_TRUE(Boxes.Asked.empty());
    // The closing rule stored no shocks, and the page shows it.
    EXPECT_TRUE(AppData.ShockNone);
    EXPECT_TRUE(Choice("NoShocks").isChecked());
}

// The main window's own Next reaches the neighbour, just as the page's button does, and the
// accessory page is deleted.
TEST_F(AccessoryPage, PreviousAndNextOfTheMainWindowReachTheNeighbours) {
    ChoseEverything();
    ASSERT_NE(Open(Permissive(), true), nullptr);
    Program().btnNext_Click();
    EXPECT_EQ(Log, QStringList{"RezurSwitches.Form_Load"});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Find<RezurAcc>("RezurAcc"), nullptr);
    EXPECT_EQ(Program().ActivePage()->objectName(), QStringLiteral("RezurSwitches"));
}

// ---------------------------------------------------------------------------------------------
// On the sample catalogue

class AccessorySizing : public AccessoryPage {
protected:
    // The sample catalogue is copied and a whole-catalogue application is set up. The second
    // series and the first carrier are selected, and the first load of every profile segment is
    // set to 2.
    void SetUp() override {
        AccessoryPage::SetUp();
        CopyCatalogue();
        // The ZR3 series on the single carrier: every one offers 4-port heads, tube supports
        // and both shock mountings, and a light duty shock fits each.
        fixture::UseWholeCatalogueApplication(3, 1);
        AppData.SeriesSelected = {0, 1, 0, 0};
        AppData.CarrierSelected = {1, 0, 0, 0, 0};
        for (ProfileSegment& segment : Segments) segment.LoadList[0].Load = 2;
    }

    RezurResults& ResultsPage() const { return *Find<RezurResults>("RezurResults"); }
    RezurAcc& Page() const { return *Find<RezurAcc>("RezurAcc"); }

    /// Carries the cheapest matching actuator on from the results page.
    void ChooseFirst() {
        ASSERT_GT(Matching().count(), 0);
        ClickRow(Matching(), 0);
        ResultsPage().btnNext_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_NE(Find<RezurAcc>("RezurAcc"), nullptr);
    }

    // Going back must delete the accessory page and recreate the results page, which Find then
    // locates.
    void Previous() {
        Page().btnPrevious_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_NE(Find<RezurResults>("RezurResults"), nullptr);
    }
};

// A light/heavy choice without quantities is saved to a file and reopened while the page shows.
// The loaded choice stands until the page itself is left.
TEST_F(AccessorySizing, AFileOpenedOnThePageKeepsItsShockChoice) {
    // Light/heavy duty shocks chosen before any quantity, and saved so.
    OpenResults(ProfileStep);
    ChooseFirst();
    Press("LightDuty");
    ASSERT_TRUE(AppData.ShockLightHeavy);
    ASSERT_EQ(AppData.RigidShockQty + AppData.AdjShockQty, 0);
    const QString file = FolderFile(QStringLiteral("shocks.qyb"));
    // The save writes that unfinished choice, because the page has not yet run its closing rule.
    ASSERT_TRUE(SaveApplication(file, nullptr));

    // Opened again while the page is on screen: the page's closing rule (no quantities, no
    // shocks) is for the application it showed, not for the file.
    Boxes.Answer(QMessageBox::No);
    FileDialogs.Answer(DialogAnswer::Choose(file));
    Program().mnuOpen_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(AppData.ShockLightHeavy);
    EXPECT_FALSE(AppData.ShockNone);

    // Leaving the page itself still applies it.
    ResultsPage().btnNext_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(Find<RezurAcc>("RezurAcc"), nullptr);
    EXPECT_TRUE(Choice("LightDuty").isChecked());
    // Leaving with Previous applies the closing rule to the reloaded choice: no quantities, so no
    // shocks.
    Previous();
    EXPECT_TRUE(AppData.ShockNone);
    EXPECT_FALSE(AppData.ShockLightHeavy);
}

TEST_F(AccessorySizing, TheChosenPortThreadsReachTheMetricOrderCode) {
    OpenResults(ProfileStep);
    ChooseFirst();
    ASSERT_TRUE(CurrentResult.AllowParallel);
    // The first matching actuator of the series must be ZR310, so the metric codes below can be
    // compared.
    ASSERT_TRUE(Text("ChosenActuator").startsWith(QLatin1String("ZR310 ")));
    // A metric actuator that can have parallel threads is "MM" with them, "M" with tapered ones.
    Press("MetricOption");
    // For each option the page goes back and sizes again, and the first result is carried on.
    // ZR310 becomes "ZR3MM10" with parallel threads and "ZR3M10" with tapered ones, and the chosen
    // option stays checked.
    for (const auto& [option, code] :
         {std::pair{"ParallelOption", "ZR3MM10 "}, std::pair{"TaperOption", "ZR3M10 "}}) {
        SCOPED_TRACE(option);
        Press(option);
        Previous();
        ChooseFirst();
        EXPECT_TRUE(Text("ChosenActuator").startsWith(QLatin1String(code)))
            << Text("ChosenActuator").toStdString();
        EXPECT_TRUE(Choice(option).isChecked());
    }
}

TEST_F(AccessorySizing, ChoicesReachTheOrderCodeOfTheNextSizing) {
    OpenResults(ProfileStep);
    ChooseFirst();
    ASSERT_TRUE(CurrentResult.Allow4Port && CurrentResult.AllowTS);
    ASSERT_EQ(CurrentResult.ShockSelected, QStringLiteral("SB-1"));  // a light duty shock
    EXPECT_EQ(Text("ChosenActuator"), CurrentResult.ConfigString);
    // Before any choice the code has no "HDB" piece; it appears only once the choices below are
    // made.
    EXPECT_FALSE(CurrentResult.ConfigString.contains(QLatin1String("HDB")));

    // The choices are both ports, 2 tube supports, light/heavy shocks, 1 rigid and 2 adjustable.
    // The typed counts 2, 1 and 2 then appear in the pieces checked below.
    Press("LeftPort");
    Press("RightPort");
    Type("QtyTube", QStringLiteral("2"));
    Press("LightDuty");
    Type("RigidQuantity", QStringLiteral("1"));
    Type("AdjQuantity", QStringLiteral("2"));

    // Previous sizes again with the choices; the selection is cleared.
    Previous();
    // Returning to the results clears the row selection, so ChooseFirst must click row 0 again.
    EXPECT_EQ(Highlighted(Matching()), -1);
    ChooseFirst();
    const QString code = Text("ChosenActuator");
    for (const char* piece : {"TS2 ", "SL1 ", "AL2 ", "HDB "}) {
        EXPECT_TRUE(code.contains(QLatin1String(piece))) << piece << " in " << code.toStdString();
    }
    EXPECT_TRUE(Choice("LightDuty").isChecked());
    EXPECT_EQ(Quantity("AdjQuantity").text(), QStringLiteral("2"));

    // Light/heavy shocks without quantities leave as no shocks: no shock piece in the code.
    Type("RigidQuantity", QStringLiteral("0"));
    Type("AdjQuantity", QStringLiteral("0"));
    Previous();
    EXPECT_TRUE(AppData.ShockNone && !AppData.ShockLightHeavy);
    ChooseFirst();
    const QString without = Text("ChosenActuator");
    EXPECT_TRUE(without.contains(QLatin1String("HDB ")) && without.contains(QLatin1String("TS2 ")));
    EXPECT_FALSE(without.contains(QLatin1String("SL")) || without.contains(QLatin1String("AL")));
    EXPECT_TRUE(Choice("NoShocks").isChecked());

    // Next leads on to the switch page.
    Page().btnNext_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Find<RezurAcc>("RezurAcc"), nullptr);
    EXPECT_EQ(Program().ActivePage()->objectName(), QStringLiteral("RezurSwitches"));
    EXPECT_EQ(AppData.WizardStep, SwitchStep);
    EXPECT_TRUE(Boxes.Asked.empty());
}

}  // namespace
