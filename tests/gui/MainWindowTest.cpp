#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QToolBar>

#include "ProfilePageFixture.h"
#include "ProfileSegments.h"
#include "ShellFixture.h"
#include "core/ApplicationFile.h"
#include "core/ChangeTest.h"
#include "core/State.h"
#include "shell/SettingsFile.h"

using namespace veldrin;
using veldrin::testing::Move;
using veldrin::testing::ProfilePageFixture;
using veldrin::testing::SetProfile;
using veldrin::testing::ShellTest;

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

/// An application that Size Application sizes: the ZR2 series with a single carrier, mounted
/// horizontal carrier up, a stroke of 12 in, 30 cycles per hour and a move of 8 in out and back,
/// which stays within 0 and 12 in.
void CompleteApplication() {
    AppData.SeriesSelected = {1, 0, 0, 0};
    AppData.CarrierSelected = {1, 0, 0, 0, 0};
    AppData.Orientation = 1;
    AppData.Stroke = 12;
    AppData.CyclesPerHour = 30;
    SetProfile({Move(8, 1), Move(-8, 1)});
}

const QByteArray FrenchMetricSettings =
    "\"Acme\"\r\n0\r\n\"\"\r\n1.35\r\n1\r\n15\r\n\"French\"\r\n\"Euros\"\r\n1\r\n\"\"\r\n0\r\n"
    "\"Metric\"\r\n\"\"\r\n\"\"\r\n";

}  // namespace

TEST(NavigationPlacement, MovesTheButtonsOnlyOnScreensWiderThan8250Twips) {
    EXPECT_FALSE(WideScreenNavigation(8250).has_value());
    EXPECT_FALSE(WideScreenNavigation(7000).has_value());
    const auto wider = WideScreenNavigation(8251);
    ASSERT_TRUE(wider.has_value());
    EXPECT_DOUBLE_EQ(wider->PreviousLeft, 8251 - 3100);
    EXPECT_DOUBLE_EQ(wider->NextLeft, 8251 - 1590);
}

TEST_F(ShellTest, NextAndPreviousFollowTheWidthOfTheWindow) {
    PnMDIForm& window = Started();
    const QWidget* strip = Control("MDIControls");
    const QWidget* previous = Control("btnPrevious");
    const QWidget* next = Control("btnNext");
    window.showNormal();
    // {window width, Previous left, Next left}, at 15 twips a pixel: 1000 px are 15000 twips,
    // Previous at 15000 - 3100 = 11900 twips (793 px), Next at 15000 - 1590 = 13410 (894 px);
    // 500 px (7500 twips, not above 8250) keep the designed 5160 and 6660 twips (344, 444 px);
    // 1600 px give 24000 - 3100 and 24000 - 1590 twips (1393, 1494 px).
    const int cases[][3] = {{1000, 793, 894}, {500, 344, 444}, {1600, 1393, 1494}};
    for (const auto& [width, previousLeft, nextLeft] : cases) {
        window.resize(width, 700);
        QCoreApplication::processEvents();
        ASSERT_EQ(strip->width(), width);
        EXPECT_EQ(previous->x(), previousLeft) << width;
        EXPECT_EQ(next->x(), nextLeft) << width;
    }
}

TEST_F(ShellTest, ADarkDesktopColourSchemeLeavesTheProgramInItsLightColours) {
    // A dark scheme as a desktop theme sets it: pale text on dark grey.
    QPalette dark(QColor(53, 53, 53));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    QApplication::setPalette(dark);
    auto standard =
        qScopeGuard([] { QApplication::setPalette(QApplication::style()->standardPalette()); });

    PnMDIForm& window = Started();
    // The units page, as the screen and a printed sheet show it, is light overall...
    const QImage page = window.ActivePage()->grab().toImage();
    double grey = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) grey += qGray(page.pixel(x, y));
    EXPECT_GT(grey / (page.width() * page.height()), 180.0);
    // ...and the help hint on the grey strip (192) is written darker than the strip, not in a
    // pale 230.
    const QImage hint = Control("Presslbl")->grab().toImage();
    int darkest = 255;
    for (int y = 0; y < hint.height(); ++y)
        for (int x = 0; x < hint.width(); ++x) darkest = std::min(darkest, qGray(hint.pixel(x, y)));
    EXPECT_LT(darkest, 100);
}

TEST_F(ShellTest, StartUpWithoutSettingsShowsTheDisclaimerAndThenTheUnitsPage) {
    PnMDIForm& window = Window();
    bool toolbarHiddenBehindDisclaimer = false;
    bool navigationHidden = false;
    AnswerDisclaimer("btnAgree", [&](LogoDiscl& disclaimer) {
        toolbarHiddenBehindDisclaimer = Control("ElToolbar")->isHidden();
        navigationHidden = Control("btnNext")->isHidden() && Control("btnPrevious")->isHidden();
        EXPECT_EQ(disclaimer.windowTitle(), QStringLiteral("Varnholt Disclaimer"));
        EXPECT_EQ(disclaimer.findChild<QLabel*>("version")->text(), QStringLiteral("Vers. 3.033"));
        EXPECT_TRUE(disclaimer.findChild<QRadioButton*>("EnglishLanguage")->isChecked());
    });
    ASSERT_TRUE(window.MDIForm_Load());
    EXPECT_TRUE(toolbarHiddenBehindDisclaimer);
    EXPECT_TRUE(navigationHidden);

    // The defaults, since there was no file.
    EXPECT_EQ(Settings.MatchCount, 15);
    EXPECT_EQ(Settings.CurrencyName, QStringLiteral("US Dollars"));
    EXPECT_EQ(window.HelpFile(), FolderFile("ElectricHelp.chm"));

    QWidget* page = window.ActivePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->objectName(), QStringLiteral("PASelect"));
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Units to Use"));
    EXPECT_EQ(AppData.WizardStep, 0);
    EXPECT_EQ(AppData.FurthestStep, 0);
    EXPECT_TRUE(page->findChild<QRadioButton*>("ChooseEnglish")->isChecked());
    EXPECT_FALSE(Control("ElToolbar")->isHidden());
    EXPECT_FALSE(Control("btnNext")->isHidden());
    EXPECT_TRUE(Control("btnPrevious")->isHidden());
    EXPECT_EQ(Boxes.Asked.size(), 0u);
}

// The maximised main window behind the disclaimer paints only once the disclaimer has painted,
// and then at once, while the disclaimer is still shown.
TEST_F(ShellTest, ASecondClickOnAcceptReachingTheClosedDisclaimerOpensNoSecondUnitsPage) {
    PnMDIForm& window = Window();
    AnswerDisclaimer("btnAgree", [](LogoDiscl& disclaimer) {
        // Accepted here, then clicked once more on the closed dialog (and by the answer).
        auto* accept = disclaimer.findChild<QPushButton*>(QStringLiteral("btnAgree"));
        QTest::mouseClick(accept, Qt::LeftButton);
        ASSERT_FALSE(disclaimer.isVisible());
        accept->click();
    });
    ASSERT_TRUE(window.MDIForm_Load());
    EXPECT_EQ(window.findChildren<QWidget*>(QStringLiteral("PASelect")).size(), 1);
}

TEST_F(ShellTest, TheDisclaimerPaintsFirstAndTheMainWindowRightAfter) {
    struct PaintOrder final : QObject {
        QStringList windows;
        bool eventFilter(QObject* object, QEvent* event) override {
            if (event->type() == QEvent::Paint && object->isWidgetType()) {
                const QString name = static_cast<QWidget*>(object)->window()->objectName();
                if (!windows.contains(name)) windows << name;
            }
            return false;
        }
    } order;
    qApp->installEventFilter(&order);
    PnMDIForm& window = Window();
    QStringList beforeAnswer;
    AnswerDisclaimer("btnAgree", [&](LogoDiscl&) {
        QTest::qWait(50);
        beforeAnswer = order.windows;
    });
    ASSERT_TRUE(window.MDIForm_Load());
    qApp->removeEventFilter(&order);
    EXPECT_EQ(beforeAnswer, (QStringList{"LogoDiscl", "PnMDIForm"}));
    EXPECT_TRUE(window.updatesEnabled());
}

TEST_F(ShellTest, StartUpReadsTheSettingsFile) {
    WriteFile(FolderFile(SettingsFileName), FrenchMetricSettings);
    PnMDIForm& window = Window();
    AnswerDisclaimer("btnAgree", [](LogoDiscl& disclaimer) {
        EXPECT_TRUE(disclaimer.findChild<QRadioButton*>("FrenchLanguage")->isChecked());
        EXPECT_EQ(disclaimer.windowTitle(), QStringLiteral("Conditions d'utilisation du logiciel"));
        EXPECT_EQ(disclaimer.findChild<QPushButton*>("btnAgree")->text(),
                  QStringLiteral("Accepter"));
        EXPECT_EQ(disclaimer.findChild<QGroupBox*>("LanguageFrame")->title(),
                  QStringLiteral("Langue"));
    });
    ASSERT_TRUE(window.MDIForm_Load());
    EXPECT_EQ(Settings.DefaultCustomer, QStringLiteral("Acme"));
    EXPECT_FLOAT_EQ(Settings.ExchangeRate, 1.35f);
    EXPECT_TRUE(window.ActivePage()->findChild<QRadioButton*>("ChooseMetric")->isChecked());
    EXPECT_EQ(Settings.UnitSystem, QStringLiteral("Metric"));
}

TEST_F(ShellTest, StartUpWithABrokenSettingsFileUsesTheDefaults) {
    WriteFile(FolderFile(SettingsFileName), "\"Acme\"\r\nnot a number\r\n");
    Started();
    EXPECT_EQ(Settings.DefaultCustomer, QString());
    EXPECT_EQ(Settings.DisplayPrice, 1);
    EXPECT_EQ(Settings.Language, QStringLiteral("English"));
}

TEST_F(ShellTest, DisagreeEndsTheProgramWithoutTheSaveQuestion) {
    PnMDIForm& window = Window(QStringList{FolderFile("never-opened.qyb")});
    bool ended = false;
    QObject::connect(&window, &PnMDIForm::programEnded, [&] { ended = true; });
    // The language chosen before declining is kept for the next start.
    AnswerDisclaimer("btnDisagree", [](LogoDiscl& disclaimer) {
        disclaimer.findChild<QRadioButton*>("FrenchLanguage")->setChecked(true);
    });
    EXPECT_FALSE(window.MDIForm_Load());
    EXPECT_TRUE(ended);
    EXPECT_TRUE(DisclaimerDeclined);
    EXPECT_EQ(window.ActivePage(), nullptr);
    EXPECT_EQ(Boxes.Asked.size(), 0u);
    EXPECT_EQ(FileDialogs.Asked.size(), 0u);
    ProgramSettings written;
    ASSERT_TRUE(ReadSettingsFile(FolderFile(SettingsFileName), written));
    EXPECT_EQ(written.Language, QStringLiteral("French"));
}

TEST_F(ShellTest, ClosingTheDisclaimerDeclinesIt) {
    PnMDIForm& window = Window();
    AnswerDisclaimer("btnAgree", [](LogoDiscl& disclaimer) {
        disclaimer.close();  // the close box; the button pressed afterwards is no longer there
    });
    EXPECT_FALSE(window.MDIForm_Load());
    EXPECT_TRUE(DisclaimerDeclined);
    EXPECT_TRUE(QFile::exists(FolderFile(SettingsFileName)));
}

TEST_F(ShellTest, TheDisclaimerShowsEachLanguagesTextWhole) {
    // Both orders: from a stored English to French and back, and from a stored French.
    const auto whole = [](LogoDiscl& disclaimer) {
        QCoreApplication::processEvents();
        const auto* text = disclaimer.findChild<QLabel*>("Disclaimer");
        EXPECT_GE(text->height(), text->heightForWidth(text->width()));
        EXPECT_LE(text->geometry().bottom(), disclaimer.contentsRect().bottom());
    };
    for (const char* stored : {"English", "French"}) {
        SCOPED_TRACE(stored);
        Settings.Language = QLatin1String(stored);
        WriteSettingsFile(FolderFile(SettingsFileName), Settings, nullptr);
        PnMDIForm& window = Window();
        AnswerDisclaimer("btnAgree", [&](LogoDiscl& disclaimer) {
            whole(disclaimer);
            for (const char* option : {"FrenchLanguage", "EnglishLanguage", "FrenchLanguage"}) {
                SCOPED_TRACE(option);
                disclaimer.findChild<QRadioButton*>(QLatin1String(option))->click();
                whole(disclaimer);
            }
        });
        ASSERT_TRUE(window.MDIForm_Load());
    }
}

TEST_F(ShellTest, ExitWritesTheSettings) {
    PnMDIForm& window = Started();
    Settings.MatchCount = 42;
    bool ended = false;
    QObject::connect(&window, &PnMDIForm::programEnded, [&] { ended = true; });
    Action("mnuExit")->trigger();
    EXPECT_TRUE(ended);
    EXPECT_EQ(window.ActivePage(), nullptr);
    ProgramSettings written;
    ASSERT_TRUE(ReadSettingsFile(FolderFile(SettingsFileName), written));
    EXPECT_EQ(written.MatchCount, 42);
}

TEST_F(ShellTest, ExitGoesOnWhenTheSettingsCannotBeWritten) {
    SetProgramFolder(QStringLiteral("/nonexistent-folder"));
    PnMDIForm window({});
    bool ended = false;
    QObject::connect(&window, &PnMDIForm::programEnded, [&] { ended = true; });
    EXPECT_TRUE(window.MDIForm_Unload());
    EXPECT_TRUE(ended);
}

TEST_F(ShellTest, HelpWithoutItsFileSaysSo) {
    PnMDIForm& window = Started();
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_F1);
    ASSERT_EQ(Boxes.Asked.size(), 1u);
    EXPECT_TRUE(Boxes.Asked[0].Text.contains(QLatin1String("ElectricHelp.chm")));
}

TEST_F(ShellTest, HelpThatNoProgramOpensSaysSo) {
    // The offscreen desktop opens no file.
    QFile help(ProgramFile(QStringLiteral("ElectricHelp.chm")));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    PnMDIForm& window = Started();
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_F1);
    ASSERT_EQ(Boxes.Asked.size(), 1u);
    EXPECT_TRUE(Boxes.Asked[0].Text.contains(QLatin1String("could not be opened")));
    EXPECT_TRUE(Boxes.Asked[0].Text.contains(QLatin1String("ElectricHelp.chm")));
}

// ---------------------------------------------------------------------------------------------
// The units page

TEST_F(ShellTest, UnitsPageNextStartsTheApplicationInTheChosenUnits) {
    PnMDIForm& window = Started();
    QWidget* page = window.ActivePage();
    QTest::mouseClick(page->findChild<QRadioButton*>("ChooseMetric"), Qt::LeftButton);
    EXPECT_EQ(Settings.UnitSystem, QStringLiteral("Metric"));
    ProductVariant = 3;
    QTest::mouseClick(qobject_cast<QPushButton*>(Control("btnNext")), Qt::LeftButton);
    EXPECT_EQ(Units.LengthUnit, QStringLiteral("mm"));
    EXPECT_FLOAT_EQ(AppData.DeflectionLimit, 0.381f);
    EXPECT_EQ(ProductVariant, 0);
    ASSERT_NE(window.ActivePage(), nullptr);
    EXPECT_EQ(window.ActivePage()->objectName(), QStringLiteral("RezurLoadOrient"));
    EXPECT_EQ(window.OpenPage(QStringLiteral("PASelect")), nullptr);
    EXPECT_EQ(Log, QStringList{"RezurLoadOrient.Form_Load"});
}

TEST_F(ShellTest, AnUnknownUnitSystemOfTheSettingsFileStartsInMetricUnits) {
    // Any text but "English" is Metric to the units page, and the sizing reads it the same way.
    WriteFile(FolderFile(SettingsFileName),
              QByteArray(FrenchMetricSettings).replace("\"Metric\"", "\"metric\""));
    PnMDIForm& window = Started();
    EXPECT_TRUE(window.ActivePage()->findChild<QRadioButton*>("ChooseMetric")->isChecked());
    EXPECT_EQ(Settings.UnitSystem, QStringLiteral("Metric"));
}

// ---------------------------------------------------------------------------------------------
// Menu state

namespace {

/// A control's state after UpdateMenus. A control its row sets starts in the opposite state; one
/// that no row sets (kept) starts in the state expected, which it must keep.
struct Expect {
    const char* name;
    bool on;
    bool kept = false;
};
using Expects = std::vector<Expect>;

/// The expected state after UpdateMenus for one pair of step codes.
struct MenuCase {
    const char* name;
    int wizardStep;
    int furthestStep;
    Expects expected;
};

class MenuState : public ShellTest, public ::testing::WithParamInterface<MenuCase> {};

/// Whether a menu item, toolbar button or navigation button is on.
bool IsOn(PnMDIForm& window, const char* name) {
    const QString n = QLatin1String(name);
    if (n.startsWith(QLatin1String("btn"))) return !window.findChild<QWidget*>(n)->isHidden();
    if (n.startsWith(QLatin1String("button")))
        return window.ToolbarButton(n.mid(6).toInt())->isEnabled();
    if (n == QLatin1String("mnuProfileEdit"))
        return window.ProfileEditMenu().menuAction()->isEnabled();
    return window.findChild<QAction*>(n)->isEnabled();
}

/// New, Open, Save, Print, Report Setup, PDF, Profile Editing, Previous, Next.
Expects Step(bool n, bool o, bool s, bool p, bool r, bool pdf, bool e, bool prev, bool next) {
    return {{"mnuNew", n},         {"button1", n},        {"mnuOpen", o},  {"button2", o},
            {"mnuSave", s},        {"mnuSaveAs", s},      {"button3", s},  {"mnuPrint", p},
            {"button5", p},        {"mnuReportSetup", r}, {"mnuPDF", pdf}, {"mnuProfileEdit", e},
            {"btnPrevious", prev}, {"btnNext", next}};
}

/// Orientation (and button 7), Profile (and button 8), Size Application, button 10.
Expects Flow(bool o, bool p, bool s, bool b10) {
    return {{"mnuOrientation", o}, {"button7", o},   {"mnuProfile", p},
            {"button8", p},        {"mnuSizing", s}, {"button10", b10}};
}

Expects Both(Expects a, const Expects& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// Controls that the step codes leave as they were.
Expects Kept(Expects e) {
    for (Expect& x : e) x.kept = true;
    return e;
}

}  // namespace

TEST_P(MenuState, FollowsTheStepCodes) {
    const MenuCase& c = GetParam();
    PnMDIForm& window = Window();
    for (const auto& [name, expectedOn, kept] : c.expected) {
        const QString n = QLatin1String(name);
        const bool on = kept ? !expectedOn : expectedOn;
        if (n.startsWith(QLatin1String("btn"))) {
            window.findChild<QWidget*>(n)->setVisible(!on);
        } else if (n.startsWith(QLatin1String("button"))) {
            window.ToolbarButton(n.mid(6).toInt())->setEnabled(!on);
        } else if (n == QLatin1String("mnuProfileEdit")) {
            window.ProfileEditMenu().menuAction()->setEnabled(!on);
        } else {
            window.findChild<QAction*>(n)->setEnabled(!on);
        }
    }
    AppData.WizardStep = c.wizardStep;
    AppData.FurthestStep = c.furthestStep;
    window.UpdateMenus();
    for (const auto& [name, on, kept] : c.expected) EXPECT_EQ(IsOn(window, name), on) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, MenuState,
    ::testing::Values(
        MenuCase{"UnitsPage", 0, 0,
                 Both(Step(false, true, false, false, false, false, false, false, true),
                      Flow(false, false, false, false))},
        MenuCase{"OrientationPage", 10, 10,
                 Both(Step(false, true, false, false, false, false, false, false, true),
                      Flow(true, false, false, false))},
        MenuCase{"ProfilePage", 20, 20,
                 Both(Step(true, true, true, false, false, false, true, true, true),
                      Flow(true, true, false, false))},
        MenuCase{"ResultsPage", 30, 30,
                 Both(Step(true, true, true, false, false, false, false, true, true),
                      Flow(true, true, true, true))},
        MenuCase{"AccessoriesFromAFile", 40, 40,
                 Both(Step(true, true, true, false, false, false, false, true, true),
                      Flow(true, true, false, true))},
        MenuCase{"SwitchesPage", 45, 50,
                 Both(Step(true, true, true, false, false, false, false, true, true),
                      Flow(true, true, true, true))},
        MenuCase{"EndOfTheMiddleRow", 70, 50,
                 Both(Step(true, true, true, false, false, false, false, true, true),
                      Flow(true, true, true, true))},
        MenuCase{"QuoteReport", 80, 50,
                 Both(Step(true, true, true, true, true, true, false, true, true),
                      Flow(true, true, true, true))},
        MenuCase{"DataReport", 90, 50,
                 Step(true, true, true, true, false, true, false, true, true)},
        MenuCase{"MotionReport", 100, 50,
                 Step(true, true, true, true, false, true, false, true, true)},
        MenuCase{"LoadsReport", 110, 50,
                 Step(true, true, true, true, false, true, false, true, false)},
        // Markers of an opened file and other codes without a row change nothing.
        MenuCase{"FileMarkerLeavesTheFileItems", 200, 20,
                 Both(Kept(Step(true, false, true, false, true, false, true, false, true)),
                      Flow(true, true, false, false))},
        MenuCase{"OlderFileMarker", 29, 45,
                 Kept(Both(Step(false, true, false, true, false, true, false, true, false),
                           Flow(false, true, true, false)))}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Relays

TEST_F(ShellTest, CommandsReachThePageShown) {
    PnMDIForm& window = Started();
    Log.clear();
    window.mnuProfile_Click();
    ASSERT_NE(window.ActivePage(), nullptr);
    EXPECT_EQ(window.ActivePage()->objectName(), QStringLiteral("AllAdvPrf"));
    EXPECT_EQ(window.OpenPage(QStringLiteral("PASelect")), nullptr);
    EXPECT_EQ(AppData.WizardStep, 20);
    EXPECT_TRUE(Action("mnuDeleteProfile")->isEnabled());

    QTest::mouseClick(qobject_cast<QPushButton*>(Control("btnNext")), Qt::LeftButton);
    QTest::mouseClick(qobject_cast<QPushButton*>(Control("btnPrevious")), Qt::LeftButton);
    window.mnuPrint_Click();
    for (const char* item : {"mnuDeleteProfile", "mnuInsertProfile", "mnuBreakApart", "mnuCopySegs",
                             "mnuPasteSegs", "mnuPasteEnd"}) {
        Action(item)->trigger();
    }
    window.btnCutSegs();
    EXPECT_EQ(Log,
              (QStringList{
                  "AllAdvPrf.Form_Load", "AllAdvPrf.btnNext_Click", "AllAdvPrf.btnPrevious_Click",
                  "AllAdvPrf.btnPrint_Click", "AllAdvPrf.btnDeleteMotion",
                  "AllAdvPrf.btnInsertMotion", "AllAdvPrf.btnBreakApart", "AllAdvPrf.btnCopySegs",
                  "AllAdvPrf.btnPasteSegs", "AllAdvPrf.btnPasteEnd", "AllAdvPrf.btnCutSegs"}));
}

TEST_F(ShellTest, NextAndPreviousWaitWhileAPageIsLoading) {
    PnMDIForm& window = Started();
    window.mnuProfile_Click();
    Log.clear();
    FormLoading = true;
    window.btnNext_Click();
    window.btnPrevious_Click();
    EXPECT_TRUE(Log.isEmpty());
    // Print does not wait.
    window.mnuPrint_Click();
    EXPECT_EQ(Log, QStringList{"AllAdvPrf.btnPrint_Click"});
}

namespace {

/// A page whose load lets the waiting clicks run, as a page's placement does: a double click on
/// Next arrives while the page it opened is still being built.
class ClickedWhileLoading final : public QWidget, public PageProtocol {
public:
    ClickedWhileLoading(PnMDIForm& window, QStringList& log) : m_window(window), m_log(log) {}
    void Form_Load() override {
        m_window.btnNext_Click();
        m_window.btnPrevious_Click();
        m_log << QStringLiteral("loaded");
    }
    void RemoteUnload() override { m_window.UnloadPage(*this); }
    void btnNext_Click() override { m_log << QStringLiteral("btnNext_Click"); }
    void btnPrevious_Click() override { m_log << QStringLiteral("btnPrevious_Click"); }

private:
    PnMDIForm& m_window;
    QStringList& m_log;
};

}  // namespace

TEST_F(ShellTest, NextAndPreviousWaitForThePageToBeBuilt) {
    PnMDIForm& window = Started();
    window.Pages().Register({QStringLiteral("RezurAcc"), AccessoryStep, [&](Shell&) {
                                 return std::make_unique<ClickedWhileLoading>(window, Log);
                             }});
    Log.clear();
    window.ShowPage(QStringLiteral("RezurAcc"));
    EXPECT_EQ(Log, QStringList{"loaded"});
    // Built, the page takes them.
    window.btnNext_Click();
    EXPECT_EQ(Log, (QStringList{"loaded", "btnNext_Click"}));
}

TEST_F(ShellTest, ProgramFlowClosesThePageShownFirst) {
    PnMDIForm& window = Started();
    CompleteApplication();  // Size Application refuses any other
    window.mnuOrientation_Click();
    Log.clear();
    // The toolbar's keys; the page already shown is loaded afresh.
    window.ElToolbar_ButtonClick(QStringLiteral("Motion"));
    window.ElToolbar_ButtonClick(QStringLiteral("Motion"));
    window.ElToolbar_ButtonClick(QStringLiteral("Results"));
    window.ElToolbar_ButtonClick(QStringLiteral("Actuator"));
    window.ElToolbar_ButtonClick(QStringLiteral("Size"));  // a caption, not a key: nothing
    EXPECT_EQ(Log, (QStringList{"RezurLoadOrient.RemoteUnload", "AllAdvPrf.Form_Load",
                                "AllAdvPrf.RemoteUnload", "AllAdvPrf.Form_Load",
                                "AllAdvPrf.RemoteUnload", "RezurResults.Form_Load",
                                "RezurResults.RemoteUnload", "RezurLoadOrient.Form_Load"}));
    EXPECT_EQ(window.ActivePage()->objectName(), QStringLiteral("RezurLoadOrient"));
}

TEST_F(ShellTest, APageLeftOpenUnderAnotherFillsThePageAreaAgainWhenThatOneCloses) {
    // The print run shows the report pages it needs over the user's page and closes them: the
    // user's page, printed as its window stands, must fill the area again, as before.
    PnMDIForm& window = Started();
    window.mnuProfile_Click();
    QWidget* users = window.ActivePage();
    ASSERT_NE(users, nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(users->parentWidget());
    ASSERT_NE(frame, nullptr);
    const QSize filled = frame->size();
    for (const char* over : {"RezurResults", "RezurLoadOrient"}) {
        SCOPED_TRACE(over);
        QWidget* shown = window.ShowPage(QLatin1String(over));
        ASSERT_NE(shown, nullptr);
        window.UnloadPage(*shown);
        EXPECT_EQ(window.ActivePage(), users);
        EXPECT_TRUE(frame->isMaximized());
        EXPECT_EQ(frame->size(), filled);
    }
}

// ---------------------------------------------------------------------------------------------
// Size Application refuses what Next refuses on the way to the results page

namespace {

/// What spoils the complete application, and the refusal of the orientation or the profile
/// page's Next for it (nullptr: none).
struct SizingCase {
    const char* name;
    void (*spoil)();
    const char* refusal;
};

/// The page Size Application is chosen on: the profile page through the menu item, the
/// orientation page through the toolbar's Size, a report page through the menu item.
enum class ChosenOn { ProfilePage, OrientationPage, DataReport };
using SizingParam = std::tuple<SizingCase, ChosenOn>;

/// The real profile page between test pages for the orientation page, the results page and the
/// data report.
class SizeApplication : public ProfilePageFixture,
                        public ::testing::WithParamInterface<SizingParam> {
protected:
    std::vector<std::pair<QString, int>> TestPages() const override {
        return {{QStringLiteral("RezurLoadOrient"), OrientationStep},
                {QStringLiteral("RezurResults"), ResultsStep},
                {QStringLiteral("AllData"), DataStep}};
    }
};

std::string SizingCaseName(const ::testing::TestParamInfo<SizingParam>& info) {
    const char* on[] = {"FromTheProfilePage", "FromTheOrientationPage", "FromTheDataReport"};
    return std::string(std::get<0>(info.param).name) +
           on[static_cast<int>(std::get<1>(info.param))];
}

}  // namespace

TEST_P(SizeApplication, RefusesAsNextWouldAndStaysButNotFromAReport) {
    const auto& [c, on] = GetParam();
    CompleteApplication();
    c.spoil();
    switch (on) {
        case ChosenOn::ProfilePage:
            Open();
            break;
        case ChosenOn::OrientationPage:
            m_main->mnuOrientation_Click();
            break;
        case ChosenOn::DataReport:
            dynamic_cast<PageProtocol&>(*m_main->ActivePage()).RemoteUnload();
            m_main->ShowPage(QStringLiteral("AllData"));
            break;
    }
    // A later visit, the results page reached before: Size Application is enabled.
    AppData.FurthestStep = ResultsStep;
    m_main->UpdateMenus();
    ASSERT_TRUE(Action("mnuSizing")->isEnabled());
    const QPointer<QWidget> page = m_main->ActivePage();
    Boxes.Asked.clear();  // the profile page's own build reports a profile beyond the stroke
    Log.clear();

    if (on == ChosenOn::OrientationPage) {
        m_main->ToolbarButton(10)->trigger();
    } else {
        Action("mnuSizing")->trigger();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Back from a report the results page lists the last run again: nothing is refused.
    if (c.refusal && on != ChosenOn::DataReport) {
        ASSERT_EQ(Boxes.Asked.size(), 1u);
        EXPECT_EQ(Boxes.Asked[0].Text, QLatin1String(c.refusal));
        EXPECT_EQ(Boxes.Asked[0].Buttons, QMessageBox::Ok);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(m_main->ActivePage(), page.data());
        EXPECT_TRUE(Log.isEmpty());  // the page not closed, no results page loaded
    } else {
        EXPECT_TRUE(Boxes.Asked.empty());
        ASSERT_NE(m_main->ActivePage(), nullptr);
        EXPECT_EQ(m_main->ActivePage()->objectName(), QStringLiteral("RezurResults"));
        EXPECT_TRUE(Log.endsWith(QStringLiteral("RezurResults.Form_Load")))
            << Log.join(u' ').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SizeApplication,
    ::testing::Combine(
        ::testing::Values(
            SizingCase{"Complete", [] {}, nullptr},
            SizingCase{"EmptyProfile", [] { SetProfile({}); },
                       "Need to Enter a Profile by adding a profile or a segment"},
            // 8 in and then 6 in more: 14 in, beyond the stroke of 12 in.
            SizingCase{"MoveBeyondTheStroke", [] { Segments[1] = Move(6, 1); },
                       "Errors in Profile : Check Error Column for Exclamation Points"},
            SizingCase{"NoCycles", [] { AppData.CyclesPerHour = 0; },
                       "Number of Cycles must be greater than 0"},
            // The orientation page's refusal comes first, as its Next does on the way.
            SizingCase{"NoStroke", [] { AppData.Stroke = 0; },
                       "An orientation needs to be selected and stroke must be greater than 0"},
            SizingCase{"NoOrientation", [] { AppData.Orientation = 0; },
                       "An orientation needs to be selected and stroke must be greater than 0"}),
        ::testing::Values(ChosenOn::ProfilePage, ChosenOn::OrientationPage, ChosenOn::DataReport)),
    SizingCaseName);

class ShellWithoutLaterPages : public ShellTest {
protected:
    std::vector<std::pair<QString, int>> TestPages() const override { return {}; }
};

TEST_F(ShellWithoutLaterPages, ACommandWhosePageIsMissingDoesNothing) {
    PnMDIForm& window = Started();
    // Rows without a factory: the program as it is without its orientation and results pages.
    window.Pages().Register({QStringLiteral("RezurLoadOrient"), 10, nullptr});
    window.Pages().Register({QStringLiteral("RezurResults"), 30, nullptr});
    QWidget* units = window.ActivePage();
    window.mnuOrientation_Click();
    window.mnuSizing_Click();
    EXPECT_EQ(window.ActivePage(), units);
    EXPECT_EQ(window.ShowPage(QStringLiteral("RezurResults")), nullptr);
    EXPECT_EQ(window.ShowPage(30), nullptr);
}

TEST_F(ShellTest, ToolbarButtonsHaveTheirKeysAndPictures) {
    PnMDIForm& window = Window();
    const char* keys[] = {"New",   "Open",     "Save",   nullptr, "Print",
                          nullptr, "Actuator", "Motion", nullptr, "Results"};
    for (int n = 1; n <= 10; ++n) {
        QAction* button = window.ToolbarButton(n);
        if (!keys[n - 1]) {
            EXPECT_TRUE(button->isSeparator()) << n;
            continue;
        }
        EXPECT_EQ(button->data().toString(), QLatin1String(keys[n - 1])) << n;
        // The SVG is drawn: some pixel is not transparent.
        const QImage picture = button->icon().pixmap(24, 24).toImage();
        bool drawn = false;
        for (int y = 0; y < picture.height() && !drawn; ++y) {
            for (int x = 0; x < picture.width() && !drawn; ++x)
                drawn = qAlpha(picture.pixel(x, y)) > 0;
        }
        EXPECT_TRUE(drawn) << n;
    }
    EXPECT_EQ(window.ToolbarButton(10)->text(), QStringLiteral("Size"));
}

// ---------------------------------------------------------------------------------------------
// File commands

TEST_F(ShellTest, NewOnAnUnchangedApplicationAsksOnlyToStartAgain) {
    PnMDIForm& window = Started();
    window.mnuProfile_Click();
    TakeSnapshot();  // the page raised FurthestStep
    window.Dialogs().setFileName(FolderFile("kept.qyb"));
    veldrin::Messages[26] = QStringLiteral("Start a New Application?");

    Boxes.Answer(QMessageBox::No);
    window.mnuNew_Click();
    EXPECT_EQ(window.ActivePage()->objectName(), QStringLiteral("AllAdvPrf"));
    EXPECT_EQ(window.Dialogs().fileName(), FolderFile("kept.qyb"));

    Boxes.Answer(QMessageBox::Yes);
    window.mnuNew_Click();
    EXPECT_EQ(window.ActivePage()->objectName(), QStringLiteral("PASelect"));
    EXPECT_EQ(window.Dialogs().fileName(), QString());
    EXPECT_EQ(AppData.WizardStep, 0);
    EXPECT_FALSE(Action("mnuNew")->isEnabled());

    ASSERT_EQ(Boxes.Asked.size(), 2u);
    EXPECT_EQ(Boxes.Asked[0].Text, QStringLiteral("Start a New Application?"));
    EXPECT_EQ(Boxes.Asked[0].Buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(Boxes.Asked[0].Title, ProgramTitle());
    EXPECT_EQ(Boxes.Unexpected, 0);
}

TEST_F(ShellTest, CancelledOpenChangesNothing) {
    PnMDIForm& window = Started();
    window.mnuProfile_Click();
    TakeSnapshot();  // the page raised FurthestStep
    Log.clear();
    FileDialogs.Answer(DialogAnswer::Cancelled());
    window.mnuOpen_Click();
    ASSERT_EQ(FileDialogs.Asked.size(), 1u);
    EXPECT_EQ(FileDialogs.Asked[0].Type, DialogRequest::Open);
    EXPECT_EQ(FileDialogs.Asked[0].Filter,
              QStringLiteral("All Files (*.*) |*.*| Sizing Files (*.qyb) |*.qyb"));
    EXPECT_EQ(FileDialogs.Asked[0].FilterIndex, 2);
    EXPECT_TRUE(FileDialogs.Asked[0].CancelError);
    EXPECT_TRUE(Log.isEmpty());
    EXPECT_EQ(window.Dialogs().fileName(), QString());
    EXPECT_EQ(Boxes.Asked.size(), 0u);
}

TEST_F(ShellTest, PrinterSetupShowsThePrintSetupForm) {
    PnMDIForm& window = Started();
    FileDialogs.Answer(DialogAnswer::Cancelled());
    Action("mnuPrintSetup")->trigger();
    ASSERT_EQ(FileDialogs.Asked.size(), 1u);
    EXPECT_EQ(FileDialogs.Asked[0].Type, DialogRequest::Printer);
    EXPECT_EQ(FileDialogs.Asked[0].Flags, 64);
    EXPECT_TRUE(FileDialogs.Asked[0].CancelError);
    EXPECT_EQ(Boxes.Asked.size(), 0u);
    EXPECT_NE(window.ActivePage(), nullptr);
}
