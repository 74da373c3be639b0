#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>
#include <functional>

#include "ModalDialogs.h"
#include "PdfText.h"
#include "ReportsFixture.h"
#include "controls/ApplicationTextField.h"
#include "controls/LineBreakingLabel.h"
#include "controls/NumberField.h"
#include "controls/ReportGrid.h"
#include "controls/ReportPrinter.h"
#include "controls/YesNoField.h"
#include "core/ApplicationFile.h"
#include "results/PDFOptions.h"
#include "results/PnPrintOptions.h"
#include "results/PrintRun.h"
#include "shell/SystemSettings.h"
#include "tests/core/ProfileBuilders.h"

using namespace veldrin;
using veldrin::testing::ModalWatch;
using veldrin::testing::PdfPageCount;
using veldrin::testing::PdfPageTexts;
using veldrin::testing::Press;
using veldrin::testing::ReportsTest;

namespace {

using fixture::Described;
using fixture::Dwell;
using fixture::Load;
using fixture::MotionTable;
using fixture::With;

const char* const ReportPages[] = {"AllReport", "AllData", "PrintMotion", "PrintLoads"};

/// A line each report page prints, and only that page.
QString OwnLine(const QString& page) {
    if (page == QLatin1String("AllReport"))
        return QStringLiteral("Configurator: ZR225 SK1.000 FM1");
    if (page == QLatin1String("AllData")) return QStringLiteral("Order String:");
    if (page == QLatin1String("rezurActuatorSpecs"))
        return QStringLiteral("Worst Loading At Motion Profile#:");
    if (page == QLatin1String("PrintMotion"))
        return QStringLiteral("Motion Data Based upon Segment in Motion Profile");
    return QStringLiteral("Loads and Forces Based upon Motion Profile");
}

/// The page number in a printed page's header ("p. 3  3/14/24 2:05:09 PM"), or 0 without one.
int HeaderNumber(const QString& text) {
    const QRegularExpressionMatch header =
        QRegularExpression(QStringLiteral("(?:^| )p\\. (\\d+) \\d")).match(text);
    return header.hasMatch() ? header.captured(1).toInt() : 0;
}

class PrintOutput : public ReportsTest {
protected:
    // The real report pages: only the switch page is a test page.
    std::vector<std::pair<QString, int>> TestPages() const override {
        return {{QStringLiteral("RezurSwitches"), SwitchStep}};
    }

    void SetUp() override {
        ReportsTest::SetUp();
        // Two rows of 0.5 s at 10 in/s in segment 0 and a dwell row of segment 1, one load.
        CurrentResult.Curve = MotionTable({0, 0.5f, 0.5f, 1}, {0, 10, 10, 0}, {0, 0, 0, 1});
        Segments = {With(Dwell(1, 60), {Described(Load(2.5f, 1, 2, 3), "Gripper")}), Dwell(1, 60)};
        LastSegment = 1;
        AppData.FurthestStep = SizingStep;
        // The printer stand-in: the report printer prints into a PDF file.
        ReportPrinter().setOutputFormat(QPrinter::PdfFormat);
        ReportPrinter().setOutputFileName(Printed());
    }

    void TearDown() override {
        ReportPrinter().setOutputFileName(QString());
        ReportsTest::TearDown();
    }

    QString Printed() const { return FolderFile("printed.pdf"); }

    /// Print on the page shown: `set` sets the print dialog, then Print is pressed (and Cancel
    /// when the dialog is still open after it).
    void Print(const std::function<void(PnPrintOptions&)>& set = {}) {
        ModalWatch<PnPrintOptions> dialog([&](PnPrintOptions& d) {
            if (set) set(d);
            Press(d, "PrintIt");
            if (d.isVisible()) Press(d, "ForgetIt");
        });
        Main().mnuPrint_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(dialog.Count, 1);
    }

    /// File > Save Report to PDF, the PDF dialog set by `set`, the file dialog answered with
    /// `answer`.
    void SaveToPdf(const DialogAnswer& answer, const std::function<void(PDFOptions&)>& set = {}) {
        FileDialogs.Answer(answer);
        ModalWatch<PDFOptions> dialog([&](PDFOptions& d) {
            if (set) set(d);
            Press(d, "PDFIt");
            if (d.isVisible()) Press(d, "ForgetIt");
        });
        Main().mnuPDF_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(dialog.Count, 1);
    }

    /// File > Save Report to PDF of the quote alone, into `file`.
    void SaveQuoteToPdf(const QString& file) {
        SaveToPdf(DialogAnswer::Choose(file), [](PDFOptions& d) {
            for (const char* other : {"DataOption", "GraphOption", "MotionOption", "LoadOption"}) {
                d.findChild<YesNoField*>(QLatin1String(other))->setChecked(false);
            }
        });
    }

    /// The report pages open.
    QStringList OpenReportPages() const {
        QStringList open;
        for (const char* name : ReportPages) {
            if (Main().OpenPage(QLatin1String(name))) open << QLatin1String(name);
        }
        return open;
    }

    QStringList Messages() const {
        QStringList texts;
        for (const ShownMessage& m : Boxes.Asked) texts << m.Text;
        return texts;
    }

    /// The files in the test's folder.
    QStringList Files() const {
        return QDir(FolderFile(QString())).entryList(QDir::Files, QDir::Name);
    }
};

template <class Box>
void Set(QDialog& d, const char* name, bool set) {
    d.findChild<Box*>(QLatin1String(name))->setChecked(set);
}

// ---------------------------------------------------------------------------------------------
// The two dialogs

TEST_F(PrintOutput, DialogsShowTheirControlsInOrderWithTheSameTextsInBothLanguages) {
    for (const char* language : {"English", "French"}) {
        SCOPED_TRACE(language);
        Settings.Language = QLatin1String(language);
        PnMDIForm& main = Window();

        PnPrintOptions print(main, &main);
        print.adjustSize();
        EXPECT_EQ(print.windowTitle(), QStringLiteral("Which forms?"));
        const std::tuple<const char*, const char*, bool> boxes[] = {
            {"ReportOption", "Configurator Breakdown", true},
            {"BreakDownOption", "Engineering Data", true},
            {"GraphOption", "Moment and Load Graph", true},
            {"MotionProfile", "Distance and Speeds over Motion Profile", false},
            {"LoadProfile", "Loads and Forces over Motion Profile", false}};
        int above = -1;
        for (const auto& [name, text, set] : boxes) {
            auto* box = print.findChild<QCheckBox*>(QLatin1String(name));
            ASSERT_NE(box, nullptr) << name;
            EXPECT_EQ(box->text(), QLatin1String(text));
            EXPECT_EQ(box->isChecked(), set) << name;
            EXPECT_GT(box->y(), above) << name;
            above = box->y();
        }
        EXPECT_EQ(print.findChild<QLabel*>("HowManylbl")->text(),
                  QStringLiteral("How Many Copies"));
        auto* copies = print.findChild<WholeNumberField*>("HowMany");
        EXPECT_EQ(copies->value(), 1);
        EXPECT_EQ(copies->minimum(), 1);
        EXPECT_EQ(copies->maximum(), 50);
        EXPECT_GT(copies->y(), above);
        EXPECT_EQ(print.findChild<QPushButton*>("PrintIt")->text(), QStringLiteral("Print"));
        EXPECT_EQ(print.findChild<QPushButton*>("ForgetIt")->text(), QStringLiteral("Cancel"));

        PDFOptions pdf(main, &main);
        pdf.adjustSize();
        EXPECT_EQ(pdf.windowTitle(), QStringLiteral("Save to PDF Format"));
        const std::pair<const char*, const char*> fields[] = {
            {"ReportOption", "Configurator Breakdown"},
            {"DataOption", "Sizing Data"},
            {"GraphOption", "Moment and Load Graph"},
            {"MotionOption", "Distance and Speeds over Motion Profile"},
            {"LoadOption", "Loads and Forces over Motion Profile"}};
        above = -1;
        for (const auto& [name, text] : fields) {
            auto* field = pdf.findChild<YesNoField*>(QLatin1String(name));
            ASSERT_NE(field, nullptr) << name;
            EXPECT_EQ(field->text(), QLatin1String(text));
            EXPECT_EQ(field->value(), 1) << name;
            EXPECT_GT(field->y(), above) << name;
            above = field->y();
        }
        EXPECT_EQ(pdf.findChild<QPushButton*>("PDFIt")->text(), QStringLiteral("Save to PDF"));
        EXPECT_EQ(pdf.findChild<QPushButton*>("ForgetIt")->text(), QStringLiteral("Cancel"));
    }
}

// ---------------------------------------------------------------------------------------------
// Runs: what each loads, prints and closes, and what the printed file holds

struct RunCase {
    const char* name;
    bool pdf;          // Save to PDF, else Print
    const char* from;  // the page shown when the command starts
    ReportChoice chosen;
    int copies;
    QStringList events;
    /// The page on each printed page, with the number in its header (0: no header).
    std::vector<std::pair<const char*, int>> pages;
};

class PrintRuns : public PrintOutput, public ::testing::WithParamInterface<RunCase> {};

TEST_P(PrintRuns, PrintTheChosenPagesAndShowTheUsersPageAgain) {
    const RunCase& c = GetParam();
    const QString application = FolderFile("pick.qyb");
    QWidget* from = Open(c.from);
    Main().Dialogs().setFileName(application);
    const int step = AppData.WizardStep;
    const QPointer<QWidget> before = from;

    PrintRunLog log;
    const QString file = c.pdf ? FolderFile("report.pdf") : Printed();
    if (c.pdf) {
        SaveToPdf(DialogAnswer::Choose(file), [&](PDFOptions& d) {
            const char* fields[] = {"ReportOption", "DataOption", "GraphOption", "MotionOption",
                                    "LoadOption"};
            for (std::size_t i = 0; i < 5; ++i) Set<YesNoField>(d, fields[i], c.chosen[i]);
        });
    } else {
        Print([&](PnPrintOptions& d) {
            const char* boxes[] = {"ReportOption", "BreakDownOption", "GraphOption",
                                   "MotionProfile", "LoadProfile"};
            for (std::size_t i = 0; i < 5; ++i) Set<QCheckBox>(d, boxes[i], c.chosen[i]);
            auto* copies = d.findChild<QLineEdit*>("HowMany");
            copies->selectAll();
            QTest::keyClicks(copies, QString::number(c.copies));
        });
    }
    EXPECT_EQ(log.Events, c.events);
    EXPECT_EQ(Messages(), QStringList());

    // The file: one page per printed page, in order, each with its own lines and header.
    ASSERT_EQ(PdfPageCount(file), static_cast<int>(c.pages.size()));
    const QStringList texts = PdfPageTexts(file);
    ASSERT_EQ(texts.size(), static_cast<qsizetype>(c.pages.size()));
    for (std::size_t i = 0; i < c.pages.size(); ++i) {
        const auto& [page, number] = c.pages[i];
        const QString& text = texts[static_cast<qsizetype>(i)];
        SCOPED_TRACE(QStringLiteral("page %1: %2\n%3").arg(i + 1).arg(page, text).toStdString());
        for (const char* other :
             {"AllReport", "AllData", "rezurActuatorSpecs", "PrintMotion", "PrintLoads"}) {
            EXPECT_EQ(text.contains(OwnLine(QLatin1String(other))), qstrcmp(other, page) == 0)
                << other;
        }
        EXPECT_EQ(HeaderNumber(text), number);
        // The rating sheet prints as a report page: without its button.
        EXPECT_FALSE(text.contains(QStringLiteral("Done")));
    }

    // Afterwards the user's page alone, loaded afresh, at its own step and without a header.
    EXPECT_FALSE(PrintMode);
    EXPECT_TRUE(before.isNull());
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->objectName(), QLatin1String(c.from));
    EXPECT_EQ(OpenReportPages(), QStringList{QLatin1String(c.from)});
    EXPECT_EQ(AppData.WizardStep, step);
    if (auto* header = Active()->findChild<QLabel*>("Header")) {
        EXPECT_EQ(header->text(), QString());
    }
    EXPECT_TRUE(Enabled("mnuPrint"));
    EXPECT_TRUE(Enabled("mnuPDF"));
    EXPECT_EQ(Main().Dialogs().fileName(), application);
    EXPECT_EQ(Files(), QStringList{QFileInfo(file).fileName()});
}

const QStringList DefaultsFromTheQuote = {"AllReport printed",
                                          "AllData loaded",
                                          "AllData printed",
                                          "AllData closed",
                                          "rezurActuatorSpecs loaded",
                                          "rezurActuatorSpecs printed",
                                          "rezurActuatorSpecs closed",
                                          "AllReport closed",
                                          "AllReport shown"};

/// Loaded, printed and closed at once: a page loaded for printing at its own step.
QStringList Passing(const char* page) {
    const QString name = QLatin1String(page);
    return {name + " loaded", name + " printed", name + " closed"};
}

const RunCase RunCases[] = {
    // Quote, data and rating sheet: the data report's load leaves step 90, so the data report
    // and the rating sheet close at once; the quote report stays until the end.
    {"DefaultsFromTheQuoteReport",
     false,
     "AllReport",
     {true, true, true, false, false},
     1,
     DefaultsFromTheQuote,
     {{"AllReport", 1}, {"AllData", 0}, {"rezurActuatorSpecs", 3}}},
    // The set twice over; in the second copy the quote report the user was on is printed and
    // closed at once, the loads report having left step 110.
    {"TwoCopiesOfAllFive",
     false,
     "AllReport",
     {true, true, true, true, true},
     2,
     QStringList{"AllReport printed"} + Passing("AllData") + Passing("rezurActuatorSpecs") +
         Passing("PrintMotion") + Passing("PrintLoads") +
         QStringList{"AllReport printed", "AllReport closed"} + Passing("AllData") +
         Passing("rezurActuatorSpecs") + Passing("PrintMotion") + Passing("PrintLoads") +
         QStringList{"AllReport shown"},
     {{"AllReport", 1},
      {"AllData", 0},
      {"rezurActuatorSpecs", 3},
      {"PrintMotion", 4},
      {"PrintLoads", 5},
      {"AllReport", 1},
      {"AllData", 0},
      {"rezurActuatorSpecs", 3},
      {"PrintMotion", 4},
      {"PrintLoads", 5}}},
    // Every page printed is loaded for it; the motion report the user was on closes at the end
    // and is loaded afresh.
    {"DefaultsFromTheMotionReport",
     false,
     "PrintMotion",
     {true, true, true, false, false},
     1,
     Passing("AllReport") + Passing("AllData") + Passing("rezurActuatorSpecs") +
         QStringList{"PrintMotion closed", "PrintMotion shown"},
     {{"AllReport", 1}, {"AllData", 0}, {"rezurActuatorSpecs", 3}}},
    {"OnlyTheDataReportFromTheQuoteReport",
     false,
     "AllReport",
     {false, true, false, false, false},
     1,
     Passing("AllData") + QStringList{"AllReport closed", "AllReport shown"},
     {{"AllData", 0}}},
    // The PDF: all five once, in order, without headers.
    {"PdfOfTheDefaultsFromTheQuoteReport",
     true,
     "AllReport",
     {true, true, true, true, true},
     1,
     QStringList{"AllReport printed"} + Passing("AllData") + Passing("rezurActuatorSpecs") +
         Passing("PrintMotion") + Passing("PrintLoads") +
         QStringList{"AllReport closed", "AllReport shown"},
     {{"AllReport", 0},
      {"AllData", 0},
      {"rezurActuatorSpecs", 0},
      {"PrintMotion", 0},
      {"PrintLoads", 0}}},
    {"PdfOfTheRatingSheetFromTheLoadsReport",
     true,
     "PrintLoads",
     {false, false, true, false, false},
     1,
     {"rezurActuatorSpecs loaded", "rezurActuatorSpecs printed", "rezurActuatorSpecs closed",
      "PrintLoads closed", "PrintLoads shown"},
     {{"rezurActuatorSpecs", 0}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PrintRuns, ::testing::ValuesIn(RunCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The Print command closes the page whose Print opened the dialog, and that page's handler goes
// on once the dialog has returned: from each report page, the page comes back loaded afresh.
TEST_F(PrintOutput, PrintFromEachReportPageShowsItAgainLoadedAfresh) {
    for (const char* name : ReportPages) {
        SCOPED_TRACE(name);
        const QPointer<QWidget> page = Open(name);
        Print();
        EXPECT_TRUE(page.isNull());
        ASSERT_NE(Active(), nullptr);
        EXPECT_EQ(Active()->objectName(), QLatin1String(name));
        EXPECT_EQ(OpenReportPages(), QStringList{QLatin1String(name)});
        // Quote, data and rating sheet.
        EXPECT_EQ(PdfPageCount(Printed()), 3);
        Close(Active());
    }
}

/// The characters of a line edit that its image shows, [first, last) of its text: read by the
/// line edit itself at the left and right ends of its text area (the style's contents, less the
/// text margins and the edit's two pixels at each side).
std::pair<int, int> ShownRange(QLineEdit& field) {
    const QRect area = LineEditTextArea(field);
    const int y = field.height() / 2;
    return {field.cursorPositionAt(QPoint(area.left() + 3, y)),
            field.cursorPositionAt(QPoint(area.right() - 3, y))};
}

/// Whether the words of `text` stand in `printed` in their order (the PDF's ligatures read as
/// their letters).
bool WordsInOrder(QString printed, const QString& text) {
    printed.replace(QChar(0xFB03), QStringLiteral("ffi"))
        .replace(QChar(0xFB01), QStringLiteral("fi"));
    qsizetype at = 0;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        at = printed.indexOf(word, at);
        if (at < 0) return false;
        at += word.size();
    }
    return true;
}

/// The texts drawn cut while a print run draws its pages: labels narrower than their one line,
/// line-breaking labels lower than their lines, labels reaching past their window's edge, and
/// line edits showing only part of their text.
class ClippedLabels final : public QObject {
public:
    ClippedLabels() { qApp->installEventFilter(this); }
    ~ClippedLabels() override { qApp->removeEventFilter(this); }
    ClippedLabels(const ClippedLabels&) = delete;
    ClippedLabels& operator=(const ClippedLabels&) = delete;

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint || !PrintMode || !object->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(object);
        const QString name = widget->objectName() + QStringLiteral(": ");
        if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            const auto [first, last] = ShownRange(*field);
            if (first != 0 || last != field->text().size()) Found << name + field->text();
            return false;
        }
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (!label || label->text().isEmpty()) return false;
        const QWidget* parent = label->parentWidget();
        if (parent && !parent->rect().contains(label->geometry())) {
            Found << name + QStringLiteral("past the edge: ") + label->text();
        } else if (qobject_cast<const LineBreakingLabel*>(label)) {
            if (label->height() < label->heightForWidth(label->width())) {
                Found << name + label->text();
            }
        } else if (!label->wordWrap() && label->width() < label->sizeHint().width()) {
            Found << name + label->text();
        }
        return false;
    }

    QStringList Found;
};

// A page the run loads for printing prints as it shows on screen: a label filled by the page's
// load, such as a unit after its number or the version line, is not cut to the width it had
// before ("500 m" for "500 mm").
TEST_F(PrintOutput, PagesLoadedForTheRunPrintTheirLabelsWhole) {
    for (const char* from : {"AllReport", "PrintMotion"}) {
        SCOPED_TRACE(from);
        Open(from);
        const ClippedLabels clipped;
        SaveToPdf(DialogAnswer::Choose(FolderFile("report.pdf")));
        EXPECT_EQ(PdfPageCount(FolderFile("report.pdf")), 5);
        EXPECT_EQ(clipped.Found, QStringList());
        Close(Active());
    }
}

// The one-line texts of the quote and the data report print whole, at a window as small as
// 1024 x 768 and with texts longer than their fields show: a field stands aside for a label of
// its whole text over as many lines as it needs, and a long File reference goes on over further
// lines rather than pushing the data report wider than its sheet.
TEST_F(PrintOutput, TheReportsPrintTheirOneLineTextsWhole) {
    const QString customer = QStringLiteral(
        "Acme Industrial Automation Ltd., attn. Jean-Pierre Vandenberghe, Purchasing "
        "Department, Building 7, Gate 3, Brinmere");
    const QString distributor = QStringLiteral(
        "Northern Fluid Power Distribution Company, Regional Office Manchester, contact Ms. "
        "Elizabeth Worthington, telephone +44 161 555 0199");
    // A path without blanks, which breaks where a line is full.
    const QString reference = QStringLiteral(
        "//fileserver01/engineering/applications/customers/2026/Acme_Industrial_Automation/"
        "line_7/pick-and-place_station_4/quote_Q-2026-0412_revision_C");
    const QString quotation = QStringLiteral(
        "$1,234.00 net each, ex works Brinmere, delivery 6 to 8 weeks after receipt of order");
    const QString description = QStringLiteral(
        "Pick and place of cartons from the infeed conveyor to the palletiser, 4 kg gripper "
        "with vacuum cups, 60 cycles per minute");
    AppData.Customer = customer;
    AppData.Distributor = distributor;
    AppData.Reference = reference;
    AppData.QuoteText = quotation;
    AppData.Description = description;
    AppData.Engineer = QStringLiteral("J. Smith");
    Settings.DisplayPrice = 0;  // the quotation text in place of the price

    for (const char* name : {"AllReport", "AllData"}) {
        SCOPED_TRACE(name);
        QWidget* page = Open(name);
        Main().resize(1024, 768);
        QApplication::processEvents();
        const QSize screen = page->size();
        // On screen too, the data report keeps to its window and its fields to their room.
        EXPECT_LE(page->minimumSizeHint().width(), page->width());

        const ClippedLabels clipped;
        const QString file = FolderFile(QStringLiteral("texts.pdf"));
        SaveToPdf(DialogAnswer::Choose(file), [](PDFOptions& d) {
            for (const char* other : {"GraphOption", "MotionOption", "LoadOption"}) {
                d.findChild<YesNoField*>(QLatin1String(other))->setChecked(false);
            }
        });
        EXPECT_EQ(clipped.Found, QStringList());
        const QStringList pages = PdfPageTexts(file);
        ASSERT_EQ(pages.size(), 2);
        // Every word, in order; the texts beside a field's lines come between them.
        const QString printed = pages.join(QLatin1Char(' '));
        for (const QString& text : {customer, distributor, quotation, description}) {
            EXPECT_TRUE(WordsInOrder(printed, text)) << text.toStdString();
        }

        // The page on screen again: its fields in place, no label of theirs left.
        ASSERT_NE(Active(), nullptr);
        EXPECT_EQ(Active()->size(), screen);
        for (const char* field :
             {"txtCustom", "txtDistrib", "txtRef", "txtQuote", "txtName", "txtDescript"}) {
            if (auto* edit = Active()->findChild<QLineEdit*>(QLatin1String(field))) {
                EXPECT_FALSE(edit->isHidden()) << field;
            }
        }
        for (const LineBreakingLabel* label : Active()->findChildren<LineBreakingLabel*>()) {
            EXPECT_FALSE(label->objectName().endsWith(QLatin1String("Printed")))
                << label->objectName().toStdString();
        }
        Close(Active());
    }
}

// A long currency name beside the price and the exchange rate goes on over further lines; the
// rate's field keeps room for the whole rate, on screen and on paper.
TEST_F(PrintOutput, TheQuotePrintsTheWholeExchangeRateBesideALongCurrencyName) {
    Settings.CurrencyName =
        QStringLiteral("Canadian Dollars (CAD) at the Bank of Canada rate of the day before");
    Settings.ExchangeRate = 1.3725f;
    QWidget* page = Open("AllReport");
    Main().resize(1024, 768);
    QApplication::processEvents();
    EXPECT_LE(page->minimumSizeHint().width(), page->width());

    const ClippedLabels clipped;
    const QString file = FolderFile(QStringLiteral("rate.pdf"));
    SaveQuoteToPdf(file);
    EXPECT_EQ(clipped.Found, QStringList());
    const QStringList pages = PdfPageTexts(file);
    ASSERT_EQ(pages.size(), 1);
    // 129.75 x 1.3725 = 178.08.
    EXPECT_TRUE(WordsInOrder(pages[0], QStringLiteral("178.08 ") + Settings.CurrencyName))
        << pages[0].toStdString();
    EXPECT_TRUE(pages[0].contains(QLatin1String("1 US Dollar = 1.3725"))) << pages[0].toStdString();
}

// The user's own page, printed after the run has shown other pages over it, prints as it shows
// on screen: its header's address lines whole, not cut to the width of a page that no longer
// fills the area.
TEST_F(PrintOutput, TheUsersPagePrintedAfterOthersPrintsItsLabelsWhole) {
    for (const char* from : {"PrintMotion", "PrintLoads"}) {
        SCOPED_TRACE(from);
        Open(from);
        const ClippedLabels clipped;
        Print([](PnPrintOptions& d) {
            for (const char* box : {"ReportOption", "BreakDownOption", "GraphOption",
                                    "MotionProfile", "LoadProfile"}) {
                Set<QCheckBox>(d, box, true);
            }
        });
        EXPECT_EQ(PdfPageCount(Printed()), 5);
        EXPECT_EQ(clipped.Found, QStringList());
        Close(Active());
    }
}

TEST_F(PrintOutput, AClickOnPrintDuringTheRunIsNotTaken) {
    Open("AllData");
    // A second click waits in the queue; the run's page loads let it through, as with an
    // impatient double click.
    int waited = 0;
    ModalWatch<PnPrintOptions> dialog([&](PnPrintOptions& d) {
        auto* button = d.findChild<QPushButton*>(QStringLiteral("PrintIt"));
        QTimer::singleShot(0, button, [button, &waited] {
            ++waited;
            button->click();
        });
        Press(d, "PrintIt");
        if (d.isVisible()) Press(d, "ForgetIt");
    });
    Main().mnuPrint_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(waited, 1);
    // One job, whole: no message that the printer is busy.
    EXPECT_EQ(Messages(), QStringList());
    EXPECT_EQ(PdfPageCount(Printed()), 3);
    EXPECT_FALSE(PrintMode);
}

TEST_F(PrintOutput, ASecondClickReachingTheClosedDialogWritesNothingMore) {
    // The second click of a double click, held back while the first printed, reaches the dialog
    // once it has closed. The first job's file is taken away then: a second job would write it
    // again, and Save to PDF would first ask for a file again.
    Open("AllData");
    const auto clickedTwice = [this](QDialog& d, const char* button) {
        QObject::connect(&d, &QDialog::accepted, [this, first = true]() mutable {
            if (first) QFile::remove(Printed());
            first = false;
        });
        Press(d, button);
        ASSERT_FALSE(d.isVisible());
        d.findChild<QPushButton*>(QLatin1String(button))->click();
    };
    {
        ModalWatch<PnPrintOptions> dialog([&](PnPrintOptions& d) { clickedTwice(d, "PrintIt"); });
        Main().mnuPrint_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(dialog.Count, 1);
        EXPECT_FALSE(QFileInfo::exists(Printed()));
    }
    {
        FileDialogs.Answer(DialogAnswer::Choose(Printed()));
        ModalWatch<PDFOptions> dialog([&](PDFOptions& d) { clickedTwice(d, "PDFIt"); });
        Main().mnuPDF_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(dialog.Count, 1);
        EXPECT_EQ(FileDialogs.Asked.size(), 1u);
        EXPECT_FALSE(QFileInfo::exists(Printed()));
    }
    EXPECT_EQ(Messages(), QStringList());
}

TEST_F(PrintOutput, CancelInEitherDialogPrintsNothingAndKeepsThePage) {
    const QString application = FolderFile("pick.qyb");
    QWidget* page = Open("AllData");
    Main().Dialogs().setFileName(application);
    PrintRunLog log;
    const QPointer<QWidget> kept = page;

    int dialogs = 0;
    {
        ModalWatch<PnPrintOptions> print([](PnPrintOptions& d) { Press(d, "ForgetIt"); });
        Main().mnuPrint_Click();
        dialogs += print.Count;
    }
    {
        ModalWatch<PDFOptions> pdf([](PDFOptions& d) { Press(d, "ForgetIt"); });
        Main().mnuPDF_Click();
        dialogs += pdf.Count;
    }
    // Cancel in the file dialog: the PDF dialog stays until its own Cancel.
    SaveToPdf(DialogAnswer::Cancelled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(log.Events, QStringList());
    EXPECT_EQ(Active(), kept.data());
    EXPECT_EQ(OpenReportPages(), QStringList{"AllData"});
    EXPECT_EQ(Files(), QStringList());
    EXPECT_EQ(Messages(), QStringList());
    EXPECT_EQ(Main().Dialogs().fileName(), application);
    EXPECT_FALSE(PrintMode);
}

// The PDF command borrows the application's file name for its own file dialog and gives it back
// after a PDF, a cancel and a failure alike, so Save still writes the application's file.
TEST_F(PrintOutput, PdfFileChoiceKeepsTheApplicationsFileName) {
    const QString application = FolderFile("pick.qyb");
    Open("AllReport");
    Main().Dialogs().setFileName(application);
    const DialogAnswer answers[] = {DialogAnswer::Choose(FolderFile("report")),
                                    DialogAnswer::Cancelled(),
                                    DialogAnswer::Choose(FolderFile("missing/report.pdf"))};
    for (const DialogAnswer& answer : answers) {
        SCOPED_TRACE(answer.Path.toStdString());
        FileDialogs.Asked.clear();
        SaveToPdf(answer);
        ASSERT_EQ(FileDialogs.Asked.size(), 1u);
        const DialogRequest& asked = FileDialogs.Asked[0];
        EXPECT_EQ(asked.Type, DialogRequest::Save);
        EXPECT_EQ(asked.Filter, QStringLiteral("PDF Files (*.pdf)|*.pdf"));
        EXPECT_EQ(asked.Flags, 4);
        EXPECT_TRUE(asked.CancelError);
        EXPECT_EQ(asked.DefaultSuffix, QStringLiteral("pdf"));
        EXPECT_EQ(asked.FileName, QString());
        EXPECT_EQ(Main().Dialogs().fileName(), application);

        // Save writes the application's file without asking for a name.
        QFile::remove(application);
        Main().mnuSave_Click();
        EXPECT_TRUE(QFile::exists(application));
        EXPECT_EQ(FileDialogs.Asked.size(), 1u);
    }
    // The name typed without ".pdf" got it.
    EXPECT_EQ(PdfPageCount(FolderFile("report.pdf")), 5);
    EXPECT_EQ(Files(), (QStringList{"pick.qyb", "report.pdf"}));

    // Save As afterwards adds no suffix of its own.
    FileDialogs.Answer(DialogAnswer::Choose(FolderFile("plain")));
    Main().mnuSaveAs_Click();
    EXPECT_EQ(Main().Dialogs().fileName(), FolderFile("plain"));
    EXPECT_EQ(FileDialogs.Asked.back().DefaultSuffix, QString());
}

// The currency dialog, left open beside the quote report: a new rate and currency show on the
// open report at once, and the PDF of it carries them.
TEST_F(PrintOutput, TheOpenQuoteShowsANewRateAndCurrencyAtOnceAndPrintsThem) {
    QWidget* quote = Open("AllReport");
    auto text = [&](const char* name) {
        auto* label = quote->findChild<QLabel*>(QLatin1String(name));
        return label ? label->text() : quote->findChild<QLineEdit*>(QLatin1String(name))->text();
    };
    ASSERT_EQ(text("Price"), QStringLiteral("129.75 US Dollars"));
    ASSERT_TRUE(quote->findChild<QWidget*>("ExData")->isHidden());

    Action("mnuLanguage")->trigger();
    auto* currency = Main().findChild<SystemSettings*>();
    ASSERT_NE(currency, nullptr);
    QApplication::setActiveWindow(currency);  // where the typing goes
    auto* rate = currency->findChild<NumberEntry*>("Equiv");
    rate->setFocus();
    rate->selectAll();
    QTest::keyClicks(rate, QStringLiteral("1.2"));
    QTest::keyClick(rate, Qt::Key_Tab);
    auto* name = currency->findChild<QLineEdit*>("Monetary");
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Euro"));

    // 100.00 + 25.50 + 4.25 = 129.75 dollars, at 1.2 Euro to the dollar 155.70 Euro.
    EXPECT_EQ(text("Price"), QStringLiteral("155.70 Euro"));
    EXPECT_FALSE(quote->findChild<QWidget*>("ExData")->isHidden());
    EXPECT_EQ(text("ExRate"), QStringLiteral("1.2"));
    EXPECT_EQ(text("Monetary"), QStringLiteral("Euro"));

    const QString file = FolderFile("quote.pdf");
    SaveQuoteToPdf(file);
    const QStringList pages = PdfPageTexts(file);
    ASSERT_EQ(pages.size(), 1);
    for (const char* words : {"Price: 155.70 Euro", "1 US Dollar = 1.2 Euro"}) {
        EXPECT_TRUE(pages[0].contains(QLatin1String(words))) << words << "\n"
                                                             << pages[0].toStdString();
    }
    EXPECT_FALSE(pages[0].contains(QStringLiteral("US Dollars")));
}

TEST_F(PrintOutput, ThePrintedRatingSheetCarriesTheQuotesOrderCode) {
    // The sizing named the actuator without the foot mount chosen since; the quote builds
    // "ZR225 SK1.000 FM1 ", and the sheet printed with it shows the same.
    CurrentResult.ConfigString = QStringLiteral("ZR225 SK1.000 ");
    Open("AllReport");
    const QString file = FolderFile("set.pdf");
    SaveToPdf(DialogAnswer::Choose(file), [](PDFOptions& d) {
        for (const char* other : {"DataOption", "MotionOption", "LoadOption"}) {
            Set<YesNoField>(d, other, false);
        }
    });
    const QStringList pages = PdfPageTexts(file);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[1].contains(QStringLiteral("ZR225 SK1.000 FM1"))) << pages[1].toStdString();
}

// The quote's sheet lists every part line and the whole description of a modified standard, also
// when the window is too low for them and they scroll on screen.
TEST_F(PrintOutput, TheQuoteSheetShowsEveryLineItsBoxesScrollOnScreen) {
    // Nine part lines, and a description of some twenty lines.
    Prices.push_back({"ZR225", "FL", 12.0f, "Float mount"});
    Prices.push_back({"ZR225", "MP", 8.0f, "Mount plate"});
    Prices.push_back({"ZR225", "TS", 9.0f, "Tube support"});
    Prices.push_back({"ZR225", "TN", 1.0f, "T-nut"});
    Prices.push_back({"ZR225", "HDB", 6.0f, "Port heads both ends"});
    PriceCount = static_cast<int>(Prices.size()) - 1;
    CurrentResult.AllowMount = true;
    CurrentResult.AllowTS = true;
    AppData.FloatMountChosen = 1;
    AppData.MountPlateQty = 2;
    AppData.TubeSupportQty = 2;
    AppData.ExtraTNutQty = 4;
    AppData.PortLeft = true;
    AppData.PortRight = true;
    AppData.ModifiedStandard = 1;
    QStringList words;
    for (int i = 1; i <= 300; ++i) words << QStringLiteral("w%1").arg(i, 3, 10, QLatin1Char('0'));
    AppData.PriceAdjustDescr = words.join(QLatin1Char(' '));
    QWidget* quote = Open("AllReport");
    Main().resize(1280, 560);
    QApplication::processEvents();
    const QSize screen = quote->size();
    auto* parts = quote->findChild<QPlainTextEdit*>("Descriptions");
    auto* description = quote->findChild<QPlainTextEdit*>("SpecialDescription");
    ASSERT_GT(parts->verticalScrollBar()->maximum(), 0) << "the part list should scroll";
    ASSERT_GT(description->verticalScrollBar()->maximum(), 0) << "the description should scroll";

    const QString file = FolderFile("quote.pdf");
    SaveQuoteToPdf(file);
    const QStringList pages = PdfPageTexts(file);
    ASSERT_EQ(pages.size(), 1);
    for (const char* line : {"BASE Base actuator", "SK1 Stroke per inch", "FM1 Foot mount",
                             "FL Float mount", "MP2 Mount plate", "TS2 Tube support", "TN4 T-nut",
                             "HDB Port heads both ends", "SPL Modified Standard"}) {
        EXPECT_TRUE(pages[0].contains(QLatin1String(line))) << line << "\n"
                                                            << pages[0].toStdString();
    }
    for (const QString& word : words) {
        EXPECT_EQ(pages[0].count(word), 1) << word.toStdString();
    }
    // The page shown again fits the window, and its boxes scroll as before.
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->size(), screen);
    for (const char* box : {"Descriptions", "SpecialDescription"}) {
        EXPECT_GT(Active()->findChild<QPlainTextEdit*>(box)->verticalScrollBar()->maximum(), 0)
            << box;
    }
}

// A file that cannot be written: a message naming it and why; no file, not even a temporary
// one; no page touched; PrintMode clear. The printer stand-in fails the same way.
TEST_F(PrintOutput, AFileThatCannotBeWrittenIsReportedAndLeavesNothing) {
    const QString missing = FolderFile("missing/report.pdf");
    for (bool pdf : {true, false}) {
        SCOPED_TRACE(pdf ? "PDF" : "print");
        Boxes.Asked.clear();
        const QPointer<QWidget> page = Open("AllReport");
        PrintRunLog log;
        if (pdf) {
            SaveToPdf(DialogAnswer::Choose(missing));
        } else {
            ReportPrinter().setOutputFileName(missing);
            Print();
        }
        ASSERT_EQ(Boxes.Asked.size(), 1u);
        const QString message = Boxes.Asked[0].Text;
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(missing))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("Cannot write the file: ")))
            << message.toStdString();
        EXPECT_EQ(Boxes.Asked[0].Icon, QMessageBox::Warning);
        EXPECT_EQ(log.Events, QStringList());
        EXPECT_EQ(Active(), page.data());
        EXPECT_FALSE(PrintMode);
        EXPECT_EQ(AppData.WizardStep, QuoteStep);
        EXPECT_TRUE(Enabled("mnuPrint"));
        EXPECT_EQ(Files(), QStringList());
        EXPECT_FALSE(QDir(FolderFile("missing")).exists());
        Close(page);
    }
}

// The copies field takes 1 to 50; the command prints the copies the field holds, so an emptied
// field prints the number it held last.
TEST_F(PrintOutput, TheCopiesAreTheFieldsLastValidNumber) {
    struct Case {
        const char* typed;
        bool emptied;
        int copies;
    };
    // "51": the 1 would go beyond 50 and is refused, 5 stays.
    const Case cases[] = {{"2", false, 2}, {"3", true, 3}, {"51", false, 5}, {"x", false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Open("AllReport");
        Print([&](PnPrintOptions& d) {
            for (const char* box : {"BreakDownOption", "GraphOption"})
                Set<QCheckBox>(d, box, false);
            auto* copies = d.findChild<QLineEdit*>("HowMany");
            copies->selectAll();
            QTest::keyClicks(copies, QLatin1String(c.typed));
            if (c.emptied) {
                copies->selectAll();
                QTest::keyClick(copies, Qt::Key_Backspace);
                EXPECT_EQ(copies->text(), QString());
            }
        });
        // The quote report alone, once a copy, each page numbered 1.
        const QStringList pages = PdfPageTexts(Printed());
        ASSERT_EQ(pages.size(), c.copies);
        for (const QString& page : pages) EXPECT_EQ(HeaderNumber(page), 1);
        Close(Active());
    }
}

// A report whose grid is taller than a sheet goes on further sheets cut between its rows, each
// with the print header and the grid's header row; the next page's number counts them.
TEST_F(PrintOutput, ATallGridGoesOnFurtherSheetsCutBetweenRows) {
    constexpr int Rows = 150;
    // 150 rows of 0.5 s at 1, 2, ..., 150 in/s: row i accelerates at 2.00 to i.00.
    std::vector<float> durations = {0};
    std::vector<float> velocities = {0};
    std::vector<int> segments = {0};
    for (int i = 1; i <= Rows; ++i) {
        durations.push_back(0.5f);
        velocities.push_back(static_cast<float>(i));
        segments.push_back(0);
    }
    CurrentResult.Curve = MotionTable(durations, velocities, segments);
    QWidget* motion = Open("PrintMotion");
    const QSize screen = motion->size();
    Print([](PnPrintOptions& d) {
        Set<QCheckBox>(d, "ReportOption", false);
        Set<QCheckBox>(d, "BreakDownOption", false);
        Set<QCheckBox>(d, "GraphOption", false);
        Set<QCheckBox>(d, "MotionProfile", true);
        Set<QCheckBox>(d, "LoadProfile", true);
    });
    const QStringList pages = PdfPageTexts(Printed());
    ASSERT_GE(pages.size(), 3) << "the motion report should need two sheets or more";
    const qsizetype motionSheets = pages.size() - 1;
    for (qsizetype s = 0; s < pages.size(); ++s) {
        SCOPED_TRACE(pages[s].toStdString());
        EXPECT_EQ(HeaderNumber(pages[s]), s + 1);
        EXPECT_EQ(pages[s].contains(OwnLine("PrintMotion")), s == 0);
        if (s < motionSheets) {
            EXPECT_TRUE(pages[s].contains(QStringLiteral("(in/s^2)")));
        }
    }
    EXPECT_TRUE(pages.back().contains(OwnLine("PrintLoads")));
    // Every row once, whole, on one of the motion sheets.
    for (int i = 1; i <= Rows; ++i) {
        const QRegularExpression row(QStringLiteral("(?:^| )%1 2\\.00 %1\\.00 0\\.5 ").arg(i));
        int seen = 0;
        for (qsizetype s = 0; s < motionSheets; ++s) seen += pages[s].count(row);
        EXPECT_EQ(seen, 1) << i;
    }
    // The motion report shown again fits the screen as before.
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->size(), screen);
}

// A load whose description runs over more lines than a sheet holds prints whole: its row goes on
// over further sheets between its lines, with the load's figures printed once.
TEST_F(PrintOutput, ALoadRowTallerThanASheetPrintsItsWholeDescription) {
    // 600 words "w001" to "w600": about 3,000 characters, some 400 lines in the column.
    QStringList words;
    for (int i = 1; i <= 600; ++i) words << QStringLiteral("w%1").arg(i, 3, 10, QLatin1Char('0'));
    Segments[0].LoadList[0].Descr = words.join(QLatin1Char(' '));
    Open("PrintLoads");
    Print([](PnPrintOptions& d) {
        for (const char* box : {"ReportOption", "BreakDownOption", "GraphOption", "MotionProfile"})
            Set<QCheckBox>(d, box, false);
        Set<QCheckBox>(d, "LoadProfile", true);
    });
    const QStringList pages = PdfPageTexts(Printed());
    ASSERT_GE(pages.size(), 2) << "the description should need more than one sheet";
    const QString all = pages.join(QLatin1Char(' '));
    // Every word once, in order; the load of 2.50 lb at (1.0, 2.0, 3.0) once.
    qsizetype at = 0;
    for (const QString& word : words) {
        const QRegularExpression alone(QStringLiteral("(?:^| )%1(?= |$)").arg(word));
        EXPECT_EQ(all.count(alone), 1) << word.toStdString();
        const qsizetype found = all.indexOf(alone, at);
        EXPECT_GE(found, at) << word.toStdString();
        if (found >= 0) at = found;
    }
    EXPECT_EQ(all.count(QStringLiteral("2.50 0.0 0.0 0.0 1.0 2.0 3.0")), 1) << all.toStdString();
    // On screen again the description is one row.
    ASSERT_NE(Active(), nullptr);
    auto* grid = Active()->findChild<ReportGrid*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->rowCount(), 2);
}

// Which rows of a report grid go on each sheet. Rows end at 110, 130, 150, 170 and 190 on a
// page 200 tall (10 below the last row); a sheet holds 150, a further sheet's rows begin at 40.
TEST(GridPageSheets, PutOnEachSheetTheRowsThatFit) {
    struct Case {
        const char* name;
        int pageHeight;
        double sheetHeight;
        std::vector<int> bottoms;
        std::vector<std::tuple<int, int, bool>> sheets;
    };
    const Case cases[] = {
        // 110 + 10 and 130 + 10 fit, 150 + 10 does not; then 40 + (190 - 130) + 10 = 110 fits.
        {"TwoSheets", 200, 150, {110, 130, 150, 170, 190}, {{1, 2, false}, {3, 5, true}}},
        {"AllOnOne", 150, 150, {110, 130, 140}, {{1, 3, false}}},
        {"HeaderOnly", 400, 150, {}, {{1, 0, false}}},
        // Row 2 is 250 tall: a sheet of its own, although 40 + 250 + 10 do not fit.
        {"ARowTallerThanASheet",
         330,
         150,
         {50, 300, 320},
         {{1, 1, false}, {2, 2, true}, {3, 3, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridPrintCuts cuts;
        cuts.RowBottoms = c.bottoms;
        std::vector<std::tuple<int, int, bool>> sheets;
        for (const GridSheet& s : GridPageSheets(c.pageHeight, c.sheetHeight, cuts, 40)) {
            sheets.emplace_back(s.FirstRow, s.LastRow, s.Continued);
        }
        EXPECT_EQ(sheets, c.sheets);
    }
}

}  // namespace
