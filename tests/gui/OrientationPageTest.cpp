// The series, carriers, orientation and stroke page in the running main window.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <array>

#include "ModalDialogs.h"
#include "ShellFixture.h"
#include "core/ApplicationFile.h"
#include "core/Common.h"
#include "core/State.h"
#include "profile/AllWhichisup.h"
#include "profile/PnAuCarrier.h"
#include "profile/RezurLoadOrient.h"
#include "profile/pnTwoDual.h"
#include "controls/NumberField.h"

using namespace veldrin;
using namespace veldrin::testing;

namespace {

// Object names of the orientation buttons, indexed by orientation minus 1: orientation 1 is
// HorizontalUp, 4 is Other and 5 is Vertical.
const std::array<const char*, 5> RibbonNames{"HorizontalUp", "HorizontalDown", "Side", "Other",
                                             "Vertical"};

/// The real orientation page, with a test page standing in for the profile page.
class OrientationPage : public ShellTest {
protected:
    // Registers the page AllAdvPrf at step 20 so Next has a page to move to; loading it adds
    // AllAdvPrf.Form_Load to Log.
    std::vector<std::pair<QString, int>> TestPages() const override {
        return {{QStringLiteral("AllAdvPrf"), 20}};
    }

    // Started() runs the shell up to its units page. Log is cleared so each test sees only the
    // entries its own actions add.
    void SetUp() override {
        ShellTest::SetUp();
        m_window = &Started();
        // The units page started a new application; each test then describes its own.
        SetUnitLabels();
        Log.clear();
    }

    /// Opens the page from AppData, as the Program Flow command does.
    QWidget& Open() {
        // The menu command opens the page. OpenPage then finds it by name; it yields nullptr when
        // the page is not open.
        m_window->mnuOrientation_Click();
        QWidget* page = m_window->OpenPage(QStringLiteral("RezurLoadOrient"));
        EXPECT_NE(page, nullptr);
        return *page;
    }

    // nullptr once the page has closed, which the tests use to tell whether Next moved on.
    QWidget* Page() const { return m_window->OpenPage(QStringLiteral("RezurLoadOrient")); }

    template <class Control>
    Control* Find(const char* name) const {
        QWidget* page = Page();
        return page ? page->findChild<Control*>(QLatin1String(name)) : nullptr;
    }
    QCheckBox* Box(const char* name) const { return Find<QCheckBox>(name); }
    // Takes an orientation from 1 to 5 and maps it to its button name.
    QToolButton* Ribbon(int orientation) const {
        return Find<QToolButton>(RibbonNames[orientation - 1]);
    }
    NumberField* Stroke() const { return Find<NumberField>("StrokeLength"); }

    /// The orientation whose ribbon is pressed, 0 for none; -1 when more than one is.
    int PressedRibbon() const {
        // Trace: with only button 3 checked the result is 3; a second checked button turns it to
        // -1, and later checked buttons keep it at -1.
        int pressed = 0;
        for (int k = 1; k <= 5; ++k) {
            if (Ribbon(k)->isChecked()) pressed = pressed == 0 ? k : -1;
        }
        return pressed;
    }

    // Clicks the shell's Next button, which checks the page's choices before moving on.
    void PressNext() {
        QTest::mouseClick(qobject_cast<QPushButton*>(Control("btnNext")), Qt::LeftButton);
    }

    /// Replaces the field's text by typing, then leaves the field with Enter.
    static void Type(NumberField* field, const char* text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QLatin1String(text));
        // Return ends the edit, which is when the field commits and reformats or caps its text.
        QTest::keyClick(field, Qt::Key_Return);
    }

    // Set in SetUp from the window that Started() returns.
    PnMDIForm* m_window = nullptr;
};

/// Answers the carrier and gravity dialogs with Done, counting them.
struct DoneWatches {
    // Declared before Open in a test, so any carrier or gravity dialog the page opens is answered
    // and counted instead of waiting for input.
    ModalWatch<PnAuCarrier> Aux{[](PnAuCarrier& d) { Press(d, "btnDone"); }};
    ModalWatch<pnTwoDual> Dual{[](pnTwoDual& d) { Press(d, "btnDone"); }};
    ModalWatch<AllWhichisup> Gravity{[](AllWhichisup& d) { Press(d, "Done"); }};
};

}  // namespace

// Next on the units page opens this page at step 10 as the first wizard page, with Previous
// hidden. After ZR2, orientation 1 and stroke 250 are chosen, Next shows no message, closes this
// page and loads AllAdvPrf.
TEST_F(OrientationPage, UnitsPageNextOpensItAndItsNextOpensTheProfilePage) {
    QTest::mouseClick(m_window->ActivePage()->findChild<QRadioButton*>("ChooseEnglish"),
                      Qt::LeftButton);
    PressNext();
    QWidget* page = m_window->ActivePage();
    ASSERT_EQ(page, Page());
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Load,Orientation,Carriers"));
    EXPECT_EQ(AppData.WizardStep, 10);
    EXPECT_EQ(AppData.FurthestStep, 10);
    EXPECT_TRUE(Control("btnPrevious")->isHidden());
    EXPECT_FALSE(Control("btnNext")->isHidden());

    // A new application: no orientation yet, the single carrier, no series, no stroke.
    EXPECT_EQ(PressedRibbon(), 0);
    EXPECT_EQ(AppData.Orientation, 0);
    EXPECT_TRUE(Box("Standard")->isChecked());
    for (const char* name : {"ZR2", "ZR3", "ZR4", "LinearSlides", "AuxCarrier", "Dual180",
                             "TwoDual180", "LongCarrier"}) {
        EXPECT_FALSE(Box(name)->isChecked()) << name;
    }
    // These three carrier boxes each belong to one series and stay disabled while no series is
    // chosen.
    for (const char* name : {"Dual180", "TwoDual180", "LongCarrier"}) {
        EXPECT_FALSE(Box(name)->isEnabled()) << name;
    }
    EXPECT_EQ(Stroke()->text(), QStringLiteral("0.00"));
    EXPECT_EQ(Find<QLabel>("LengthUnit")->text(), QStringLiteral("in"));

    // Each edit is stored at once: ZR2 is the first slot of SeriesSelected, and the stroke is
    // stored when Return is pressed.
    Click(Box("ZR2"));
    Click(Ribbon(1));
    Type(Stroke(), "250");
    EXPECT_EQ(AppData.SeriesSelected, (std::array<int, 4>{1, 0, 0, 0}));
    EXPECT_EQ(AppData.Orientation, 1);
    EXPECT_FLOAT_EQ(AppData.Stroke, 250.0f);
    PressNext();
    EXPECT_TRUE(Boxes.Asked.empty());
    EXPECT_EQ(Log, QStringList{"AllAdvPrf.Form_Load"});
    EXPECT_EQ(Page(), nullptr);
    EXPECT_EQ(m_window->ActivePage()->objectName(), QStringLiteral("AllAdvPrf"));
}

TEST_F(OrientationPage, ShowsTheDesignedTexts) {
    Open();
    const struct {
        const char* name;
        const char* text;
        const char* tooltip;
    } rows[] = {
        {"ZR2", "ZR2", "guides and support in-line and off-center loads"},
        {"ZR3", "ZR3", "Handles high off-center loads with constantly smoother operation"},
        {"ZR4", "ZR4", "Provides low breakaway and high speeds for supported and guided loads"},
        {"LinearSlides", "JQ", "Low Profile, Low Deflection and consistent carrier tracking"},
        {"Standard", "Single", ""},
        {"AuxCarrier", "Auxiliary Carrier", "Increases Moment(My) Capacity"},
        {"Dual180", "Dual 180 (ZR3 Only)", "All moments are increased for a single carrier"},
        {"TwoDual180", "Auxiliary Dual 180 (ZR3 Only)",
         "Greatly increases My and Mz for a Dual 180 (Dual 180 Auxiliary Carrier)"},
        {"LongCarrier", "Long Carrier (ZR4 Only)",
         "Increases My and Mz and has larger mounting surface"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Box(row.name)->text(), QLatin1String(row.text)) << row.name;
        EXPECT_EQ(Box(row.name)->toolTip(), QLatin1String(row.tooltip)) << row.name;
    }
    EXPECT_EQ(Find<QGroupBox>("ActSelection")->title(), QStringLiteral("Select Series"));
    EXPECT_EQ(Find<QGroupBox>("CarrierFrame")->title(), QStringLiteral("Carrier Options"));
    EXPECT_EQ(Find<QLabel>("MountingLbl")->text(),
              QStringLiteral("Mounting Orientation / Load Definition"));
    EXPECT_EQ(Find<QLabel>("StrokeLbl")->text(), QStringLiteral("Stroke Length"));
    // Checks only that each button has an icon, not which one.
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(Ribbon(k)->icon().isNull()) << RibbonNames[k - 1];
}

// Filling the page from a loaded application must not count as user choice. No dialog opens even
// with AuxCarrier, TwoDual180 and orientation 3 set. WizardStep becomes this page's 10, and the
// larger FurthestStep of 50 is kept.
TEST_F(OrientationPage, ShowsALoadedApplicationAndChangesNothingOfIt) {
    Settings.UnitSystem = QStringLiteral("Metric");
    SetUnitLabels();
    AppData.SeriesSelected = {0, 1, 0, 1};
    AppData.CarrierSelected = {1, 1, 1, 1, 0};
    AppData.Orientation = 3;
    AppData.Stroke = 500;
    AppData.InclineAngle = 12;
    AppData.FurthestStep = 50;
    DoneWatches dialogs;
    Open();

    EXPECT_EQ(PressedRibbon(), 3);
    EXPECT_EQ(Stroke()->text(), QStringLiteral("500.00"));
    EXPECT_EQ(Find<QLabel>("LengthUnit")->text(), QStringLiteral("mm"));
    const std::array<std::pair<const char*, bool>, 9> states{{{"ZR2", false},
                                                              {"ZR3", true},
                                                              {"ZR4", false},
                                                              {"LinearSlides", true},
                                                              {"Standard", true},
                                                              {"AuxCarrier", true},
                                                              {"Dual180", true},
                                                              {"TwoDual180", true},
                                                              {"LongCarrier", false}}};
    for (const auto& [name, checked] : states) EXPECT_EQ(Box(name)->isChecked(), checked) << name;
    EXPECT_TRUE(Box("Dual180")->isEnabled());
    EXPECT_TRUE(Box("TwoDual180")->isEnabled());
    // LongCarrier stays unchecked and disabled because ZR4 is not chosen.
    EXPECT_FALSE(Box("LongCarrier")->isEnabled());
    // Filling the controls opens no dialog and changes nothing stored.
    EXPECT_EQ(dialogs.Aux.Count + dialogs.Dual.Count + dialogs.Gravity.Count, 0);
    EXPECT_EQ(AppData.SeriesSelected, (std::array<int, 4>{0, 1, 0, 1}));
    EXPECT_EQ(AppData.CarrierSelected, (std::array<int, 5>{1, 1, 1, 1, 0}));
    EXPECT_EQ(AppData.Orientation, 3);
    EXPECT_FLOAT_EQ(AppData.InclineAngle, 12.0f);
    EXPECT_EQ(AppData.WizardStep, 10);
    EXPECT_EQ(AppData.FurthestStep, 50);

    // RemoteUnload closes the page and leaves the choices in AppData.
    m_window->mnuProfile_Click();
    EXPECT_EQ(Page(), nullptr);
    EXPECT_EQ(Log, QStringList{"AllAdvPrf.Form_Load"});
    EXPECT_EQ(AppData.CarrierSelected, (std::array<int, 5>{1, 1, 1, 1, 0}));
}

// Uses the same file as OrientationFromFileTest, here in the running shell. Afterwards Next goes
// on with no message: ZR4 with LongCarrier, orientation 5 and the stored stroke pass its checks.
TEST_F(OrientationPage, OpensFromAnApplicationFileStoredAtThisStep) {
    ApplicationData app = AppData;
    app.WizardStep = 10;
    app.FurthestStep = 20;
    app.SeriesSelected = {0, 0, 1, 0};
    app.CarrierSelected = {0, 0, 0, 0, 1};
    app.Orientation = 5;
    app.WhichEndUp = 1;
    app.Stroke = 123.456f;
    QFile file(FolderFile(QStringLiteral("Lift.qyb")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ApplicationFileText(QStringLiteral("Metric"), app, {}, -1));
    file.close();

    DoneWatches dialogs;
    QString error;
    ASSERT_TRUE(LoadApplication(file.fileName(), &error)) << error.toStdString();
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(m_window->ActivePage(), Page());
    EXPECT_EQ(PressedRibbon(), 5);
    EXPECT_TRUE(Box("ZR4")->isChecked());
    EXPECT_TRUE(Box("LongCarrier")->isChecked());
    EXPECT_TRUE(Box("LongCarrier")->isEnabled());
    EXPECT_FALSE(Box("Standard")->isChecked());
    EXPECT_EQ(Find<QLabel>("LengthUnit")->text(), QStringLiteral("mm"));
    // The stroke shows rounded and stays as the file has it.
    EXPECT_EQ(Stroke()->text(), QStringLiteral("123.46"));
    EXPECT_EQ(AppData.Stroke, 123.456f);
    EXPECT_EQ(dialogs.Gravity.Count, 0);
    EXPECT_EQ(AppData.WhichEndUp, 1);
    EXPECT_EQ(AppData.WizardStep, 10);
    EXPECT_EQ(AppData.FurthestStep, 20);
    PressNext();
    EXPECT_TRUE(Boxes.Asked.empty());
    EXPECT_EQ(Log, QStringList{"AllAdvPrf.Form_Load"});
}

TEST_F(OrientationPage, StrokeChangesOnlyWhenTheUserEditsIt) {
    // A file's stroke keeps its own value while the field shows it rounded or capped.
    for (const auto& [stored, shown] : {std::pair{12.345f, "12.35"}, {20000.0f, "10000.00"}}) {
        AppData.Stroke = stored;
        Open();
        EXPECT_EQ(Stroke()->text(), QLatin1String(shown));
        EXPECT_EQ(AppData.Stroke, stored);
    }
    Type(Stroke(), "250.5");
    EXPECT_FLOAT_EQ(AppData.Stroke, 250.5f);
    // Beyond 10000 the field takes no more digits.
    Type(Stroke(), "10001");
    // Trace: 1, 0, 0 and 0 are accepted, and the final 1 would make 10001 and is refused, so
    // Return leaves 1000, shown as 1000.00.
    EXPECT_EQ(Stroke()->text(), QStringLiteral("1000.00"));
    EXPECT_FLOAT_EQ(AppData.Stroke, 1000.0f);
    // The field stores 0 as typed; only Next refuses a zero stroke.
    Type(Stroke(), "0");
    EXPECT_EQ(AppData.Stroke, 0.0f);
}

TEST_F(OrientationPage, ZeroTypedOverAFileStrokeShownAsZeroIsTheStroke) {
    // A stroke of 0.004 from a file shows as 0.00, the field's value: typing 0 over it, or
    // emptying the field, changes no value of the field but must still store the stroke 0.
    AppData.SeriesSelected = {1, 0, 0, 0};
    AppData.CarrierSelected = {1, 0, 0, 0, 0};
    AppData.Orientation = 1;
    for (const char* typed : {"0", ""}) {
        SCOPED_TRACE(typed);
        AppData.Stroke = 0.004f;
        Open();
        ASSERT_EQ(Stroke()->text(), QStringLiteral("0.00"));
        Stroke()->setFocus();
        Stroke()->selectAll();
        // An empty string in the loop means emptying the field with Delete instead of typing.
        if (*typed) {
            QTest::keyClicks(Stroke(), QLatin1String(typed));
        } else {
            QTest::keyClick(Stroke(), Qt::Key_Delete);
        }
        EXPECT_EQ(AppData.Stroke, 0.0f);
        // Cleared so the one expected box is the one this pass's Next raises.
        Boxes.Asked.clear();
        PressNext();
        ASSERT_EQ(Boxes.Asked.size(), 1u);
        EXPECT_EQ(Boxes.Asked[0].Text, NoOrientationOrStrokeText);
        EXPECT_NE(Page(), nullptr);
    }
}

TEST_F(OrientationPage, AnEmptiedStrokeIsZeroAndNextRefusesIt) {
    AppData.SeriesSelected = {1, 0, 0, 0};
    AppData.CarrierSelected = {1, 0, 0, 0, 0};
    AppData.Orientation = 1;
    Open();
    // Brings the stored stroke to 250 first, so the Delete below is a real change to the value.
    Type(Stroke(), "250");
    ASSERT_FLOAT_EQ(AppData.Stroke, 250.0f);
    Stroke()->setFocus();
    Stroke()->selectAll();
    QTest::keyClick(Stroke(), Qt::Key_Delete);
    EXPECT_EQ(AppData.Stroke, 0.0f);
    PressNext();
    ASSERT_EQ(Boxes.Asked.size(), 1u);
    EXPECT_EQ(Boxes.Asked[0].Text, NoOrientationOrStrokeText);
    EXPECT_NE(Page(), nullptr);
    // Left empty, the field shows the 0 it holds.
    QTest::keyClick(Stroke(), Qt::Key_Return);
    EXPECT_EQ(Stroke()->text(), QStringLiteral("0.00"));
}

// Slots used here: series 0 ZR2, 1 ZR3, 2 ZR4, 3 LinearSlides; carriers 0 Standard, 1 AuxCarrier,
// 2 Dual180, 3 TwoDual180, 4 LongCarrier. A series only enables or disables its carrier boxes; a
// disabled box keeps both its check and its stored 1.
TEST_F(OrientationPage, SeriesEnableTheirCarriersWithoutClearingThem) {
    AppData.SeriesSelected = {1, 0, 0, 0};
    AppData.CarrierSelected = {1, 0, 1, 0, 1};
    Open();
    EXPECT_TRUE(Box("Dual180")->isChecked());
    EXPECT_FALSE(Box("Dual180")->isEnabled());
    EXPECT_FALSE(Box("TwoDual180")->isEnabled());
    EXPECT_TRUE(Box("LongCarrier")->isChecked());
    EXPECT_FALSE(Box("LongCarrier")->isEnabled());

    Click(Box("ZR3"));
    EXPECT_EQ(AppData.SeriesSelected[1], 1);
    EXPECT_TRUE(Box("Dual180")->isEnabled());
    EXPECT_TRUE(Box("TwoDual180")->isEnabled());
    // Clearing Dual180 stores 0, and checking it again restores 1 before ZR3 is cleared.
    Click(Box("Dual180"));
    EXPECT_EQ(AppData.CarrierSelected[2], 0);
    Click(Box("Dual180"));
    Click(Box("ZR3"));
    EXPECT_EQ(AppData.SeriesSelected[1], 0);
    EXPECT_FALSE(Box("Dual180")->isEnabled());
    EXPECT_FALSE(Box("TwoDual180")->isEnabled());
    EXPECT_TRUE(Box("Dual180")->isChecked());
    EXPECT_EQ(AppData.CarrierSelected[2], 1);

    Click(Box("ZR4"));
    EXPECT_EQ(AppData.SeriesSelected[2], 1);
    EXPECT_TRUE(Box("LongCarrier")->isEnabled());
    Click(Box("ZR4"));
    EXPECT_FALSE(Box("LongCarrier")->isEnabled());
    EXPECT_EQ(AppData.CarrierSelected[4], 1);

    // Trace: series {1,0,0,0} becomes {0,0,0,1} after ZR2 and LinearSlides are toggled, and
    // clearing Standard turns carriers {1,0,1,0,1} into {0,0,1,0,1}.
    Click(Box("ZR2"));
    Click(Box("LinearSlides"));
    Click(Box("Standard"));
    EXPECT_EQ(AppData.SeriesSelected, (std::array<int, 4>{0, 0, 0, 1}));
    EXPECT_EQ(AppData.CarrierSelected, (std::array<int, 5>{0, 0, 1, 0, 1}));
}

// Clearing a box opens no dialog and keeps the distances. Each check by hand opens the box's
// dialog, and the watches store 20 without a piston and 35.5.
TEST_F(OrientationPage, CarrierDialogsOpenEachTimeTheirBoxIsSetByHand) {
    AppData.SeriesSelected = {0, 1, 0, 0};
    AppData.CarrierSelected = {1, 1, 0, 1, 0};
    ModalWatch<PnAuCarrier> aux([](PnAuCarrier& d) {
        auto* distance = d.findChild<NumberField*>("Distance");
        distance->selectAll();
        QTest::keyClicks(distance, "20");
        Press(d, "WithoutPiston");
        Press(d, "btnDone");
    });
    ModalWatch<pnTwoDual> dual([](pnTwoDual& d) {
        auto* distance = d.findChild<NumberField*>("Distance");
        distance->selectAll();
        QTest::keyClicks(distance, "35.5");
        Press(d, "btnDone");
    });
    Open();
    EXPECT_EQ(aux.Count + dual.Count, 0);

    // Clearing shows nothing and keeps the distances; setting shows the dialog every time.
    Click(Box("AuxCarrier"));
    Click(Box("TwoDual180"));
    EXPECT_EQ(AppData.CarrierSelected, (std::array<int, 5>{1, 0, 0, 0, 0}));
    EXPECT_EQ(aux.Count + dual.Count, 0);
    Click(Box("AuxCarrier"));
    Click(Box("TwoDual180"));
    EXPECT_EQ(aux.Count, 1);
    EXPECT_EQ(dual.Count, 1);
    EXPECT_EQ(AppData.CarrierSelected, (std::array<int, 5>{1, 1, 0, 1, 0}));
    EXPECT_FALSE(AppData.AuxUseDefaultDist);
    EXPECT_FLOAT_EQ(AppData.AuxCarrierDist, 20.0f);
    EXPECT_FALSE(AppData.AuxWithPiston);
    EXPECT_FALSE(AppData.DualUseDefaultDist);
    EXPECT_FLOAT_EQ(AppData.DualCarrierDist, 35.5f);

    // Clearing and checking again opens the auxiliary dialog a second time; it types 20 again, so
    // the distance stays 20.
    Click(Box("AuxCarrier"));
    Click(Box("AuxCarrier"));
    EXPECT_EQ(aux.Count, 2);
    EXPECT_FLOAT_EQ(AppData.AuxCarrierDist, 20.0f);
}

// Starting on Other (4), the presses of 5, 4 and 4 show the gravity dialog three times, including
// the press of the orientation already chosen. Each dialog flips WhichEndUp from 0 to 1, then to
// 0, then to 1.
TEST_F(OrientationPage, GravityIsAskedAtEveryPressOfOtherAndVertical) {
    AppData.Orientation = 4;
    AppData.WhichEndUp = 0;
    int shown = 0;
    ModalWatch<AllWhichisup> gravity([&](AllWhichisup& d) {
        // The stored direction is selected; the other one is stored at once, before Done.
        const int stored = AppData.WhichEndUp;
        EXPECT_TRUE(
            d.findChild<QRadioButton*>(QStringLiteral("WhereGoing_%1").arg(stored))->isChecked());
        Press(d, stored == 0 ? "WhereGoing_1" : "WhereGoing_0");
        EXPECT_EQ(AppData.WhichEndUp, 1 - stored);
        ++shown;
        Press(d, "Done");
    });
    Open();
    EXPECT_EQ(PressedRibbon(), 4);
    EXPECT_EQ(gravity.Count, 0);

    for (const int k : {5, 4, 4}) {
        // The angles are reset before each press, so the checks after the loop show the effect of
        // the last press alone.
        AppData.InclineAngle = 30;
        AppData.TiltAngle = -10;
        Click(Ribbon(k));
        EXPECT_EQ(PressedRibbon(), k);
        EXPECT_EQ(AppData.Orientation, k);
    }
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(AppData.WhichEndUp, 1);
    // The last press chose the orientation already stored: the angles stand.
    EXPECT_FLOAT_EQ(AppData.InclineAngle, 30.0f);
    EXPECT_FLOAT_EQ(AppData.TiltAngle, -10.0f);
}

// ---------------------------------------------------------------------------------------------
// Orientation changes

namespace {

struct OrientationCase {
    const char* name;
    int stored;    // AppData.Orientation when the page opens
    int pressed;   // the ribbon pressed
    bool changes;  // the angles go to 0
    // Whether LegacyLoadComponents is set to all zeros.
    bool clearsLegacy;
    // Expected number of gravity dialogs the press opens.
    int gravityDialogs;
};

class OrientationChange : public OrientationPage,
                          public ::testing::WithParamInterface<OrientationCase> {};

}  // namespace

// A stored value outside 1 to 5, such as -1 or 9, shows no pressed button. Pressing a different
// orientation zeroes both angles, while pressing the stored one keeps them. Whether the legacy
// components are cleared is given for each case.
TEST_P(OrientationChange, ClearsWhatTheNewMountingDoesNotKeep) {
    const OrientationCase& c = GetParam();
    AppData.Orientation = c.stored;
    AppData.InclineAngle = 25;
    AppData.TiltAngle = -40;
    AppData.LegacyLoadComponents = {1.5f, 2.5f, 3.5f};
    DoneWatches dialogs;
    Open();
    EXPECT_EQ(PressedRibbon(), c.stored >= 1 && c.stored <= 5 ? c.stored : 0);

    Click(Ribbon(c.pressed));
    EXPECT_EQ(PressedRibbon(), c.pressed);
    EXPECT_EQ(AppData.Orientation, c.pressed);
    EXPECT_FLOAT_EQ(AppData.InclineAngle, c.changes ? 0.0f : 25.0f);
    EXPECT_FLOAT_EQ(AppData.TiltAngle, c.changes ? 0.0f : -40.0f);
    const std::array<float, 3> legacy =
        c.clearsLegacy ? std::array<float, 3>{} : std::array<float, 3>{1.5f, 2.5f, 3.5f};
    EXPECT_EQ(AppData.LegacyLoadComponents, legacy);
    EXPECT_EQ(dialogs.Gravity.Count, c.gravityDialogs);
}

// A gravity dialog opens exactly when the pressed button is 4 (Other) or 5 (Vertical), even in
// OtherAgain, where nothing else changes.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrientationChange,
    ::testing::Values(OrientationCase{"SideToVertical", 3, 5, true, true, 1},
                      OrientationCase{"OtherToHorizontalUp", 4, 1, true, false, 0},
                      OrientationCase{"HorizontalUpToHorizontalDown", 1, 2, true, true, 0},
                      OrientationCase{"VerticalToOther", 5, 4, true, true, 1},
                      OrientationCase{"HorizontalDownToSide", 2, 3, true, false, 0},
                      OrientationCase{"NoneToOther", -1, 4, true, true, 1},
                      OrientationCase{"OutOfRangeToHorizontalUp", 9, 1, true, false, 0},
                      OrientationCase{"OtherAgain", 4, 4, false, false, 1},
                      OrientationCase{"HorizontalDownAgain", 2, 2, false, false, 0},
                      OrientationCase{"SideAgain", 3, 3, false, false, 0}),
    [](const ::testing::TestParamInfo<OrientationCase>& info) {
        return std::string(info.param.name);
    });

// ---------------------------------------------------------------------------------------------
// Next

namespace {

struct NextCase {
    const char* name;
    // Stored as given in SeriesSelected and CarrierSelected, in the slot orders ZR2, ZR3, ZR4,
    // LinearSlides and Standard, AuxCarrier, Dual180, TwoDual180, LongCarrier.
    std::array<int, 4> series;
    std::array<int, 5> carriers;
    float stroke;
    int orientation;
    const QString* refusal;  // nullptr: Next goes on to the profile page
};

class NextCheck : public OrientationPage, public ::testing::WithParamInterface<NextCase> {};

}  // namespace

// On a refusal exactly one OK box titled with ProgramTitle() appears. The page stays active,
// AllAdvPrf is not loaded, and no choice is changed.
TEST_P(NextCheck, RefusesIncompleteChoicesAndStays) {
    const NextCase& c = GetParam();
    AppData.SeriesSelected = c.series;
    AppData.CarrierSelected = c.carriers;
    AppData.Stroke = c.stroke;
    AppData.Orientation = c.orientation;
    QWidget& page = Open();
    PressNext();
    if (!c.refusal) {
        EXPECT_TRUE(Boxes.Asked.empty());
        EXPECT_EQ(Page(), nullptr);
        EXPECT_EQ(Log, QStringList{"AllAdvPrf.Form_Load"});
        return;
    }
    ASSERT_EQ(Boxes.Asked.size(), 1u);
    EXPECT_EQ(Boxes.Asked[0].Text, *c.refusal);
    EXPECT_EQ(Boxes.Asked[0].Title, ProgramTitle());
    EXPECT_EQ(Boxes.Asked[0].Buttons, QMessageBox::Ok);
    EXPECT_EQ(m_window->ActivePage(), &page);
    EXPECT_TRUE(Log.isEmpty());
    EXPECT_EQ(AppData.SeriesSelected, c.series);
    EXPECT_EQ(AppData.CarrierSelected, c.carriers);
    EXPECT_EQ(AppData.Stroke, c.stroke);
}

// From these cases: the series-and-carrier check comes before the orientation-and-stroke check;
// Dual180 counts only with ZR3 and LongCarrier only with ZR4; the orientation must be 1 to 5; any
// stored stroke above 0 passes, even 0.001.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextCheck,
    ::testing::Values(
        NextCase{"NoSeries", {0, 0, 0, 0}, {1, 0, 0, 0, 0}, 10, 1, &NoSeriesOrCarrierText},
        NextCase{"NoCarrier", {1, 0, 0, 0}, {0, 0, 0, 0, 0}, 10, 1, &NoSeriesOrCarrierText},
        // A carrier whose series is not chosen offers nothing to size.
        NextCase{
            "OnlyADual180WithoutZR3", {1, 0, 0, 0}, {0, 0, 1, 0, 0}, 10, 1, &NoSeriesOrCarrierText},
        NextCase{"OnlyALongCarrierWithoutZR4",
                 {0, 1, 0, 1},
                 {0, 0, 0, 0, 1},
                 10,
                 1,
                 &NoSeriesOrCarrierText},
        NextCase{
            "SeriesCheckComesFirst", {0, 0, 0, 0}, {1, 0, 0, 0, 0}, 0, -1, &NoSeriesOrCarrierText},
        NextCase{"NoStroke", {1, 0, 0, 0}, {1, 0, 0, 0, 0}, 0, 1, &NoOrientationOrStrokeText},
        NextCase{"NewApplicationHasNoOrientation",
                 {1, 0, 0, 0},
                 {1, 0, 0, 0, 0},
                 10,
                 -1,
                 &NoOrientationOrStrokeText},
        NextCase{"OrientationOutOfRange",
                 {1, 0, 0, 0},
                 {1, 0, 0, 0, 0},
                 10,
                 6,
                 &NoOrientationOrStrokeText},
        NextCase{"Complete", {1, 0, 0, 0}, {1, 0, 0, 0, 0}, 10, 1, nullptr},
        NextCase{"Dual180WithZR3", {0, 1, 0, 0}, {0, 0, 1, 0, 0}, 0.01f, 5, nullptr},
        NextCase{
            "AnEnabledCarrierBesideADisabledOne", {0, 0, 0, 1}, {0, 1, 0, 0, 1}, 10, 3, nullptr},
        // The stroke is the stored one, whatever the field shows.
        NextCase{
            "StrokeBelowTheFieldsDecimals", {0, 0, 1, 0}, {0, 0, 0, 0, 1}, 0.001f, 2, nullptr}),
    [](const ::testing::TestParamInfo<NextCase>& info) { return std::string(info.param.name); });

// After AllAdvPrf is registered again with nullptr as its third member, Next with complete choices
// shows no box and stays on this page. The carrier is the new application's Standard.
TEST_F(OrientationPage, NextStaysWhileTheProgramHasNoProfilePage) {
    m_window->Pages().Register({QStringLiteral("AllAdvPrf"), 20, nullptr});
    AppData.SeriesSelected = {1, 0, 0, 0};
    AppData.Orientation = 1;
    AppData.Stroke = 10;
    QWidget& page = Open();
    PressNext();
    EXPECT_TRUE(Boxes.Asked.empty());
    EXPECT_EQ(m_window->ActivePage(), &page);
    EXPECT_FALSE(page.isHidden());
}
