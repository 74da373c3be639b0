/*
 * Tests the results page and the sheets it opens. The first test sorts Results directly; every
 * other test fills Results in memory, opens the page at the data-report step and then checks the
 * two lists, which controls are shown, the stored row (AppData.SelectedRow), CurSegment, the
 * recorded message boxes and any modal sheet. Results must be set before OpenResults, because the
 * page reads them when it loads. WhenSheetShown must be armed before the click that opens a sheet,
 * since that click returns only once the watch has closed the sheet.
 */
#include <gtest/gtest.h>

#include <QChart>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>

#include "ResultsFixture.h"
#include "core/ApplicationFile.h"
#include "results/RezurResults.h"
#include "results/ViewMotion.h"
#include "controls/Charts.h"
#include "controls/ReportPrinter.h"
#include "results/pnWhyFailed.h"
#include "results/rezurActuatorSpecs.h"

using namespace veldrin;
using veldrin::testing::ClickRow;
using veldrin::testing::Highlighted;
using veldrin::testing::MadeResult;
using veldrin::testing::ResultsTest;
using veldrin::testing::RowIndexes;
using veldrin::testing::RowTexts;
using veldrin::testing::SetResults;

namespace {

// Reached back from the data report: the last run's results are listed again, without sizing.
constexpr int DataReportStep = 90;

// The only message expected when the page loads without a passing result, whether or not any
// failing ones exist.
const QString NoMatchAtLoad =
    QStringLiteral("There were no matching actuators based upon given criteria");

/// Passing results priced 30, 10, 20 and failing ones priced 25 and 5, in test order; no row
/// chosen yet.
void MixedResults() {
    // -1 means no stored row, so loading highlights nothing in the matching list.
    AppData.SelectedRow = -1;
    // The fourth argument keeps each record's place before the sort. Sorting by price gives G5,
    // B10, C20, F25, A30, which is Results index 0 to 4, and SetResults makes ResultCount 4.
    SetResults({MadeResult("A30", 30, true, 0), MadeResult("F25", 25, false, 1),
                MadeResult("B10", 10, true, 2), MadeResult("C20", 20, true, 3),
                MadeResult("G5", 5, false, 4)});
}

// Walks indexes 0 through ResultCount inclusive, so it shows Results in whatever order an in-place
// sort left them. After SetResults({}) ResultCount is -1 and the single placeholder is skipped.
QStringList ListLines() {
    QStringList lines;
    for (int i = 0; i <= ResultCount; ++i) lines << Results[static_cast<std::size_t>(i)].ListLine;
    return lines;
}

}  // namespace

// Each list line is the result's place before the sort, so an order such as 1, 2, 0 for prices 30,
// 10, 20 reads "cheapest was second, then third, then first".
TEST(SortByPrice, IsAnExchangeSortOnTheListPrice) {
    struct Case {
        std::vector<double> prices;
        QStringList order;  // list lines after the sort
    };
    const Case cases[] = {
        {{30, 10, 20}, {"1", "2", "0"}},
        // Equal prices are never swapped directly: the two priced 5 end up reversed.
        {{5, 5, 3}, {"2", "1", "0"}},
        {{7}, {"0"}},
        {{}, {}},
        // Four decimals of a currency value count.
        {{1.0001, 1.0}, {"1", "0"}},
    };
    for (const Case& c : cases) {
        // Clears the previous case's Results and ResultCount before building the next one.
        ResetProgramState();
        std::vector<SizingResult> results;
        for (std::size_t i = 0; i < c.prices.size(); ++i) {
            results.push_back(MadeResult(QString::number(i), c.prices[i], true));
        }
        SetResults(results);
        // Static: sorts the global Results from 0 to ResultCount in place, with no page involved.
        RezurResults::SortByPrice();
        QStringList expected;
        // The order names the results by their place before the sort.
        for (const QString& place : c.order) expected << place;
        // Streaming the size identifies the case that failed.
        EXPECT_EQ(ListLines(), expected) << c.prices.size();
    }
}

TEST_F(ResultsTest, ListsTheLastRunAgainByPriceWithTheResultIndexOnEveryRow) {
    MixedResults();
    // FurthestStep starts at 110 so the test can show that opening the results page brings it back
    // down to 30.
    AppData.FurthestStep = 110;
    AppData.LatestActuatorText = QStringLiteral("B10");
    QWidget* page = OpenResults(DataReportStep);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Results"));

    // Sorted in place, listed in that order, each row naming its record.
    EXPECT_EQ(ListLines(), (QStringList{"G5", "B10", "C20", "F25", "A30"}));
    // Rows keep price order but are split by Passed. Each row's Qt::UserRole holds its Results
    // index after the sort, so B10 sits at row 0 but carries index 1.
    EXPECT_EQ(RowTexts(Matching()), (QStringList{"B10", "C20", "A30"}));
    EXPECT_EQ(RowIndexes(Matching()), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(RowTexts(Failing()), (QStringList{"G5", "F25"}));
    EXPECT_EQ(RowIndexes(Failing()), (std::vector<int>{0, 3}));

    // State A.
    EXPECT_TRUE(Shown("ListActuators") && Shown("ListMatch"));
    EXPECT_FALSE(Shown("NoMatch") || Shown("ListNoMatch") || Shown("ViewMatching") ||
                 Shown("WhyNoGood"));
    // ViewNoMatch appears here only because failing results exist; with passing results alone it
    // stays hidden.
    EXPECT_TRUE(Shown("ViewNoMatch") && Shown("ViewSpecs") && Shown("ViewProfile"));

    // Opening at step 90 resets both the current and the furthest step to 30.
    EXPECT_EQ(AppData.WizardStep, 30);
    EXPECT_EQ(AppData.FurthestStep, 30);
    EXPECT_EQ(Find<QLineEdit>("LatestActText")->text(), QStringLiteral("B10"));
    EXPECT_EQ(Find<QLabel>("Disclaimer")->text().split(QLatin1Char('\n')),
              (QStringList{"The listed actuators are suggested solutions, dependent on the "
                           "accuracy of the entered data, all other application conditions and "
                           "the operating environment.",
                           "It is the responsibility of the system designer to account for these "
                           "in making a selection.",
                           "The use of this software implies no Varnholt warranty beyond that in "
                           "the Standard Terms and Conditions of Sale."}));
    EXPECT_EQ(Find<QLabel>("ListMatch")->text(),
              QStringLiteral("Matched Actuators (Sorted by List Price, Lowest First)"));
    EXPECT_TRUE(Boxes.Asked.empty());
    // The main window's menus follow the step: Previous and Next are there.
    EXPECT_TRUE(Shown("btnPrevious") && Shown("btnNext"));
}

TEST_F(ResultsTest, RestoresTheSelectedRowOnlyWhenItIsInTheMatchingList) {
    struct Case {
        int selected;
        int highlighted;  // -1: none
        int curSegment;
    };
    // Matching rows after the sort: B10 (index 1), C20 (2), A30 (4).
    const Case cases[] = {{1, 1, 2}, {0, 0, 1}, {3, -1, 9}, {-1, -1, 9}, {-5, -1, 9}};
    for (const Case& c : cases) {
        ResetProgramState();
        MixedResults();
        AppData.SelectedRow = c.selected;
        // Marker value that reveals whether restoring a row wrote CurSegment.
        CurSegment = 9;
        OpenResults(DataReportStep);
        EXPECT_EQ(Highlighted(Matching()), c.highlighted) << c.selected;
        // The stored row is never rewritten, even when it is out of range.
        EXPECT_EQ(AppData.SelectedRow, c.selected);
        EXPECT_EQ(CurSegment, c.curSegment) << c.selected;
    }
}

TEST_F(ResultsTest, WithoutAPassingResultSaysSoOnceAndShowsTheFailingList) {
    // Both failing; the failing list shows them in price order, F1 before F2.
    SetResults({MadeResult("F2", 2, false), MadeResult("F1", 1, false)});
    OpenResults(DataReportStep);
    EXPECT_EQ(MessageTexts(), QStringList{NoMatchAtLoad});
    EXPECT_EQ(Boxes.Asked[0].Title, ProgramTitle());
    EXPECT_EQ(Boxes.Asked[0].Buttons, QMessageBox::Ok);
    // State B.
    EXPECT_TRUE(Shown("NoMatch") && Shown("ListNoMatch") && Shown("WhyNoGood") &&
                Shown("ViewNoMatch"));
    EXPECT_FALSE(Shown("ListActuators") || Shown("ListMatch") || Shown("ViewMatching"));
    EXPECT_EQ(RowTexts(Failing()), (QStringList{"F1", "F2"}));

    // A failing actuator is never carried on.
    ClickRow(Failing(), 0);
    // Called directly rather than clicked, so the page's own Next handler runs without the main
    // window's buttons.
    Find<RezurResults>("RezurResults")->btnNext_Click();
    EXPECT_EQ(MessageTexts(), (QStringList{NoMatchAtLoad, "There are no matching actuators"}));
    EXPECT_NE(Control("RezurResults"), nullptr);
    EXPECT_FALSE(Log.contains("RezurAcc.Form_Load"));
}

TEST_F(ResultsTest, WithNoResultAtAllBothListsAreEmpty) {
    // SetResults leaves ResultCount at -1 and one placeholder record, which neither list shows.
    SetResults({});
    OpenResults(DataReportStep);
    EXPECT_EQ(MessageTexts(), QStringList{NoMatchAtLoad});
    EXPECT_EQ(Matching().count() + Failing().count(), 0);
    EXPECT_TRUE(Shown("NoMatch") && Shown("WhyNoGood"));
    // With no failing result at all, neither switch button is offered, even though the failing
    // list is shown.
    EXPECT_FALSE(Shown("ViewNoMatch") || Shown("ViewMatching"));
}

TEST_F(ResultsTest, ViewButtonsSwitchBetweenTheLists) {
    MixedResults();
    OpenResults(DataReportStep);
    Click("ViewNoMatch");
    // State C.
    EXPECT_TRUE(Shown("NoMatch") && Shown("ListNoMatch") && Shown("ViewMatching") &&
                Shown("WhyNoGood"));
    EXPECT_FALSE(Shown("ListActuators") || Shown("ViewNoMatch"));
    Click("ViewMatching");
    EXPECT_TRUE(Shown("ListActuators") && Shown("ViewNoMatch"));
    EXPECT_FALSE(Shown("NoMatch") || Shown("ViewMatching") || Shown("WhyNoGood"));
}

TEST_F(ResultsTest, OnlyPassingResultsHideTheFailingListButton) {
    SetResults({MadeResult("A", 1, true)});
    OpenResults(DataReportStep);
    EXPECT_FALSE(Shown("ViewNoMatch"));
    EXPECT_TRUE(Shown("ListActuators"));
}

TEST_F(ResultsTest, RowClicksNameTheirResultAndNextCarriesTheMatchingRow) {
    MixedResults();
    OpenResults(DataReportStep);
    // The click stores the row number (2) in SelectedRow and the row's Results index (4) in
    // CurSegment.
    ClickRow(Matching(), 2);  // A30, Results index 4
    EXPECT_EQ(AppData.SelectedRow, 2);
    EXPECT_EQ(CurSegment, 4);

    // A click in the failing list names its result; the selection stays a matching row.
    Click("ViewNoMatch");
    // F25 is row 1 of the failing list, G5 being row 0.
    ClickRow(Failing(), 1);  // F25, index 3
    EXPECT_EQ(AppData.SelectedRow, 2);
    EXPECT_EQ(CurSegment, 3);

    // Next carries the matching row highlighted earlier, whichever list is shown.
    Find<RezurResults>("RezurResults")->btnNext_Click();
    // Next takes the matching row stored as SelectedRow (A30, index 4), not CurSegment, which the
    // failing click left at 3.
    EXPECT_EQ(CurrentResult, Results[4]);
    EXPECT_EQ(AppData.SelectedRow, 2);
    EXPECT_EQ(AppData.LatestActuatorText, QStringLiteral("A30"));
    EXPECT_EQ(Log, QStringList{"RezurAcc.Form_Load"});
    // Flushes deferred deletes so the page that Next closed is destroyed before Control is asked
    // for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Control("RezurResults"), nullptr);
    EXPECT_TRUE(Boxes.Asked.empty());
}

TEST_F(ResultsTest, ClickingTheHighlightedRowAgainNamesItsResultAgain) {
    MixedResults();
    OpenResults(DataReportStep);
    ClickRow(Matching(), 0);
    Click("ViewNoMatch");
    ClickRow(Failing(), 0);
    Click("ViewMatching");
    // Row 0 is already highlighted, yet the click still runs the handler: CurSegment goes from 0
    // (G5, set by the failing click) back to 1 (B10).
    ClickRow(Matching(), 0);
    EXPECT_EQ(AppData.SelectedRow, 0);
    EXPECT_EQ(CurSegment, 1);

    // With Ctrl, or with Ctrl and Space, the row stays highlighted: a list box keeps its row.
    QListWidget& list = Matching();
    // A Ctrl-click and Ctrl+Space would toggle a multi-selection; here row 0 must stay
    // highlighted.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list.visualItemRect(list.item(0)).center());
    EXPECT_EQ(Highlighted(list), 0);
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(Highlighted(list), 0);
    EXPECT_EQ(AppData.SelectedRow, 0);
}

TEST_F(ResultsTest, NextWithoutAHighlightedMatchingRowAsksForOne) {
    MixedResults();
    OpenResults(DataReportStep);
    // Nothing was clicked, so no matching row is highlighted and the page stays with nothing
    // logged.
    Find<RezurResults>("RezurResults")->btnNext_Click();
    EXPECT_EQ(MessageTexts(), QStringList{"Need to select a matching actuator"});
    EXPECT_TRUE(Log.isEmpty());
    EXPECT_NE(Control("RezurResults"), nullptr);
}

TEST_F(ResultsTest, PreviousGoesBackToTheProfilePage) {
    MixedResults();
    OpenResults(DataReportStep);
    // Previous loads the test page registered for step 20.
    Find<RezurResults>("RezurResults")->btnPrevious_Click();
    EXPECT_EQ(Log, QStringList{"AllAdvPrf.Form_Load"});
    EXPECT_EQ(AppData.WizardStep, 20);
}

TEST_F(ResultsTest, SheetsNeedAHighlightedRow) {
    MixedResults();
    OpenResults(DataReportStep);
    // Pressed before any row is clicked, giving the first message.
    Click("ViewSpecs");
    // Why Failed looks at the failing list only.
    ClickRow(Matching(), 0);
    Click("ViewNoMatch");
    // The matching row highlighted above does not count, because the failing list has nothing
    // highlighted.
    Click("WhyNoGood");
    EXPECT_EQ(MessageTexts(),
              (QStringList{"Need to select an actuator", "Need to select an actuator"}));
    EXPECT_EQ(SheetsSeen, 0);
}

TEST_F(ResultsTest, MotionChartWaitsForAClickedRow) {
    MixedResults();
    OpenResults(DataReportStep);
    WhenSheetShown<ViewMotion>([](ViewMotion&) {});
    Click("ViewProfile");
    // Gives the 5 ms watch several turns, so a sheet that did appear would be counted. The chart
    // also fails silently: no message is recorded.
    QTest::qWait(30);
    EXPECT_EQ(SheetsSeen, 0);
    EXPECT_TRUE(Boxes.Asked.empty());
}

TEST_F(ResultsTest, RatingSheetOpensOnTheHighlightedRowOfTheListShown) {
    MixedResults();
    OpenResults(DataReportStep);
    ClickRow(Matching(), 1);  // C20
    QString shown;
    WhenSheetShown<rezurActuatorSpecs>([&](rezurActuatorSpecs& sheet) {
        // The label shows the record's ConfigString, which MadeResult builds as "Code " plus the
        // line.
        shown = sheet.findChild<QLabel*>("WhichActuator")->text();
    });
    Click("ViewSpecs");
    EXPECT_EQ(shown, QStringLiteral("Code C20"));
    // Opening the sheet also makes the highlighted record the CurrentResult.
    EXPECT_EQ(CurrentResult.ListLine, QStringLiteral("C20"));

    // With the failing list shown, its highlighted row counts.
    Click("ViewNoMatch");
    ClickRow(Failing(), 1);
    WhenSheetShown<rezurActuatorSpecs>([&](rezurActuatorSpecs& sheet) {
        shown = sheet.findChild<QLabel*>("WhichActuator")->text();
    });
    Click("ViewSpecs");
    EXPECT_EQ(shown, QStringLiteral("Code F25"));
    EXPECT_EQ(SheetsSeen, 2);
    // The sheets are gone once closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Control("rezurActuatorSpecs"), nullptr);
}

TEST_F(ResultsTest, WhyFailedOpensOnTheHighlightedFailingRow) {
    MixedResults();
    // Index 1 before the sort is F25; the field moves with the record, which ends at index 3.
    Results[1].Pressure = QStringLiteral("Failed System Pressure");  // F25
    OpenResults(DataReportStep);
    Click("ViewNoMatch");
    ClickRow(Failing(), 1);
    QString top, reasons;
    WhenSheetShown<pnWhyFailed>([&](pnWhyFailed& sheet) {
        top = sheet.findChild<QLabel*>("LookingAt")->text();
        reasons = sheet.findChild<QPlainTextEdit*>("Reasons")->toPlainText();
    });
    Click("WhyNoGood");
    EXPECT_EQ(top, QStringLiteral("Code F25"));
    EXPECT_TRUE(reasons.contains(QStringLiteral("Failed System Pressure")));
    EXPECT_EQ(CurrentResult.ListLine, QStringLiteral("F25"));
}

TEST_F(ResultsTest, MotionChartShowsTheClickedResultsTable) {
    MixedResults();
    // C20 has a motion table of its own.
    CandidateCurve& curve = Results[3].Curve;
    curve.ResizeRows(2);
    curve.RowCount = 2;
    // Time holds one value per row after a starting zero, and the chart adds them up: rows at 0,
    // 0.5 and 0.5 + 0.5 = 1.0. That gives RowCount + 1 = 3 chart rows.
    curve.Time = {0, 0.5f, 0.5f};
    curve.Velocity = {0, 12, 0};
    OpenResults(DataReportStep);
    ClickRow(Matching(), 1);
    std::vector<ChartRow> rows;
    WhenSheetShown<ViewMotion>([&](ViewMotion& sheet) {
        rows = sheet.findChild<XYChart*>("Profile")->rows();
        // Checked while the sheet is open, so the chart is drawn after any form-loading phase has
        // ended.
        EXPECT_FALSE(FormLoading);
    });
    Click("ViewProfile");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_DOUBLE_EQ(rows[1].Values[0], 0.5);
    EXPECT_DOUBLE_EQ(rows[1].Values[1], 12);
    EXPECT_DOUBLE_EQ(rows[2].Values[0], 1.0);
    // The chart leaves the step code as it was.
    EXPECT_EQ(AppData.WizardStep, 30);
}

TEST_F(ResultsTest, MotionChartNeedsAHighlightedRowNotAStoredOne) {
    // The profile editor left CurSegment past the results; the stored row is not restored, so
    // no row is highlighted and the chart does not open.
    MixedResults();
    // Row 7 does not exist among the three matching rows, so nothing is restored or highlighted.
    AppData.SelectedRow = 7;
    CurSegment = 12;
    OpenResults(DataReportStep);
    WhenSheetShown<ViewMotion>([](ViewMotion&) {});
    Click("ViewProfile");
    QTest::qWait(30);
    EXPECT_EQ(SheetsSeen, 0);
    // CurSegment is neither used nor changed when no row is highlighted.
    EXPECT_EQ(CurSegment, 12);
}

TEST_F(ResultsTest, MotionChartOpensOnTheHighlightedRowOfTheListShown) {
    MixedResults();
    // F25 (Results index 3 after the sort) and B10 (index 1) have tables of their own.
    for (const auto& [line, velocity] : {std::pair{"F25", 7.0f}, std::pair{"B10", 9.0f}}) {
        for (SizingResult& r : Results) {
            if (r.ListLine != QLatin1String(line)) continue;
            r.Curve.ResizeRows(1);
            r.Curve.RowCount = 1;
            r.Curve.Time = {0, 1};
            r.Curve.Velocity = {0, velocity};
        }
    }
    OpenResults(DataReportStep);
    ClickRow(Matching(), 0);  // B10
    Click("ViewNoMatch");
    ClickRow(Failing(), 1);  // F25
    std::vector<ChartRow> rows;
    const auto chart = [&](ViewMotion& sheet) {
        rows = sheet.findChild<XYChart*>("Profile")->rows();
    };
    WhenSheetShown<ViewMotion>(chart);
    Click("ViewProfile");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rows[1].Values[1], 7);

    // Back on the matching list, its highlighted row counts, not the failing row clicked last.
    Click("ViewMatching");
    // Armed again because the watch stops after the first sheet it finds.
    WhenSheetShown<ViewMotion>(chart);
    Click("ViewProfile");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rows[1].Values[1], 9);
    // B10's index after the sort, written again when its chart opens.
    EXPECT_EQ(CurSegment, 1);
    EXPECT_EQ(SheetsSeen, 2);
}

TEST_F(ResultsTest, PrintPutsThePageOnTheReportPrinter) {
    MixedResults();
    QWidget* page = OpenResults(DataReportStep);
    const QString pdf = FolderFile(QStringLiteral("results.pdf"));
    // Sends the shared report printer to a PDF in the test folder so printing needs no device.
    ReportPrinter().setOutputFormat(QPrinter::PdfFormat);
    ReportPrinter().setOutputFileName(pdf);
    qobject_cast<RezurResults*>(page)->btnPrint_Click();
    // Clears the file name so later printing in the same run does not write to this file.
    ReportPrinter().setOutputFileName(QString());
    // A non-empty file shows that the page actually drew something.
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}
