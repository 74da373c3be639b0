// The Profile Editing commands on the motion profile page, from the main window's menu and from
// the page's pop-up menu, with their questions, the insert choice and the dialogs behind it.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include "FieldInput.h"
#include "ModalDialogs.h"
#include "ProfilePageFixture.h"
#include "ProfileSegments.h"
#include "core/PneumaticData.h"
#include "core/State.h"
#include "loads/AllLoading.h"
#include "profile/AllAdvPrf.h"
#include "profile/AllBasPrf.h"
#include "profile/AllDwell.h"
#include "profile/InsertWhat.h"
#include "profile/ProfileDialogs.h"

using namespace veldrin;
using veldrin::testing::DialogsRestored;
using veldrin::testing::Dwell;
using veldrin::testing::ModalWatch;
using veldrin::testing::Move;
using veldrin::testing::Piece;
using veldrin::testing::Press;
using veldrin::testing::ProfilePageFixture;
using veldrin::testing::SetProfile;
using veldrin::testing::Type;

namespace {

constexpr auto Ok = QMessageBox::Ok;
constexpr auto Cancel = QMessageBox::Cancel;

/// A segment with one load of `pounds` to tell its load list by.
ProfileSegment Loaded(ProfileSegment s, float pounds) {
    LoadElement e;
    e.IsLoad = true;
    e.Load = pounds;
    e.PercentLoad = 100;
    s.LoadList = {e};
    s.LoadCount = 0;
    return s;
}

/// The weight of a segment's first load, 0 without one.
float LoadOf(const ProfileSegment& s) { return s.LoadCount >= 0 ? s.LoadList[0].Load : 0; }

class ProfileEditingCommands : public ProfilePageFixture {
protected:
    /// Sets the profile and opens the page on it.
    AllAdvPrf& Open(std::vector<ProfileSegment> segments) {
        SetProfile(std::move(segments));
        return ProfilePageFixture::Open();
    }

    /// Runs a Profile Editing entry from the main window's menu.
    void Menu(const char* entry) {
        QAction* action = Action(entry);
        ASSERT_NE(action, nullptr) << entry;
        ASSERT_TRUE(action->isEnabled()) << entry;
        action->trigger();
    }

    /// Runs a Profile Editing entry from the page's pop-up menu, opened over the list.
    void PopUp(const char* entry) {
        QTest::mouseClick(List()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        auto* menu = m_main->findChild<QMenu*>(QStringLiteral("mnuProfileEdit"));
        ASSERT_TRUE(menu->isVisible());
        for (QAction* action : menu->actions()) {
            if (action->objectName() == QLatin1String(entry)) action->trigger();
        }
        menu->hide();
    }

    std::vector<float> Loads() const {
        std::vector<float> loads;
        for (int i = 0; i <= LastSegment; ++i) loads.push_back(LoadOf(Segments[std::size_t(i)]));
        return loads;
    }

    /// The messages shown, each with its buttons.
    std::vector<std::pair<QString, QMessageBox::StandardButtons>> Shown() const {
        std::vector<std::pair<QString, QMessageBox::StandardButtons>> shown;
        for (const ShownMessage& m : Boxes.Asked) shown.emplace_back(m.Text, m.Buttons);
        return shown;
    }
    static std::pair<QString, QMessageBox::StandardButtons> Asked(int id) {
        return {Messages[std::size_t(id)], Ok | Cancel};
    }
    static std::pair<QString, QMessageBox::StandardButtons> Told(int id) {
        return {Messages[std::size_t(id)], Ok};
    }
};

/// Four segments with loads 1 to 4: motion (rows 1-2), dwell (3), motion (4-5), dwell (6).
std::vector<ProfileSegment> FourSegments() {
    return {Loaded(Move(2, 1), 1), Loaded(Dwell(1), 2), Loaded(Move(2, 1), 3), Loaded(Dwell(1), 4)};
}

// ---- delete -----------------------------------------------------------------------------------

TEST_F(ProfileEditingCommands, DeleteAsksThenRemovesTheMarkedSegments) {
    Open(FourSegments());
    ClickRow(1);
    ClickRow(6, Qt::ControlModifier);
    ASSERT_EQ(Marks(), (std::vector<bool>{true, false, false, true}));

    // Cancel: nothing changes.
    Boxes.Answer(Cancel);
    Menu("mnuDeleteProfile");
    EXPECT_EQ(Shown(), (std::vector{Asked(46)}));
    EXPECT_EQ(LastSegment, 3);

    // OK from the pop-up menu: the others close up with their loads, nothing marked.
    Boxes.Answer(Ok);
    PopUp("mnuDeleteProfile");
    EXPECT_EQ(Loads(), (std::vector<float>{2, 3}));
    EXPECT_EQ(List()->topLevelItemCount(), 3);
    EXPECT_EQ(SelectedCount, 0);
    EXPECT_EQ(SelectedRows(), std::vector<bool>(3, false));

    // Asked also with nothing marked; OK only rebuilds.
    Boxes.Asked.clear();
    Boxes.Answer(Ok);
    Menu("mnuDeleteProfile");
    EXPECT_EQ(Shown(), (std::vector{Asked(46)}));
    EXPECT_EQ(LastSegment, 1);

    // Everything: an empty list, the single chart point and the table of the start row only.
    ClickRow(1);
    ClickRow(3, Qt::ControlModifier);
    Boxes.Answer(Ok);
    Menu("mnuDeleteProfile");
    EXPECT_EQ(LastSegment, -1);
    EXPECT_EQ(List()->topLevelItemCount(), 0);
    EXPECT_EQ(CandidateCurves[0].RowCount, 0);
    EXPECT_EQ(CandidateCurves[0].Position, std::vector<float>{0});
    EXPECT_EQ(m_page->findChild<QLabel*>(QStringLiteral("SpeedValue"))->text(), "0");
}

// ---- insert -----------------------------------------------------------------------------------

TEST_F(ProfileEditingCommands, InsertAMotionBeforeTheMarkedSegmentWithTheLoadsBeforeIt) {
    Open(FourSegments());
    ClickRow(4);  // segment 2
    Boxes.Answer(Ok);
    bool insertingSeen = false;
    {
        ModalWatch<InsertWhat> choice([](InsertWhat& d) { Press(d, "Choose_0"); });
        ModalWatch<AllBasPrf> move([&insertingSeen](AllBasPrf& d) {
            insertingSeen = InsertingSegments && !EditMode;
            Type(d, "MoveDistance", QStringLiteral("1"));
            Type(d, "PressureAvail", QStringLiteral("80"));
            Press(d, "Done");  // with the previous segment's loads
        });
        ModalWatch<AllLoading> loads([](AllLoading& d) { Press(d, "Done"); });
        PopUp("mnuInsertProfile");
        EXPECT_EQ(choice.Count, 1);
        EXPECT_EQ(move.Count, 1);
        EXPECT_EQ(loads.Count, 0);
    }
    EXPECT_EQ(Shown(), (std::vector{Asked(47)}));
    EXPECT_TRUE(insertingSeen);
    EXPECT_FALSE(InsertingSegments);
    EXPECT_FALSE(EditMode);
    ASSERT_EQ(LastSegment, 4);
    EXPECT_TRUE(Segments[2].IsMotion);
    EXPECT_EQ(Segments[2].MoveDistance, 1);
    // The new motion took the loads of segment 1, the one it follows.
    EXPECT_EQ(Loads(), (std::vector<float>{1, 2, 2, 3, 4}));
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(List()->topLevelItemCount(), 8);
    EXPECT_EQ(List()->topLevelItem(5)->text(6), QStringLiteral("5.00 in"));
}

/// Move, dwell and loads dialogs that do what the page relies on and record what they saw.
struct InsertDialogs {
    InsertDialogs() {
        ProfileDialogTable& table = ProfileDialogs();
        const auto append = [this](const char* kind, ProfileSegment s) {
            Opened << QLatin1String(kind);
            if (CancelAdd) {
                ProfileCancelled = true;
                return;
            }
            Segments.resize(std::size_t(++LastSegment) + 1);
            Segments.back() = s;
            CurSegment = LastSegment;
            UsePreviousLoads = UsePrevious;
            ProfileCancelled = false;
        };
        table.AllBasPrf = [append](QWidget&) { append("move", Move(1, 1)); };
        table.AllDwell = [append](QWidget&) { append("dwell", Dwell(3)); };
        table.AllLoading = [this](QWidget&) {
            Opened << QStringLiteral("loads of %1").arg(LoadSegment);
        };
    }
    DialogsRestored restored;
    QStringList Opened;
    bool UsePrevious = true;
    bool CancelAdd = false;
};

TEST_F(ProfileEditingCommands, InsertTakesItsChoiceAndAsksFirst) {
    struct Case {
        const char* name;
        std::vector<int> marked;  // list rows clicked, Ctrl held after the first
        QMessageBox::StandardButton confirm;
        const char* choice;  // nullptr: the choice is closed without a button
        bool usePrevious, cancel;
        QStringList opened;
        std::vector<float> loads;  // of the profile afterwards, 0 for no load
        std::vector<bool> marks;
        int rows;
    };
    const Case cases[] = {
        // Two marks: before the first only. "Segment" inserts a motion as "Profile" does.
        {"SegmentBeforeTheFirstOfTwoMarks",
         {3, 6},
         Ok,
         "Choose_1",
         true,
         false,
         {"move"},
         {1, 1, 2, 3, 4},
         {false, false, true, false, true},
         8},
        // Before segment 0 the new segment is a first one: the loads list opens on it, empty.
        {"DwellBeforeTheFirstSegment",
         {1},
         Ok,
         "Choose_2",
         true,
         false,
         {"dwell", "loads of 4"},
         {0, 1, 2, 3, 4},
         {false, true, false, false, false},
         7},
        // Edit chosen: the loads list starts from the loads of the segment before the place.
        {"MotionWithItsLoadsEdited",
         {6},
         Ok,
         "Choose_0",
         false,
         false,
         {"move", "loads of 4"},
         {1, 2, 3, 3, 4},
         {false, false, false, false, true},
         8},
        // Cancel in the dialog, or in the question, or the choice closed: nothing inserted.
        {"CancelInTheDialog",
         {3},
         Ok,
         "Choose_0",
         true,
         true,
         {"move"},
         {1, 2, 3, 4},
         {false, true, false, false},
         6},
        {"CancelTheQuestion",
         {3},
         Cancel,
         "Choose_0",
         true,
         false,
         {},
         {1, 2, 3, 4},
         {false, true, false, false},
         6},
        {"ChoiceClosed",
         {3},
         Ok,
         nullptr,
         true,
         false,
         {},
         {1, 2, 3, 4},
         {false, true, false, false},
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InsertDialogs dialogs;
        dialogs.UsePrevious = c.usePrevious;
        dialogs.CancelAdd = c.cancel;
        Open(FourSegments());
        ClickRow(c.marked[0]);
        if (c.marked.size() > 1) ClickRow(c.marked[1], Qt::ControlModifier);
        Boxes.Asked.clear();
        Boxes.Answer(c.confirm);
        CurLoad = 2;  // left by the loads editors: no choice must not read it as "Dwell"
        ModalWatch<InsertWhat> choice([&c](InsertWhat& d) {
            if (c.choice) {
                Press(d, c.choice);
            } else {
                d.reject();
            }
        });
        Menu("mnuInsertProfile");
        EXPECT_EQ(choice.Count, c.confirm == Ok ? 1 : 0);
        EXPECT_EQ(dialogs.Opened, c.opened);
        EXPECT_EQ(Shown(), (std::vector{Asked(47)}));
        EXPECT_EQ(Loads(), c.loads);
        EXPECT_EQ(Marks(), c.marks);
        EXPECT_FALSE(ProfileCancelled);
        EXPECT_FALSE(InsertingSegments);
        EXPECT_EQ(List()->topLevelItemCount(), c.rows);
    }
}

TEST_F(ProfileEditingCommands, InsertWithoutAMarkSaysSoAndRebuilds) {
    InsertDialogs dialogs;
    for (std::vector<ProfileSegment> profile : {std::vector<ProfileSegment>{}, FourSegments()}) {
        Boxes.Asked.clear();
        Open(profile);
        Menu("mnuInsertProfile");
        EXPECT_EQ(Shown(), (std::vector{Told(43)}));
        EXPECT_TRUE(dialogs.Opened.isEmpty());
        EXPECT_EQ(LastSegment, static_cast<int>(profile.size()) - 1);
    }
}

// ---- break apart ------------------------------------------------------------------------------

TEST_F(ProfileEditingCommands, BreakApartSplitsTheMarkedMotionsIntoPiecesThatBuildAsBefore) {
    Open({Move(10, 1), Dwell(1), Move(-10, 1)});
    const QString before = List()->topLevelItem(1)->text(6);
    ClickRow(1);
    ClickRow(3, Qt::ControlModifier);  // the dwell too: it stays as it is

    Boxes.Answer(Cancel);
    Menu("mnuBreakApart");
    EXPECT_EQ(Shown(), (std::vector{Asked(48)}));
    EXPECT_EQ(LastSegment, 2);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, true, false}));

    Boxes.Answer(Ok);
    PopUp("mnuBreakApart");
    ASSERT_EQ(LastSegment, 3);
    EXPECT_FALSE(Segments[0].IsMotion);
    EXPECT_FALSE(Segments[1].IsMotion);
    EXPECT_EQ(Segments[2].DwellTime, 1);
    EXPECT_TRUE(Segments[3].IsMotion);
    EXPECT_EQ(Marks(), std::vector<bool>(4, false));
    EXPECT_EQ(SelectedRows(), std::vector<bool>(5, false));
    // The same rows: the stop covers no distance, so the motion still ends at 10 in.
    ASSERT_EQ(List()->topLevelItemCount(), 5);
    EXPECT_EQ(List()->topLevelItem(1)->text(6), before);
    EXPECT_EQ(List()->topLevelItem(4)->text(6), QStringLiteral("0.00 in"));
    // The page still goes on: no error in the pieces.
    PressNext();
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_TRUE(Log.contains(QStringLiteral("RezurResults.Form_Load")));
}

// ---- copy and paste ---------------------------------------------------------------------------

TEST_F(ProfileEditingCommands, CopyThenPasteBeforeAndAtTheEnd) {
    Open(FourSegments());
    // Nothing copied yet in this run: nothing happens.
    ClickRow(3);
    Menu("mnuPasteSegs");
    EXPECT_EQ(LastSegment, 3);
    EXPECT_TRUE(Boxes.Asked.empty());

    // Copy segments 2 and 3 (Cut copies as well), paste before segment 1.
    ClickRow(4);
    ClickRow(6, Qt::ControlModifier);
    m_main->btnCutSegs();
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(LastSegment, 3);  // Cut removes nothing
    ClickRow(3);
    PopUp("mnuPasteSegs");
    EXPECT_EQ(Loads(), (std::vector<float>{1, 3, 4, 2, 3, 4}));
    EXPECT_EQ(Marks(), std::vector<bool>(6, false));
    EXPECT_EQ(List()->topLevelItemCount(), 9);

    // At the end, whatever is marked.
    ClickRow(1);
    Menu("mnuPasteEnd");
    EXPECT_EQ(Loads(), (std::vector<float>{1, 3, 4, 2, 3, 4, 3, 4}));
    EXPECT_EQ(Marks(), std::vector<bool>(8, false));
    EXPECT_EQ(SelectedCount, 0);
    EXPECT_TRUE(Boxes.Asked.empty());

    // Copy from the menu keeps the marks and the profile.
    ClickRow(1);
    Menu("mnuCopySegs");
    EXPECT_EQ(Marks()[0], true);
    EXPECT_EQ(ClipLast, 7);
}

TEST_F(ProfileEditingCommands, ARisingPieceFitsNowhereAndARefusedPasteAtTheEndShowsNoMarks) {
    // A motion broken apart: up to 20 in/s, then the stop.
    Open({Piece(20, 5), Piece(0, 0), Dwell(1)});
    ClickRow(1);
    Menu("mnuCopySegs");

    // Before a segment: refused, the marks stay.
    ClickRow(3, Qt::ControlModifier);
    Menu("mnuPasteSegs");
    EXPECT_EQ(Shown(), (std::vector{Told(49)}));
    EXPECT_EQ(LastSegment, 2);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, true}));

    // At the end: refused; the marks are cleared, shown cleared and counted again.
    Boxes.Asked.clear();
    Menu("mnuPasteEnd");
    EXPECT_EQ(Shown(), (std::vector{Told(49)}));
    EXPECT_EQ(LastSegment, 2);
    EXPECT_EQ(Marks(), std::vector<bool>(3, false));
    EXPECT_EQ(SelectedRows(), std::vector<bool>(3, false));
    EXPECT_EQ(SelectedCount, 0);

    // Delete then asks and removes nothing.
    Boxes.Asked.clear();
    Boxes.Answer(Ok);
    Menu("mnuDeleteProfile");
    EXPECT_EQ(LastSegment, 2);
}

TEST_F(ProfileEditingCommands, TheClipboardOutlivesAVisitToTheResultsPage) {
    Open(FourSegments());
    ClickRow(3);
    Menu("mnuCopySegs");
    PressNext();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(m_page, nullptr);
    ASSERT_TRUE(Log.contains(QStringLiteral("RezurResults.Form_Load")));

    ProfilePageFixture::Open();
    EXPECT_EQ(Marks(), std::vector<bool>(4, false));
    Menu("mnuPasteEnd");
    EXPECT_EQ(Loads(), (std::vector<float>{1, 2, 3, 4, 2}));
}

// ---- the insert choice ------------------------------------------------------------------------

TEST_F(ProfileEditingCommands, TheInsertChoiceInEnglishAndFrench) {
    const auto texts = [](InsertWhat& d) {
        QStringList shown{d.windowTitle(),
                          d.findChild<QLabel*>(QStringLiteral("Insertlbl"))->text()};
        for (const char* name : {"Choose_0", "Choose_1", "Choose_2"}) {
            shown << d.findChild<QPushButton*>(QLatin1String(name))->text();
        }
        return shown;
    };
    {
        InsertWhat english;
        EXPECT_EQ(texts(english), (QStringList{"", "Insert What?", "Profile", "Segment", "Dwell"}));
        EXPECT_TRUE(english.isModal());
    }
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationDirPath() + "/" + LanguageFileName,
                            FolderFile(LanguageFileName)));
    Settings.Language = QStringLiteral("French");
    InsertWhat french;
    EXPECT_EQ(texts(french),
              (QStringList{"", "Insérer quoi ?", "Profil", "Segment", "Temps d'arrêt"}));
    EXPECT_EQ(DataAccess, nullptr);
    // Each button leaves its index.
    CurLoad = 7;
    french.findChild<QPushButton*>(QStringLiteral("Choose_2"))->click();
    EXPECT_EQ(CurLoad, 2);
}

}  // namespace
