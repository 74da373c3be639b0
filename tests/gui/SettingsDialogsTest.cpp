/*
 * Drives the shell's settings dialogs through their widgets with Google Test and QTest: Report
 * Setup over an open quote report, the non-modal Language and Monetary dialog, Sorting Options,
 * the About box, and their French captions. Modal dialogs are reached by triggering a menu action
 * while a ModalWatch for that dialog type hands the dialog to a lambda, and each such lambda must
 * close it. Fields are edited with key clicks or insert, then the tests check the shared Settings
 * and AppData values, the open report's widgets and, for the settings file, what is written at
 * exit. Table-driven cases run in order and share state, so each expected value follows from the
 * case before it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDesktopServices>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QRadioButton>
#include <QUrl>

#include "ModalDialogs.h"
#include "ReportsFixture.h"
#include "controls/ApplicationTextField.h"
#include "controls/NumberField.h"
#include "controls/YesNoField.h"
#include "results/AllReport.h"
#include "shell/ElAbout.h"
#include "shell/SettingsFile.h"
#include "shell/SizingOptions.h"
#include "shell/SystemSettings.h"
#include "shell/reportSetup.h"

using namespace veldrin;
using veldrin::testing::Click;
using veldrin::testing::ModalWatch;
using veldrin::testing::Press;
using veldrin::testing::ReportsTest;
using veldrin::testing::ShellTest;

namespace {

// Finds a named child of the given type, QLineEdit unless another is given. A missing child is a
// non-fatal failure that names it, and the null pointer is still returned.
template <class T = QLineEdit>
T* Child(QWidget& window, const char* name) {
    // findChild searches recursively, so a field inside a group box is found by name from the
    // dialog itself.
    auto* child = window.findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

/// Empties a number field and types `text` into it, then leaves it with Tab, as a user does.
void Enter(QWidget& window, const char* name, const QString& text) {
    auto* field = Child<NumberEntry>(window, name);
    // Focus is given first so the later Tab really leaves the field and its leave handling runs;
    // selectAll plus Delete empties it even when the field refuses some keys.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    // The Tab is what commits the value: the cases below read Settings and the field's text only
    // after it, when the field has reformatted itself, for example "2" shown as "2.000".
    QTest::keyClick(field, Qt::Key_Tab);
}

/// The colour in the middle of a label's picture; invalid when it shows none.
QColor PictureColour(QWidget& window, const char* label) {
    const QPixmap picture = Child<QLabel>(window, label)->pixmap();
    // A null pixmap gives a default, invalid QColor, which compares unequal to every valid colour
    // the cases expect.
    if (picture.isNull()) return {};
    const QImage image = picture.toImage();
    // The centre pixel is sampled because a scaled picture keeps its fill colour there: the 600 by
    // 200 red image still reads as red after being fitted into the logo's place.
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// ---------------------------------------------------------------------------------------------
// Report setup, on the quote report

class ReportSetup : public ReportsTest {
protected:
    void SetUp() override {
        // The application texts and the stored defaults are given different values so each test
        // can tell which source a field was loaded from and which one Done wrote into.
        ReportsTest::SetUp();
        AppData.Customer = QStringLiteral("Harbour Packaging");
        AppData.Distributor = QStringLiteral("Nordpneu Supply");
        AppData.Engineer = QStringLiteral("R. Okafor");
        AppData.Description = QStringLiteral("Carton transfer");
        Settings.DefaultCustomer = QStringLiteral("Old customer");
        Settings.DefaultDistributor = QStringLiteral("Old distributor");
        Settings.DefaultEngineer = QStringLiteral("Old engineer");
        Settings.DefaultDescription = QStringLiteral("Old description");
        // Opening the quote report gives the dialog a live report whose customer, distributor,
        // price and logo widgets it can change while it is open.
        m_report = qobject_cast<AllReport*>(Open("AllReport"));
        ASSERT_NE(m_report, nullptr);
    }

    /// Opens Report Setup from its menu item and hands the dialog to `action`, which must close
    /// it.
    void RunReportSetup(std::function<void(reportSetup&)> action) {
        // The watch is set up before the trigger because the dialog is modal; Count of one checks
        // that exactly one Report Setup was shown and handed to `action`.
        ModalWatch<reportSetup> watch(std::move(action));
        // The menu item must be enabled with the report open; ASSERT stops the test rather than
        // triggering a disabled action.
        ASSERT_TRUE(Enabled("mnuReportSetup"));
        Action("mnuReportSetup")->trigger();
        EXPECT_EQ(watch.Count, 1);
    }

    /// Types new defaults, with double quotes, into the dialog's four fields.
    static void TypeNewDefaults(reportSetup& dialog) {
        // The customer carries double quotes so the tests can check that they are dropped: it is
        // stored as Kesterel Foods.
        const std::pair<const char*, const char*> typed[] = {
            {"txtCustomer", "Kesterel \"Foods\""},
            {"txtDistributor", "Baltic Air"},
            {"txtEngineer", "M. Laine"},
            {"txtDescript", "Tray lift"},
        };
        for (const auto& [name, text] : typed) {
            auto* field = Child<ApplicationTextField>(dialog, name);
            // selectAll makes the typed text replace the loaded default instead of being appended
            // to it.
            field->selectAll();
            QTest::keyClicks(field, QLatin1String(text));
        }
    }

    AllReport* m_report = nullptr;
};

TEST_F(ReportSetup, ASecondClickOnDoneReachingTheClosedDialogAsksNothing) {
    // Done is pressed once, which asks the apply question and hides the dialog; the second click
    // goes straight to the hidden button to show that it raises no question again.
    RunReportSetup([](reportSetup& dialog) {
        Press(dialog, "Done");
        ASSERT_FALSE(dialog.isVisible());
        dialog.findChild<QPushButton*>(QStringLiteral("Done"))->click();
    });
    // Exactly one recorded question proves the click on the closed dialog asked nothing.
    EXPECT_EQ(Boxes.Asked.size(), 1u);  // the question whether to apply the defaults, once
}

TEST_F(ReportSetup, LoadsTheDefaultsAndStoresEachEditAtOnce) {
    RunReportSetup([](reportSetup& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Report Setup"));
        EXPECT_EQ(Child<QGroupBox>(dialog, "Frame1")->title(),
                  QStringLiteral(" Default Settings "));
        // The label's text is compared as it stands, spelling included, so a change to its wording
        // fails here.
        EXPECT_EQ(Child<QLabel>(dialog, "Label1")->text(),
                  QStringLiteral("Only Distributor Logo and Pricing Options will take affect "
                                 "immediatelly, the rest will take affect for the next "
                                 "application."));
        const std::pair<const char*, const char*> loaded[] = {
            {"txtCustomer", "Old customer"},
            {"txtDistributor", "Old distributor"},
            {"txtEngineer", "Old engineer"},
            {"txtDescript", "Old description"},
        };
        for (const auto& [name, text] : loaded) {
            EXPECT_EQ(Child(dialog, name)->text(), QLatin1String(text)) << name;
        }
        // The price box starts checked, matching a DisplayPrice of one, which the price test
        // relies on.
        EXPECT_TRUE(Child<QCheckBox>(dialog, "DisplaythePrice")->isChecked());

        // Each key click goes to Settings straight away, so the checks below need no Done.
        TypeNewDefaults(dialog);
        // Stored while the dialog is still open; the quotes are dropped as typed.
        EXPECT_EQ(Settings.DefaultCustomer, QStringLiteral("Kesterel Foods"));
        EXPECT_EQ(Settings.DefaultDistributor, QStringLiteral("Baltic Air"));
        EXPECT_EQ(Settings.DefaultEngineer, QStringLiteral("M. Laine"));
        EXPECT_EQ(Settings.DefaultDescription, QStringLiteral("Tray lift"));
        // Pasted text loses its line breaks too.
        auto* description = Child(dialog, "txtDescript");
        // The cursor sits after "Tray lift", so the insert appends: the CR LF pair becomes one
        // blank and the quotes go, leaving Tray lift B.
        description->insert(QStringLiteral("\r\n\"B\""));
        EXPECT_EQ(Settings.DefaultDescription, QStringLiteral("Tray lift B"));
        dialog.close();  // the close box: no question
    });
    // Closing with the close box asks nothing, and the application's own customer keeps its value.
    EXPECT_EQ(Boxes.Asked.size(), 0u);
    EXPECT_EQ(AppData.Customer, QStringLiteral("Harbour Packaging"));
}

TEST_F(ReportSetup, DoneNoKeepsTheApplicationsTextsAndTheDefaultsAreWrittenAtExit) {
    // No is queued before the dialog opens because the question comes from the Done press inside
    // the lambda.
    Boxes.Answer(QMessageBox::No);
    RunReportSetup([](reportSetup& dialog) {
        TypeNewDefaults(dialog);
        Press(dialog, "Done");
    });
    ASSERT_EQ(Boxes.Asked.size(), 1u);
    EXPECT_EQ(Boxes.Asked[0].Text,
              QStringLiteral("Apply the Default Settings into the current Application"));
    // A Yes/No question with no Cancel: either answer closes the dialog.
    EXPECT_EQ(Boxes.Asked[0].Buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(AppData.Customer, QStringLiteral("Harbour Packaging"));
    EXPECT_EQ(AppData.Distributor, QStringLiteral("Nordpneu Supply"));
    EXPECT_EQ(AppData.Engineer, QStringLiteral("R. Okafor"));
    EXPECT_EQ(AppData.Description, QStringLiteral("Carton transfer"));
    // The quote report's customer field still shows the application's value, not the new default.
    EXPECT_EQ(Text("txtCustom"), QStringLiteral("Harbour Packaging"));

    // Not before the exit.
    EXPECT_FALSE(QFile::exists(FolderFile(SettingsFileName)));
    // A second No answers the exit's save question so that mnuExit finishes without a pending box.
    Boxes.Answer(QMessageBox::No);  // the save question
    Action("mnuExit")->trigger();
    ProgramSettings written;
    // The file is read back from disk; ASSERT stops here if it was not written or cannot be
    // parsed.
    ASSERT_TRUE(ReadSettingsFile(FolderFile(SettingsFileName), written));
    // The stored customer lacks the typed quotes, matching what the dialog kept in Settings.
    EXPECT_EQ(written.DefaultCustomer, QStringLiteral("Kesterel Foods"));
    EXPECT_EQ(written.DefaultDistributor, QStringLiteral("Baltic Air"));
    EXPECT_EQ(written.DefaultEngineer, QStringLiteral("M. Laine"));
    EXPECT_EQ(written.DefaultDescription, QStringLiteral("Tray lift"));
}

// With Yes, the defaults replace all four application texts at once, and the open report shows the
// customer and distributor straight away.
TEST_F(ReportSetup, DoneYesFillsTheQuoteReportAtOnceAndTheDataReportWhenItLoads) {
    Boxes.Answer(QMessageBox::Yes);
    RunReportSetup([](reportSetup& dialog) {
        TypeNewDefaults(dialog);
        Press(dialog, "Done");
    });
    EXPECT_EQ(AppData.Customer, QStringLiteral("Kesterel Foods"));
    EXPECT_EQ(AppData.Distributor, QStringLiteral("Baltic Air"));
    EXPECT_EQ(AppData.Engineer, QStringLiteral("M. Laine"));
    EXPECT_EQ(AppData.Description, QStringLiteral("Tray lift"));
    EXPECT_EQ(m_report->txtCustom->text(), QStringLiteral("Kesterel Foods"));
    EXPECT_EQ(m_report->txtDistrib->text(), QStringLiteral("Baltic Air"));

    // Next moves on to the data report, which takes the engineer into txtName and the description
    // into txtDescript as it loads.
    Next();
    ASSERT_EQ(Active()->objectName(), QStringLiteral("AllData"));
    EXPECT_EQ(Text("txtName"), QStringLiteral("M. Laine"));
    EXPECT_EQ(Text("txtDescript"), QStringLiteral("Tray lift"));
}

// The box starts checked, so three clicks go 1, 0, 1, 0: the last leaves the price hidden and the
// quote text shown after the dialog closes.
TEST_F(ReportSetup, DisplayListPriceSwitchesTheQuoteReportsPriceAtOnce) {
    RunReportSetup([this](reportSetup& dialog) {
        auto* price = Child<QCheckBox>(dialog, "DisplaythePrice");
        Click(price);
        EXPECT_EQ(Settings.DisplayPrice, 0);
        // The price and the quote text are shown in turn, never both, so each click checks both
        // widgets.
        EXPECT_FALSE(Shown("Price"));
        EXPECT_TRUE(Shown("txtQuote"));
        Click(price);
        EXPECT_EQ(Settings.DisplayPrice, 1);
        EXPECT_TRUE(Shown("Price"));
        EXPECT_FALSE(Shown("txtQuote"));
        Click(price);
        dialog.close();
    });
    EXPECT_FALSE(Shown("Price"));
    EXPECT_TRUE(Shown("txtQuote"));
}

// Five cases run in order in one test, so each later case starts with the logo left by the one
// before.
TEST_F(ReportSetup, LogoChosenCancelledOrUnreadable) {
    // The blue picture is 80 by 40, small enough to be shown without scaling.
    QImage blue(80, 40, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(FolderFile(QStringLiteral("blue.png"))));
    // The red one is 600 pixels wide, so the width check of at most 260 proves it is scaled down
    // to fit.
    QImage red(600, 200, QImage::Format_RGB32);  // larger than the logo's place
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(FolderFile(QStringLiteral("red.bmp"))));
    // A file with the metafile extension but bytes the program cannot load as a picture, so
    // choosing it must end in a message.
    QFile metafile(FolderFile(QStringLiteral("drawing.wmf")));
    ASSERT_TRUE(metafile.open(QIODevice::WriteOnly));
    metafile.write("\xd7\xcd\xc6\x9a not readable here");
    metafile.close();

    struct Case {
        const char* name;
        DialogAnswer answer;
        QString logoFile;  // LogoFile afterwards
        QColor shown;      // in the dialog and then on the quote report
        bool message;
    };
    const QString bluePath = FolderFile(QStringLiteral("blue.png"));
    const QString redPath = FolderFile(QStringLiteral("red.bmp"));
    const QString wmfPath = FolderFile(QStringLiteral("drawing.wmf"));
    // A cancel, an unreadable file and a missing file all keep the blue logo and its file name
    // from the first case; only the last case, red, replaces it.
    const Case cases[] = {
        {"chosen", DialogAnswer::Choose(bluePath), bluePath, Qt::blue, false},
        // The first choice of an opening starts from an empty file name: a cancel loads nothing.
        {"cancelled", DialogAnswer::Cancelled(), bluePath, Qt::blue, false},
        {"unreadable", DialogAnswer::Choose(wmfPath), bluePath, Qt::blue, true},
        {"missing", DialogAnswer::Choose(FolderFile(QStringLiteral("gone.gif"))), bluePath,
         Qt::blue, true},
        {"another", DialogAnswer::Choose(redPath), redPath, Qt::red, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded boxes and file dialogs are cleared for each case so the size checks count
        // only that case's requests.
        Boxes.Asked.clear();
        FileDialogs.Asked.clear();
        // The file dialog answer is queued before the dialog opens; GetPicture then receives it.
        FileDialogs.Answer(c.answer);
        RunReportSetup([&](reportSetup& dialog) {
            Press(dialog, "GetPicture");
            EXPECT_EQ(PictureColour(dialog, "DistLogo"), c.shown);
            EXPECT_LE(Child<QLabel>(dialog, "DistLogo")->pixmap().width(), 260);
            dialog.close();
        });
        // Each GetPicture press opens exactly one file dialog, of the Open kind.
        ASSERT_EQ(FileDialogs.Asked.size(), 1u);
        EXPECT_EQ(FileDialogs.Asked[0].Type, DialogRequest::Open);
        EXPECT_EQ(FileDialogs.Asked[0].Filter,
                  QStringLiteral("All Files (*.*)|*.*|Bitmap (*.bmp)|*.bmp|Metafile "
                                 "(*.wmf)|*.wmf|JPEG (*.jpg)|*.jpg|GIF (*.gif)|*.gif"));
        EXPECT_EQ(FileDialogs.Asked[0].FilterIndex, 2);
        // The file name offered is always empty, even after a logo has been chosen in an earlier
        // case.
        EXPECT_EQ(FileDialogs.Asked[0].FileName, QString());
        EXPECT_EQ(Settings.LogoFile, c.logoFile);
        // Only the unreadable and missing cases raise a message, and the message names the path
        // that was chosen.
        ASSERT_EQ(Boxes.Asked.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_TRUE(Boxes.Asked[0].Text.contains(c.answer.Path))
                << Boxes.Asked[0].Text.toStdString();
        }
        // The main window has the quote report show the logo once the dialog has closed.
        EXPECT_EQ(PictureColour(*m_report, "DistLogo"), c.shown);
    }
}

// A stored logo name whose file is gone: the dialog opens with no picture, asks nothing about it,
// and Done with No leaves the name as it was.
TEST_F(ReportSetup, AMissingLogoFileOpensWithoutAPictureAndStaysNamed) {
    const QString missing = FolderFile(QStringLiteral("logo-moved.png"));
    Settings.LogoFile = missing;
    Boxes.Answer(QMessageBox::No);
    RunReportSetup([](reportSetup& dialog) {
        EXPECT_TRUE(Child<QLabel>(dialog, "DistLogo")->pixmap().isNull());
        Press(dialog, "Done");
    });
    EXPECT_EQ(Settings.LogoFile, missing);
}

// ---------------------------------------------------------------------------------------------
// The currency dialog

class CurrencyDialog : public ShellTest {
protected:
    // The Language and Monetary dialog is not modal, so the trigger returns with it still open and
    // it is found as a child of the main window.
    SystemSettings* OpenCurrency() {
        PnMDIForm& window = Window();
        Action("mnuLanguage")->trigger();
        return window.findChild<SystemSettings*>();
    }
};

TEST_F(CurrencyDialog, OnlyEnglishIsSelectedAndTheOptionsChangeNothing) {
    // Both stored languages are tried: with English stored only English is checked, and with
    // French stored neither button is checked.
    for (const char* language : {"English", "French"}) {
        SCOPED_TRACE(language);
        Settings.Language = QLatin1String(language);
        SystemSettings* dialog = OpenCurrency();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Language and Monetary"));
        auto* english = Child<QRadioButton>(*dialog, "EnglishLanguage");
        auto* french = Child<QRadioButton>(*dialog, "FrenchLanguage");
        EXPECT_EQ(english->isChecked(), Settings.Language == QLatin1String("English"));
        EXPECT_FALSE(french->isChecked());
        // Clicking French and then English leaves the stored language as it was, including a
        // stored French.
        Click(french);
        Click(english);
        EXPECT_EQ(Settings.Language, QLatin1String(language));
    }
}

TEST_F(CurrencyDialog, ShowsAStoredRateAsItStandsUntilANewOneIsTyped) {
    // More decimals than the field shows, and below its lowest rate.
    for (const float rate : {1.23456f, 0.0005f}) {
        SCOPED_TRACE(rate);
        Settings.ExchangeRate = rate;
        SystemSettings* dialog = OpenCurrency();
        ASSERT_NE(dialog, nullptr);
        // The field shows the stored float as it stands, not rounded to 1.235 or 0.001.
        const QString stored = rate > 1 ? QStringLiteral("1.23456") : QStringLiteral("0.0005");
        EXPECT_EQ(Child(*dialog, "Equiv")->text(), stored);
        EXPECT_EQ(Settings.ExchangeRate, rate);
        // Emptied, or below the lowest rate: no new rate, so the stored one stays and shows as
        // it stands, not rounded to the field's three decimals (1.235, or 0.001 for 0.0005).
        QApplication::setActiveWindow(dialog);
        for (const char* typed : {"", "0"}) {
            SCOPED_TRACE(typed);
            Enter(*dialog, "Equiv", QLatin1String(typed));
            EXPECT_EQ(Settings.ExchangeRate, rate);
            EXPECT_EQ(Child(*dialog, "Equiv")->text(), stored);
        }
        // A typed rate of 2 is stored and shown with the field's three decimals as 2.000.
        Enter(*dialog, "Equiv", QStringLiteral("2"));
        EXPECT_EQ(Settings.ExchangeRate, 2.0f);
        EXPECT_EQ(Child(*dialog, "Equiv")->text(), QStringLiteral("2.000"));
        dialog->close();
    }
}

TEST_F(CurrencyDialog, StoresTheCurrencyAndAPositiveRateAsTyped) {
    Settings.ExchangeRate = 1.35f;
    Settings.CurrencyName = QStringLiteral("Euros");
    SystemSettings* dialog = OpenCurrency();
    ASSERT_NE(dialog, nullptr);
    // On loading, 1.35 is shown with three decimals as 1.350 while the stored float is left
    // untouched.
    EXPECT_EQ(Child(*dialog, "Equiv")->text(), QStringLiteral("1.350"));
    EXPECT_EQ(Child(*dialog, "Monetary")->text(), QStringLiteral("Euros"));
    // Loading stores nothing new.
    EXPECT_EQ(Settings.ExchangeRate, 1.35f);
    QApplication::setActiveWindow(dialog);  // where the typing goes

    struct Case {
        const char* typed;
        float rate;         // ExchangeRate afterwards
        const char* shown;  // the field once it has lost the focus
    };
    // The cases run in order, so a rejected entry shows the last accepted rate: after 2.5 comes 0,
    // which stores nothing and shows 2.500 again.
    const Case cases[] = {
        {"0.001", 0.001f, "0.001"},
        {"9000000000", 9000000000.0f, "9000000000.000"},
        {"2.5", 2.5f, "2.500"},
        // Below the lowest rate or emptied: nothing is stored, and the field shows the last rate
        // again.
        {"0", 2.5f, "2.500"},
        {"0.000", 2.5f, "2.500"},
        {"", 2.5f, "2.500"},
        // The minus sign is refused, so this is 1.2.
        {"-1.2", 1.2f, "1.200"},
        // A fourth decimal is refused.
        {"0.1234", 0.123f, "0.123"},
        // Above the highest: the last digit is refused, leaving 900000000.
        {"9000000001", 900000000.0f, "900000000.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each entry empties the field, types the text key by key and leaves with Tab, so refused
        // keys are simply missing from what is stored.
        Enter(*dialog, "Equiv", QLatin1String(c.typed));
        EXPECT_EQ(Settings.ExchangeRate, c.rate);
        EXPECT_EQ(Child(*dialog, "Equiv")->text(), QLatin1String(c.shown));
    }

    // The currency name is stored as each key is typed, with no Tab needed.
    auto* monetary = Child(*dialog, "Monetary");
    monetary->selectAll();
    QTest::keyClicks(monetary, QStringLiteral("Pounds"));
    EXPECT_EQ(Settings.CurrencyName, QStringLiteral("Pounds"));
    // Pasted, a quote goes and a line break is a blank: the settings file holds neither.
    monetary->selectAll();
    // The whole text is replaced: the quotes are dropped and the line break becomes a blank,
    // giving Swiss Francs.
    monetary->insert(QStringLiteral("\"Swiss\"\nFrancs"));
    EXPECT_EQ(Settings.CurrencyName, QStringLiteral("Swiss Francs"));
}

TEST_F(CurrencyDialog, StaysOpenBesideTheMainWindowOnceAtATime) {
    SystemSettings* dialog = OpenCurrency();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // Non-modal and with no modal widget active, the main window stays usable beside it.
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // Monetary again brings the same dialog forward.
    Action("mnuLanguage")->trigger();
    // A second trigger brings the same dialog forward, and the parent still holds exactly one.
    EXPECT_EQ(Control("SystemSettings"), dialog);
    EXPECT_EQ(dialog->parentWidget()->findChildren<SystemSettings*>().size(), 1);

    // Done closes and destroys it; Monetary then opens a new one.
    QPointer<SystemSettings> closed = dialog;
    Press(*dialog, "Done");
    // Deletion is deferred, so pending deferred deletes are run before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    // With the old dialog gone, the menu opens a fresh visible one.
    Action("mnuLanguage")->trigger();
    auto* again = Control("SystemSettings");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());

    // It closes with the main window.
    QPointer<QWidget> last = again;
    // No answers the exit's save question so that mnuExit finishes.
    Boxes.Answer(QMessageBox::No);
    Action("mnuExit")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // After exit the dialog is either destroyed or at least hidden; both count as closed with the
    // main window.
    EXPECT_TRUE(last.isNull() || !last->isVisible());
}

TEST_F(CurrencyDialog, EscapeClosesItForGood) {
    SystemSettings* dialog = OpenCurrency();
    ASSERT_NE(dialog, nullptr);
    QPointer<SystemSettings> closed = dialog;
    // Escape destroys the dialog, as Done does; the pointer is checked only after deferred deletes
    // have run.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
}

// ---------------------------------------------------------------------------------------------
// Sizing options

class SizingOptionsDialog : public ShellTest {
protected:
    /// Opens Sizing Settings from its menu item and hands the dialog to `action`, which must
    /// close it.
    void RunSizingOptions(std::function<void(SizingOptions&)> action) {
        Window();
        ModalWatch<SizingOptions> watch(std::move(action));
        Action("mnuSystem")->trigger();
        EXPECT_EQ(watch.Count, 1);
    }
};

// MatchCount starts at 15 and ShowFailed at 1; the cases end on a count of 3, and three clicks on
// the failed switch leave it at 0.
TEST_F(SizingOptionsDialog, StoresTheCountFrom1To5000AndTheFailedSwitch) {
    Settings.MatchCount = 15;
    Settings.ShowFailed = 1;
    RunSizingOptions([](SizingOptions& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Sorting Options"));
        EXPECT_EQ(Child<QLabel>(dialog, "Displaylbl")->text(),
                  QStringLiteral("Display the first "));
        EXPECT_EQ(Child<QLabel>(dialog, "Matchlbl")->text(), QStringLiteral("Matching Actuators"));
        auto* failed = Child<YesNoField>(dialog, "DisplayFailed");
        EXPECT_EQ(failed->text(), QStringLiteral("Display Failed Actuators"));
        EXPECT_EQ(Child(dialog, "FirstSoMany")->text(), QStringLiteral("15"));
        EXPECT_EQ(failed->value(), 1);
        // The dialog is modal and running inside the watch, so it is made active here for the key
        // clicks to reach it.
        QApplication::setActiveWindow(&dialog);  // where the typing goes

        struct Case {
            const char* typed;
            int count;  // MatchCount afterwards
            const char* shown;
        };
        // Accepted counts run from 1 to 5000: 5001 loses its last digit to the limit and becomes
        // 500, and the minus in -3 is refused, leaving 3.
        const Case cases[] = {
            {"5000", 5000, "5000"},
            {"1", 1, "1"},
            // 5001 is refused at its last digit, leaving 500.
            {"5001", 500, "500"},
            // 0 and an emptied field store nothing; the field shows the last count again.
            {"0", 500, "500"},
            {"", 500, "500"},
            {"-3", 3, "3"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            Enter(dialog, "FirstSoMany", QLatin1String(c.typed));
            EXPECT_EQ(Settings.MatchCount, c.count);
            EXPECT_EQ(Child(dialog, "FirstSoMany")->text(), QLatin1String(c.shown));
        }

        // The switch starts at 1, so the clicks give 0, then 1, then 0, the value left after Done.
        Click(failed);
        EXPECT_EQ(Settings.ShowFailed, 0);
        Click(failed);
        EXPECT_EQ(Settings.ShowFailed, 1);
        Click(failed);
        Press(dialog, "Done");
    });
    // The last accepted count and the last switch value are what remain once the dialog has
    // closed.
    EXPECT_EQ(Settings.MatchCount, 3);
    EXPECT_EQ(Settings.ShowFailed, 0);
}

// ---------------------------------------------------------------------------------------------
// The about box

/// Catches the addresses the desktop would open in its browser.
class BrowserStandIn final : public QObject {
    Q_OBJECT
public:
    // setUrlHandler takes a method name, so `open` must be invokable through the meta-object
    // system; Q_OBJECT needs the moc output that is included at the end of the file.
    explicit BrowserStandIn(const QString& scheme) : m_scheme(scheme) {
        QDesktopServices::setUrlHandler(m_scheme, this, "open");
    }
    // The handler is removed when the object goes, so later opens of that scheme no longer call a
    // destroyed receiver.
    ~BrowserStandIn() override { QDesktopServices::unsetUrlHandler(m_scheme); }

    Q_INVOKABLE void open(const QUrl& url) { Opened << url; }

    QList<QUrl> Opened;

private:
    QString m_scheme;
};

class AboutBox : public ShellTest {
protected:
    void RunAbout(std::function<void(ElAbout&)> action) {
        Window();
        ModalWatch<ElAbout> watch(std::move(action));
        Action("mnuVersion")->trigger();
        EXPECT_EQ(watch.Count, 1);
    }
};

TEST_F(AboutBox, ShowsTheVersionAndItsLinkOpensTheMakersWebSite) {
    // The test writes an ini file into the program folder with the maker's web address, which the
    // link must then open.
    QFile ini(FolderFile(QStringLiteral("veldrin.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("MakerWebAddress=https://nord.example/pneumatics\n");
    ini.close();
    BrowserStandIn browser(QStringLiteral("https"));
    RunAbout([&browser](ElAbout& about) {
        EXPECT_EQ(about.windowTitle(), QStringLiteral("About Quorvane"));
        EXPECT_EQ(Child<QLabel>(about, "Vers")->text(), QStringLiteral("Vers. 3.033"));
        auto* link = Child<QLabel>(about, "ToProduct");
        EXPECT_TRUE(link->text().contains(QLatin1String(">Click to Varnholt Web Site<")));
        // The link is clicked at its centre; the address it opens must be the one from the ini
        // file, caught by the handler registered for https.
        QTest::mouseClick(link, Qt::LeftButton, {}, link->contentsRect().center());
        EXPECT_EQ(browser.Opened,
                  QList<QUrl>{QUrl(QStringLiteral("https://nord.example/pneumatics"))});
        Press(about, "Done");
    });
}

// ---------------------------------------------------------------------------------------------
// French

class FrenchDialogs : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The build's language database.
        SetProgramFolder(QStringLiteral(VELDRIN_PROGRAM_DIR));
        Settings.Language = QStringLiteral("French");
        // The main window is created only after the language is set, so it starts in French.
        Window();
    }
};

TEST_F(FrenchDialogs, SizingOptionsAndTheAboutBoxTakeTheirFrenchCaptions) {
    {
        ModalWatch<SizingOptions> watch([](SizingOptions& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Options de tri"));
            EXPECT_EQ(Child<QLabel>(dialog, "Displaylbl")->text(), QStringLiteral("Afficher les "));
            EXPECT_EQ(Child<QLabel>(dialog, "Matchlbl")->text(),
                      QString::fromUtf8("premiers vérins retenus"));
            EXPECT_EQ(Child<YesNoField>(dialog, "DisplayFailed")->text(),
                      QString::fromUtf8("Afficher les vérins refusés"));
            EXPECT_EQ(Child<QPushButton>(dialog, "Done")->text(), QString::fromUtf8("Terminé"));
            // The data access is released once the captions are loaded, so none remains while the
            // dialog is open.
            EXPECT_EQ(DataAccess, nullptr);  // released after the load
            Press(dialog, "Done");
        });
        Action("mnuSystem")->trigger();
        EXPECT_EQ(watch.Count, 1);
    }
    {
        ModalWatch<ElAbout> watch([](ElAbout& about) {
            EXPECT_EQ(about.windowTitle(), QString::fromUtf8("À propos de Quorvane"));
            EXPECT_TRUE(
                Child<QLabel>(about, "ToProduct")
                    ->text()
                    .contains(QLatin1String(">Cliquez pour visiter le site Web de Varnholt<")));
            EXPECT_EQ(Child<QLabel>(about, "Vers")->text(), QStringLiteral("Vers. 3.033"));
            // The About box's version text and its OK button keep the same text in French.
            EXPECT_EQ(Child<QPushButton>(about, "Done")->text(), QStringLiteral("OK"));
            Press(about, "Done");
        });
        Action("mnuVersion")->trigger();
        EXPECT_EQ(watch.Count, 1);
    }
}

TEST_F(FrenchDialogs, ReportSetupAndTheCurrencyDialogStayEnglish) {
    Action("mnuLanguage")->trigger();
    auto* currency = Control("SystemSettings");
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->windowTitle(), QStringLiteral("Language and Monetary"));
    // The currency dialog keeps its English title and frame caption even with French stored.
    EXPECT_EQ(Child<QGroupBox>(*currency, "Frame1")->title(), QStringLiteral("Monetary"));

    // Report Setup is built directly, without being shown, with the shell as its parent;
    // dynamic_cast to a reference throws if the currency dialog's parent is not a Shell.
    reportSetup setup(dynamic_cast<Shell&>(*currency->parentWidget()));
    EXPECT_EQ(setup.windowTitle(), QStringLiteral("Report Setup"));
    EXPECT_EQ(Child<QPushButton>(setup, "GetPicture")->text(),
              QStringLiteral("Get Distributor Logo"));
}

}  // namespace

#include "SettingsDialogsTest.moc"
