/*
 * Tests of the motion data and loads report pages, opened by name through the ReportsTest fixture.
 * SetUp fills the shared program state: the chosen result's motion table, a catalogue table, two
 * segments, and the wizard steps. Each test then opens a page and checks its grid, chart, header,
 * navigation, PDF text or print layout. Since pages are opened after that state is set, a test
 * that changes the table closes the page and opens it again. The French subclass points the
 * program folder at the build's language database and switches the language.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QScrollBar>

#include "PdfText.h"
#include "ReportsFixture.h"
#include "controls/Charts.h"
#include "controls/ReportGrid.h"
#include "tests/core/ProfileBuilders.h"

using namespace veldrin;
using veldrin::testing::ReportsTest;

namespace {

using fixture::Described;
using fixture::Dwell;
using fixture::Force;
using fixture::Load;
using fixture::MotionTable;
using fixture::With;

class MotionReports : public ReportsTest {
protected:
    // The real motion report: only the switch page is a test page.
    std::vector<std::pair<QString, int>> TestPages() const override {
        return {{QStringLiteral("RezurSwitches"), SwitchStep}};
    }

    // The base SetUp runs first, so the values below are set on top of whatever it prepares.
    void SetUp() override {
        ReportsTest::SetUp();
        // Two rows of 0.5 s each at 10 (in/s or mm/s, as the application holds them), both in
        // segment 0; a dwell row of segment 1.
        CurrentResult.Curve = MotionTable({0, 0.5f, 0.5f, 1}, {0, 10, 10, 0}, {0, 0, 0, 1});
        // The catalogue row's table, left by another carrier of the same row: never shown.
        CandidateCurves = {MotionTable({0, 2}, {0, 99}, {0, 0})};
        // Only the first segment carries elements, a described load and a described force; the
        // second is a plain dwell, so the loads report gets exactly two element rows.
        Segments = {With(Dwell(1, 60), {Described(Load(2.5f, 1, 2, 3), "Gripper"),
                                        Described(Force(12.34f, 12.34f, 0, 0, 0, 0), "Spring")}),
                    Dwell(1, 60)};
        LastSegment = 1;
        // The tests expect opening a report to move WizardStep to that report's step while
        // FurthestStep stays at SizingStep.
        AppData.WizardStep = DataStep;
        AppData.FurthestStep = SizingStep;
    }

    // Looks a grid up by object name through the fixture's Find.
    ReportGrid* Grid(const char* name) const { return Find<ReportGrid>(name); }

    // Collects the text of every column of one grid row, left to right, so a whole row can be
    // compared with one QStringList.
    static QStringList Row(const ReportGrid& grid, int row) {
        QStringList texts;
        for (int c = 0; c < grid.columnCount(); ++c) texts << grid.item(row, c)->text();
        return texts;
    }
};

// Runs once per unit system and reopens the page each time, because units change only the header
// texts and the axis title, not the numbers.
TEST_F(MotionReports, MotionReportShowsTheChosenResultsTableInItsUnits) {
    struct Case {
        const char* units;
        QStringList headers;
        const char* velocityAxis;
    };
    const Case cases[] = {
        {"English",
         {"Segment Number", "Acceleration        (in/s^2)", "Ending Velocity (in/s)",
          "Time         (s)", "Distance Moved (in)", "Absolute Distance (in)", "Absolute Time (s)"},
         "Velocity (in/s)"},
        {"Metric",
         {"Segment Number", "Acceleration        (mm/s^2)", "Ending Velocity (mm/s)",
          "Time         (s)", "Distance Moved (mm)", "Absolute Distance (mm)", "Absolute Time (s)"},
         "Velocity (mm/s)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        Settings.UnitSystem = QLatin1String(c.units);
        SetUnitLabels();
        QWidget* page = Open("PrintMotion");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->windowTitle(), QStringLiteral("Motion Data"));
        EXPECT_EQ(Text("Motionlbl"),
                  QStringLiteral("Motion Data Based upon Segment in Motion Profile"));
        EXPECT_EQ(Text("Header"), QString());
        EXPECT_EQ(AppData.WizardStep, MotionReportStep);
        EXPECT_EQ(AppData.FurthestStep, SizingStep);
        EXPECT_FALSE(FormLoading);

        ReportGrid* grid = Grid("Tabled");
        // A header row plus one row per table row after the start row: the table's four entries
        // give 1 + 3.
        ASSERT_EQ(grid->rowCount(), 4);
        EXPECT_EQ(Row(*grid, 0), c.headers);
        // The same numbers in both unit systems: 10 / 0.5 = 20, 0.25 x 10 = 2.5, 2.5 + 5 = 7.5;
        // the dwell row has no velocity change.
        EXPECT_EQ(Row(*grid, 1),
                  QStringList({"1", "20.00", "10.00", "0.5", "2.5", "2.50", "0.50"}));
        // Row 2 holds 10 for 0.5 s: accel 0.00, moved 10 x 0.5 = 5.0, absolute 2.5 + 5 = 7.50 in,
        // absolute time 0.5 + 0.5 = 1.00 s.
        EXPECT_EQ(Row(*grid, 2), QStringList({"2", "0.00", "10.00", "0.5", "5.0", "7.50", "1.00"}));
        // Row 3 falls from 10 to 0 over 1 s: accel -10 / 1 = -10.00, moved 0.5 x 10 x 1 = 5.0,
        // absolute 7.5 + 5 = 12.50, time 1.00 + 1 = 2.00.
        EXPECT_EQ(Row(*grid, 3),
                  QStringList({"3", "-10.00", "0.00", "1.0", "5.0", "12.50", "2.00"}));

        // The chart of the same table: the points (0, 0), (0.5, 10), (1, 10), (2, 0).
        auto* chart = Find<XYChart>("Profile");
        // One chart point per table entry, start row included; index 2 is the point at (1, 10).
        ASSERT_EQ(chart->rowCount(), 4);
        EXPECT_DOUBLE_EQ(chart->rows()[2].Values[0], 1.0);
        EXPECT_DOUBLE_EQ(chart->rows()[2].Values[1], 10.0);
        EXPECT_EQ(chart->horizontalTitle(), QStringLiteral("Time (s)"));
        EXPECT_EQ(chart->verticalTitle(), QLatin1String(c.velocityAxis));
        // The motion report is not the last page, so both Next and Previous show.
        EXPECT_TRUE(Control("btnNext")->isVisible());
        EXPECT_TRUE(Control("btnPrevious")->isVisible());
        Close(page);
    }
}

// Checks column widths in pixels, a minimum header height, cell alignment, and which cells use the
// fixed style.
TEST_F(MotionReports, GridColumnsHeaderRowAndFixedCells) {
    Open("PrintMotion");
    ReportGrid* grid = Grid("Tabled");
    // 900 and 1200 twips at 15 a pixel; the header row at least 500 twips (33 px).
    EXPECT_EQ(grid->columnWidth(0), 60);
    EXPECT_EQ(grid->columnWidth(1), 76);
    EXPECT_EQ(grid->columnWidth(2), 80);
    // A 500-twip header at 15 twips a pixel is 33.3 px, so at least 33.
    EXPECT_GE(grid->rowHeight(0), 33);
    EXPECT_EQ(grid->item(2, 3)->textAlignment(), Qt::AlignCenter);
    // Every cell but the bottom-right one in the fixed-cell style.
    const QColor fixed = grid->item(0, 0)->background().color();
    // Checked first, so that the loop's equality checks against the fixed colour mean something.
    EXPECT_NE(fixed, grid->item(3, 6)->background().color());
    for (int r = 0; r < grid->rowCount(); ++r) {
        for (int c = 0; c < grid->columnCount(); ++c) {
            const bool last = r == 3 && c == 6;
            EXPECT_EQ(grid->isFixedCell(r, c), !last) << r << "," << c;
            if (!last) {
                EXPECT_EQ(grid->item(r, c)->background().color(), fixed) << r << "," << c;
            }
        }
    }

    // A table of the start row alone: the header row, whose last cell is the bottom-right one.
    Close(Active());
    // Only the start row; the page was closed first so that reopening it reads the new table.
    CurrentResult.Curve = MotionTable({0}, {0}, {0});
    Open("PrintMotion");
    grid = Grid("Tabled");
    EXPECT_EQ(grid->rowCount(), 1);
    // With a single row the bottom-right cell is (0, 6), which is the one left out of the fixed
    // style.
    EXPECT_FALSE(grid->isFixedCell(0, 6));
    EXPECT_TRUE(grid->isFixedCell(0, 5));
    EXPECT_EQ(Find<XYChart>("Profile")->rowCount(), 1);
}

// Checks headers, rows, chart and buttons of the loads report in both unit systems, then a profile
// with no elements.
TEST_F(MotionReports, LoadsReportListsEveryElementOfEverySegment) {
    struct Case {
        const char* units;
        const char* load;
        const char* fx;
        const char* cgx;
    };
    const Case cases[] = {
        {"English", "Load       (lbs)", "Fx       (lbf)", "CA X     (in)"},
        {"Metric", "Load     (kg)", "Fx       (N)", "CA X     (mm)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        Settings.UnitSystem = QLatin1String(c.units);
        SetUnitLabels();
        QWidget* page = Open("PrintLoads");
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->windowTitle(), QStringLiteral("Motion Data"));
        EXPECT_EQ(Text("Motionlbl"), QStringLiteral("Loads and Forces Based upon Motion Profile"));
        EXPECT_EQ(Text("Header"), QString());
        EXPECT_EQ(AppData.WizardStep, LoadsReportStep);
        EXPECT_EQ(AppData.FurthestStep, SizingStep);
        EXPECT_FALSE(FormLoading);

        ReportGrid* grid = Grid("TabledLoads");
        EXPECT_TRUE(grid->isVisible());
        // The header plus one row per element, Gripper and Spring; the dwell segment adds nothing.
        ASSERT_EQ(grid->rowCount(), 3);
        // The Fy, Fz, CA Y and CA Z headers are built from the Fx and CA X texts by swapping the
        // axis letter.
        EXPECT_EQ(
            Row(*grid, 0),
            QStringList({"Profile #", "Segments", c.load, c.fx, QString(c.fx).replace('x', 'y'),
                         QString(c.fx).replace('x', 'z'), c.cgx, QString(c.cgx).replace('X', 'Y'),
                         QString(c.cgx).replace('X', 'Z'), "Description"}));
        // The values as entered in either unit system; the dwell segment has no elements.
        EXPECT_EQ(Row(*grid, 1), QStringList({"1", "1 2 ", "2.50", "0.0", "0.0", "0.0", "1.0",
                                              "2.0", "3.0", "Gripper"}));
        // Fx and Fy were both entered as 12.34 but are expected with one and two decimals.
        EXPECT_EQ(Row(*grid, 2), QStringList({"1", "1 2 ", "0.00", "12.3", "12.34", "0.0", "0.0",
                                              "0.0", "0.0", "Spring"}));
        EXPECT_EQ(grid->columnWidth(9), 80);
        EXPECT_FALSE(grid->isFixedCell(2, 9));

        auto* chart = Find<XYChart>("Profile");
        EXPECT_EQ(chart->rowCount(), 4);
        EXPECT_DOUBLE_EQ(chart->rows()[1].Values[1], 10.0);
        // The last page: no Next.
        EXPECT_FALSE(Control("btnNext")->isVisible());
        EXPECT_TRUE(Control("btnPrevious")->isVisible());
        Close(page);
    }

    // A profile without elements: the header row alone.
    Segments = {Dwell(1, 60), Dwell(2, 60)};
    Open("PrintLoads");
    EXPECT_EQ(Grid("TabledLoads")->rowCount(), 1);
}

// With PrintMode set, the header starts with the page number from PageNumber and holds the current
// year's last two digits and a colon.
TEST_F(MotionReports, PrintModeShowsThePageHeader) {
    for (const char* name : {"PrintMotion", "PrintLoads"}) {
        SCOPED_TRACE(name);
        PrintMode = true;
        PageNumber = 4;
        QWidget* page = Open(name);
        const QString header = Text("Header");
        EXPECT_TRUE(header.startsWith(QStringLiteral("p. 4  "))) << header.toStdString();
        EXPECT_TRUE(header.contains(QString::number(QDate::currentDate().year() % 100)));
        EXPECT_TRUE(header.contains(QLatin1Char(':')));
        Close(page);
    }
}

// Walks AllData, PrintMotion, PrintLoads with Next and back with Previous, checking the active
// page and the wizard step at each end.
TEST_F(MotionReports, NextAndPreviousRunFromTheDataReportToTheLoadsReportAndBack) {
    Open("AllData");
    const char* forward[] = {"PrintMotion", "PrintLoads"};
    for (const char* name : forward) {
        Next();
        EXPECT_EQ(Active()->objectName(), QLatin1String(name));
    }
    EXPECT_EQ(AppData.WizardStep, LoadsReportStep);
    const char* back[] = {"PrintMotion", "AllData"};
    for (const char* name : back) {
        Previous();
        EXPECT_EQ(Active()->objectName(), QLatin1String(name));
    }
    EXPECT_EQ(AppData.WizardStep, DataStep);
    // Back on the data report, neither report page is open any more.
    for (const char* name : forward) EXPECT_EQ(Main().OpenPage(QLatin1String(name)), nullptr);
}

// Prints each page's window image to a PDF in the test folder and looks for headings, column words
// and whole data rows in its text.
TEST_F(MotionReports, WindowImagesHoldTheHeadingTitlesAndRows) {
    struct Case {
        const char* page;
        std::vector<const char*> words;
    };
    const Case cases[] = {
        {"PrintMotion",
         {"Varnholt", "Motion Data Based upon Segment in Motion Profile", "Segment", "Number",
          "Acceleration", "(in/s^2)", "Ending", "Velocity", "Distance", "Moved", "Absolute",
          "1 20.00 10.00 0.5 2.5 2.50 0.50", "Velocity (in/s)"}},
        {"PrintLoads",
         {"Loads and Forces Based upon Motion Profile", "Profile", "Segments", "(lbs)", "(lbf)",
          "CA X", "Description", "2.50 0.0 0.0 0.0 1.0 2.0 3.0 Gripper",
          "0.00 12.3 12.34 0.0 0.0 0.0 0.0 Spring"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        QWidget* page = Open(c.page);
        const QString text = veldrin::testing::WindowImagePdfText(
            *page, FolderFile(QLatin1String(c.page) + QStringLiteral(".pdf")));
        for (const char* words : c.words) {
            EXPECT_TRUE(text.contains(QLatin1String(words))) << words << "\n" << text.toStdString();
        }
        Close(page);
    }
}

// A grid taller than its window: printing lays the page out with every row shown and cuts only
// between rows; the screen layout comes back afterwards.
TEST_F(MotionReports, PrintLayoutShowsEveryRowAndGivesTheCutsBetweenThem) {
    // 60 rows of 0.5 s at 1, 2, ..., 60: the last ends at 30.00 s, moved 0.25 x (59 + 60).
    std::vector<float> durations = {0};
    std::vector<float> velocities = {0};
    std::vector<int> segments = {0};
    // Segment (i - 1) / 3 puts three rows in each segment: rows 1 to 3 in segment 0, up to rows 58
    // to 60 in segment 19.
    for (int i = 1; i <= 60; ++i) {
        durations.push_back(0.5f);
        velocities.push_back(static_cast<float>(i));
        segments.push_back((i - 1) / 3);
    }
    CurrentResult.Curve = MotionTable(durations, velocities, segments);
    auto* page = dynamic_cast<GridReportPage*>(Open("PrintMotion"));
    ASSERT_NE(page, nullptr);
    QWidget& window = *Active();
    ReportGrid* grid = Grid("Tabled");
    const QSize screen = window.size();
    // Without a scrolling grid the print layout would have nothing to show that the screen hides.
    ASSERT_GT(grid->verticalScrollBar()->maximum(), 0) << "the grid should scroll on screen";
    // Row 60 goes from 59 to 60 in 0.5 s: accel 1 / 0.5 = 2.00, moved 0.25 x (59 + 60) = 29.75.
    const QString lastRow = QStringLiteral("60 2.00 60.00 0.5 29.75");
    EXPECT_FALSE(
        veldrin::testing::WindowImagePdfText(window, FolderFile("screen.pdf")).contains(lastRow));

    // Resizes the window for printing and returns where the header row lies and where each data
    // row ends, in page coordinates.
    const GridPrintCuts cuts = page->LayOutForPrinting();
    // The main window lays its page out again when events run; the print layout stays.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.width(), screen.width());
    EXPECT_GT(window.height(), screen.height());
    EXPECT_GE(grid->height(), grid->allRowsHeight());
    EXPECT_EQ(grid->verticalScrollBar()->maximum(), 0);
    // One cut per data row: 60, the header row being held apart in HeaderRow.
    ASSERT_EQ(cuts.RowBottoms.size(), 60u);
    // In page coordinates, each cut lies right below its row as the grid draws it: below the
    // cell, one pixel of grid line, then the cut.
    for (int row : {1, 30, 60}) {
        const QRect cell = grid->visualRect(grid->model()->index(row, 0));
        const int line = grid->viewport()->mapTo(&window, cell.bottomLeft()).y() + 1;
        // The cut is one pixel below the row's grid line, which itself is one pixel below the
        // cell's bottom.
        EXPECT_EQ(cuts.RowBottoms[static_cast<std::size_t>(row - 1)], line + 1) << row;
    }
    // The header row from the grid's top edge down to its grid line.
    const QRect header = grid->visualRect(grid->model()->index(0, 0));
    EXPECT_EQ(cuts.HeaderRow.top(), grid->mapTo(&window, QPoint(0, 0)).y());
    EXPECT_EQ(cuts.HeaderRow.bottom(),
              grid->viewport()->mapTo(&window, header.bottomLeft()).y() + 1);
    EXPECT_EQ(cuts.HeaderRow.width(), grid->width());
    // The last row's cut fits inside the enlarged window, so every row lands on the printed image.
    EXPECT_LE(cuts.RowBottoms.back(), window.height());
    const QString printed = veldrin::testing::WindowImagePdfText(window, FolderFile("print.pdf"));
    EXPECT_TRUE(printed.contains(lastRow)) << printed.toStdString();

    // The window goes back to its screen size at once; the scroll bar returns only once events
    // have run.
    page->LayOutForScreen();
    EXPECT_EQ(window.size(), screen);
    QCoreApplication::processEvents();
    EXPECT_GT(grid->verticalScrollBar()->maximum(), 0);
}

// ---------------------------------------------------------------------------------------------
// French

class FrenchMotionReports : public MotionReports {
protected:
    // The base SetUp runs first, so the French language and the program folder are set over the
    // shared profile state.
    void SetUp() override {
        MotionReports::SetUp();
        // The build's language database.
        SetProgramFolder(QStringLiteral(VELDRIN_PROGRAM_DIR));
        Settings.Language = QStringLiteral("French");
    }
};

TEST_F(FrenchMotionReports, CaptionsHeadingsAxesAndColumnTitlesComeFromTheLanguageDatabase) {
    struct Case {
        const char* units;
        const char* velocityAxis;
        const char* load;
    };
    const Case cases[] = {
        {"English", "Vitesse in/s", "Charges (lb)       (lbs)"},
        // Text 176 names pounds: the kilograms take text 1705.
        {"Metric", "Vitesse mm/s", "Charges (kg)     (kg)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        Settings.UnitSystem = QLatin1String(c.units);
        SetUnitLabels();
        // Picks the unit text that the motion grid's French headers and the Fx header are expected
        // to carry.
        const bool english = Settings.UnitSystem == QLatin1String("English");

        QWidget* motion = Open("PrintMotion");
        EXPECT_EQ(motion->windowTitle(), QStringLiteral("Données du mouvement"));
        EXPECT_EQ(Text("Motionlbl"),
                  QStringLiteral("Données du mouvement par segment du profil de mouvement"));
        EXPECT_EQ(Find<XYChart>("Profile")->horizontalTitle(), QStringLiteral("Temps (s)"));
        EXPECT_EQ(Find<XYChart>("Profile")->verticalTitle(), QLatin1String(c.velocityAxis));
        const QString unit = english ? QStringLiteral("in") : QStringLiteral("mm");
        EXPECT_EQ(Row(*Grid("Tabled"), 0),
                  QStringList({"Numéro de segment", "Accélération        (" + unit + "/s^2)",
                               "Vitesse de fin (" + unit + "/s)", "Temps         (s)",
                               "Distance parcourue (" + unit + ")",
                               "Distance absolue (" + unit + ")", "Temps absolu (s)"}));
        // Opening the French page leaves DataAccess null.
        EXPECT_EQ(DataAccess, nullptr);
        Close(motion);

        QWidget* loads = Open("PrintLoads");
        EXPECT_EQ(loads->windowTitle(), QStringLiteral("Données du mouvement"));
        EXPECT_EQ(Text("Motionlbl"),
                  QStringLiteral("Charges et forces selon le profil de mouvement"));
        EXPECT_EQ(Find<XYChart>("Profile")->verticalTitle(), QLatin1String(c.velocityAxis));
        const QStringList headers = Row(*Grid("TabledLoads"), 0);
        EXPECT_EQ(headers.mid(0, 3), QStringList({"Profil n°", "Segments", c.load}));
        // The force and position columns keep their headers in French.
        EXPECT_EQ(headers[3],
                  english ? QStringLiteral("Fx       (lbf)") : QStringLiteral("Fx       (N)"));
        EXPECT_EQ(headers[9], QStringLiteral("Description"));
        EXPECT_EQ(DataAccess, nullptr);
        Close(loads);
    }
}

}  // namespace
