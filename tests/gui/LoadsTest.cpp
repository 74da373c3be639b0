// The loads and forces list and the element editors, driven as the profile page hands over to
// them: LoadSegment (or EditMode with CurSegment) set, then the list opened.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <deque>
#include <functional>
#include <memory>

#include "ModalDialogs.h"
#include "WholeColumns.h"
#include "controls/MessageBoxes.h"
#include "core/ApplicationFile.h"
#include "core/Common.h"
#include "core/PneumaticData.h"
#include "core/State.h"
#include "core/TextIds.h"
#include "loads/AllLoading.h"
#include "loads/ElementEditor.h"
#include "loads/ElementEditors.h"
#include "loads/ForceEditor.h"
#include "loads/LoadEditor.h"

using namespace veldrin;
using veldrin::testing::ModalWatch;
using veldrin::testing::Press;

namespace {

// Builds a force element: only the three force components and the description are set, and IsLoad
// keeps its default, so the result compares equal to an element the force editor leaves with those
// values.
LoadElement Force(float fx, float fy, float fz, const char* descr = "") {
    LoadElement e;
    e.Fx = fx;
    e.Fy = fy;
    e.Fz = fz;
    e.Descr = QString::fromUtf8(descr);
    return e;
}

// Builds a load element with PercentLoad 100, the same percentage a load gets when its editor
// creates it, so a new load with these values compares equal to this helper's result.
LoadElement Weight(float load, float cgx, float cgy, float cgz, const char* descr = "") {
    LoadElement e;
    e.IsLoad = true;
    e.Load = load;
    e.CGX = cgx;
    e.CGY = cgy;
    e.CGZ = cgz;
    e.PercentLoad = 100;
    e.Descr = QString::fromUtf8(descr);
    return e;
}

// LoadCount holds the index of the last element, not the size: three elements give 2, one gives 0
// and an empty list gives -1. Segments.at throws for a segment index outside the vector.
void SetList(int segment, std::vector<LoadElement> list) {
    ProfileSegment& s = Segments.at(static_cast<std::size_t>(segment));
    s.LoadCount = static_cast<int>(list.size()) - 1;
    s.LoadList = std::move(list);
}

// Looks a control up by object name anywhere under the window and throws with that name when none
// exists, so a renamed control fails the test with a readable message instead of a null
// dereference.
template <class Control = QWidget>
Control& Find(const QWidget& window, const QString& name) {
    auto* control = window.findChild<Control*>(name);
    if (!control) throw std::runtime_error("no control " + name.toStdString());
    return *control;
}

/// Types into a field over its whole text, as a user replacing the entry.
void Type(const QWidget& window, const QString& field, const QString& keys) {
    // Selecting all first makes the typed keys replace the old entry. keyClicks sends one key at a
    // time, so the field's input rules apply to each keystroke; typing 9001 into Fx leaves 900. An
    // empty entry is sent as Delete, because typing nothing would leave the selected text in
    // place.
    auto& edit = Find<QLineEdit>(window, field);
    edit.selectAll();
    if (keys.isEmpty()) {
        QTest::keyClick(&edit, Qt::Key_Delete);
    } else {
        QTest::keyClicks(&edit, keys);
    }
}

// Reads the caption of a label, line edit, any button (push buttons and check boxes alike) or
// group box frame. Any other kind of control yields an empty string, which then fails a comparison
// against expected text.
QString Text(const QWidget& window, const QString& control) {
    QWidget& w = Find(window, control);
    if (auto* label = qobject_cast<QLabel*>(&w)) return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(&w)) return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&w)) return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(&w)) return frame->title();
    return QString();
}

/// The rows of the list as texts, cell by cell.
std::vector<QStringList> Rows(const AllLoading& list) {
    // Only top-level items are read, one string per column, so each element of the list appears as
    // exactly one row in order.
    const auto& table = Find<QTreeWidget>(list, QStringLiteral("Loads"));
    std::vector<QStringList> rows;
    for (int r = 0; r < table.topLevelItemCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table.columnCount(); ++c) cells << table.topLevelItem(r)->text(c);
        rows.push_back(cells);
    }
    return rows;
}

// Clearing first leaves at most one row selected; a negative row leaves none, which is how Edit
// and Delete are driven with no selection.
void SelectRow(const AllLoading& list, int row) {
    auto& table = Find<QTreeWidget>(list, QStringLiteral("Loads"));
    table.clearSelection();
    if (row >= 0) table.topLevelItem(row)->setSelected(true);
}

// The list and the editors work on program globals (Segments, LoadSegment, CurSegment, CurLoad,
// AppData, Settings), so each test starts from a reset state and queues, before every press that
// opens an editor, what to do inside it.
class LoadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset comes before anything else so state left by an earlier test, such as EditMode or
        // extra segments, cannot leak into this one.
        ResetProgramState();
        Settings.Language = QStringLiteral("English");
        Settings.UnitSystem = QStringLiteral("English");
        // The unit labels are built from the unit system, so they must be rebuilt after the system
        // is set; tests that switch systems for the editors call this again.
        SetUnitLabels();
        // The list's refusal of Done on an empty list shows this message entry, as the empty-list
        // test checks.
        Messages[62] = QStringLiteral("Need to have at least one load or force");
        AppData.Orientation = 1;
        // One empty segment, and LoadSegment pointing at it, is the segment every list opens on
        // unless a test sets up more.
        Segments.assign(1, ProfileSegment{});
        LastSegment = 0;
        LoadSegment = 0;
    }

    void TearDown() override {
        // Each queued action must have been used by an opened editor, and every editor that opened
        // must have had one queued; a test whose press opens nothing, or one editor too many,
        // fails here.
        EXPECT_TRUE(m_actions.empty()) << "an editor that was expected did not open";
        EXPECT_EQ(m_unexpected, 0) << "an editor opened that was not expected";
    }

    /// Runs `act` in the next element editor once it is shown modally, then presses its Done.
    void WhenEditorOpens(std::function<void(ElementEditor&)> act = {}) {
        // An empty function still counts as one expected opening; the editor then just gets Done.
        // Actions are used in the order the editors open.
        m_actions.push_back(std::move(act));
    }

    QStringList Opened;  // names of the editors shown, in order
    // Records each message box the code under test asks; tests read its text, title and buttons
    // through Asked.
    MessageScript Boxes;

private:
    // Queued per-editor actions, taken from the front as editors open.
    std::deque<std::function<void(ElementEditor&)>> m_actions;
    // Counts editors that opened while the queue was empty; TearDown expects zero.
    int m_unexpected = 0;
    // Declared after the queue and the counter, so both are already constructed when the watch
    // that uses them is built. For each editor shown modally the callback records its name, runs
    // the next action and presses Done, which ends the modal editor and lets the list's Add or
    // Edit press return.
    ModalWatch<ElementEditor> m_editors{[this](ElementEditor& editor) {
        Opened << editor.objectName();
        if (m_actions.empty()) {
            ++m_unexpected;
        } else {
            // The action is taken off the queue before it runs, so a fatal assertion inside it,
            // which only returns from the lambda, still leaves the queue advanced.
            const auto act = std::move(m_actions.front());
            m_actions.pop_front();
            if (act) act(editor);
        }
        // Pressed whatever the action did, including after a failed assertion, so the modal editor
        // always closes and the test cannot hang.
        Press(editor, "Done");
    }};
};

// ----- The element protocol of the list and the editors, for every orientation -----

struct OrientationCase {
    // Shown as the suffix of each instantiated test's name and in failure messages.
    const char* name;
    int orientation;
    // Object name expected of the editor that Add Load and Edit on a load open in this
    // orientation.
    const char* loadEditor;
    const char* forceEditor;
    float inclineAfterEditor;  // the incline starts at 33 degrees
};

// Lets gtest print the case by its name in failure messages instead of as raw bytes.
void PrintTo(const OrientationCase& c, std::ostream* os) { *os << c.name; }

class EditorProtocol : public LoadsTest, public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(EditorProtocol, AddEditDeleteThroughTheEditorOfTheOrientation) {
    const OrientationCase& c = GetParam();
    // The incline is set to 33 before any editor opens, so the value left afterwards shows what
    // the editors of this orientation wrote into it.
    AppData.Orientation = c.orientation;
    AppData.InclineAngle = 33;
    AllLoading list;
    EXPECT_TRUE(Rows(list).empty());

    // A new load exists in the segment from the moment its editor opens.
    WhenEditorOpens([](ElementEditor& editor) {
        const ProfileSegment& s = Segments[0];
        ASSERT_EQ(s.LoadCount, 0);
        EXPECT_TRUE(s.LoadList[0].IsLoad);
        EXPECT_EQ(s.LoadList[0].PercentLoad, 100);
        for (const char* field : {"Load", "CGX", "CGY", "CGZ"}) {
            EXPECT_EQ(Text(editor, QLatin1String(field)), "0.00") << field;
        }
        EXPECT_EQ(Text(editor, QStringLiteral("BrDescription")), "");
        Type(editor, QStringLiteral("Load"), QStringLiteral("12.5"));
        Type(editor, QStringLiteral("CGZ"), QStringLiteral("-2"));
        // Pasted, a quote goes and a line break is a blank: the application file holds neither.
        auto* description = editor.findChild<QLineEdit*>(QStringLiteral("BrDescription"));
        description->selectAll();
        // insert puts the text in at once as a paste would, bypassing key-by-key typing; the
        // stored description then has the quotes removed and the line break turned into a blank.
        description->insert(QStringLiteral("\"Big\"\nfixture"));
        EXPECT_EQ(s.LoadList[0].Descr, QStringLiteral("Big fixture"));
        Type(editor, QStringLiteral("BrDescription"), QStringLiteral("Fixture"));
        EXPECT_EQ(s.LoadList[0].Load, 12.5f);  // written at once, before Done
    });
    Press(list, "AddLoad");

    // A new force.
    WhenEditorOpens([](ElementEditor& editor) {
        ASSERT_EQ(Segments[0].LoadCount, 1);
        EXPECT_FALSE(Segments[0].LoadList[1].IsLoad);
        for (const char* field : {"Fx", "Fy", "Fz", "CGFX", "CGFY", "CGFZ"}) {
            EXPECT_EQ(Text(editor, QLatin1String(field)), "0.00") << field;
        }
        Type(editor, QStringLiteral("Fz"), QStringLiteral("5"));
    });
    Press(list, "AddForce");

    // Without a weight or a force component a new element is dropped, whatever else it holds.
    WhenEditorOpens([](ElementEditor& editor) {
        Type(editor, QStringLiteral("CGFX"), QStringLiteral("4"));
        Type(editor, QStringLiteral("BrDescription"), QStringLiteral("nothing"));
        Press(editor, "Prevent(0)");
    });
    Press(list, "AddForce");
    WhenEditorOpens([](ElementEditor& editor) {
        // The dropped force took the count back to 1, so this add appends at index 2 again, and
        // the slot holds a blank load with none of the dropped force's values. Only CGX gets a
        // value here, so this load is dropped as well.
        EXPECT_EQ(Segments[0].LoadCount, 2);
        EXPECT_EQ(Segments[0].LoadList[2], Weight(0, 0, 0, 0)) << "starts blank again";
        Type(editor, QStringLiteral("CGX"), QStringLiteral("3"));
    });
    Press(list, "AddLoad");
    // After both drops the list holds the two kept elements and CurLoad points at index 1.
    EXPECT_EQ(Segments[0].LoadCount, 1);
    EXPECT_EQ(Segments[0].LoadList.size(), 2u);
    EXPECT_EQ(CurLoad, 1);

    // Edit shows the element and changes it in place; an edit to all zero keeps it.
    SelectRow(list, 0);
    WhenEditorOpens([](ElementEditor& editor) {
        EXPECT_EQ(Text(editor, QStringLiteral("Load")), "12.50");
        EXPECT_EQ(Text(editor, QStringLiteral("CGZ")), "-2.00");
        Type(editor, QStringLiteral("Load"), QStringLiteral("7"));
    });
    Press(list, "EditIt");
    SelectRow(list, 1);
    WhenEditorOpens([](ElementEditor& editor) {
        EXPECT_EQ(Text(editor, QStringLiteral("Fz")), "5.00");
        // Clearing Fz leaves the force all zero, yet an existing element is kept, unlike a new
        // one.
        Type(editor, QStringLiteral("Fz"), QString());
    });
    Press(list, "EditIt");
    // Six editors opened in order: load, force, the dropped force, the dropped load, then the load
    // and force that were edited.
    EXPECT_EQ(Opened, QStringList({c.loadEditor, c.forceEditor, c.forceEditor, c.loadEditor,
                                   c.loadEditor, c.forceEditor}));
    EXPECT_EQ(AppData.InclineAngle, c.inclineAfterEditor);

    // The load as left by the edits: Load 12.5 replaced by 7, CGZ -2 and the description typed
    // last, with Weight's 100 percent share.
    const LoadElement load = Weight(7, 0, 0, -2, "Fixture");
    ASSERT_EQ(Segments[0].LoadCount, 1);
    EXPECT_EQ(Segments[0].LoadList[0], load);
    EXPECT_EQ(Segments[0].LoadList[1], Force(0, 0, 0));
    // Rows are numbered from 1; weights and forces show two decimals and the centre coordinates
    // three. The force's CGX, CGY and CGZ fill the same three CA columns as a load's.
    const std::vector<QStringList> rows = {
        {"1", "7.00", "0.00", "0.00", "0.00", "0.000", "0.000", "-2.000", "Fixture"},
        {"2", "0.00", "0.00", "0.00", "0.00", "0.000", "0.000", "0.000", ""},
    };
    EXPECT_EQ(Rows(list), rows);

    // Delete takes the selected element out at once.
    SelectRow(list, 0);
    // Delete needs no editor: the element goes at once, LoadCount drops to 0, and the remaining
    // force is renumbered 1.
    Press(list, "DeleteIt");
    EXPECT_EQ(Segments[0].LoadCount, 0);
    EXPECT_EQ(Segments[0].LoadList, std::vector<LoadElement>{Force(0, 0, 0)});
    ASSERT_EQ(Rows(list).size(), 1u);
    EXPECT_EQ(Rows(list)[0][0], "1");
}

// Orientation 4 opens the same editors as 1 and, like 1, leaves the incline at 33; orientations 2
// and 3 set it to 0 and 5 sets 90. The name generator makes each instance read, for example,
// Orientations/EditorProtocol.AddEditDeleteThroughTheEditorOfTheOrientation/Side.
INSTANTIATE_TEST_SUITE_P(
    Orientations, EditorProtocol,
    ::testing::Values(OrientationCase{"HorizontalUp", 1, "AllHUpL", "AllHUpF", 33},
                      OrientationCase{"HorizontalDown", 2, "AllHDnL", "AllHDnF", 0},
                      OrientationCase{"Side", 3, "AllSideL", "AllSideF", 0},
                      OrientationCase{"Other", 4, "AllHUpL", "AllHUpF", 33},
                      OrientationCase{"Vertical", 5, "AllVertL", "AllVertF", 90}),
    [](const ::testing::TestParamInfo<OrientationCase>& info) { return info.param.name; });

TEST_F(LoadsTest, AddKeepsANewElementWithAnyWeightOrForceComponent) {
    struct Case {
        const char* field;
        const char* typed;
        bool load;
    };
    // Each case sets a single component: 0.01 is a small nonzero force and -2 a negative weight,
    // and both are enough to keep the new element.
    const Case kept[] = {
        {"Fx", "-3", false}, {"Fy", "0.01", false}, {"Fz", "5", false}, {"Load", "-2", true}};
    AllLoading list;
    for (const Case& c : kept) {
        // The lambda runs inside the Press of the same iteration, while c still refers to this
        // case.
        WhenEditorOpens([&c](ElementEditor& editor) {
            Type(editor, QLatin1String(c.field), QLatin1String(c.typed));
        });
        Press(list, c.load ? "AddLoad" : "AddForce");
    }
    // Four kept elements give LoadCount 3, each in the order it was added.
    EXPECT_EQ(Segments[0].LoadCount, 3);
    EXPECT_EQ(Segments[0].LoadList[0], Force(-3, 0, 0));
    EXPECT_EQ(Segments[0].LoadList[1], Force(0, 0.01f, 0));
    EXPECT_EQ(Segments[0].LoadList[2], Force(0, 0, 5));
    EXPECT_EQ(Segments[0].LoadList[3], Weight(-2, 0, 0, 0));
}

TEST_F(LoadsTest, WithoutAnEditorForTheOrientationAddAndEditDoNothing) {
    // With no editor named for this orientation, the presses below open nothing; TearDown would
    // flag any editor that did, and the list stays exactly as set, with no element appended even
    // for a moment.
    AppData.Orientation = -1;  // none chosen yet
    SetList(0, {Force(1, 0, 0)});
    AllLoading list;
    Press(list, "AddLoad");
    Press(list, "AddForce");
    SelectRow(list, 0);
    Press(list, "EditIt");
    EXPECT_EQ(Segments[0].LoadList, std::vector<LoadElement>{Force(1, 0, 0)});
    EXPECT_EQ(Rows(list).size(), 1u);
}

// ----- The list -----

TEST_F(LoadsTest, DoneRefusesAnEmptyListAndEscapeDoesNotClose) {
    AllLoading list;
    // Shown, so that isVisible tells whether Done or Escape closed the window.
    list.show();
    // Done on an empty list asks one box with only Ok, under the program title, and leaves the
    // list open.
    Press(list, "Done");
    ASSERT_EQ(Boxes.Asked.size(), 1u);
    EXPECT_EQ(Boxes.Asked[0].Text, "Need to have at least one load or force");
    EXPECT_EQ(Boxes.Asked[0].Title, ProgramTitle());
    EXPECT_EQ(Boxes.Asked[0].Buttons, QMessageBox::Ok);
    EXPECT_TRUE(list.isVisible());
    // Escape does not close the list, and it has no close button in its title bar, so Done is the
    // way out.
    QTest::keyClick(&list, Qt::Key_Escape);
    EXPECT_TRUE(list.isVisible());
    EXPECT_FALSE(list.windowFlags() & Qt::WindowCloseButtonHint);

    // Adding a force and deleting it leaves the list empty again, so the next Done is refused a
    // second time.
    WhenEditorOpens(
        [](ElementEditor& editor) { Type(editor, QStringLiteral("Fx"), QStringLiteral("1")); });
    Press(list, "AddForce");
    SelectRow(list, 0);
    Press(list, "DeleteIt");
    Press(list, "Done");
    EXPECT_EQ(Boxes.Asked.size(), 2u) << "refused again once the only element is deleted";
    EXPECT_TRUE(list.isVisible());

    // With one nonzero load the list closes on Done without asking another box.
    WhenEditorOpens(
        [](ElementEditor& editor) { Type(editor, QStringLiteral("Load"), QStringLiteral("1")); });
    Press(list, "AddLoad");
    Press(list, "Done");
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(Boxes.Asked.size(), 2u);
}

TEST_F(LoadsTest, RowsShowEveryElementInOrderWithItsUnits) {
    std::vector<LoadElement> list;
    // Ten elements, so the last row shows a two-digit number.
    for (int i = 0; i < 10; ++i) list.push_back(Force(static_cast<float>(i), 0, 0));
    // The quotes in this description are shown as stored; they are only removed when typed in an
    // editor.
    list[0] = Weight(2.5f, 1.2345f, -0.5f, 10, "Clamp \"A\"");
    list[1] = Force(1.005f, -7, 1234.5f, "Spring");
    SetList(0, list);

    // Only Settings.UnitSystem changes between the two passes, without SetUnitLabels, so the list
    // takes its header units from the unit system itself when it is built.
    const std::pair<const char*, QStringList> units[] = {
        {"English",
         {"#", "Loads (lbs)", "Fx (lbf)", "Fy (lbf)", "Fz (lbf)", "CA X (in)", "CA Y (in)",
          "CA Z (in)", "Description"}},
        {"Metric",
         {"#", "Loads (kg)", "Fx (N)", "Fy (N)", "Fz (N)", "CA X (mm)", "CA Y (mm)", "CA Z (mm)",
          "Description"}},
    };
    for (const auto& [system, headers] : units) {
        Settings.UnitSystem = QLatin1String(system);
        AllLoading dialog;
        const auto& table = Find<QTreeWidget>(dialog, QStringLiteral("Loads"));
        QStringList shown;
        for (int c = 0; c < table.columnCount(); ++c) shown << table.headerItem()->text(c);
        EXPECT_EQ(shown, headers) << system;
        // At 15 twips per pixel, 700 twips is 46.7 pixels, shown as 47, and 1400 twips is 93.3,
        // shown as 93.
        EXPECT_EQ(table.header()->sectionSize(0), 47);  // 700 twips
        EXPECT_EQ(table.header()->sectionSize(8), 93);  // 1400 twips

        const std::vector<QStringList> rows = Rows(dialog);
        ASSERT_EQ(rows.size(), 10u);
        // Values are rounded for display: 1.2345 shows as 1.235, and the next row's 1.005 shows as
        // 1.01.
        EXPECT_EQ(rows[0], QStringList({"1", "2.50", "0.00", "0.00", "0.00", "1.235", "-0.500",
                                        "10.000", "Clamp \"A\""}));
        EXPECT_EQ(rows[1], QStringList({"2", "0.00", "1.01", "-7.00", "1234.50", "0.000", "0.000",
                                        "0.000", "Spring"}));
        EXPECT_EQ(rows[9][0], "10");
        // Each row carries a key of n and its zero-based index in the user role: the tenth row,
        // numbered 10, holds n9.
        EXPECT_EQ(table.topLevelItem(9)->data(0, Qt::UserRole).toString(), "n9");
        // The list opens with no row selected, so Edit and Delete have nothing to act on until one
        // is picked.
        EXPECT_TRUE(table.selectedItems().isEmpty());
    }
}

TEST_F(LoadsTest, TheListStandsCentredWithTheSizeItOpensWith) {
    // Centred across, a fifth of the free height down, for the size the window has once its
    // captions, the angles' frame (shown in orientation 4 only) and its rows are in; the frame
    // of the desktop's window manager is not known before the window is shown.
    for (const int orientation : {1, 4}) {
        // Orientation 4 also shows the angles' frame, which changes the window's height, so both
        // sizes are checked.
        AppData.Orientation = orientation;
        SetList(0, {Weight(2.5f, 0, 0, 0), Force(1, 2, 3)});
        AllLoading dialog;
        dialog.show();
        // Lets the show and the positioning settle before the geometry is read.
        QCoreApplication::processEvents();
        const QRect screen = dialog.screen()->geometry();
        // Expected offsets: on a 1920x1080 screen a 600x400 window sits 660 pixels from the left
        // and 136 from the top; the one-pixel tolerance covers rounding to whole pixels.
        EXPECT_NEAR(dialog.x() - screen.left(), (screen.width() - dialog.width()) / 2.0, 1.0)
            << orientation;
        EXPECT_NEAR(dialog.y() - screen.top(), (screen.height() - dialog.height()) / 5.0, 1.0)
            << orientation;
    }
}

TEST_F(LoadsTest, ALongDescriptionScrollsInTheListAndTheWindowStaysOnTheScreen) {
    const QString description = QStringLiteral(
        "Vacuum gripper assembly with four cups, valve block and mounting bracket, drawing "
        "VG-4400-17 rev C");
    // The temporary std::string lives until the end of the full expression, after Weight has
    // copied the text into Descr.
    SetList(0, {Weight(2.5f, 0, 0, 0, description.toStdString().c_str())});
    AllLoading dialog;
    dialog.show();
    QCoreApplication::processEvents();
    const QRect screen = dialog.screen()->geometry();
    const auto& done = Find<QPushButton>(dialog, QStringLiteral("Done"));
    // The whole window, and Done within it, must lie on the screen although the row's text is
    // wider than the list.
    EXPECT_TRUE(screen.contains(dialog.geometry()))
        << dialog.geometry().x() << "," << dialog.geometry().y() << " " << dialog.width() << "x"
        << dialog.height() << " on " << screen.width() << "x" << screen.height();
    EXPECT_TRUE(screen.contains(QRect(done.mapToGlobal(QPoint(0, 0)), done.size())));
    // The row holds the whole text; the list scrolls across to it.
    const auto& table = Find<QTreeWidget>(dialog, QStringLiteral("Loads"));
    EXPECT_EQ(Rows(dialog).at(0).last(), description);
    // A horizontal scroll range above zero means the description column is wider than the visible
    // list.
    EXPECT_GT(table.horizontalScrollBar()->maximum(), 0);
}

TEST_F(LoadsTest, EditAndDeleteWithoutASelectedRowDoNothing) {
    SetList(0, {Force(1, 0, 0), Force(2, 0, 0), Force(3, 0, 0)});
    AllLoading list;
    // With no row selected both presses do nothing: no editor opens, which TearDown would flag,
    // and all three elements stay.
    Press(list, "EditIt");
    Press(list, "DeleteIt");
    EXPECT_EQ(Segments[0].LoadCount, 2);

    // Deleting the second of three: the third moves up and is numbered 2.
    SelectRow(list, 1);
    // Deleting index 1 closes the gap: the third force moves to index 1, is numbered 2 and still
    // shows its Fx of 3.00.
    Press(list, "DeleteIt");
    EXPECT_EQ(Segments[0].LoadList, std::vector<LoadElement>({Force(1, 0, 0), Force(3, 0, 0)}));
    ASSERT_EQ(Rows(list).size(), 2u);
    EXPECT_EQ(Rows(list)[1][0], "2");
    EXPECT_EQ(Rows(list)[1][2], "3.00");
}

TEST_F(LoadsTest, ANewSegmentShowsItsOwnListOnly) {
    // Segment 1 is marked and is CurSegment, but outside edit mode the list uses LoadSegment, here
    // 2.
    Segments.assign(3, ProfileSegment{});
    LastSegment = 2;
    SetList(1, {Force(1, 0, 0)});
    SetList(2, {Force(2, 0, 0)});  // copied from segment 1 by the profile page
    Segments[1].IsSelected = true;
    LoadSegment = 2;
    CurSegment = 1;
    AllLoading list;
    ASSERT_EQ(Rows(list).size(), 1u);
    EXPECT_EQ(Rows(list)[0][2], "2.00");
    // Done outside edit mode copies nothing to the marked segment and leaves CurSegment as it was.
    Press(list, "Done");
    EXPECT_EQ(Segments[1].LoadList, std::vector<LoadElement>{Force(1, 0, 0)});
    EXPECT_EQ(CurSegment, 1) << "no shared copy outside edit mode";
}

TEST_F(LoadsTest, EditModeCopiesTheListToEveryOtherMarkedSegmentOnClosing) {
    Segments.assign(4, ProfileSegment{});
    LastSegment = 3;
    SetList(0, {Force(9, 0, 0)});
    SetList(1, {Weight(5, 1, 2, 3, "first"), Force(0, 0, 4)});
    SetList(2, {Force(7, 7, 7, "own")});
    // An empty list gives segment 3 a LoadCount of -1 before the copy.
    SetList(3, {});
    Segments[1].IsSelected = true;
    Segments[3].IsSelected = true;
    EditMode = true;
    CurSegment = 1;
    // In edit mode the list ignores this value and works on CurSegment, as the check of
    // LoadSegment afterwards shows.
    LoadSegment = 0;  // the list takes its segment from CurSegment
    {
        // The inner scope destroys the list before the checks, so whatever closing does has
        // happened by then.
        AllLoading list;
        ASSERT_EQ(Rows(list).size(), 2u);
        EXPECT_EQ(Rows(list)[0][8], "first");
        Press(list, "Done");  // nothing changed: copied all the same
    }
    // After closing, LoadSegment holds the edited segment 1, and CurSegment is left at 4, one past
    // LastSegment 3.
    EXPECT_EQ(LoadSegment, 1);
    EXPECT_EQ(CurSegment, 4);
    // Only the marked segment 3 got the copy and its count; the unmarked segments 0 and 2 keep
    // their own lists.
    EXPECT_EQ(Segments[3].LoadCount, 1);
    EXPECT_EQ(Segments[3].LoadList, Segments[1].LoadList);
    EXPECT_EQ(Segments[0].LoadList, std::vector<LoadElement>{Force(9, 0, 0)});
    EXPECT_EQ(Segments[2].LoadList, std::vector<LoadElement>{Force(7, 7, 7, "own")});

    // The copy is the segment's own: editing it leaves the first segment as it was.
    EditMode = false;
    // The second list opens on segment 3 outside edit mode, so Done copies nothing back.
    LoadSegment = 3;
    {
        AllLoading list;
        SelectRow(list, 0);
        WhenEditorOpens([](ElementEditor& editor) {
            Type(editor, QStringLiteral("BrDescription"), QStringLiteral("changed"));
        });
        Press(list, "EditIt");
        Press(list, "Done");
    }
    EXPECT_EQ(Segments[3].LoadList[0].Descr, "changed");
    EXPECT_EQ(Segments[1].LoadList[0].Descr, "first");
}

TEST_F(LoadsTest, EditModeCopiesAlsoWhenTheWindowIsClosedAnotherWay) {
    // Both segments are marked and CurSegment is 0, whose list is empty, while segment 1 has one
    // force.
    Segments.assign(2, ProfileSegment{});
    LastSegment = 1;
    Segments[0].IsSelected = Segments[1].IsSelected = true;
    SetList(1, {Force(1, 2, 3)});
    EditMode = true;
    CurSegment = 0;
    AllLoading list;
    list.show();
    // Closing the window directly still copies the edited list, empty as it is, over every other
    // marked segment, so segment 1 ends with no elements and a count of -1.
    list.close();  // no empty-list check on this way out
    EXPECT_EQ(Segments[1].LoadCount, -1);
    EXPECT_TRUE(Segments[1].LoadList.empty());
}

TEST_F(LoadsTest, TheAnglesOfTheMountingOtherAreEditedOnTheList) {
    // Orientation 4 is the one whose angles are edited on the list itself.
    AppData.Orientation = 4;
    AppData.InclineAngle = 12.5f;
    AppData.TiltAngle = -45;
    {
        AllLoading list;
        EXPECT_FALSE(Find(list, QStringLiteral("Other")).isHidden());
        // The incline and tilt are shown with one decimal, and opening the list leaves the stored
        // incline unchanged.
        EXPECT_EQ(Text(list, QStringLiteral("Incline")), "12.5");
        EXPECT_EQ(Text(list, QStringLiteral("ActuatorTilt")), "-45.0");
        EXPECT_EQ(AppData.InclineAngle, 12.5f);
        // Each entry is written to AppData as it is typed; an emptied field stores 0.
        Type(list, QStringLiteral("Incline"), QStringLiteral("30"));
        EXPECT_EQ(AppData.InclineAngle, 30);
        Type(list, QStringLiteral("Incline"), QString());
        EXPECT_EQ(AppData.InclineAngle, 0);
        Type(list, QStringLiteral("ActuatorTilt"), QStringLiteral("-20.5"));
        EXPECT_EQ(AppData.TiltAngle, -20.5f);
        EXPECT_EQ(Find(list, QStringLiteral("Incline")).toolTip(),
                  "If it inlclines downward add 90 degrees");
    }

    // Any other orientation hides them and takes the tilt away; the incline stays.
    AppData.Orientation = 3;
    AppData.InclineAngle = 30;
    AllLoading list;
    EXPECT_TRUE(Find(list, QStringLiteral("Other")).isHidden());
    EXPECT_EQ(AppData.TiltAngle, 0);
    EXPECT_EQ(AppData.InclineAngle, 30);
}

// ----- The editors -----

TEST_F(LoadsTest, EditorsOpenByTheirNames) {
    // Names ending in F are force editors and names ending in L load editors.
    const char* names[] = {"AllHUpF", "AllHDnF", "AllSideF", "AllVertF",
                           "AllHUpL", "AllHDnL", "AllSideL", "AllVertL"};
    for (const char* name : names) {
        // The segment is reset on every pass so CurLoad 0 always means a new element at index 0.
        Segments.assign(1, ProfileSegment{});
        CurLoad = 0;
        // Creating an editor on a new element appends it at once: LoadCount becomes 0 and IsLoad
        // follows the editor's last letter.
        std::unique_ptr<ElementEditor> editor = CreateElementEditor(QLatin1String(name));
        ASSERT_TRUE(editor) << name;
        EXPECT_EQ(editor->objectName(), name);
        EXPECT_EQ(Segments[0].LoadCount, 0) << name;
        EXPECT_EQ(Segments[0].LoadList[0].IsLoad, QByteArray(name).endsWith('L')) << name;
    }
    // A name that is not an element editor gives no editor.
    EXPECT_FALSE(CreateElementEditor(QStringLiteral("AllLoading")));
    // Orientation 4 maps to the same editors as 1, and orientation 0 to no editor at all.
    EXPECT_EQ(ElementEditorName(4, true), "AllHUpL");
    EXPECT_EQ(ElementEditorName(5, false), "AllVertF");
    EXPECT_EQ(ElementEditorName(0, false), "");
}

TEST_F(LoadsTest, EditorsDifferByTheirDesign) {
    struct Case {
        const char* name;
        const char* caption;
        const char* frameCG;
        bool closeButton;
        bool minMaxButtons;
        bool sizable;
        const char* arrowMessage;
        QStringList arrows;
    };
    const Case cases[] = {
        {"AllHUpF",
         "Forces ",
         " Define Center of Gravity ",
         true,
         false,
         false,
         "Arrows show positive direction of forces and distances",
         {"FX", "FY", "FZ"}},
        {"AllHDnF",
         "Forces",
         " Define Center of Application ",
         true,
         true,
         true,
         "Arrows show positive direction of forces and distances",
         {"FX", "FY", "FZ"}},
        {"AllSideF",
         "Forces",
         " Define Center of Gravity ",
         true,
         true,
         true,
         "Arrows show positive direction of forces and distances",
         {"FX", "FY", "FZ"}},
        {"AllVertF",
         "Forces",
         " Define Center of Gravity ",
         false,
         false,
         false,
         "Arrows show positive direction of forces and distances",
         {"Fx", "Fy", "Fz"}},
        {"AllHUpL",
         "Horizontal Mounting",
         " Define Center of Gravity ",
         false,
         false,
         false,
         "Arrows show positive direction of loads and distances",
         {"Wz"}},
        {"AllHDnL",
         "Loads",
         " Define Center of Gravity ",
         false,
         false,
         false,
         "Arrows show positive direction of load and distances",
         {"Wz"}},
        {"AllSideL",
         "Loads",
         " Define Center of Gravity ",
         false,
         false,
         false,
         "Arrows shows positive direction of loads and distances",
         {"Wy"}},
        {"AllVertL",
         "Loads",
         " Define Center of Gravity ",
         false,
         false,
         false,
         "Arrows show positive direction of loads and distances",
         {"Wx"}},
    };
    for (const Case& c : cases) {
        // One past the last index, so each editor created in the loop opens on a new element
        // appended to the segment.
        CurLoad = Segments[0].LoadCount + 1;
        std::unique_ptr<ElementEditor> editor = CreateElementEditor(QLatin1String(c.name));
        ASSERT_TRUE(editor) << c.name;
        // Shown so that window flags and the picture are in effect when read.
        editor->show();
        EXPECT_EQ(editor->windowTitle(), c.caption) << c.name;
        EXPECT_EQ(Text(*editor, QStringLiteral("frameCG")), c.frameCG) << c.name;
        EXPECT_EQ(Text(*editor, QStringLiteral("ArrowMessage")), c.arrowMessage) << c.name;
        const Qt::WindowFlags flags = editor->windowFlags();
        EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), c.closeButton) << c.name;
        EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), c.minMaxButtons) << c.name;
        EXPECT_EQ(bool(flags & Qt::WindowMaximizeButtonHint), c.minMaxButtons) << c.name;
        // An editor counts as sizable when its minimum and maximum sizes differ.
        EXPECT_EQ(editor->minimumSize() != editor->maximumSize(), c.sizable) << c.name;
        const bool force = QByteArray(c.name).endsWith('F');
        // The axis picture is ImageF in force editors and ImageW in load editors; its arrow labels
        // name the axes the editor draws.
        auto& picture = Find<AxisPicture>(*editor, force ? "ImageF" : "ImageW");
        EXPECT_EQ(picture.arrowLabels(), c.arrows) << c.name;
        EXPECT_EQ(Text(*editor, QStringLiteral("Done")), "Done");
        EXPECT_EQ(Text(*editor, QStringLiteral("Prevent(2)")), "Prevent Mz Moment");
        // The picture paints.
        EXPECT_FALSE(picture.grab().isNull());
    }
    // Each editor made here is a temporary, destroyed at the end of its full expression after its
    // label has been read.
    EXPECT_EQ(Text(*CreateElementEditor(QStringLiteral("AllSideL")), QStringLiteral("Loadlbl")),
              "Enter Wy");
    EXPECT_EQ(Text(*CreateElementEditor(QStringLiteral("AllVertL")), QStringLiteral("Loadlbl")),
              "Enter Wx");
    // The vertical load editor has no percentage control at all.
    EXPECT_EQ(CreateElementEditor(QStringLiteral("AllVertL"))->findChild<QWidget*>("PercentLoad"),
              nullptr);
}

TEST_F(LoadsTest, UnitLabelsFollowTheUnitSystem) {
    struct Case {
        const char* system;
        const char* editor;
        const char* length;
        const char* second;  // weight or force unit
        const char* secondLabel;
    };
    const Case cases[] = {
        {"English", "AllHUpF", "in", "lbf", "ForceUnit(0)"},
        {"Metric", "AllSideF", "mm", "N", "ForceUnit(2)"},
        {"English", "AllHUpL", "in", "lb", "WeightUnit"},
        {"English", "AllVertL", "inches", "lbs", "WeightUnit"},  // kept as designed
        {"Metric", "AllVertL", "mm", "kg", "WeightUnit"},
        {"Metric", "AllHDnL", "mm", "kg", "WeightUnit"},
    };
    for (const Case& c : cases) {
        // The labels are rebuilt after each switch, since the editors read them as built by
        // SetUnitLabels.
        Settings.UnitSystem = QLatin1String(c.system);
        SetUnitLabels();
        CurLoad = Segments[0].LoadCount + 1;
        auto editor = CreateElementEditor(QLatin1String(c.editor));
        EXPECT_EQ(Text(*editor, QStringLiteral("LengthUnit(1)")), c.length) << c.editor;
        // Force editors show their unit on a ForceUnit label and load editors on WeightUnit.
        EXPECT_EQ(Text(*editor, QLatin1String(c.secondLabel)), c.second) << c.editor;
    }
}

TEST_F(LoadsTest, OpeningAnExistingElementShowsItAndChangesNothing) {
    LoadElement load = Weight(12.5f, 1, -2, 3.25f, "Gripper");
    // A share and Prevent flags other than the defaults, so the editor is seen to show them.
    load.PercentLoad = 60;
    load.Prevent = {1, 0, 1};
    LoadElement force = Force(-12.345f, 0.5f, 9000, "Cable");
    // The field shows 9000.00 while 9500 stays stored, since only typing writes to the element.
    force.CGX = 9500;  // beyond what the field shows: still left as it is
    force.Prevent = {0, 1, 0};
    SetList(0, {load, force});
    AppData.Orientation = 2;

    CurLoad = 0;
    auto loadEditor = CreateElementEditor(QStringLiteral("AllHDnL"));
    EXPECT_EQ(Text(*loadEditor, QStringLiteral("Load")), "12.50");
    EXPECT_EQ(Text(*loadEditor, QStringLiteral("CGX")), "1.00");
    EXPECT_EQ(Text(*loadEditor, QStringLiteral("CGY")), "-2.00");
    EXPECT_EQ(Text(*loadEditor, QStringLiteral("CGZ")), "3.25");
    EXPECT_EQ(Text(*loadEditor, QStringLiteral("PercentLoad")), "60");
    EXPECT_EQ(Text(*loadEditor, QStringLiteral("BrDescription")), "Gripper");
    EXPECT_TRUE(Find<QCheckBox>(*loadEditor, QStringLiteral("Prevent(0)")).isChecked());
    EXPECT_FALSE(Find<QCheckBox>(*loadEditor, QStringLiteral("Prevent(1)")).isChecked());
    // Destroying the editor without pressing Done still leaves the element as it was.
    loadEditor.reset();

    CurLoad = 1;
    auto forceEditor = CreateElementEditor(QStringLiteral("AllHDnF"));
    // -12.345 is shown rounded to two decimals as -12.35.
    EXPECT_EQ(Text(*forceEditor, QStringLiteral("Fx")), "-12.35");
    EXPECT_EQ(Text(*forceEditor, QStringLiteral("CGFX")), "9000.00");
    EXPECT_TRUE(Find<QCheckBox>(*forceEditor, QStringLiteral("Prevent(1)")).isChecked());
    forceEditor.reset();

    // Both elements compare equal to what was set and no element was added, so opening existing
    // elements writes nothing.
    EXPECT_EQ(Segments[0].LoadList, std::vector<LoadElement>({load, force}));
    EXPECT_EQ(Segments[0].LoadCount, 1);
}

TEST_F(LoadsTest, CarriedPercentageAndPreventFlagsAreStoredAtOnce) {
    // CurLoad 0 on an empty segment makes each editor below open on a new element at that index.
    CurLoad = 0;
    {
        auto editor = CreateElementEditor(QStringLiteral("AllSideL"));
        const LoadElement& element = Segments[0].LoadList[0];
        // The percentage and each Prevent flag reach the element as soon as they change, before
        // Done.
        Type(*editor, QStringLiteral("PercentLoad"), QStringLiteral("40"));
        EXPECT_EQ(element.PercentLoad, 40);
        // Each press toggles the matching entry of Prevent between 0 and 1; the other two entries
        // stay.
        Press(*editor, "Prevent(1)");
        EXPECT_EQ(element.Prevent, (std::array<int, 3>{0, 1, 0}));
        Press(*editor, "Prevent(1)");
        EXPECT_EQ(element.Prevent, (std::array<int, 3>{0, 0, 0}));
        Press(*editor, "Prevent(2)");
        Type(*editor, QStringLiteral("PercentLoad"), QStringLiteral("0"));
        // A share of 0 and a weight of -9000 are both kept as typed.
        Type(*editor, QStringLiteral("Load"), QStringLiteral("-9000"));
        Press(*editor, "Done");
    }
    LoadElement expected = Weight(-9000, 0, 0, 0);
    expected.PercentLoad = 0;
    expected.Prevent = {0, 0, 1};
    EXPECT_EQ(Segments[0].LoadList[0], expected);

    CurLoad = 1;
    {
        // The editor is destroyed at the end of the scope without Done, and the flags it set stay
        // in the element.
        auto editor = CreateElementEditor(QStringLiteral("AllVertF"));
        Press(*editor, "Prevent(0)");
        Press(*editor, "Prevent(2)");
    }
    EXPECT_EQ(Segments[0].LoadList[1].Prevent, (std::array<int, 3>{1, 0, 1}));

    // The vertical load editor has no percentage, yet a new load is carried whole.
    CurLoad = 2;
    // The returned editor is discarded at once; creating it is enough to append the load with a
    // full 100 percent share.
    CreateElementEditor(QStringLiteral("AllVertL"));
    EXPECT_EQ(Segments[0].LoadList[2].PercentLoad, 100);
}

TEST_F(LoadsTest, FieldsAreReadByTheNumberAtTheStartAndQuotesAreNotTyped) {
    CurLoad = 0;
    auto editor = CreateElementEditor(QStringLiteral("AllHUpF"));
    const LoadElement& element = Segments[0].LoadList[0];
    // A field is read by the number at its start: -12.50 gives -12.5, an empty field 0, and a lone
    // minus sign 0.
    Type(*editor, QStringLiteral("Fy"), QStringLiteral("-12.50"));
    EXPECT_EQ(element.Fy, -12.5f);
    Type(*editor, QStringLiteral("Fy"), QString());
    EXPECT_EQ(element.Fy, 0);
    Type(*editor, QStringLiteral("CGFZ"), QStringLiteral("-"));
    EXPECT_EQ(element.CGZ, 0);
    // Typed key by key, the fourth digit is refused, so 900 is stored.
    Type(*editor, QStringLiteral("Fx"), QStringLiteral("9001"));  // refused by the field
    EXPECT_EQ(element.Fx, 900);

    // Quote keys are dropped as they are typed: a"b"c becomes abc and 1"5 becomes 15.
    Type(*editor, QStringLiteral("BrDescription"), QStringLiteral("a\"b\"c"));
    EXPECT_EQ(element.Descr, "abc");
    Type(*editor, QStringLiteral("Fz"), QStringLiteral("1\"5"));
    EXPECT_EQ(element.Fz, 15);
}

TEST_F(LoadsTest, OpeningSetsTheInclineAndFormLoadingByEditor) {
    struct Case {
        const char* editor;
        float incline;          // from 33
        bool formLoadingAfter;  // from True
    };
    // Horizontal-up editors leave the incline at 33, horizontal-down and side editors set 0, and
    // vertical ones 90. FormLoading ends false for every force editor and for AllVertL, and true
    // for the other load editors.
    const Case cases[] = {
        {"AllHUpF", 33, false},  {"AllHDnF", 0, false},   {"AllSideF", 0, false},
        {"AllVertF", 90, false}, {"AllHUpL", 33, true},   {"AllHDnL", 0, true},
        {"AllSideL", 0, true},   {"AllVertL", 90, false},
    };
    SetList(0, {Force(1, 0, 0)});
    for (const Case& c : cases) {
        AppData.InclineAngle = 33;
        FormLoading = true;
        // An element already exists at index 0, so no element is added, yet the angle is still
        // set.
        CurLoad = 0;  // an existing element: the angle is set all the same
        // The editor is destroyed at once; the checked effects come from constructing it.
        CreateElementEditor(QLatin1String(c.editor));
        EXPECT_EQ(AppData.InclineAngle, c.incline) << c.editor;
        EXPECT_EQ(FormLoading, c.formLoadingAfter) << c.editor;
        // No editor leaves DataAccess set.
        EXPECT_FALSE(DataAccess) << c.editor;
    }
}

// ----- French -----

class FrenchLoadsTest : public LoadsTest {
protected:
    // French texts are read from the program folder, so it is set after the base setup and cleared
    // again before the base checks run.
    void SetUp() override {
        LoadsTest::SetUp();
        Settings.Language = QStringLiteral("French");
        SetProgramFolder(QStringLiteral(VELDRIN_PROGRAM_DIR));
    }
    void TearDown() override {
        SetProgramFolder(QString());
        LoadsTest::TearDown();
    }
};

TEST_F(FrenchLoadsTest, TheListTakesItsCaptionsById) {
    const std::pair<const char*, const char*> columns[] = {{"English", "Charges (lb)"},
                                                           {"Metric", "Charges (kg)"}};
    // Wide values and a long description make the columns wider than the headers alone.
    SetList(0, {Weight(123456.5f, -1234.75f, 20, 1500.25f, "Pince pneumatique du poste 2"),
                Force(-40, 0, 1234.5f)});
    for (const auto& [system, column] : columns) {
        Settings.UnitSystem = QLatin1String(system);
        // The list is built afresh for each unit system so the load column's header picks up its
        // unit.
        AllLoading list;
        EXPECT_EQ(list.windowTitle(), "Charges et forces");
        EXPECT_EQ(Text(list, QStringLiteral("AddLoad")), "Ajouter une charge");
        EXPECT_EQ(Text(list, QStringLiteral("Done")), QString::fromUtf8("Terminé"));
        EXPECT_EQ(Text(list, QStringLiteral("Other")), "Autre");
        EXPECT_EQ(Text(list, QStringLiteral("Degrees(1)")), QString::fromUtf8("Degrés"));
        const auto& table = Find<QTreeWidget>(list, QStringLiteral("Loads"));
        EXPECT_EQ(table.headerItem()->text(1), QString::fromUtf8(column));
        // The force headers keep their English names with the unit.
        EXPECT_TRUE(table.headerItem()->text(2).startsWith("Fx (")) << "not translated";
        // Headers and texts show whole.
        veldrin::testing::ExpectWholeColumns(const_cast<QTreeWidget&>(table));
        // The tooltip of AddForce stays in English.
        EXPECT_EQ(Find(list, QStringLiteral("AddForce")).toolTip(),
                  "Add any force that will affect the actuator");
        EXPECT_FALSE(DataAccess);
    }
}

TEST_F(FrenchLoadsTest, EachEditorTakesTheIdOfItsOwnEnglishCaption) {
    struct Case {
        const char* editor;
        const char* control;
        const char* french;
    };
    const Case cases[] = {
        {"AllHUpF", "AllHUpF", "Forces"},
        {"AllHUpF", "frameCG", " Définir le centre de gravité "},
        {"AllHDnF", "frameCG", " Définir le point d'application "},
        {"AllVertF", "ForceComment", "Saisir les forces supplémentaires (hors charge) à vaincre"},
        {"AllVertF", "DistXLbl", "Dist X"},
        {"AllVertF", "LengthUnit(0)", "in"},
        {"AllHUpL", "AllHUpL", "Montage horizontal"},
        {"AllHDnL", "AllHDnL", "Charges"},
        {"AllHUpL", "Loadlbl", "Saisir Wz"},
        {"AllSideL", "Loadlbl", "Saisir Wy"},
        {"AllVertL", "Loadlbl", "Saisir Wx"},
        {"AllSideL", "ArrowMessage",
         "Les flèches indiquent le sens positif des charges et des distances"},
        {"AllHDnL", "PercentMessage", "% de la charge supportée par l'actionneur"},
        {"AllHDnL", "Prevent(1)", "Reprendre le moment My"},
        {"AllSideF", "Done", "Terminé"},
    };
    for (const Case& c : cases) {
        // One past the last index, so each editor opens on a new element.
        CurLoad = Segments[0].LoadCount + 1;
        auto editor = CreateElementEditor(QLatin1String(c.editor));
        // A case naming the editor itself checks its window title; any other case reads that
        // control's caption.
        const QString shown = QLatin1String(c.control) == QLatin1String(c.editor)
                                  ? editor->windowTitle()
                                  : Text(*editor, QLatin1String(c.control));
        EXPECT_EQ(shown, QString::fromUtf8(c.french)) << c.editor << " " << c.control;
        // No editor leaves DataAccess set after reading its French captions.
        EXPECT_FALSE(DataAccess) << c.editor;
    }
}

}  // namespace
