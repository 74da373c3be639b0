/*
 * Drives the RezurSwitches page through the main window of a ResultsTest fixture. Each test sets
 * the actuator's offers in CurrentResult and the stored AppData, opens the page with Open, works
 * its controls, and then checks AppData, the widgets and any messages shown. Two parameterized
 * suites hold the magnet rules in tables. MagnetRules replays lists of adds, picks and removals,
 * and Reentry stores a switch list and magnet and checks what the page makes of them on opening.
 * Other tests cover the proximity fields, the hidden modified-standard controls, the wizard step,
 * navigation, the order code built from the choices, and the two specification sheet windows
 * pnSWspecs and SWspecs.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <map>
#include <set>

#include "ModalDialogs.h"
#include "ResultsFixture.h"
#include "controls/NumberField.h"
#include "core/ConfigString.h"
#include "core/State.h"
#include "results/pnSWspecs.h"

/// Lists of texts in failure messages as texts.
inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{';
    // gtest uses this overload when it prints a QStringList in a failure message, so {"a", "b"}
    // shows as { "a" "b" }.
    for (const QString& text : texts) *out << ' ' << '"' << text.toStdString() << '"';
    *out << " }";
}

using namespace veldrin;
using veldrin::testing::ClickRow;
using veldrin::testing::ResultsTest;
using veldrin::testing::RowTexts;

namespace {

// The message the page gives each time a Hall switch is refused. HallRefusedWithoutAllowHall
// expects it once for each of its two Hall adds.
const QString NoHall = QStringLiteral("Halls are not allowed with this actuator");

/// What the chosen actuator offers on the page.
struct Actuator {
    // When false, the magnet options are hidden and a stored magnet is cleared on opening, yet
    // adding switches still sets MagnetType (NoCallOutMagnet and NoCallOutMagnetClearsTheMagnet).
    bool CallOutMagnet = true;
    // When false, the two dual options are hidden, and a stored dual magnet becomes the single
    // magnet of its kind on opening.
    bool AllowDualMagnets = true;
    // When false, the Hall options are hidden and Hall switches are refused with NoHall. Hall
    // switches that are already listed stay listed.
    bool AllowHall = true;
    int Proximity = 1;  // 1: no proximity sensors
};

// Fixture that opens the switch page and works its controls by object name. Magnet values run 0
// NoMagnet, 1 SingleReed, 2 SingleHall, 3 DualReed, 4 DualHall. Type indexes follow the list
// checked in ShowsTheFixedListsInTheirOrder.
class SwitchPage : public ResultsTest {
protected:
    // Registers the neighbouring pages with their wizard steps, so Next and Previous have a page
    // to show. Their Form_Load entries are what NextAndPreviousShowTheirPageAndClose finds in Log.
    std::vector<std::pair<QString, int>> TestPages() const override {
        return {{QStringLiteral("RezurAcc"), AccessoryStep},
                {QStringLiteral("AllReport"), QuoteStep}};
    }

    /// The main window, shown, with the switch page opened for an actuator.
    QWidget* Open(const Actuator& a = {}) {
        // Written before ShowPage, because the Reentry cases show that the page applies these
        // offers while it loads.
        CurrentResult.CallOutMagnet = a.CallOutMagnet;
        CurrentResult.AllowDualMagnets = a.AllowDualMagnets;
        CurrentResult.AllowHall = a.AllowHall;
        CurrentResult.Proximity = a.Proximity;
        PnMDIForm& window = Window();
        window.show();
        // Cleared after the window is shown, so Log holds only what the page and its neighbours
        // log from here on. The navigation test expects exactly one entry.
        Log.clear();
        // Gives null when the page does not open, which is why every caller asserts on the result.
        return window.ShowPage(QStringLiteral("RezurSwitches"));
    }

    static void Store(std::vector<SwitchEntry> entries, int magnet) {
        // LastSwitch holds the last index, not the count: three entries give 2, and an empty list
        // gives -1. The checks against SwitchEntries.size() - 1 rely on this.
        AppData.LastSwitch = static_cast<int>(entries.size()) - 1;
        AppData.SwitchEntries = std::move(entries);
        AppData.MagnetType = magnet;
    }

    QComboBox& Types() const { return *Find<QComboBox>("SwitchSelection"); }
    QComboBox& Leads() const { return *Find<QComboBox>("LeadTypes"); }
    // The list of added switches, one row per SwitchEntry in the same order.
    QListWidget& Added() const { return *Find<QListWidget>("SwitchesAdded"); }

    /// Picks a type and a lead (-1 picks none) and presses Add Switch.
    void Add(int type, int lead) {
        // An index of -1 leaves the combo box with no current item. The NothingWithoutASelection
        // case uses this to press Add with a list unchosen.
        Types().setCurrentIndex(type);
        Leads().setCurrentIndex(lead);
        Click("AddSwitch");
    }

    /// The object name of the selected magnet option, or "" when none is selected.
    QString CheckedMagnet() const {
        // All magnet options are read through NoMagnet's button group. checkedButton gives null
        // when no option is checked, which maps to an empty name.
        QAbstractButton* checked = Find<QRadioButton>("NoMagnet")->group()->checkedButton();
        return checked ? checked->objectName() : QString();
    }

    QStringList ShownMagnets() const {
        QStringList shown;
        for (const char* name : {"NoMagnet", "SingleReedMagnet", "SingleHallMagnet",
                                 "DualReedMagnet", "DualHallMagnet"}) {
            // isVisibleTo the page asks whether the option would show whenever the page does. An
            // option hidden by the actuator's offers drops out even while the window itself is
            // visible.
            if (Find(name)->isVisibleTo(Control("RezurSwitches"))) shown << QLatin1String(name);
        }
        return shown;
    }

    /// Types keys into a whole-number field over its text, without leaving it.
    void TypeInto(const char* name, const QString& keys) {
        auto* field = Find<WholeNumberField>(name);
        field->setFocus();
        // Selecting all first makes the keys replace the old text. With no keys, Delete empties
        // the field, and the test expects 0 to be stored.
        field->selectAll();
        if (keys.isEmpty()) {
            // Focus stays in the field, so the stored value the caller checks must come from the
            // keystrokes themselves and not from leaving the field.
            QTest::keyClick(field, Qt::Key_Delete);
        } else {
            QTest::keyClicks(field, keys);
        }
    }
};

// The default shown list in MagnetCase, in the same order that ShownMagnets walks the options.
const QStringList AllMagnets{"NoMagnet", "SingleReedMagnet", "SingleHallMagnet", "DualReedMagnet",
                             "DualHallMagnet"};

// ---------------------------------------------------------------------------------------------
// The magnet kept in step with the switches added, removed and the option chosen

struct Step {
    // Selects which of the three actions the step performs. Type and Lead are read only by
    // AddSwitch and Remove, and Option only by Choose.
    enum Kind { AddSwitch, Choose, Remove } What;
    int Type = -1;  // AddSwitch: type and lead (-1 none); Remove: the line clicked (-1 none)
    int Lead = -1;
    const char* Option = "";  // Choose

    static Step Add(int type, int lead) { return {AddSwitch, type, lead}; }
    static Step Pick(const char* option) { return {Choose, -1, -1, option}; }
    // Drop keeps the clicked line in Type. Drop(-1) presses Remove with no row highlighted.
    static Step Drop(int line) { return {Remove, line}; }
};

// One table row for MagnetRules. The name also becomes the test name through the INSTANTIATE
// lambda, so names must be unique and valid as identifiers.
struct MagnetCase {
    const char* name;
    Actuator actuator;
    int stored;  // MagnetType before the page opens, no switch listed
    std::vector<Step> steps;
    int magnet;           // MagnetType after the steps
    const char* checked;  // the option selected after them
    std::vector<SwitchEntry> entries;
    QStringList shown = AllMagnets;  // the options shown
    // The texts the page showed in messages during the steps, in order. Most cases expect none.
    QStringList messages = {};
};

class MagnetRules : public SwitchPage, public ::testing::WithParamInterface<MagnetCase> {};

TEST_P(MagnetRules, FollowTheSwitchKinds) {
    const MagnetCase& c = GetParam();
    // The magnet is stored before the page opens. The switch list is left as it is, and each case
    // expects the entries added by its own steps.
    AppData.MagnetType = c.stored;
    ASSERT_NE(Open(c.actuator), nullptr);
    for (const Step& step : c.steps) {
        switch (step.What) {
            case Step::AddSwitch:
                Add(step.Type, step.Lead);
                break;
            case Step::Choose:
                veldrin::testing::Click(Find<QRadioButton>(step.Option));
                break;
            case Step::Remove:
                // The row is highlighted before Remove is pressed. With -1, Remove runs on
                // whatever is highlighted, which in these cases is nothing.
                if (step.Type >= 0) ClickRow(Added(), step.Type);
                Click("RemoveSwitch");
                break;
        }
    }
    EXPECT_EQ(AppData.MagnetType, c.magnet);
    EXPECT_EQ(CheckedMagnet(), QLatin1String(c.checked));
    EXPECT_EQ(AppData.SwitchEntries, c.entries);
    // Checks that LastSwitch stays one less than the entry count after every kind of step,
    // including removals and refused adds.
    EXPECT_EQ(AppData.LastSwitch, static_cast<int>(c.entries.size()) - 1);
    // The rows shown must match the stored entries in number, so a refused add or removal must
    // leave both alike.
    EXPECT_EQ(Added().count(), static_cast<int>(c.entries.size()));
    EXPECT_EQ(ShownMagnets(), c.shown);
    EXPECT_EQ(MessageTexts(), c.messages);
}

TEST_F(SwitchPage, AFailedSaveAtExitKeepsTheChosenMagnet) {
    // An exit whose save fails must leave the page as it was. Here the dual reed choice differs
    // from what reopening the page would pick from the last switch.
    QWidget* page = Open();
    ASSERT_NE(page, nullptr);
    auto* window = qobject_cast<PnMDIForm*>(page->window());
    ASSERT_NE(window, nullptr);
    // A Hall switch, a reed switch after it, and the dual reed magnets chosen for the reed one;
    // opening the page afresh would choose the magnet from the list again.
    Add(3, 0);
    Add(0, 0);
    veldrin::testing::Click(Find<QRadioButton>("DualReedMagnet"));
    // Dual reed is magnet 3. A Hall switch followed by a reed switch would reopen with single reed
    // (1), as HallThenReedOpensWithSingleReed shows, so 3 can only survive if the page itself is
    // kept.
    ASSERT_EQ(AppData.MagnetType, 3);
    const QStringList lines = RowTexts(Added());

    // Yes answers the save prompt, and the chosen file lies in a folder that does not exist, so
    // the save fails and MDIForm_Unload returns false.
    Boxes.Answer(QMessageBox::Yes);
    FileDialogs.Answer(DialogAnswer::Choose(FolderFile(QStringLiteral("no/such/folder/a.qyb"))));
    EXPECT_FALSE(window->MDIForm_Unload());
    // Deferred deletes are flushed first, so a page closed through deleteLater would already be
    // gone when ActivePage is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(window->ActivePage(), page);
    EXPECT_EQ(AppData.MagnetType, 3);
    EXPECT_EQ(CheckedMagnet(), QStringLiteral("DualReedMagnet"));
    EXPECT_EQ(RowTexts(Added()), lines);
    EXPECT_EQ(AppData.SwitchEntries, (std::vector<SwitchEntry>{{3, 0}, {0, 0}}));
}

// Positional fields: CallOutMagnet, AllowDualMagnets, AllowHall. Proximity stays at 1 (no sensors)
// in all three.
const Actuator NoCallOut{false, true, true};
const Actuator NoDual{true, false, true};
const Actuator NoHallAllowed{true, true, false};

// Worked trace of DualReedReplacedByAHallSwitch: adding Form C (type 0) orders single reed (1),
// picking dual reed gives 3, and adding Hall sinking (type 3) gives single Hall (2). A reed magnet
// then no longer serves the last switch, while a Hall switch after a Hall magnet keeps it.
INSTANTIATE_TEST_SUITE_P(
    SwitchPage, MagnetRules,
    ::testing::Values(
        MagnetCase{"FormAWith5mLeadIntoAnEmptyList",
                   {},
                   0,
                   {Step::Add(1, 0)},
                   1,
                   "SingleReedMagnet",
                   {{1, 0}}},
        MagnetCase{"DualReedKeptByAReedSwitch",
                   {},
                   0,
                   {Step::Add(0, 0), Step::Pick("DualReedMagnet"), Step::Add(1, 1)},
                   3,
                   "DualReedMagnet",
                   {{0, 0}, {1, 1}}},
        MagnetCase{"DualReedReplacedByAHallSwitch",
                   {},
                   0,
                   {Step::Add(0, 0), Step::Pick("DualReedMagnet"), Step::Add(3, 1)},
                   2,
                   "SingleHallMagnet",
                   {{0, 0}, {3, 1}}},
        MagnetCase{"HallMagnetKeptByReedAndTriacSwitches",
                   {},
                   0,
                   {Step::Add(4, 0), Step::Add(1, 0), Step::Add(2, 1)},
                   2,
                   "SingleHallMagnet",
                   {{4, 0}, {1, 0}, {2, 1}}},
        MagnetCase{"DualHallKeptByAHallSwitch",
                   {},
                   0,
                   {Step::Add(3, 0), Step::Pick("DualHallMagnet"), Step::Add(4, 1)},
                   4,
                   "DualHallMagnet",
                   {{3, 0}, {4, 1}}},
        // A reed magnet chosen before any switch stays with the first reed switch.
        MagnetCase{"ChosenFirstThenKept",
                   {},
                   0,
                   {Step::Pick("DualReedMagnet"), Step::Add(2, 0)},
                   3,
                   "DualReedMagnet",
                   {{2, 0}}},
        MagnetCase{"NoneSnapsBackWhileSwitchesAreListed",
                   {},
                   0,
                   {Step::Add(2, 0), Step::Pick("DualReedMagnet"), Step::Pick("NoMagnet")},
                   3,
                   "DualReedMagnet",
                   {{2, 0}}},
        MagnetCase{"NoneWithoutSwitchesOrdersNoMagnet",
                   {},
                   0,
                   {Step::Pick("SingleHallMagnet"), Step::Pick("NoMagnet")},
                   0,
                   "NoMagnet",
                   {}},
        MagnetCase{"RemovingTheOnlySwitchKeepsTheMagnet",
                   {},
                   0,
                   {Step::Add(3, 0), Step::Drop(0)},
                   2,
                   "SingleHallMagnet",
                   {}},
        MagnetCase{"RemovingAMiddleSwitchMovesTheLaterOnesUp",
                   {},
                   0,
                   {Step::Add(0, 0), Step::Add(3, 1), Step::Add(2, 0), Step::Drop(1)},
                   2,
                   "SingleHallMagnet",
                   {{0, 0}, {2, 0}}},
        // Without a highlighted line, and without both lists chosen, nothing happens.
        MagnetCase{"NothingWithoutASelection",
                   {},
                   0,
                   {Step::Add(-1, -1), Step::Add(2, -1), Step::Add(-1, 1), Step::Drop(-1)},
                   0,
                   "NoMagnet",
                   {}},
        MagnetCase{"RemoveWithoutAHighlightedLine",
                   {},
                   0,
                   {Step::Add(0, 1), Step::Drop(-1)},
                   1,
                   "SingleReedMagnet",
                   {{0, 1}}},
        // The frame is hidden and the stored magnet cleared; adding still orders the magnet.
        MagnetCase{"NoCallOutMagnet",
                   NoCallOut,
                   3,
                   {Step::Add(1, 0), Step::Add(3, 0)},
                   2,
                   "SingleHallMagnet",
                   {{1, 0}, {3, 0}},
                   {}},
        MagnetCase{"NoDualMagnets",
                   NoDual,
                   0,
                   {Step::Add(0, 0)},
                   1,
                   "SingleReedMagnet",
                   {{0, 0}},
                   {"NoMagnet", "SingleReedMagnet", "SingleHallMagnet"}},
        MagnetCase{"HallRefusedWithoutAllowHall",
                   NoHallAllowed,
                   0,
                   {Step::Add(3, 0), Step::Add(4, 1)},
                   0,
                   "NoMagnet",
                   {},
                   {"NoMagnet", "SingleReedMagnet", "DualReedMagnet"},
                   {NoHall, NoHall}}),
    [](const ::testing::TestParamInfo<MagnetCase>& info) { return std::string(info.param.name); });

// Tests that the lists keep their choices after each add.
TEST_F(SwitchPage, AddedSwitchShowsItsLineAndTheListsKeepTheirChoice) {
    ASSERT_NE(Open(), nullptr);
    Add(1, 0);
    Add(4, 1);
    // Pressing Add again with both lists unchanged adds a duplicate entry. Duplicates are allowed.
    Click("AddSwitch");
    EXPECT_EQ(RowTexts(Added()), QStringList({"Reed Switch - Form A with a 5 m Lead",
                                              "Hall-Effect - Sourcing with a 5 m Lead QD",
                                              "Hall-Effect - Sourcing with a 5 m Lead QD"}));
    EXPECT_EQ(AppData.SwitchEntries, std::vector<SwitchEntry>({{1, 0}, {4, 1}, {4, 1}}));
    // The lists still show the last type and lead added, which is what makes the bare Click above
    // repeat the add.
    EXPECT_EQ(Types().currentIndex(), 4);
    EXPECT_EQ(Leads().currentIndex(), 1);
}

// Type indexes 0 to 4 and lead indexes 0 to 1 used throughout these tests are positions in these
// two lists.
TEST_F(SwitchPage, ShowsTheFixedListsInTheirOrder) {
    ASSERT_NE(Open(), nullptr);
    QStringList types;
    for (int i = 0; i < Types().count(); ++i) types << Types().itemText(i);
    EXPECT_EQ(types, QStringList({"Reed Switch - Form C", "Reed Switch - Form A", "AC Triac",
                                  "Hall-Effect - Sinking", "Hall-Effect - Sourcing"}));
    QStringList leads;
    for (int i = 0; i < Leads().count(); ++i) leads << Leads().itemText(i);
    EXPECT_EQ(leads, QStringList({"5 m Lead", "5 m Lead QD"}));
    // Nothing is chosen on an empty list.
    EXPECT_EQ(Types().currentIndex(), -1);
    EXPECT_EQ(Leads().currentIndex(), -1);
    EXPECT_EQ(Control("RezurSwitches")->windowTitle(), QStringLiteral("Switches and Sensors"));
}

// The file reader takes at most 32768 entries (last index 32767); the page stops one short.
TEST_F(SwitchPage, RefusesThe32768thSwitchWithoutAMessage) {
    // Stores 32766 entries, so LastSwitch starts at 32765 with single reed (1) stored. The first
    // add brings LastSwitch to 32766, which is 32767 entries.
    Store(std::vector<SwitchEntry>(32766, SwitchEntry{0, 0}), 1);
    ASSERT_NE(Open(), nullptr);
    Add(2, 1);
    EXPECT_EQ(AppData.LastSwitch, 32766);
    // This second add would make the 32768th entry. It must change nothing: no entry, no row, and
    // no prompt.
    Click("AddSwitch");
    EXPECT_EQ(AppData.LastSwitch, 32766);
    EXPECT_EQ(AppData.SwitchEntries.size(), 32767u);
    EXPECT_EQ(Added().count(), 32767);
    // Boxes.Asked records message boxes the page asked, so an empty list means the refusal was
    // silent.
    EXPECT_TRUE(Boxes.Asked.empty());
}

// ---------------------------------------------------------------------------------------------
// Opening the page again: the list and the magnet from AppData

struct ReentryCase {
    // One table row for Reentry, also named through the INSTANTIATE lambda.
    const char* name;
    Actuator actuator;
    std::vector<SwitchEntry> entries;
    // MagnetType stored before opening.
    int stored;
    // MagnetType expected after opening.
    int magnet;
    const char* checked;
    // The rows rebuilt from entries, each reading as type text + " with a " + lead text.
    QStringList lines;
    int type;  // the lists' lines after the rebuild
    int lead;
};

class Reentry : public SwitchPage, public ::testing::WithParamInterface<ReentryCase> {};

// Tests that opening the page rebuilds the switch list and magnet from AppData.
TEST_P(Reentry, RebuildsTheListAndKeepsAMagnetThatServesIt) {
    const ReentryCase& c = GetParam();
    // Both the entries and the magnet are in AppData before the page loads, as they would be after
    // leaving the page and coming back.
    Store(c.entries, c.stored);
    ASSERT_NE(Open(c.actuator), nullptr);
    EXPECT_EQ(AppData.MagnetType, c.magnet);
    EXPECT_EQ(CheckedMagnet(), QLatin1String(c.checked));
    EXPECT_EQ(RowTexts(Added()), c.lines);
    // Opening must leave the stored entries as they were, even an entry the lists cannot show.
    EXPECT_EQ(AppData.SwitchEntries, c.entries);
    EXPECT_EQ(Types().currentIndex(), c.type);
    EXPECT_EQ(Leads().currentIndex(), c.lead);
}

// Row texts built from the fixed lists. For example, type 2 with lead 1 gives "AC Triac" + " with
// a " + "5 m Lead QD".
const QString FormC5m = QStringLiteral("Reed Switch - Form C with a 5 m Lead");
const QString Triac5mQD = QStringLiteral("AC Triac with a 5 m Lead QD");
const QString Sinking5m = QStringLiteral("Hall-Effect - Sinking with a 5 m Lead");
const QString Sourcing5m = QStringLiteral("Hall-Effect - Sourcing with a 5 m Lead");

// Worked trace of UnknownTypeKeepsItsLine: type 7 has no text in the list, so its row reads " with
// a 5 m Lead" and no magnet is chosen. The type list ends with no current item (-1), while the
// lead list shows lead 0.
INSTANTIATE_TEST_SUITE_P(
    SwitchPage, Reentry,
    ::testing::Values(
        ReentryCase{"DualReedWithReedSwitchesStays",
                    {},
                    {{0, 0}, {2, 1}},
                    3,
                    3,
                    "DualReedMagnet",
                    {FormC5m, Triac5mQD},
                    2,
                    1},
        ReentryCase{"DualHallWithHallSwitchesStays",
                    {},
                    {{3, 0}, {4, 0}},
                    4,
                    4,
                    "DualHallMagnet",
                    {Sinking5m, Sourcing5m},
                    4,
                    0},
        // The single magnet of the last switch's kind, whatever was stored.
        ReentryCase{"HallThenReedOpensWithSingleReed",
                    {},
                    {{3, 0}, {0, 0}},
                    2,
                    1,
                    "SingleReedMagnet",
                    {Sinking5m, FormC5m},
                    0,
                    0},
        // Dual Hall magnets chosen for them stay, a part of the order a single magnet drops.
        ReentryCase{"HallThenReedKeepsDualHallMagnets",
                    {},
                    {{3, 0}, {0, 0}},
                    4,
                    4,
                    "DualHallMagnet",
                    {Sinking5m, FormC5m},
                    0,
                    0},
        ReentryCase{"ReedThenHallOpensWithSingleHall",
                    {},
                    {{0, 0}, {4, 0}},
                    3,
                    2,
                    "SingleHallMagnet",
                    {FormC5m, Sourcing5m},
                    4,
                    0},
        ReentryCase{"NoSwitchKeepsTheStoredMagnet", {}, {}, 4, 4, "DualHallMagnet", {}, -1, -1},
        ReentryCase{"NoSwitchNoMagnet", {}, {}, 0, 0, "NoMagnet", {}, -1, -1},
        ReentryCase{"ReedSwitchesWithoutAMagnetGetOne",
                    {},
                    {{0, 0}},
                    0,
                    1,
                    "SingleReedMagnet",
                    {FormC5m},
                    0,
                    0},
        // Dual magnets on an actuator that has none become the single magnet of their kind.
        ReentryCase{"DualReedWithoutDualMagnets",
                    NoDual,
                    {{0, 0}},
                    3,
                    1,
                    "SingleReedMagnet",
                    {FormC5m},
                    0,
                    0},
        ReentryCase{"DualHallWithoutDualMagnets",
                    NoDual,
                    {{3, 0}},
                    4,
                    2,
                    "SingleHallMagnet",
                    {Sinking5m},
                    3,
                    0},
        ReentryCase{"DualReedWithoutDualMagnetsOrSwitches",
                    NoDual,
                    {},
                    3,
                    1,
                    "SingleReedMagnet",
                    {},
                    -1,
                    -1},
        ReentryCase{"NoCallOutMagnetClearsTheMagnet",
                    NoCallOut,
                    {{0, 0}},
                    3,
                    0,
                    "NoMagnet",
                    {FormC5m},
                    0,
                    0},
        // Hall switches listed for an earlier actuator stay listed, with their magnet.
        ReentryCase{"HallSwitchesStayWithoutAllowHall",
                    NoHallAllowed,
                    {{3, 0}},
                    2,
                    2,
                    "SingleHallMagnet",
                    {Sinking5m},
                    3,
                    0},
        // Without them, a Hall magnet the page hides is not ordered.
        ReentryCase{"SingleHallMagnetWithoutAllowHallOrSwitches",
                    NoHallAllowed,
                    {},
                    2,
                    0,
                    "NoMagnet",
                    {},
                    -1,
                    -1},
        ReentryCase{"DualHallMagnetWithoutAllowHallOrSwitches",
                    NoHallAllowed,
                    {},
                    4,
                    0,
                    "NoMagnet",
                    {},
                    -1,
                    -1},
        // A type or lead outside the lists keeps its line and calls for no magnet.
        ReentryCase{"UnknownTypeKeepsItsLine",
                    {},
                    {{7, 0}},
                    0,
                    0,
                    "NoMagnet",
                    {QStringLiteral(" with a 5 m Lead")},
                    -1,
                    0}),
    [](const ::testing::TestParamInfo<ReentryCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Sensors and the modified standard

TEST_F(SwitchPage, WithoutProximitySensorsTheirFrameIsHiddenAndTheQuantitiesStay) {
    AppData.SinkProxQty = 3;
    AppData.SourceProxQty = 4;
    // With Proximity 1 the sensor frame is hidden, but the quantities stored before opening must
    // not be reset.
    ASSERT_NE(Open({.Proximity = 1}), nullptr);
    EXPECT_FALSE(Shown("ProximitySensors"));
    EXPECT_EQ(AppData.SinkProxQty, 3);
    EXPECT_EQ(AppData.SourceProxQty, 4);
}

TEST_F(SwitchPage, SensorFieldsStoreWholeNumbersWithinTheirRange) {
    AppData.SinkProxQty = 3;
    AppData.SourceProxQty = 4;
    // With Proximity 0 the frame shows, and both fields start from the stored quantities.
    ASSERT_NE(Open({.Proximity = 0}), nullptr);
    EXPECT_TRUE(Shown("ProximitySensors"));
    EXPECT_EQ(Find<WholeNumberField>("SinkProx")->text(), QStringLiteral("3"));
    EXPECT_EQ(Find<WholeNumberField>("SourceProx")->text(), QStringLiteral("4"));

    struct Case {
        const char* keys;
        int stored;
    };
    // Worked traces: in "2.5" the period is refused, giving 25; in "40000" the last 0 is refused
    // because 40000 passes 32767, giving 4000; in "-1" the sign is refused, giving 1.
    const Case cases[] = {
        {"12", 12},       {"", 0},      // an emptied field stores 0
        {"4a", 4},        {"2.5", 25},  // no decimal point in a whole number
        {"32767", 32767},               // the largest 16-bit quantity
        {"40000", 4000},                // the last 0 would leave the range
        {"-1", 1},                      // no sign below 0
    };
    // Each case types over the previous case's value, and the same keys go into both fields, so
    // both quantities follow the same rules.
    for (const Case& c : cases) {
        TypeInto("SinkProx", QLatin1String(c.keys));
        EXPECT_EQ(AppData.SinkProxQty, c.stored) << c.keys;
        TypeInto("SourceProx", QLatin1String(c.keys));
        EXPECT_EQ(AppData.SourceProxQty, c.stored) << c.keys;
    }
}

TEST_F(SwitchPage, ModifiedStandardNeverShowsAndItsValuesStay) {
    for (int special : {0, 1}) {
        // Each pass starts from a reset state, so the second value of ModifiedStandard is not
        // mixed with the first pass's page.
        ResetProgramState();
        AppData.ModifiedStandard = special;
        AppData.PriceAdjustment = 12.345f;  // more than the field's cents
        // Longer than a line edit takes by default (32,767 characters).
        const QString description = QStringLiteral("Extra holes") + QString(40000, u'x');
        AppData.PriceAdjustDescr = description;
        QWidget* page = Open();
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(Shown("ModStandard")) << special;
        // Checks that the checkbox is hidden as well as its frame, whichever value is stored.
        EXPECT_FALSE(Find<QCheckBox>("IsSpecial")->isVisible()) << special;
        EXPECT_EQ(AppData.ModifiedStandard, special);
        // The exact float compares equal only if the page wrote nothing back to the field, because
        // the field holds whole cents.
        EXPECT_EQ(AppData.PriceAdjustment, 12.345f);
        // The description is longer than a default line edit allows, so it would be cut if the
        // page wrote it back.
        EXPECT_EQ(AppData.PriceAdjustDescr, description);
    }
}

// ---------------------------------------------------------------------------------------------
// Loading, leaving, and the order code

TEST_F(SwitchPage, LoadSetsTheStepAndKeepsTheFurthestStep) {
    // The furthest step is tried both equal to and beyond the switch step.
    for (int furthest : {AccessoryStep, QuoteStep}) {
        ResetProgramState();
        AppData.WizardStep = AccessoryStep;
        AppData.FurthestStep = furthest;
        ASSERT_NE(Open(), nullptr);
        // Loading the page sets the current step to the switch step.
        EXPECT_EQ(AppData.WizardStep, SwitchStep);
        // FurthestStep must stay as stored, neither raised nor lowered.
        EXPECT_EQ(AppData.FurthestStep, furthest);
    }
}

TEST_F(SwitchPage, NextAndPreviousShowTheirPageAndClose) {
    struct Case {
        // A member function pointer, so one loop body can press Next and then Previous.
        void (PnMDIForm::*command)();
        const char* shown;
    };
    for (const Case& c : {Case{&PnMDIForm::btnNext_Click, "AllReport.Form_Load"},
                          Case{&PnMDIForm::btnPrevious_Click, "RezurAcc.Form_Load"}}) {
        QWidget* page = Open();
        ASSERT_NE(page, nullptr);
        auto& window = *qobject_cast<PnMDIForm*>(page->window());
        (window.*c.command)();
        // Flushes deferred deletes so the closed switch page is gone before OpenPage is asked
        // about it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Exactly one log entry: the neighbour's Form_Load, with nothing logged by the switch
        // page.
        EXPECT_EQ(Log, QStringList({QLatin1String(c.shown)}));
        // After either command, the switch page is no longer open.
        EXPECT_EQ(window.OpenPage(QStringLiteral("RezurSwitches")), nullptr) << c.shown;
    }
}

// Until the program has the other page, the page stays.
class SwitchPageAlone : public SwitchPage {
protected:
    // Registers no pages, so the test itself decides what the window knows about the neighbours.
    std::vector<std::pair<QString, int>> TestPages() const override { return {}; }
};

TEST_F(SwitchPageAlone, StaysWhileTheOtherPageDoesNotExist) {
    QWidget* page = Open();
    ASSERT_NE(page, nullptr);
    auto& window = *qobject_cast<PnMDIForm*>(page->window());
    // Neither neighbour in the program.
    window.Pages().Register({QStringLiteral("AllReport"), QuoteStep, {}});
    window.Pages().Register({QStringLiteral("RezurAcc"), AccessoryStep, {}});
    window.btnNext_Click();
    window.btnPrevious_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(window.OpenPage(QStringLiteral("RezurSwitches")), nullptr);
}

TEST_F(SwitchPage, ClosingChangesNothing) {
    // Stores a reed and a Hall switch with single Hall (2). Add(1, 1) below runs before the
    // snapshot, so only what closing does is compared.
    Store({{0, 0}, {3, 1}}, 2);
    AppData.SinkProxQty = 2;
    QWidget* page = Open({.Proximity = 0});
    ASSERT_NE(page, nullptr);
    Add(1, 1);
    // A copy taken after the add and before closing. Closing through RemoteUnload must not write
    // the page's state again.
    const ApplicationData before = AppData;
    dynamic_cast<PageProtocol*>(page)->RemoteUnload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Compares the whole ApplicationData, so any field closing changed fails the test.
    EXPECT_TRUE(AppData == before);
}

// A catalogue row, the price rows the switches need, and the actuator chosen from it.
class SwitchOrderCode : public SwitchPage {
protected:
    // English units and a 24-unit stroke make the stroke piece read "SK24.000" in the order code.
    void SetUp() override {
        SwitchPage::SetUp();
        Settings.UnitSystem = QStringLiteral("English");
        AppData.Stroke = 24;
        CatalogueActuator row;
        row.Model = QStringLiteral("ZR225");
        row.Series = QStringLiteral("ZR2");
        Catalogue = {row};
        // Set alongside the one catalogue row.
        CatalogueCount = 0;
        // The rows the order code reads: base, stroke, sinking sensor, magnet, dual reed magnets,
        // form C reed switch and Hall sinking switch.
        Prices = {
            {"ZR225", "BASE", 500, "Base actuator"},  {"ZR225", "SK", 10, "Stroke per inch"},
            {"ZR225", "NP", 45, "Sinking sensor"},    {"ANY", "MAGNET", 15, "Magnet"},
            {"ANY", "MDR", 25, "Dual reed magnets"},  {"ANY", "BT", 30, "Reed switch form C"},
            {"ANY", "KM", 40, "Hall-effect sinking"},
        };
        // Holds the last index, as LastSwitch does: 6 for the seven rows.
        PriceCount = static_cast<int>(Prices.size()) - 1;
        // The actuator chosen from the catalogue row, which the BASE, SK and NP price rows are
        // keyed on.
        CurrentResult.Actuator = QStringLiteral("ZR225");
    }

    static QStringList PartCodes() {
        QStringList codes;
        // LastPart is the last index, so the loop is inclusive.
        for (int i = 0; i <= AppData.LastPart; ++i) codes << AppData.PartLines[i].PartCode;
        return codes;
    }
};

TEST_F(SwitchOrderCode, SwitchesAndSensorsChosenReachTheOrderCode) {
    ASSERT_NE(Open({.Proximity = 0}), nullptr);
    Add(0, 0);
    // Each bare Click repeats the Form C add with a 5 m lead, giving three reed switches in all.
    Click("AddSwitch");
    Click("AddSwitch");
    Add(3, 1);
    // Two sinking sensors, typed into the field so the page stores them as SinkProxQty.
    TypeInto("SinkProx", QStringLiteral("2"));
    // Three form C reed switches with 5 m leads, one Hall sinking switch with the QD lead and
    // two sinking sensors: series ZR2, digits 25, 24 in stroke, NP2, BT3, KM1; the Hall switch
    // gave a single Hall magnet, which with switches listed adds no piece of its own.
    EXPECT_EQ(BuildConfigString(0), QStringLiteral("ZR225 SK24.000 NP2 BT3 KM1 "));
    // The part list still carries a MAGNET line between the sensor and switch lines, although the
    // order code has no piece for it.
    EXPECT_EQ(PartCodes(), QStringList({"BASE", "SK24", "NP2", "MAGNET", "BT3", "KM1"}));
}

TEST_F(SwitchOrderCode, DualReedMagnetStaysOrderedAfterReentry) {
    QWidget* page = Open();
    ASSERT_NE(page, nullptr);
    Add(0, 0);
    Click("AddSwitch");
    // Two reed switches would order single reed, and picking dual reed adds MDR to the code.
    veldrin::testing::Click(Find<QRadioButton>("DualReedMagnet"));
    // Two reed switches: BT2, then MDR for the dual reed magnets.
    EXPECT_EQ(BuildConfigString(0), QStringLiteral("ZR225 SK24.000 BT2 MDR "));

    // Closes the page and opens it afresh. DualReedWithReedSwitchesStays shows that reopening
    // keeps dual reed while only reed switches are listed, so MDR must stay in the code.
    dynamic_cast<PageProtocol*>(page)->RemoteUnload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(BuildConfigString(0), QStringLiteral("ZR225 SK24.000 BT2 MDR "));
}

// ---------------------------------------------------------------------------------------------
// The switch data sheet

QLabel* SheetLabel(QWidget& sheet, const char* frame, const QString& text) {
    for (QLabel* label :
         sheet.findChild<QGroupBox*>(QLatin1String(frame))->findChildren<QLabel*>()) {
        if (label->text() == text) return label;
    }
    return nullptr;
}

// Tests that the sheet opens on its first tab each time.
TEST_F(SwitchPage, SwitchSpecsOpensTheSheetOnItsFirstTabEveryTime) {
    ASSERT_NE(Open(), nullptr);
    std::vector<int> opened;
    // Records the tab the sheet opened on, then moves it to the last tab, so a sheet kept or
    // reused between clicks would open on tab 2 the second time.
    const auto look = [&](pnSWspecs& sheet) {
        auto* tabs = sheet.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        opened.push_back(tabs->currentIndex());
        tabs->setCurrentIndex(2);
    };
    const ApplicationData before = AppData;
    for (int i = 0; i < 2; ++i) {
        // Armed before each click with the callback and the name of the button that ends the
        // sheet. SheetsSeen then counts the sheets shown.
        WhenSheetShown<pnSWspecs>(look, "Okbtn");
        Click("SwitchInfo");
    }
    EXPECT_EQ(SheetsSeen, 2);
    EXPECT_EQ(opened, std::vector<int>({0, 0}));
    // Viewing the sheet must leave AppData as it was.
    EXPECT_TRUE(AppData == before);
}

TEST_F(SwitchPage, SheetHoldsThePrintedTablesWhole) {
    pnSWspecs sheet;
    sheet.show();
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Switches Specifications"));
    auto* tabs = sheet.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("DC Reed Switches"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("DC Hall Effect Switches"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("AC Triac Reed Switches"));

    // One text of each tab as printed, on the line of its row heading and under its column
    // heading; the Hall values show in both columns.
    struct Case {
        int tab;
        const char* frame;
        const char* row;
        const char* column;
        QString value;
        int count;
    };
    const Case cases[] = {
        {0, "Frame1", "Operating Time", "Form C", QStringLiteral("0.7msec. maximum"), 1},
        {1, "Frame2", "Input Voltage", "Sinking", QStringLiteral("5 - 25 VDC "), 2},
        {1, "Frame2", "Output", "Sourcing", QStringLiteral("Open collector transitor switch"), 2},
        {2, "Frame3", "Continuous Current", "TRIAC",
         QStringLiteral("1 Amp at 86 F (30 C); 0.5 Amp at 140 F (60 C)"), 1},
    };
    for (const Case& c : cases) {
        tabs->setCurrentIndex(c.tab);
        // Lets the tab change take effect before any label positions are read.
        QCoreApplication::processEvents();
        auto* frame = sheet.findChild<QGroupBox*>(QLatin1String(c.frame));
        EXPECT_EQ(frame->title(), QStringLiteral("Specifications "));
        int count = 0;
        // Counts labels with exactly this text. Hall values appear once under Sinking and once
        // under Sourcing, so their count is 2.
        for (QLabel* label : frame->findChildren<QLabel*>()) count += label->text() == c.value;
        EXPECT_EQ(count, c.count) << c.value.toStdString();
        QLabel* value = SheetLabel(sheet, c.frame, c.value);
        QLabel* row = SheetLabel(sheet, c.frame, QLatin1String(c.row));
        QLabel* column = SheetLabel(sheet, c.frame, QLatin1String(c.column));
        ASSERT_TRUE(value && row && column) << c.value.toStdString();
        // The column x check applies only to texts that appear once. A doubled Hall value found by
        // SheetLabel could be either copy.
        if (c.count == 1) {
            EXPECT_EQ(value->x(), column->x()) << c.column;
        }
        // Every copy lies on the row heading's line, so the y check holds for both counts.
        EXPECT_EQ(value->y(), row->y()) << c.row;

        // Every text of the tab shows whole.
        for (QLabel* label : frame->findChildren<QLabel*>()) {
            // A label narrower than its size hint would cut its text, and one outside the frame's
            // rect would be clipped.
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
            EXPECT_TRUE(frame->rect().contains(label->geometry())) << label->text().toStdString();
        }
    }
    // The labels form one array, numbered across the three tabs.
    EXPECT_EQ(sheet.findChild<QLabel*>(QStringLiteral("Label1_0"))->text(),
              QStringLiteral("Form A"));
    // The name with index N - 1, where N counts every label of the sheet, must exist. This holds
    // when the numbering runs across the whole sheet.
    EXPECT_NE(sheet.findChild<QLabel*>(
                  QStringLiteral("Label1_%1").arg(sheet.findChildren<QLabel*>().size() - 1)),
              nullptr);
}

TEST_F(SwitchPage, SeparateSheetWindowWordsNineValuesItsOwnWayAndHoldsNextOff) {
    PnMDIForm& window = Window();
    window.show();
    auto* next = window.findChild<QPushButton*>(QStringLiteral("btnNext"));
    ASSERT_TRUE(next->isEnabled());

    pnSWspecs sheet;
    // QPointer turns null when the window is deleted, which the close checks below rely on.
    QPointer<SWspecs> twin = new SWspecs(window);
    twin->show();
    EXPECT_EQ(twin->windowTitle(), QStringLiteral("Switches Specifications"));
    // The separate window opens on the Triac tab, has no push buttons, and disables Next on the
    // main window while it is open.
    EXPECT_EQ(twin->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex(), 2);
    EXPECT_EQ(twin->findChild<QPushButton*>(), nullptr);
    EXPECT_FALSE(next->isEnabled());

    // Each reworded value stands in the place of the sheet's; every other text is the sheet's.
    const std::map<QString, QString> reworded = {
        {QStringLiteral("120 VAC maximum"), QStringLiteral("120 Vac maximum")},
        {QStringLiteral("5 - 25 VDC "), QStringLiteral("5 - 25 Vdc")},
        {QStringLiteral("25 VDC, 200 mA DC"), QStringLiteral("25 Vdc, 200 mA dc")},
        {QStringLiteral("Open collector transitor switch"),
         QStringLiteral("Open collector transistor switch")},
        {QStringLiteral("10 watts, maximum current 500mA (not to exceed 10 VA)"),
         QStringLiteral("10 Watts, maximum current 500mA (not to exceed 10 VA)")},
        {QStringLiteral("3 watts, maximum current 250 mA (not to exceed 3 VA)"),
         QStringLiteral("3 Watts, maximum current 250 mA (not to exceed 3 VA)")},
        {QStringLiteral("20 VDC maximum"), QStringLiteral("20 Vdc maximum")},
        {QStringLiteral("120 VDC/AC maximum"), QStringLiteral("120 Vdc/ac maximum")},
        {QStringLiteral("0.1 ohm initial (maximum)"), QStringLiteral("0.1 Ohm initial (maximum)")},
    };
    const QList<QLabel*> labels = sheet.findChildren<QLabel*>();
    // The same number of labels, each matched to its counterpart by object name.
    ASSERT_EQ(twin->findChildren<QLabel*>().size(), labels.size());
    std::set<QString> seen;
    for (QLabel* label : labels) {
        auto* same = twin->findChild<QLabel*>(label->objectName());
        ASSERT_NE(same, nullptr) << label->objectName().toStdString();
        const auto found = reworded.find(label->text());
        const QString expected = found == reworded.end() ? label->text() : found->second;
        EXPECT_EQ(same->text(), expected) << label->objectName().toStdString();
        if (found != reworded.end()) seen.insert(found->first);
    }
    // Every entry of the map must have been met on the sheet, so no entry in it goes untested.
    EXPECT_EQ(seen.size(), reworded.size());

    // Next comes back when the last of two such windows closes.
    QPointer<SWspecs> second = new SWspecs(window);
    second->show();
    // btnBack_Click closes the first window. Flushing deferred deletes makes its deletion visible
    // through the QPointer.
    twin->btnBack_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(twin.isNull());
    EXPECT_FALSE(next->isEnabled());
    // Closing the last window must enable Next again.
    second->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(next->isEnabled());
}

}  // namespace
