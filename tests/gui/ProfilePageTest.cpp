#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>
#include <string>

#include "FieldInput.h"
#include "MarkedTexts.h"
#include "ModalDialogs.h"
#include "ProfilePageFixture.h"
#include "ProfileSegments.h"
#include "ShellFixture.h"
#include "WholeColumns.h"
#include "controls/Charts.h"
#include "controls/NumberField.h"
#include "controls/Twips.h"
#include "core/Common.h"
#include "core/PneumaticData.h"
#include "core/State.h"
#include "loads/AllLoading.h"
#include "loads/ForceEditor.h"
#include "loads/LoadEditor.h"
#include "profile/AllAdvPrf.h"
#include "profile/AllBasPrf.h"
#include "profile/AllDwell.h"
#include "profile/ProfileDialogs.h"

using namespace veldrin;
using veldrin::testing::DialogsRestored;
using veldrin::testing::Dwell;
using veldrin::testing::ExpectWholeColumns;
using veldrin::testing::MarkedText;
using veldrin::testing::ModalWatch;
using veldrin::testing::Move;
using veldrin::testing::Piece;
using veldrin::testing::Press;
using veldrin::testing::ProfilePageFixture;
using veldrin::testing::SetFrenchText;
using veldrin::testing::SetProfile;
using veldrin::testing::ShellTest;
using veldrin::testing::ShownAsRichText;
using veldrin::testing::Type;
using veldrin::testing::Value;

namespace {

const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);
const QColor Blue(0, 0, 255);

ProfileSegment MoveBySpeed(float distance, float velocity, float constDist) {
    ProfileSegment s = Move(distance, 0);
    s.ByTime = false;
    s.Method = 2;
    s.MaxVelocity = velocity;
    s.AccDecOrConstDist = constDist;
    return s;
}

LoadElement Weight(float pounds) {
    LoadElement e;
    e.IsLoad = true;
    e.Load = pounds;
    e.PercentLoad = 100;
    e.Descr = QStringLiteral("carriage");
    return e;
}

/// The page's own tests: its controls, its chart and its messages by text.
class ProfilePageTest : public ProfilePageFixture {
protected:
    XYChart* Chart() const { return On<XYChart>("Profile"); }
    QString Text(const char* label) const { return On<QLabel>(label)->text(); }

    QStringList Shown() const {
        QStringList texts;
        for (const ShownMessage& m : Boxes.Asked) texts << m.Text;
        return texts;
    }

    /// Clicks the chart at a place of series `series`, given in chart values.
    void ClickChart(int series, double time, double velocity) {
        QTest::mouseClick(Chart()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          Chart()->pointPosition(series, time, velocity));
    }

    /// Motion (3 rows, series 1), dwell (1 row, series 3), motion (2 rows, series 5).
    static void ThreeSegments() { SetProfile({MoveBySpeed(10, 20, 4), Dwell(2.5f), Move(-10, 1)}); }

    /// The move distances of the segments, which tell the three segments apart: 10, 0 for the
    /// dwell and -10.
    static std::vector<float> Distances() {
        std::vector<float> distances;
        for (int i = 0; i <= LastSegment; ++i) {
            distances.push_back(Segments[static_cast<std::size_t>(i)].MoveDistance);
        }
        return distances;
    }

    /// Presses the left button on list row `from`, moves to row `to` and releases it there.
    void DragRows(int from, int to) {
        QWidget* viewport = List()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, RowCentre(from));
        const QPointF at(RowCentre(to));
        QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, RowCentre(to));
    }

    /// A double-click as the list and the chart get it: press, release, double-click, release.
    static void DoubleClick(QWidget* widget, QPoint at) {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
    }
};

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
constexpr Qt::KeyboardModifiers Plain = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;

struct KeyCase {
    const char* name;
    std::vector<Key> keys;
    std::vector<bool> marks;
    std::vector<bool> rows;
    std::vector<float> afterDelete;  // the distances of the segments Delete leaves
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class ProfileKeySelection : public ProfilePageTest,
                            public ::testing::WithParamInterface<KeyCase> {};

TEST_F(ProfilePageTest, OpensOnTheProfileWithItsControls) {
    ThreeSegments();
    Segments[2].IsSelected = true;  // a mark saved with the application
    AllAdvPrf& page = Open();
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Theoretical Motion Profile"));
    EXPECT_EQ(AppData.WizardStep, 20);
    EXPECT_EQ(AppData.FurthestStep, 20);
    EXPECT_FALSE(FormLoading);
    EXPECT_FALSE(Control("btnPrevious")->isHidden());
    EXPECT_FALSE(Control("btnNext")->isHidden());

    // Captions and tips.
    const std::pair<const char*, const char*> captions[] = {
        {"AddVel", "Add  Motion"},
        {"AddDwell", "Add Dwell"},
        {"EditMotion", "Edit Selected Segment's Motion"},
        {"EditLoad", "Edit Selected Segment's Load or Force"},
        {"TestProfile", "Test"},
    };
    for (const auto& [name, caption] : captions) {
        EXPECT_EQ(On<QPushButton>(name)->text(), QLatin1String(caption)) << name;
        EXPECT_FALSE(On<QPushButton>(name)->toolTip().isEmpty()) << name;
    }
    EXPECT_EQ(Text("CyclesLb"), QStringLiteral("Number of Cycles per Hour"));
    EXPECT_EQ(On<QLabel>("CyclesLb")->toolTip(),
              QStringLiteral("Allow for intermittent operation"));
    EXPECT_EQ(Text("MaxSpeed"), QStringLiteral("Max Speed"));
    EXPECT_EQ(Text("MaxAccel"), QStringLiteral("Max Acceleration"));
    EXPECT_EQ(Text("Segments"), QStringLiteral("Segments:"));
    EXPECT_EQ(Text("ProfileLegend"), QStringLiteral("Profile"));
    EXPECT_EQ(Text("SegmentLegend"), QStringLiteral("Dwell"));
    EXPECT_EQ(Text("SelectedLegend"), QStringLiteral("Selected"));
    EXPECT_EQ(Text("WarnMotion"), QStringLiteral("More than one motion selected"));
    EXPECT_TRUE(On<QLabel>("WarnMotion")->isHidden());
    EXPECT_EQ(Text("VelocityUnit"), QStringLiteral("in/s"));
    EXPECT_EQ(Text("AccUnit"), QStringLiteral("in/s^2"));
    EXPECT_EQ(Chart()->verticalTitle(), QStringLiteral("Velocity (in/s)"));
    EXPECT_TRUE(Chart()->horizontalTitle().isEmpty());

    // The list's columns, at least their designed widths in twips, and in the window's type.
    const std::pair<const char*, double> columns[] = {
        {"Segment", 900},     {"Acceleraton", 1300}, {"Final Velocity", 1300}, {"Move Time", 1100},
        {"Total Time", 1000}, {"This Move", 1100},   {"Abs Distance", 1300},   {"Error", 650}};
    ASSERT_EQ(List()->columnCount(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(List()->headerItem()->text(i), QLatin1String(columns[i].first));
        EXPECT_GE(List()->columnWidth(i), TwipsToPixels(columns[i].second));
    }
    ExpectWholeColumns(*List());
    EXPECT_EQ(List()->font().pointSizeF(), m_page->font().pointSizeF());
    EXPECT_EQ(List()->selectionMode(), QAbstractItemView::ExtendedSelection);

    // The rows, the chart and the summaries of the profile; nothing marked.
    ASSERT_EQ(List()->topLevelItemCount(), 6);
    EXPECT_EQ(List()->topLevelItem(0)->text(1), QStringLiteral("66.67 in/s^2"));
    EXPECT_EQ(List()->topLevelItem(3)->text(3), QStringLiteral("2.5 s"));
    EXPECT_EQ(List()->topLevelItem(5)->text(0), QStringLiteral("6"));
    EXPECT_EQ(List()->topLevelItem(5)->data(0, Qt::UserRole).toString(), QStringLiteral("n6"));
    EXPECT_EQ(Text("SpeedValue"), QStringLiteral("20.2"));
    EXPECT_EQ(Text("AccelValue"), QStringLiteral("66.67"));
    EXPECT_EQ(Chart()->seriesCount(), 4);  // one a segment and the trailing empty pair
    auto* first = qobject_cast<QLineSeries*>(Chart()->chart()->series()[0]);
    EXPECT_EQ(first->count(), 4);
    EXPECT_EQ(qobject_cast<QLineSeries*>(Chart()->chart()->series()[1])->count(), 2);
    EXPECT_EQ(Chart()->seriesColour(1), Red);
    EXPECT_EQ(Chart()->seriesColour(3), Green);
    EXPECT_EQ(Chart()->seriesColour(5), Red);
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(SelectedCount, 0);
    EXPECT_TRUE(On<QPushButton>("EditMotion")->isEnabled());
    EXPECT_EQ(On<WholeNumberField>("NumberCycles")->text(), QStringLiteral("30"));
    EXPECT_TRUE(Boxes.Asked.empty());

    // Every button opens its dialog, and the editing commands are on.
    EXPECT_TRUE(On<QPushButton>("AddVel")->isEnabled());
    EXPECT_TRUE(On<QPushButton>("AddDwell")->isEnabled());
    EXPECT_TRUE(On<QPushButton>("TestProfile")->isEnabled());
    EXPECT_TRUE(On<QPushButton>("EditLoad")->isEnabled());
    EXPECT_TRUE(Action("mnuProfileEdit")->isEnabled());
    for (const char* entry : {"mnuDeleteProfile", "mnuInsertProfile", "mnuBreakApart",
                              "mnuCopySegs", "mnuPasteSegs", "mnuPasteEnd"}) {
        EXPECT_TRUE(Action(entry)->isEnabled()) << entry;
    }
}

TEST_F(ProfilePageTest, FrenchTextsComeFromTheLanguageDatabase) {
    // The language database of the build, in the test's program folder.
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/" + LanguageFileName,
                            FolderFile(LanguageFileName)));
    Settings.Language = QStringLiteral("French");
    ThreeSegments();
    AllAdvPrf& page = Open();
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Profil de mouvement théorique"));
    EXPECT_EQ(Text("MaxSpeed"), QStringLiteral("Vitesse max"));
    EXPECT_EQ(Text("MaxAccel"), QStringLiteral("Accélération max"));
    EXPECT_EQ(Text("SegmentLegend"), QStringLiteral("Segment"));
    EXPECT_EQ(On<QPushButton>("AddDwell")->text(), QStringLiteral("Ajouter un temps d'arrêt"));
    EXPECT_EQ(On<QPushButton>("TestProfile")->toolTip(),
              QStringLiteral("Montre une démonstration du profil de mouvement saisi"));
    EXPECT_EQ(Chart()->horizontalTitle(), QStringLiteral("Temps (s)"));
    EXPECT_EQ(Chart()->verticalTitle(), QStringLiteral("Vitesse  (in/s)"));
    EXPECT_EQ(List()->headerItem()->text(3), QStringLiteral("Temps de déplacement"));
    EXPECT_GE(List()->columnWidth(3), TwipsToPixels(1600));
    ExpectWholeColumns(*List());
    EXPECT_EQ(List()->headerItem()->data(3, Qt::UserRole).toString(), QStringLiteral("TimeMove"));
    EXPECT_EQ(List()->topLevelItemCount(), 6);
    // The cycles caption and the units keep their texts; the language object is released.
    EXPECT_EQ(Text("CyclesLb"), QStringLiteral("Number of Cycles per Hour"));
    EXPECT_EQ(Text("VelocityUnit"), QStringLiteral("in/s"));
    EXPECT_EQ(DataAccess, nullptr);
}

TEST_F(ProfilePageTest, FrenchTipsShowAsTheyStand) {
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/" + LanguageFileName,
                            FolderFile(LanguageFileName)));
    const QString marked = MarkedText(FolderFile("big.png"));
    SetFrenchText(FolderFile(LanguageFileName), 579, marked);  // Edit Motion's tip
    Settings.Language = QStringLiteral("French");
    ThreeSegments();
    Open();
    EXPECT_EQ(ShownAsRichText(On<QPushButton>("EditMotion")->toolTip()), marked);
}

TEST_F(ProfilePageTest, EmptyProfileShowsTheSinglePointAndNextAsksForOne) {
    CandidateCurves[0].ResizeRows(3);  // left over from a sizing run
    CandidateCurves[0].RowCount = 3;
    AppData.StrokeUsed = 5;
    Open();
    EXPECT_EQ(List()->topLevelItemCount(), 0);
    EXPECT_EQ(Chart()->rows().size(), 1u);
    EXPECT_EQ(Chart()->rows()[0].Label, QStringLiteral("dummy"));
    ASSERT_EQ(Chart()->seriesCount(), 1);
    EXPECT_EQ(qobject_cast<QLineSeries*>(Chart()->chart()->series()[0])->at(0), QPointF(0, 0));
    EXPECT_EQ(Text("SpeedValue"), QStringLiteral("0"));
    EXPECT_EQ(Text("AccelValue"), QStringLiteral("0"));
    EXPECT_EQ(CandidateCurves[0].RowCount, 0);
    EXPECT_EQ(CandidateCurves[0].Position, std::vector<float>{0});
    EXPECT_EQ(AppData.StrokeUsed, 0);
    EXPECT_EQ(SelectedCount, 0);
    EXPECT_TRUE(On<QPushButton>("EditMotion")->isEnabled());
    EXPECT_TRUE(On<QLabel>("WarnMotion")->isHidden());

    PressNext();
    EXPECT_EQ(Shown(), QStringList{Messages[37]});
    EXPECT_NE(m_page, nullptr);
    EXPECT_FALSE(Log.contains(QStringLiteral("RezurResults.Form_Load")));

    // Edit Load without a mark says so.
    Boxes.Asked.clear();
    QTest::mouseClick(On<QPushButton>("EditLoad"), Qt::LeftButton);
    EXPECT_EQ(Shown(), QStringList{Messages[43]});
}

TEST_F(ProfilePageTest, RowsMarkTheirWholeSegment) {
    ThreeSegments();
    Open();
    // Any row of the three-row motion marks it: all its rows, its series blue.
    ClickRow(2);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(SelectedRows(), (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_EQ(Chart()->seriesColour(1), Blue);
    EXPECT_EQ(SelectedCount, 1);
    // A plain click on another segment leaves it the only mark.
    ClickRow(6);
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(SelectedRows(), (std::vector<bool>{false, false, false, false, true, true}));
    EXPECT_EQ(Chart()->seriesColour(1), Red);
    EXPECT_EQ(Chart()->seriesColour(5), Blue);
    // Ctrl-click adds the dwell: two marks disable Edit Motion and warn.
    ClickRow(4, Qt::ControlModifier);
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(SelectedCount, 2);
    EXPECT_FALSE(On<QPushButton>("EditMotion")->isEnabled());
    EXPECT_FALSE(On<QLabel>("WarnMotion")->isHidden());
    // Ctrl-click takes the dwell away again; it goes back to green.
    ClickRow(4, Qt::ControlModifier);
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Chart()->seriesColour(3), Green);
    EXPECT_TRUE(On<QPushButton>("EditMotion")->isEnabled());
    EXPECT_TRUE(On<QLabel>("WarnMotion")->isHidden());
    // A plain click on a row of the marked segment clears every mark.
    ClickRow(5);
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(SelectedRows(), (std::vector<bool>(6, false)));
    EXPECT_EQ(Chart()->seriesColour(5), Red);
    EXPECT_EQ(SelectedCount, 0);

    // A click on empty space under the rows takes the marks from the list: none.
    ClickRow(1);
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(10, List()->viewport()->height() - 3));
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(SelectedCount, 0);
}

TEST_F(ProfilePageTest, AFailedSaveAtExitKeepsThePageWithItsMarks) {
    ThreeSegments();
    AllAdvPrf& page = Open();
    ClickRow(6);
    ClickRow(4, Qt::ControlModifier);
    ASSERT_EQ(Marks(), (std::vector<bool>{false, true, true}));

    // Yes to the save question, and the save fails: the program goes on, on the very page.
    Boxes.Answer(QMessageBox::Yes);
    FileDialogs.Answer(DialogAnswer::Choose(FolderFile(QStringLiteral("no/such/folder/a.qyb"))));
    EXPECT_FALSE(m_main->MDIForm_Unload());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(m_main->ActivePage(), &page);
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(SelectedRows(), (std::vector<bool>{false, false, false, true, true, true}));
    EXPECT_EQ(SelectedCount, 2);

    // A later end that is let go still ends.
    Boxes.Answer(QMessageBox::No);
    EXPECT_TRUE(m_main->MDIForm_Unload());
}

TEST_F(ProfilePageTest, ChartSeriesToggleTheirSegmentAndKeepTheOtherMarks) {
    ThreeSegments();
    Open();
    ClickRow(6);  // the last motion marked from the list
    // The line of the dwell's series, between its two points (0.8, 0) and (3.3, 0).
    ClickChart(3, 2.0, 0);
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(SelectedRows(), (std::vector<bool>{false, false, false, true, true, true}));
    EXPECT_EQ(Chart()->seriesColour(3), Blue);
    EXPECT_EQ(SelectedCount, 2);
    EXPECT_FALSE(On<QPushButton>("EditMotion")->isEnabled());
    // The first motion's constant-speed line.
    ClickChart(1, 0.4, 20);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(SelectedCount, 3);
    // Again on the dwell: only it is unmarked.
    ClickChart(3, 2.0, 0);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Chart()->seriesColour(3), Green);
    EXPECT_EQ(SelectedCount, 2);

    // A click on a point of a series selects the series in the chart and marks nothing.
    ClickChart(1, 0.3, 20);
    EXPECT_EQ(Chart()->selectedSeries(), 1);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(SelectedCount, 2);
}

// Every case starts with the last motion marked by a click on its last row, which leaves the
// list without a current row: the first arrow key, Home or End, then goes to row 1. Rows 1-3
// are the first motion, row 4 the dwell, rows 5-6 the last motion. A segment with any row
// selected is marked, and then shows all its rows selected.
TEST_P(ProfileKeySelection, MarksWhatTheListShowsAndDeleteRemovesIt) {
    const KeyCase& c = GetParam();
    ThreeSegments();
    AllAdvPrf& page = Open();
    ClickRow(6);
    ASSERT_EQ(Marks(), (std::vector<bool>{false, false, true}));
    for (const Key& k : c.keys) QTest::keyClick(List(), k.key, k.modifiers);
    EXPECT_EQ(Marks(), c.marks);
    EXPECT_EQ(SelectedRows(), c.rows);
    const int count = static_cast<int>(std::count(c.marks.begin(), c.marks.end(), true));
    EXPECT_EQ(SelectedCount, count);
    EXPECT_EQ(On<QPushButton>("EditMotion")->isEnabled(), count <= 1);
    EXPECT_EQ(Chart()->seriesColour(3), c.marks[1] ? Blue : Green);

    Boxes.Answer(QMessageBox::Ok);
    page.btnDeleteMotion();
    EXPECT_EQ(Distances(), c.afterDelete);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ProfileKeySelection,
    ::testing::Values(
        // Rows 1, 2, 3, then the dwell's row alone.
        KeyCase{"DownToTheDwell",
                {{Qt::Key_Down, Plain},
                 {Qt::Key_Down, Plain},
                 {Qt::Key_Down, Plain},
                 {Qt::Key_Down, Plain}},
                {false, true, false},
                {false, false, false, true, false, false},
                {10, -10}},
        // From row 1 the selection grows to rows 1-4.
        KeyCase{"ShiftDownOverTwoSegments",
                {{Qt::Key_Down, Plain},
                 {Qt::Key_Down, Shift},
                 {Qt::Key_Down, Shift},
                 {Qt::Key_Down, Shift}},
                {true, true, false},
                {true, true, true, true, false, false},
                {-10}},
        // Home, End (row 6), then up to row 4: rows 4-6, the first row of the last motion among
        // them.
        KeyCase{
            "ShiftUpFromTheEnd",
            {{Qt::Key_Home, Plain}, {Qt::Key_End, Plain}, {Qt::Key_Up, Shift}, {Qt::Key_Up, Shift}},
            {false, true, true},
            {false, false, false, true, true, true},
            {10}},
        KeyCase{"CtrlASelectsAll",
                {{Qt::Key_A, Ctrl}},
                {true, true, true},
                std::vector<bool>(6, true),
                {}},
        // Row 1, then Ctrl+Down to row 2 without selecting it and Ctrl+Space takes row 2 away:
        // rows 1 and 3 still mark the first motion, which shows all three rows again.
        KeyCase{"CtrlSpaceLeavesTheSegmentMarked",
                {{Qt::Key_Down, Plain}, {Qt::Key_Down, Ctrl}, {Qt::Key_Space, Ctrl}},
                {true, false, false},
                {true, true, true, false, false, false},
                {0, -10}},
        // Row 1, then Ctrl+Down to row 5 and Space adds it: the first and the last motion.
        KeyCase{"SpaceAddsARow",
                {{Qt::Key_Down, Plain},
                 {Qt::Key_Down, Ctrl},
                 {Qt::Key_Down, Ctrl},
                 {Qt::Key_Down, Ctrl},
                 {Qt::Key_Down, Ctrl},
                 {Qt::Key_Space, Plain}},
                {true, false, true},
                {true, true, true, false, true, true},
                {0}},
        // A key that selects nothing leaves the marks alone.
        KeyCase{"CtrlAloneChangesNothing",
                {{Qt::Key_Control, Plain}},
                {false, false, true},
                {false, false, false, false, true, true},
                {10, 0}}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(ProfilePageTest, ADragOverRowsMarksTheSegmentsItSelects) {
    ThreeSegments();
    Open();
    // The press on row 4 leaves only it selected; the drag adds row 5, the last motion's first.
    // The earlier click on row 1 is not applied again.
    ClickRow(1);
    DragRows(4, 5);
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(SelectedRows(), (std::vector<bool>{false, false, false, true, true, true}));
    EXPECT_EQ(SelectedCount, 2);
    EXPECT_FALSE(On<QPushButton>("EditMotion")->isEnabled());

    // The dwell marked and unmarked by clicks; the drag over the last motion marks only it.
    ClickRow(4);
    ClickRow(4);
    DragRows(5, 6);
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(SelectedRows(), (std::vector<bool>{false, false, false, false, true, true}));
    EXPECT_EQ(SelectedCount, 1);
    EXPECT_EQ(Chart()->seriesColour(3), Green);
    EXPECT_EQ(Chart()->seriesColour(5), Blue);
}

TEST_F(ProfilePageTest, ADoubleClickMarksOnce) {
    ThreeSegments();
    Open();
    // On the middle row of the first motion: all three rows marked, as by one click.
    DoubleClick(List()->viewport(), RowCentre(2));
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(SelectedRows(), (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_EQ(SelectedCount, 1);
    EXPECT_EQ(Chart()->seriesColour(1), Blue);
    // On the dwell's line in the chart, between its points (0.8, 0) and (3.3, 0): marked too.
    DoubleClick(Chart()->viewport(), Chart()->pointPosition(3, 2.0, 0));
    EXPECT_EQ(Marks(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(SelectedCount, 2);
}

TEST_F(ProfilePageTest, DeleteLeavesNoSeriesSelectedInTheChart) {
    ThreeSegments();
    AllAdvPrf& page = Open();
    // The dwell's end point selects its series 3; the first motion is marked and deleted, so
    // series 3 now draws the last motion.
    ClickChart(3, 3.3, 0);
    ASSERT_EQ(Chart()->selectedSeries(), 3);
    ClickRow(1);
    Boxes.Answer(QMessageBox::Ok);
    page.btnDeleteMotion();
    ASSERT_EQ(Distances(), (std::vector<float>{0, -10}));
    EXPECT_EQ(Chart()->selectedSeries(), 0);
    // No line is drawn wider than the first.
    const QList<QAbstractSeries*> lines = Chart()->chart()->series();
    for (QAbstractSeries* line : lines) {
        EXPECT_EQ(qobject_cast<QLineSeries*>(line)->pen().width(),
                  qobject_cast<QLineSeries*>(lines[0])->pen().width());
    }
}

TEST_F(ProfilePageTest, ComingBackClearsTheMarks) {
    ThreeSegments();
    Open();
    ClickRow(1);
    ASSERT_EQ(SelectedCount, 1);
    QTest::mouseClick(Control("btnPrevious"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_page, nullptr);
    EXPECT_TRUE(Log.contains(QStringLiteral("RezurLoadOrient.Form_Load")));
    EXPECT_EQ(Segments.size(), 3u);  // Previous keeps the profile

    Log.clear();
    Open();
    EXPECT_EQ(Log, QStringList{QStringLiteral("RezurLoadOrient.RemoteUnload")});
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(SelectedRows(), (std::vector<bool>(6, false)));
    EXPECT_EQ(SelectedCount, 0);
}

TEST_F(ProfilePageTest, NextRefusesErrorsAndCyclesThenReachesTheResults) {
    // Past the stroke: the build tells it and marks the rows; Next refuses with 38.
    SetProfile({Move(8, 1), Move(6, 1)});
    Open();
    EXPECT_EQ(Shown(), QStringList{Messages[44] + QStringLiteral("1")});
    EXPECT_EQ(List()->topLevelItem(2)->text(7), QStringLiteral("!"));
    EXPECT_EQ(List()->topLevelItem(0)->text(7), QString());
    Boxes.Asked.clear();
    PressNext();
    EXPECT_EQ(Shown(), QStringList{Messages[38]});

    // A move that makes no move (0.01 s) is marked without a message and refused the same way.
    Segments[1] = Move(2, 0.01f);
    Boxes.Asked.clear();
    Open();
    EXPECT_TRUE(Boxes.Asked.empty());
    EXPECT_EQ(List()->topLevelItem(2)->text(7), QStringLiteral("!"));
    PressNext();
    EXPECT_EQ(Shown(), QStringList{Messages[38]});

    // So is a move that accelerates for less than its 0.01 s stop (0.015 s in all).
    Segments[1] = Move(0.01f, 0.015f);
    Boxes.Asked.clear();
    Open();
    EXPECT_TRUE(Boxes.Asked.empty());
    EXPECT_EQ(List()->topLevelItem(2)->text(7), QStringLiteral("!"));
    PressNext();
    EXPECT_EQ(Shown(), QStringList{Messages[38]});

    // A sound profile with no cycles: 65. The field shows the 0 of a new application.
    Segments[1] = Move(-8, 1);
    AppData.CyclesPerHour = 0;
    Open();
    auto* cycles = On<WholeNumberField>("NumberCycles");
    EXPECT_EQ(cycles->text(), QStringLiteral("0"));
    EXPECT_EQ(AppData.CyclesPerHour, 0);
    Boxes.Asked.clear();
    PressNext();
    EXPECT_EQ(Shown(), QStringList{Messages[65]});

    // Typing stores every keystroke; an empty field counts as 0.
    cycles->setFocus();
    cycles->selectAll();
    QTest::keyClicks(cycles, QStringLiteral("12"));
    EXPECT_EQ(AppData.CyclesPerHour, 12);
    cycles->selectAll();
    QTest::keyClick(cycles, Qt::Key_Delete);
    EXPECT_EQ(AppData.CyclesPerHour, 0);
    Boxes.Asked.clear();
    PressNext();
    EXPECT_EQ(Shown(), QStringList{Messages[65]});
    QTest::keyClicks(cycles, QStringLiteral("120"));
    EXPECT_EQ(AppData.CyclesPerHour, 120);

    Boxes.Asked.clear();
    Log.clear();
    PressNext();
    EXPECT_TRUE(Boxes.Asked.empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_page, nullptr);
    EXPECT_EQ(Log, QStringList{QStringLiteral("RezurResults.Form_Load")});
    EXPECT_EQ(AppData.WizardStep, 30);
}

TEST_F(ProfilePageTest, StoredCyclesStayAsTheyStandUntilTheUserEditsThem) {
    // A file may hold cycles beyond the field's 7000 or with decimals: each visit shows them
    // and keeps them, also when the user finishes the field without editing it.
    ThreeSegments();
    for (const auto& [stored, shown] : {std::pair{8000.0f, "8000"}, std::pair{60.5f, "60.5"}}) {
        SCOPED_TRACE(shown);
        AppData.CyclesPerHour = stored;
        for (int visit = 0; visit < 2; ++visit) {
            Open();
            auto* cycles = On<WholeNumberField>("NumberCycles");
            EXPECT_EQ(cycles->text(), QLatin1String(shown));
            cycles->setFocus();
            QTest::keyClick(cycles, Qt::Key_Return);
            EXPECT_EQ(cycles->text(), QLatin1String(shown));
            EXPECT_EQ(AppData.CyclesPerHour, stored);
        }
    }
    // Typing is held to the limits: a digit more is refused, a new number is stored.
    AppData.CyclesPerHour = 8000;
    Open();
    auto* cycles = On<WholeNumberField>("NumberCycles");
    cycles->setFocus();
    cycles->end(false);
    QTest::keyClick(cycles, Qt::Key_1);
    EXPECT_EQ(cycles->text(), QStringLiteral("8000"));
    EXPECT_EQ(AppData.CyclesPerHour, 8000);
    QTest::keyClick(cycles, Qt::Key_Backspace);
    EXPECT_EQ(AppData.CyclesPerHour, 800);
    cycles->selectAll();
    QTest::keyClicks(cycles, QStringLiteral("6500"));
    QTest::keyClick(cycles, Qt::Key_Return);
    EXPECT_EQ(cycles->text(), QStringLiteral("6500"));
    EXPECT_EQ(AppData.CyclesPerHour, 6500);
}

TEST_F(ProfilePageTest, RightButtonShowsTheProfileEditingMenu) {
    ThreeSegments();
    Open();
    auto* menu = m_main->findChild<QMenu*>(QStringLiteral("mnuProfileEdit"));
    ASSERT_NE(menu, nullptr);
    QTest::mouseClick(List()->viewport(), Qt::RightButton, Qt::NoModifier,
                      List()->visualItemRect(List()->topLevelItem(0)).center());
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false}));  // the right button marks nothing
    menu->hide();
    QTest::mouseClick(Chart()->viewport(), Qt::RightButton, Qt::NoModifier,
                      Chart()->viewport()->rect().center());
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
}

// ---- the hand-over protocol with the profile's dialogs ----------------------------------------

/// Test dialogs that do what the page relies on and record what they saw.
struct ProtocolDialogs {
    ProtocolDialogs() {
        ProfileDialogTable& table = ProfileDialogs();
        table.AllBasPrf = [this](QWidget&) {
            Opened << (EditMode ? QStringLiteral("edit move") : QStringLiteral("add move"));
            if (EditMode) {
                for (ProfileSegment& s : Segments) {
                    if (s.IsSelected) {
                        s.MoveDistance = -3;
                        break;
                    }
                }
                ProfileCancelled = false;
                return;
            }
            if (CancelAdd) {
                ProfileCancelled = true;
                return;
            }
            Segments.resize(static_cast<std::size_t>(++LastSegment) + 1);
            Segments.back() = Move(-2, 1);
            CurSegment = LoadSegment = LastSegment;
            UsePreviousLoads = UsePrevious;
            ProfileCancelled = false;
        };
        table.AllLoading = [this](QWidget&) {
            Opened << QStringLiteral("loads of %1, edit %2")
                          .arg(EditMode ? CurSegment : LoadSegment)
                          .arg(EditMode);
            LoadsSeen =
                Segments[static_cast<std::size_t>(EditMode ? CurSegment : LoadSegment)].LoadCount;
        };
    }

    DialogsRestored restored;
    QStringList Opened;
    bool UsePrevious = false;
    bool CancelAdd = false;
    int LoadsSeen = -2;
};

TEST_F(ProfilePageTest, AddMotionHandsTheLoadsOnAsTheDialogChose) {
    SetProfile({Move(4, 1)});
    Segments[0].LoadList = {Weight(10), Weight(5)};
    Segments[0].LoadCount = 1;
    ProtocolDialogs dialogs;
    Open();
    ASSERT_TRUE(On<QPushButton>("AddVel")->isEnabled());

    // Previous loads chosen: copied, no loads list.
    dialogs.UsePrevious = true;
    QTest::mouseClick(On<QPushButton>("AddVel"), Qt::LeftButton);
    ASSERT_EQ(LastSegment, 1);
    EXPECT_EQ(dialogs.Opened, QStringList{QStringLiteral("add move")});
    EXPECT_EQ(Segments[1].LoadList, Segments[0].LoadList);
    EXPECT_EQ(Segments[1].LoadCount, 1);
    EXPECT_EQ(List()->topLevelItemCount(), 4);  // rebuilt with the new motion
    EXPECT_FALSE(EditMode);

    // Edit chosen: the loads list opens on the new segment, already holding the previous loads.
    dialogs.Opened.clear();
    dialogs.UsePrevious = false;
    QTest::mouseClick(On<QPushButton>("AddVel"), Qt::LeftButton);
    ASSERT_EQ(LastSegment, 2);
    EXPECT_EQ(dialogs.Opened,
              (QStringList{QStringLiteral("add move"), QStringLiteral("loads of 2, edit 0")}));
    EXPECT_EQ(dialogs.LoadsSeen, 1);

    // Cancelled: no loads step, and the flag is cleared for the next one.
    dialogs.Opened.clear();
    dialogs.CancelAdd = true;
    QTest::mouseClick(On<QPushButton>("AddVel"), Qt::LeftButton);
    EXPECT_EQ(LastSegment, 2);
    EXPECT_EQ(dialogs.Opened, QStringList{QStringLiteral("add move")});
    EXPECT_FALSE(ProfileCancelled);
    EXPECT_EQ(List()->topLevelItemCount(), 6);
}

TEST_F(ProfilePageTest, FirstSegmentWithPreviousLoadsChosenOpensTheLoadsList) {
    ProtocolDialogs dialogs;
    dialogs.UsePrevious = true;
    Open();
    QTest::mouseClick(On<QPushButton>("AddVel"), Qt::LeftButton);
    EXPECT_EQ(dialogs.Opened,
              (QStringList{QStringLiteral("add move"), QStringLiteral("loads of 0, edit 0")}));
    // The reverse move from the start leaves the stroke: the build says so.
    EXPECT_EQ(Shown(), QStringList{Messages[44] + QStringLiteral("0")});
}

TEST_F(ProfilePageTest, EditMotionAndEditLoadActOnTheFirstMark) {
    ThreeSegments();
    ProtocolDialogs dialogs;
    Open();
    // A dwell marked first, then a motion: Edit Load edits the dwell's list.
    ClickRow(4);
    ClickRow(6, Qt::ControlModifier);
    QTest::mouseClick(On<QPushButton>("EditLoad"), Qt::LeftButton);
    EXPECT_EQ(dialogs.Opened, QStringList{QStringLiteral("loads of 1, edit 1")});
    EXPECT_EQ(CurSegment, 1);
    EXPECT_FALSE(EditMode);
    EXPECT_EQ(SelectedRows(), (std::vector<bool>{false, false, false, true, true, true}));

    // Edit Motion on a single marked motion edits it in place and rebuilds.
    dialogs.Opened.clear();
    ClickRow(5);
    ClickRow(5);
    ASSERT_EQ(Marks(), (std::vector<bool>{false, false, true}));
    QTest::mouseClick(On<QPushButton>("EditMotion"), Qt::LeftButton);
    EXPECT_EQ(dialogs.Opened, QStringList{QStringLiteral("edit move")});
    EXPECT_FALSE(EditMode);
    EXPECT_EQ(List()->topLevelItem(5)->text(6), QStringLiteral("7.00 in"));
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true}));  // the build keeps the marks
    EXPECT_EQ(SelectedRows(), (std::vector<bool>{false, false, false, false, true, true}));
}

// ---- the move and dwell dialogs from the page's buttons
// ------------------------------------------

QString Cell(const QTreeWidget& list, int row, int column) {
    return list.topLevelItem(row - 1)->text(column);
}

TEST_F(ProfilePageTest, AddAMoveAndADwellThenEditBoth) {
    AppData.Orientation = 1;
    Open();
    {
        ModalWatch<AllBasPrf> moves([](AllBasPrf& d) {
            Type(d, "MoveDistance", QStringLiteral("6"));
            Type(d, "PressureAvail", QStringLiteral("80"));
            Press(d, "Done");
        });
        // The first segment has no previous loads to take: the loads list opens for it.
        ModalWatch<AllLoading> loads([](AllLoading& d) {
            Press(d, "AddLoad");
            Press(d, "Done");
        });
        ModalWatch<LoadEditor> weights([](LoadEditor& d) {
            Type(d, "Load", QStringLiteral("10"));
            Press(d, "Done");
        });
        Press(*m_page, "AddVel");
        EXPECT_EQ(moves.Count, 1);
        EXPECT_EQ(loads.Count, 1);
    }
    ASSERT_EQ(Segments[0].LoadCount, 0);
    EXPECT_EQ(Segments[0].LoadList[0].Load, 10);
    ASSERT_EQ(LastSegment, 0);
    ASSERT_EQ(List()->topLevelItemCount(), 2);
    EXPECT_EQ(Cell(*List(), 1, 1), QStringLiteral("12.24 in/s^2"));  // 12 / 0.99^2
    EXPECT_EQ(Cell(*List(), 2, 6), QStringLiteral("6.00 in"));

    {
        ModalWatch<AllDwell> dwells([](AllDwell& d) {
            Type(d, "DwellTime", QStringLiteral("2"));
            Type(d, "PressureAvail", QStringLiteral("80"));
            Press(d, "Done");
        });
        Press(*m_page, "AddDwell");
        EXPECT_EQ(dwells.Count, 1);
    }
    ASSERT_EQ(LastSegment, 1);
    ASSERT_EQ(List()->topLevelItemCount(), 3);
    EXPECT_EQ(Cell(*List(), 3, 4), QStringLiteral("3.0 s"));

    // Edit Motion on the move: the dialog edits it in place and the page lists the new move.
    {
        ModalWatch<AllBasPrf> edit([](AllBasPrf& d) {
            EXPECT_EQ(Value(d, "MoveDistance"), 6.0);
            Type(d, "MoveDistance", QStringLiteral("9"));
            Press(d, "Done");
        });
        ClickRow(1);
        ASSERT_TRUE(Segments[0].IsSelected);
        Press(*m_page, "EditMotion");
        EXPECT_EQ(edit.Count, 1);
    }
    EXPECT_EQ(LastSegment, 1);
    EXPECT_EQ(Cell(*List(), 2, 6), QStringLiteral("9.00 in"));

    // Edit Motion on the dwell opens the dwell dialog.
    {
        ModalWatch<AllDwell> editDwell([](AllDwell& d) {
            EXPECT_EQ(Value(d, "DwellTime"), 2.0);
            Type(d, "DwellTime", QStringLiteral("4"));
            Press(d, "Done");
        });
        ClickRow(3);
        ASSERT_FALSE(Segments[0].IsSelected);
        ASSERT_TRUE(Segments[1].IsSelected);
        Press(*m_page, "EditMotion");
        EXPECT_EQ(editDwell.Count, 1);
    }
    EXPECT_EQ(Cell(*List(), 3, 4), QStringLiteral("5.0 s"));
    EXPECT_FALSE(EditMode);
    EXPECT_TRUE(Boxes.Asked.empty());
}

TEST_F(ProfilePageTest, ASecondClickReachingAClosedMoveOrDwellDialogChangesNothing) {
    SetProfile({Move(4, 1)});
    Open();
    {
        ModalWatch<AllDwell> dwells([](AllDwell& d) {
            Type(d, "DwellTime", QStringLiteral("0.7"));
            Type(d, "PressureAvail", QStringLiteral("80"));
            Press(d, "Done");
            // The second click of a double-click, held back while the first was handled,
            // reaches the dialog once it has closed.
            d.findChild<QPushButton*>(QStringLiteral("Done"))->click();
        });
        Press(*m_page, "AddDwell");
        EXPECT_EQ(dwells.Count, 1);
    }
    EXPECT_EQ(LastSegment, 1);
    EXPECT_EQ(List()->topLevelItemCount(), 3);  // the move speeding up and slowing down, the dwell

    // Cancel of a new move drops that move; a second run would drop the dwell as well.
    {
        ModalWatch<AllBasPrf> moves([](AllBasPrf& d) {
            Press(d, "Cancel");
            d.findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
        });
        Press(*m_page, "AddVel");
        EXPECT_EQ(moves.Count, 1);
    }
    EXPECT_EQ(LastSegment, 1);
    EXPECT_EQ(List()->topLevelItemCount(), 3);
}

TEST_F(ProfilePageTest, CancelledMoveAndRefusedDwellAddNothing) {
    Messages[34] = QStringLiteral("Previous Final Velocity must be 0");
    Segments = {Piece(5, 1)};
    LastSegment = 0;
    Open();
    ASSERT_EQ(List()->topLevelItemCount(), 1);

    ModalWatch<AllBasPrf> moves([](AllBasPrf& d) { Press(d, "Cancel"); });
    Press(*m_page, "AddVel");
    EXPECT_EQ(moves.Count, 1);
    EXPECT_EQ(LastSegment, 0);
    EXPECT_EQ(List()->topLevelItemCount(), 1);
    EXPECT_FALSE(ProfileCancelled);  // the page clears it after its Add

    // The profile ends moving: the dwell dialog says so and its Done closes without a dwell.
    ModalWatch<AllDwell> dwells([](AllDwell& d) { Press(d, "Done"); });
    Press(*m_page, "AddDwell");
    EXPECT_EQ(dwells.Count, 1);
    EXPECT_EQ(Shown(), QStringList{Messages[34]});
    EXPECT_EQ(LastSegment, 0);
    EXPECT_EQ(List()->topLevelItemCount(), 1);
    EXPECT_FALSE(ProfileCancelled);
}

// ---- the loads list from the page's buttons ---------------------------------------------------

/// The rows of the loads list: row number, weight, Fz and description.
QStringList LoadRows(AllLoading& list) {
    auto* table = list.findChild<QTreeWidget*>(QStringLiteral("Loads"));
    QStringList rows;
    for (int r = 0; r < table->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* row = table->topLevelItem(r);
        rows << QStringList{row->text(0), row->text(1), row->text(4), row->text(8)}.join(' ');
    }
    return rows;
}

void SelectLoadRow(AllLoading& list, int row) {
    auto* table = list.findChild<QTreeWidget*>(QStringLiteral("Loads"));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualItemRect(table->topLevelItem(row - 1)).center());
}

TEST_F(ProfilePageTest, AddMotionThenALoadAndAForceInTheLoadsList) {
    AppData.Orientation = 3;
    SetProfile({Move(4, 1)});
    Segments[0].LoadList = {Weight(10)};
    Segments[0].LoadCount = 0;
    Open();
    QStringList shown;
    ModalWatch<AllBasPrf> moves([](AllBasPrf& d) {
        Press(d, "EditPrevious");
        Type(d, "MoveDistance", QStringLiteral("-2"));
        Type(d, "PressureAvail", QStringLiteral("80"));
        Press(d, "Done");
    });
    ModalWatch<AllLoading> loads([&shown](AllLoading& d) {
        shown = LoadRows(d);  // the previous segment's loads to start from
        Press(d, "AddLoad");
        Press(d, "AddForce");
        shown << LoadRows(d);
        Press(d, "Done");
    });
    ModalWatch<LoadEditor> weights([](LoadEditor& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("AllSideL"));
        Type(d, "Load", QStringLiteral("2.5"));
        Press(d, "Done");
    });
    ModalWatch<ForceEditor> forces([](ForceEditor& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("AllSideF"));
        Type(d, "Fz", QStringLiteral("-7"));
        Press(d, "Done");
    });
    Press(*m_page, "AddVel");
    EXPECT_EQ(loads.Count, 1);
    EXPECT_EQ(shown, (QStringList{"1 10.00 0.00 carriage", "1 10.00 0.00 carriage", "2 2.50 0.00 ",
                                  "3 0.00 -7.00 "}));
    ASSERT_EQ(LastSegment, 1);
    ASSERT_EQ(Segments[1].LoadCount, 2);
    EXPECT_EQ(Segments[1].LoadList[1].Load, 2.5f);
    EXPECT_TRUE(Segments[1].LoadList[1].IsLoad);
    EXPECT_EQ(Segments[1].LoadList[2].Fz, -7);
    EXPECT_FALSE(Segments[1].LoadList[2].IsLoad);
    EXPECT_EQ(Segments[0].LoadCount, 0) << "the previous segment keeps its own list";
}

TEST_F(ProfilePageTest, EditLoadEditsAndDeletesAndSharesTheListWithTheMarkedSegments) {
    AppData.Orientation = 1;
    ThreeSegments();
    for (ProfileSegment& s : Segments) {
        s.LoadList = {Weight(10), Weight(20)};
        s.LoadCount = 1;
    }
    Segments[1].LoadList[0].Load = 99;
    Open();
    ClickRow(1);
    ClickRow(5, Qt::ControlModifier);  // the motion after the dwell
    ASSERT_EQ(Marks(), (std::vector<bool>{true, false, true}));

    QStringList shown;
    ModalWatch<AllLoading> loads([&shown](AllLoading& d) {
        SelectLoadRow(d, 2);
        Press(d, "EditIt");
        SelectLoadRow(d, 1);
        Press(d, "DeleteIt");
        shown = LoadRows(d);
        Press(d, "Done");
    });
    ModalWatch<LoadEditor> weights([](LoadEditor& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("AllHUpL"));
        EXPECT_EQ(Value(d, "Load"), 20.0);
        Type(d, "Load", QStringLiteral("25"));
        Press(d, "Done");
    });
    Press(*m_page, "EditLoad");
    EXPECT_EQ(loads.Count, 1);
    EXPECT_EQ(weights.Count, 1);
    EXPECT_EQ(shown, QStringList{"1 25.00 0.00 carriage"});
    EXPECT_FALSE(EditMode);
    ASSERT_EQ(Segments[0].LoadCount, 0);
    EXPECT_EQ(Segments[0].LoadList[0].Load, 25);
    EXPECT_EQ(Segments[2].LoadList, Segments[0].LoadList);
    EXPECT_EQ(Segments[2].LoadCount, 0);
    EXPECT_EQ(Segments[1].LoadCount, 1) << "an unmarked segment keeps its list";
    EXPECT_EQ(Segments[1].LoadList[0].Load, 99);
}
}  // namespace

namespace {

class ProfilePageWithoutResults : public ProfilePageTest {
protected:
    std::vector<std::pair<QString, int>> TestPages() const override {
        return {{QStringLiteral("RezurLoadOrient"), 10}};
    }
};

TEST_F(ProfilePageWithoutResults, NextStaysWhileTheProgramHasNoResultsPage) {
    SetProfile({Move(4, 1)});
    Open();
    // A row without a factory: the program as it is without its results page.
    m_main->Pages().Register({QStringLiteral("RezurResults"), 30, nullptr});
    PressNext();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Boxes.Asked.empty());
    ASSERT_NE(m_page, nullptr);
    EXPECT_EQ(m_main->ActivePage(), m_page.data());
}

}  // namespace
