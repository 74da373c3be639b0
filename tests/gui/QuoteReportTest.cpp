/*
 * Tests of the quote report page, run on the ReportsTest fixture. Each test sets the application
 * data, settings or files in the test folder, opens the page by name, then checks widget texts,
 * what is shown, which menu commands are enabled, and what the load writes back into AppData. The
 * tests on leaving the page go through Next, Previous and RemoteUnload, and one registers a probe
 * page in place of the data report to see the menu state at that page's load. A French fixture
 * points the program folder at the build's language database, and the last tests turn the page
 * into a PDF and search its text.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <utility>

#include "MarkedTexts.h"
#include "ModalDialogs.h"
#include "PdfText.h"
#include "ReportsFixture.h"
#include "controls/DateField.h"
#include "controls/ReportPrinter.h"
#include "core/ChangeTest.h"
#include "core/NumberText.h"
#include "results/AllReport.h"
#include "results/PnPrintOptions.h"

using namespace veldrin;
using veldrin::testing::MarkedText;
using veldrin::testing::ReportsTest;

namespace {

// Adds two helpers to ReportsTest: opening the quote page as its own type, and reading a
// multi-line box as a list of lines.
class QuoteReport : public ReportsTest {
protected:
    // qobject_cast gives null if the page opened under "AllReport" is not an AllReport, so the
    // tests ASSERT_NE on the result before using it.
    AllReport* OpenQuote() { return qobject_cast<AllReport*>(Open("AllReport")); }

    QStringList Lines(const char* box) const {
        // Because the box ends with a line break, split leaves an empty last item:
        // "BASE\nSK1\nFM1\n" gives {"BASE", "SK1", "FM1", ""}. takeLast removes that item and the
        // check confirms it was empty.
        QStringList lines = Find<QPlainTextEdit>(box)->toPlainText().split(QLatin1Char('\n'));
        // Every line ends with a line break.
        EXPECT_EQ(lines.takeLast(), QString()) << box;
        return lines;
    }
};

TEST_F(QuoteReport, RebuildsTheOrderCodeAndListsThePartsWithoutPrices) {
    // Setting a price first shows that the load sums the parts from zero and does not add to an
    // earlier total: the result is 129.75, not 999 + 129.75.
    CurrentResult.IndividualPrice = Currency::FromDouble(999);  // the last run's price
    AllReport* page = OpenQuote();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Sizing Report"));
    // The code string ends with a space after FM1. The configurator label and the latest actuator
    // text must match it exactly, space included.
    EXPECT_EQ(AppData.ConfigString, QStringLiteral("ZR225 SK1.000 FM1 "));
    EXPECT_EQ(Text("Configurator"), AppData.ConfigString);
    EXPECT_EQ(AppData.LatestActuatorText, AppData.ConfigString);
    // Rebuilt from 0: 100.00 + 25.50 + 4.25.
    EXPECT_EQ(CurrentResult.IndividualPrice, Currency::FromDouble(129.75));
    EXPECT_EQ(AppData.TotalPrice, 129.75f);
    EXPECT_EQ(Lines("Abbrevs"), (QStringList{"BASE", "SK1", "FM1"}));
    EXPECT_EQ(Lines("Descriptions"),
              (QStringList{"Base actuator", "Stroke per inch", "Foot mount"}));
    // With no modified standard set, the special description box stays hidden.
    EXPECT_FALSE(Shown("SpecialDescription"));
    EXPECT_EQ(AppData.WizardStep, QuoteStep);
    EXPECT_FALSE(FormLoading);
    // The quote report's row of the menu state.
    EXPECT_TRUE(Enabled("mnuPrint"));
    EXPECT_TRUE(Enabled("mnuPDF"));
    EXPECT_TRUE(Enabled("mnuReportSetup"));
}

// The exit save fails because the chosen file lies in a folder that does not exist. MDIForm_Unload
// then returns false and leaves the report and its menu state as they were.
TEST_F(QuoteReport, AFailedSaveAtExitKeepsThePageWithPrintAndPdf) {
    AllReport* page = OpenQuote();
    ASSERT_NE(page, nullptr);
    // Closing the report turns Print and PDF off; the report stays, and so do they.
    Boxes.Answer(QMessageBox::Yes);
    // Yes answers the save prompt, and the file dialog then returns the path in the missing
    // folder.
    FileDialogs.Answer(DialogAnswer::Choose(FolderFile(QStringLiteral("no/such/folder/a.qyb"))));
    EXPECT_FALSE(Main().MDIForm_Unload());
    // Runs any pending deleteLater calls, so a page that closed itself would be gone before
    // ActivePage is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Main().ActivePage(), page);
    EXPECT_TRUE(Enabled("mnuPrint"));
    EXPECT_TRUE(Enabled("mnuPDF"));
}

TEST_F(QuoteReport, ShowsTheTotalInTheUsersCurrency) {
    struct Case {
        const char* name;
        float rate;
        const char* currency;
        int modified;
        float adjustment;
        const char* price;
        bool exchangeShown;
        const char* rateText;
    };
    // Each case gives the rate, currency name, modified-standard flag and adjustment, then the
    // expected price text, whether the exchange frame shows, and the rate text.
    const Case cases[] = {
        {"dollars", 1.0f, "US Dollars", 0, 0, "129.75 US Dollars", false, "1"},
        // 129.75 x 1.2 = 155.70.
        {"euro", 1.2f, "Euro", 0, 0, "155.70 Euro", true, "1.2"},
        // (129.75 + 50) x 1.0.
        {"modified standard", 1.0f, "US Dollars", 1, 50, "179.75 US Dollars", false, "1"},
        // An adjustment left in the application counts only for a modified standard.
        {"stale adjustment", 1.0f, "US Dollars", 0, 50, "129.75 US Dollars", false, "1"},
        // (129.75 + 50) x 0.5 = 89.875, two decimals a half away from zero.
        {"adjustment converted", 0.5f, "Pounds", 1, 50, "89.88 Pounds", true, "0.5"},
    };
    // Each case opens the page and closes it at the end, so every case is loaded afresh from the
    // settings set just before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings.ExchangeRate = c.rate;
        Settings.CurrencyName = QLatin1String(c.currency);
        AppData.ModifiedStandard = c.modified;
        AppData.PriceAdjustment = c.adjustment;
        AllReport* page = OpenQuote();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Text("Price"), QLatin1String(c.price));
        EXPECT_TRUE(Shown("Price"));
        EXPECT_FALSE(Shown("txtQuote"));
        EXPECT_TRUE(Shown("ListPrice"));
        // In these cases the exchange frame shows only when the rate is not 1.
        EXPECT_EQ(Shown("ExData"), c.exchangeShown);
        EXPECT_EQ(Text("ExRate"), QLatin1String(c.rateText));
        EXPECT_EQ(Text("Monetary"), QLatin1String(c.currency));
        // The load clears an adjustment unless the standard is modified: in the stale case, 50
        // goes back to 0.
        EXPECT_EQ(AppData.PriceAdjustment, c.modified ? c.adjustment : 0.0f);
        Close(page);
    }
}

TEST_F(QuoteReport, ModifiedStandardAddsItsLineAndDescriptionUntilSwitchedOff) {
    AppData.ModifiedStandard = 1;
    AppData.PriceAdjustment = 50;
    AppData.PriceAdjustDescr = QStringLiteral("Carrier with two extra tapped holes");
    AllReport* page = OpenQuote();
    // A modified standard adds an SPL line after the three parts, paired with the description
    // "Modified Standard".
    EXPECT_EQ(Lines("Abbrevs").last(), QStringLiteral("SPL"));
    EXPECT_EQ(Lines("Descriptions").last(), QStringLiteral("Modified Standard"));
    EXPECT_TRUE(Shown("SpecialDescription"));
    EXPECT_EQ(Find<QPlainTextEdit>("SpecialDescription")->toPlainText(),
              QStringLiteral("Description of Modified Standard:  Carrier with two extra tapped "
                             "holes"));

    Close(page);
    // After the flag is cleared, the next load drops the adjustment, the extra line and the
    // special description, and the price returns to 129.75.
    AppData.ModifiedStandard = 0;
    OpenQuote();
    EXPECT_EQ(AppData.PriceAdjustment, 0.0f);
    EXPECT_FALSE(Shown("SpecialDescription"));
    EXPECT_EQ(Lines("Abbrevs"), (QStringList{"BASE", "SK1", "FM1"}));
    EXPECT_EQ(Text("Price"), QStringLiteral("129.75 US Dollars"));
}

TEST_F(QuoteReport, PartsWithoutPriceRowsTotalNothing) {
    // With no price rows and a count of -1, none of the three parts finds a price. Each gets the
    // "Price not in catalogue" description and the total is 0.00.
    Prices.clear();
    PriceCount = -1;
    OpenQuote();
    EXPECT_EQ(Text("Price"), QStringLiteral("0.00 US Dollars"));
    EXPECT_EQ(Lines("Descriptions"), QStringList(3, QStringLiteral("Price not in catalogue")));
}

TEST_F(QuoteReport, HiddenPriceShowsTheQuotationTextInItsPlace) {
    Settings.DisplayPrice = 0;
    AllReport* page = OpenQuote();
    EXPECT_FALSE(Shown("Price"));
    EXPECT_TRUE(Shown("txtQuote"));
    EXPECT_TRUE(Shown("ListPrice"));
    // The quotation text takes the price's place when prices are hidden, while the "Price:"
    // caption stays shown after a load.
    EXPECT_EQ(Text("txtQuote"), QStringLiteral("$"));  // a new application's

    // The report setup dialog switches it while the page is open.
    Settings.DisplayPrice = 1;
    // ReDisplayPrice swaps Price and txtQuote without reopening the page.
    page->ReDisplayPrice();
    EXPECT_TRUE(Shown("Price"));
    EXPECT_FALSE(Shown("txtQuote"));

    // The redraw switch takes the "Price:" caption with the price, both ways.
    Settings.DisplayPrice = 0;
    // Unlike the load, the redraw button hides the ListPrice caption along with the price, and
    // shows it again when prices come back.
    page->btnRedraw_Click();
    EXPECT_FALSE(Shown("ListPrice"));
    EXPECT_FALSE(Shown("Price"));
    EXPECT_TRUE(Shown("txtQuote"));
    Settings.DisplayPrice = 1;
    page->btnRedraw_Click();
    EXPECT_TRUE(Shown("ListPrice"));
    EXPECT_TRUE(Shown("Price"));
    EXPECT_FALSE(Shown("txtQuote"));
}

TEST_F(QuoteReport, FillsTheApplicationTextsAndDates) {
    AppData.Customer = QStringLiteral("Harbour Packaging");
    AppData.Distributor = QStringLiteral("Nordpneu Supply");
    AppData.Reference = QStringLiteral("Line 4 pick and place");
    // The date is 14:05:09, so "5:09" matches both "14:05:09" and "2:05:09 PM", whatever the
    // locale's time format.
    AppData.DateSized = QDateTime(QDate(2024, 3, 14), QTime(14, 5, 9));
    AppData.QuoteExpires = QDateTime(QDate(2024, 4, 13), QTime(14, 5, 9));
    // A copy taken before the load, used to confirm the load writes the same values back.
    const ApplicationData before = AppData;
    OpenQuote();
    EXPECT_EQ(Text("txtCustom"), QStringLiteral("Harbour Packaging"));
    EXPECT_EQ(Text("txtDistrib"), QStringLiteral("Nordpneu Supply"));
    EXPECT_EQ(Text("txtRef"), QStringLiteral("Line 4 pick and place"));
    // General date: the short date and the time with seconds.
    EXPECT_TRUE(Text("DateSized").contains(QStringLiteral("5:09")))
        << Text("DateSized").toStdString();
    // The locale's short date may show the year with four or two digits, so either form is
    // accepted.
    EXPECT_TRUE(Text("DateSized").contains(QStringLiteral("2024")) ||
                Text("DateSized").contains(QStringLiteral("24")));
    auto* expires = Find<DateField>("Expires");
    EXPECT_EQ(expires->date(), QDate(2024, 4, 13));
    // The expiry field uses the same short date format as the rest of the program.
    EXPECT_EQ(expires->displayFormat(), ShortDateFormat());
    // Tab passes the expiry date by; a click still reaches it.
    EXPECT_EQ(expires->focusPolicy(), Qt::ClickFocus);
    // Loading stores the same texts and dates back.
    EXPECT_EQ(AppData.Customer, before.Customer);
    EXPECT_EQ(AppData.QuoteExpires, before.QuoteExpires);
    // Outside print mode the page header stays empty.
    EXPECT_EQ(Text("Header"), QString());
}

TEST_F(QuoteReport, TextFieldsWriteTheApplicationAndDropDoubleQuotes) {
    OpenQuote();
    // Each entry pairs a line edit's object name with the ApplicationData member it should write.
    const TextField fields[] = {
        {"txtCustom", &ApplicationData::Customer},
        {"txtDistrib", &ApplicationData::Distributor},
        {"txtQuote", &ApplicationData::QuoteText},
        {"txtRef", &ApplicationData::Reference},
    };
    ExpectTextFieldsWriteTheApplication(fields);
}

TEST_F(QuoteReport, PastedTextLosesItsQuotesAndLineBreaks) {
    OpenQuote();
    auto* customer = Find<QLineEdit>("txtCustom");
    customer->clear();
    QApplication::clipboard()->setText(QStringLiteral("Harbour \"Packaging\"\nLine 4"));
    customer->paste();
    EXPECT_EQ(AppData.Customer, QStringLiteral("Harbour Packaging Line 4"));
}

TEST_F(QuoteReport, TheReportsKeepTextsLongerThanALineEditTakesByDefault) {
    // A file holds texts of any length; a line edit takes 32,767 characters unless told more.
    const QString text(40000, u'a');
    const std::pair<const char*, QString ApplicationData::*> fields[] = {
        {"AllReport", &ApplicationData::Customer},  {"AllReport", &ApplicationData::Distributor},
        {"AllReport", &ApplicationData::QuoteText}, {"AllReport", &ApplicationData::Reference},
        {"AllData", &ApplicationData::Engineer},    {"AllData", &ApplicationData::Description},
    };
    // Each field is set, its page opened, and the value checked unchanged. The field is then
    // cleared so the next page does not load it too.
    for (const auto& [page, field] : fields) {
        AppData.*field = text;
        ASSERT_NE(Open(page), nullptr) << page;
        EXPECT_EQ(AppData.*field, text) << page;
        AppData.*field = QString();
    }
}

TEST_F(QuoteReport, MakerIdentityComesFromTheInstallation) {
    // The maker's identity is read from veldrin.ini in the test folder, which the test writes
    // before opening the page.
    QFile ini(FolderFile(QStringLiteral("veldrin.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(
        "MakerName=Varnholt Nord\nMakerSlogan=Moving on\nMakerProducts=Band cylinders\n"
        "MakerAddress=Kaistrasse 4, Ostby\nMakerTelephone=555 0101\n"
        "MakerEmail=info@nord.example\nMakerWebAddress=https://nord.example/\n");
    ini.close();
    // The address line joins address and telephone with three spaces and "Tel.", and the internet
    // line joins e-mail and web address the same way.
    const std::pair<const char*, const char*> lines[] = {
        {"title", "Varnholt Nord"},
        {"Label6", "Moving on"},
        {"Products", "Band cylinders"},
        {"Address", "Kaistrasse 4, Ostby   Tel. 555 0101"},
        {"Internet", "info@nord.example   https://nord.example/"},
    };
    QWidget* quote = OpenQuote();
    for (const auto& [name, text] : lines) EXPECT_EQ(Text(name), QLatin1String(text)) << name;
    EXPECT_FALSE(Find<QLabel>("myLogo")->pixmap().isNull());
    Close(quote);
    // The data report's block has no products line.
    Open("AllData");
    EXPECT_EQ(Text("Address"), QStringLiteral("Kaistrasse 4, Ostby   Tel. 555 0101"));
    // The data report shows the same address line but has no Products label, so Find returns null.
    EXPECT_EQ(Find<QLabel>("Products"), nullptr);
}

TEST_F(QuoteReport, TheMakersTextsShowAsTheyStand) {
    // Read as rich text, the picture named in the maker's name would make its line 100 pixels
    // tall, on the page and on paper.
    const QString marked = MarkedText(FolderFile(QStringLiteral("big.png")));
    QFile ini(FolderFile(QStringLiteral("veldrin.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("MakerName=" + marked.toUtf8() + "\n");
    ini.close();
    OpenQuote();
    // The title must show the marked text unchanged and stay under 50 pixels tall, which holds
    // only if it is drawn as plain text.
    EXPECT_EQ(Text("title"), marked);
    EXPECT_LT(Find<QLabel>("title")->sizeHint().height(), 50);
}

TEST_F(QuoteReport, ExpiryDateKeepsItsTimeOfDay) {
    AppData.QuoteExpires = QDateTime(QDate(2024, 4, 13), QTime(14, 5, 9));
    OpenQuote();
    // The snapshot is the baseline for ApplicationChanged. Setting the original date again must
    // leave the application unchanged.
    TakeSnapshot();
    auto* expires = Find<DateField>("Expires");
    expires->setDate(QDate(2024, 5, 1));
    // Only the date changes; the stored time of 14:05:09 is kept.
    EXPECT_EQ(AppData.QuoteExpires, QDateTime(QDate(2024, 5, 1), QTime(14, 5, 9)));
    EXPECT_TRUE(ApplicationChanged());
    expires->setDate(QDate(2024, 4, 13));
    EXPECT_FALSE(ApplicationChanged());
}

TEST_F(QuoteReport, ExpiryDateShowsTheStoredDateHoweverOldAndNoDateAsTheFilesZeroDate) {
    // Each case pairs a stored expiry with the date the field must show. Dates far outside the
    // usual range must show as stored.
    const std::pair<QDateTime, QDate> cases[] = {
        // Qt's date field would show anything before 14 September 1752 as that day.
        {QDateTime(QDate(1700, 3, 1), QTime(12, 0)), QDate(1700, 3, 1)},
        {QDateTime(QDate(100, 1, 1), QTime(12, 0)), QDate(100, 1, 1)},
        {QDateTime(QDate(9999, 12, 30), QTime(12, 0)), QDate(9999, 12, 30)},
        // No date (the file's #1899-12-30 00:00:00#), not the field's own 1 January 2000.
        {QDateTime(), QDate(1899, 12, 30)},
    };
    for (const auto& [stored, shown] : cases) {
        AppData.QuoteExpires = stored;
        AllReport* page = OpenQuote();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->findChild<DateField*>("Expires")->date(), shown)
            << shown.toString().toStdString();
        // Showing a date must not change what is stored: a null expiry stays null rather than
        // becoming 1899-12-30.
        EXPECT_EQ(AppData.QuoteExpires, stored);
    }
}

TEST_F(QuoteReport, ExpiryDateKeepsItsTimeOfDayOverADayTheClockSkipsIt) {
    // Central European time: on 29 March 2026 the clock goes from 02:00 to 03:00, so 02:30 of
    // that day is 03:30. Back on the 28th the expiry is 02:30 again, as the page found it.
    const char* zone = std::getenv("TZ");
    const std::optional<std::string> before =
        zone ? std::optional<std::string>(zone) : std::nullopt;
    // A POSIX zone string for Central European time with its summer-time rules. tzset makes the C
    // library read it again.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    AppData.QuoteExpires = QDateTime(QDate(2026, 3, 28), QTime(2, 30));
    OpenQuote();
    TakeSnapshot();
    auto* expires = Find<DateField>("Expires");
    expires->setDate(QDate(2026, 3, 29));
    // 02:30 on 29 March does not exist in this zone, so the stored time becomes 03:30.
    EXPECT_EQ(AppData.QuoteExpires.time(), QTime(3, 30));
    expires->setDate(QDate(2026, 3, 28));
    // Moving back to the 28th gives 02:30 again, so the page keeps the time it found and not the
    // shifted 03:30.
    EXPECT_EQ(AppData.QuoteExpires.time(), QTime(2, 30));
    EXPECT_FALSE(ApplicationChanged());
    // Restores TZ, or removes it if it was not set, so later tests run in the zone they started
    // with.
    if (before) {
        setenv("TZ", before->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST_F(QuoteReport, DistributorLogoLoadsOrStaysEmpty) {
    QImage picture(400, 100, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(FolderFile(QStringLiteral("logo.png"))));
    ASSERT_TRUE(QDir().mkpath(FolderFile(QStringLiteral("pictures"))));
    QFile text(FolderFile(QStringLiteral("notes.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();

    // Only the first case names a readable picture. An empty name, a missing file, a file that is
    // not a picture, and a folder must all leave the logo empty.
    const std::pair<QString, bool> cases[] = {
        {FolderFile(QStringLiteral("logo.png")), true},
        {QString(), false},
        {FolderFile(QStringLiteral("missing.png")), false},
        {FolderFile(QStringLiteral("notes.png")), false},
        {FolderFile(QStringLiteral("pictures")), false},  // a folder
    };
    for (const auto& [file, shown] : cases) {
        SCOPED_TRACE(file.toStdString());
        Settings.LogoFile = file;
        AllReport* page = OpenQuote();
        ASSERT_NE(page, nullptr);
        const QPixmap logo = Find<QLabel>("DistLogo")->pixmap();
        EXPECT_EQ(!logo.isNull(), shown);
        // A wide picture is scaled into the logo's place.
        if (shown) {
            // The test picture is 400 by 100 pixels, so to fit it must be scaled to 260 pixels
            // wide or less.
            EXPECT_LE(logo.width(), 260);
        }
        Close(page);
    }

    // After the report setup dialog: the page shows the logo now named.
    AllReport* page = OpenQuote();
    // The setting changes after the load, so only the DisplayLogo call can bring the new logo onto
    // the page.
    Settings.LogoFile = FolderFile(QStringLiteral("logo.png"));
    page->DisplayLogo();
    EXPECT_FALSE(Find<QLabel>("DistLogo")->pixmap().isNull());
}

TEST_F(QuoteReport, PrintModeShowsThePageHeader) {
    // The header is filled only in print mode. Page number 0 appears as "p. 0" followed by two
    // spaces.
    PrintMode = true;
    PageNumber = 0;
    OpenQuote();
    const QString header = Text("Header");
    EXPECT_TRUE(header.startsWith(QStringLiteral("p. 0  "))) << header.toStdString();
    // Then the date and time of now.
    EXPECT_TRUE(header.contains(QString::number(QDate::currentDate().year() % 100)));
    EXPECT_TRUE(header.contains(QLatin1Char(':')));
}

// ---------------------------------------------------------------------------------------------
// Leaving the page

/// A data report that notes the Print and PDF commands as its load finds them.
class MenuProbe final : public QWidget, public PageProtocol {
public:
    // The probe keeps references to the shell, the main window and the result vector, so all three
    // must outlive it.
    MenuProbe(Shell& shell, QWidget& main, std::vector<bool>& seen)
        : m_shell(shell), m_main(main), m_seen(seen) {}
    // The Print and PDF states are recorded before UpdateMenus runs, so they show the state the
    // previous page left behind.
    void Form_Load() override {
        for (const char* name : {"mnuPrint", "mnuPDF"})
            m_seen.push_back(m_main.findChild<QAction*>(QLatin1String(name))->isEnabled());
        AppData.WizardStep = DataStep;
        m_shell.UpdateMenus();
    }
    // The probe hands itself to the shell to be unloaded, as a real page would.
    void RemoteUnload() override { m_shell.UnloadPage(*this); }

private:
    Shell& m_shell;
    QWidget& m_main;
    std::vector<bool>& m_seen;
};

TEST_F(QuoteReport, NextDisablesPrintAndPdfUntilTheDataReportLoads) {
    OpenQuote();
    std::vector<bool> seen;
    // Registering under "AllData" makes Next build the probe instead of the data report. The
    // lambda captures seen by reference.
    Main().Pages().Register({QStringLiteral("AllData"), DataStep, [&](Shell& shell) {
                                 return std::make_unique<MenuProbe>(shell, Main(), seen);
                             }});
    Next();
    // Both commands were off when the data page loaded. UpdateMenus then turned them back on.
    EXPECT_EQ(seen, (std::vector<bool>{false, false}));
    EXPECT_TRUE(Enabled("mnuPrint"));
    EXPECT_TRUE(Enabled("mnuPDF"));
    // After Next the quote page is no longer open.
    EXPECT_EQ(Main().OpenPage(QStringLiteral("AllReport")), nullptr);
}

TEST_F(QuoteReport, PreviousGoesBackToTheSwitchPageWithPrintAndPdfDisabled) {
    OpenQuote();
    // The log is cleared so that the only entry left is the switch page's own load.
    Log.clear();
    Previous();
    EXPECT_EQ(Active()->objectName(), QStringLiteral("RezurSwitches"));
    EXPECT_EQ(Log, QStringList{"RezurSwitches.Form_Load"});
    EXPECT_FALSE(Enabled("mnuPrint"));
    EXPECT_FALSE(Enabled("mnuPDF"));
    EXPECT_EQ(Main().OpenPage(QStringLiteral("AllReport")), nullptr);
}

TEST_F(QuoteReport, WithoutTheSwitchPageThePageStays) {
    AllReport* page = OpenQuote();
    // A null factory means the switch page cannot be built, so Previous leaves the quote page
    // active and the wizard step unchanged.
    Main().Pages().Register({QStringLiteral("RezurSwitches"), SwitchStep, nullptr});
    Previous();
    EXPECT_EQ(Active(), page);
    EXPECT_EQ(AppData.WizardStep, QuoteStep);
    EXPECT_TRUE(Enabled("mnuPrint"));
    EXPECT_TRUE(Enabled("mnuPDF"));
}

TEST_F(QuoteReport, RemoteUnloadClosesThePageAndDisablesPrintAndPdf) {
    AllReport* page = OpenQuote();
    page->RemoteUnload();
    // Runs the page's deferred delete so that Active reflects the closed page.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Active(), nullptr);
    EXPECT_FALSE(Enabled("mnuPrint"));
    EXPECT_FALSE(Enabled("mnuPDF"));
}

TEST_F(QuoteReport, EditsStayInTheApplicationThroughNextAndPrevious) {
    OpenQuote();
    auto* customer = Find<QLineEdit>("txtCustom");
    customer->clear();
    QTest::keyClicks(customer, QStringLiteral("Harbour Packaging"));
    // Edits on both pages must survive a full Next, Previous, Next round trip and be shown again
    // by each page's load.
    Find<DateField>("Expires")->setDate(QDate(2031, 1, 2));
    Next();
    ASSERT_EQ(Active()->objectName(), QStringLiteral("AllData"));
    QTest::keyClicks(Find<QLineEdit>("txtName"), QStringLiteral("R. Okafor"));
    Previous();
    ASSERT_EQ(Active()->objectName(), QStringLiteral("AllReport"));
    EXPECT_EQ(Text("txtCustom"), QStringLiteral("Harbour Packaging"));
    EXPECT_EQ(Find<DateField>("Expires")->date(), QDate(2031, 1, 2));
    Next();
    EXPECT_EQ(Text("txtName"), QStringLiteral("R. Okafor"));
    EXPECT_EQ(AppData.Engineer, QStringLiteral("R. Okafor"));
}

TEST_F(QuoteReport, PrintPutsEachReportPageOnTheReportPrinter) {
    for (const char* name : {"AllReport", "AllData"}) {
        SCOPED_TRACE(name);
        Open(name);
        const QString pdf = FolderFile(QLatin1String(name) + QStringLiteral(".pdf"));
        // Sends the report printer's output to a PDF file in the test folder. The file name is
        // cleared again after the print.
        ReportPrinter().setOutputFormat(QPrinter::PdfFormat);
        ReportPrinter().setOutputFileName(pdf);
        {
            // The watch presses PrintIt when the print options dialog opens. Count shows the
            // dialog appeared exactly once.
            veldrin::testing::ModalWatch<PnPrintOptions> dialog(
                [](PnPrintOptions& d) { veldrin::testing::Press(d, "PrintIt"); });
            Main().mnuPrint_Click();
            EXPECT_EQ(dialog.Count, 1);
        }
        // Runs deferred deletes so that the page reloaded after printing is the one Active
        // returns.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ReportPrinter().setOutputFileName(QString());
        EXPECT_GT(QFileInfo(pdf).size(), 0);
        // The page printed is shown again, loaded afresh.
        ASSERT_NE(Active(), nullptr);
        EXPECT_EQ(Active()->objectName(), QLatin1String(name));
        Close(Active());
    }
}

// ---------------------------------------------------------------------------------------------
// French

class FrenchQuoteReport : public QuoteReport {
protected:
    void SetUp() override {
        // The base setup runs first. Then the program folder is pointed at the build's language
        // database and the language is set to French.
        QuoteReport::SetUp();
        // The build's language database.
        SetProgramFolder(QStringLiteral(VELDRIN_PROGRAM_DIR));
        Settings.Language = QStringLiteral("French");
    }
};

TEST_F(FrenchQuoteReport, TenCaptionsComeFromTheLanguageDatabase) {
    AllReport* page = OpenQuote();
    const std::pair<const char*, const char*> captions[] = {
        {"DateLbl", "Date :"},
        {"Filelbl", "Fichier"},
        {"Distributorlbl", "Distributeur"},
        {"Customerlbl", "Client"},
        {"Quotelbl", "Devis valable jusqu'au :"},
        {"Config", "Configurateur : "},
        {"ListPrice", "Prix :"},
        {"Options", "Option"},
        {"DescriptionList", "Description"},
    };
    for (const auto& [name, french] : captions) EXPECT_EQ(Text(name), QString::fromUtf8(french));
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Rapport de dimensionnement"));
    // In these expectations the exchange-rate caption and the price keep their English wording.
    EXPECT_EQ(Text("ExchangeRatelbl"), QStringLiteral("Exchange Rate Used: 1 US Dollar = "));
    EXPECT_EQ(Text("Price"), QStringLiteral("129.75 US Dollars"));
    EXPECT_EQ(DataAccess, nullptr);
}

// ---------------------------------------------------------------------------------------------
// The printed image

TEST_F(QuoteReport, WindowImageHoldsTheQuoteAsText) {
    AppData.Customer = QStringLiteral("Harbour Packaging");
    QWidget* page = OpenQuote();
    // The test expects the text found in the PDF made from the page's image to contain each phrase
    // below.
    const QString text =
        veldrin::testing::WindowImagePdfText(*page, FolderFile(QStringLiteral("quote.pdf")));
    for (const char* words : {"Varnholt", "Configurator: ZR225 SK1.000 FM1", "BASE", "SK1", "FM1",
                              "Foot mount", "Price: 129.75 US Dollars", "Harbour Packaging"}) {
        EXPECT_TRUE(text.contains(QLatin1String(words))) << words << "\n" << text.toStdString();
    }
}

TEST_F(QuoteReport, ACurrencyNameThatLooksLikeMarkupShowsAsTyped) {
    // Drawn as rich text, "<i>Euro</i>" would show as an italic "Euro".
    Settings.CurrencyName = QStringLiteral("<i>Euro</i>");
    Settings.ExchangeRate = 2;
    QWidget* page = OpenQuote();
    // The exchange frame, shown by the load, is laid out as the event loop does before a paint.
    QCoreApplication::processEvents();
    const QString text =
        veldrin::testing::WindowImagePdfText(*page, FolderFile(QStringLiteral("quote.pdf")));
    // 129.75 x 2 = 259.50.
    for (const char* words : {"Price: 259.50 <i>Euro</i>", "Dollar = 2 <i>Euro</i>"}) {
        // The markup must appear as typed, both in the price line and in the exchange-rate line.
        EXPECT_TRUE(text.contains(QLatin1String(words))) << words << "\n" << text.toStdString();
    }
}

}  // namespace
