// The results page sizing the application on the sample catalogue, end to end, and what it does
// when the catalogue database cannot be read.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>

#include "ResultsFixture.h"
#include "controls/Charts.h"
#include "core/ApplicationFile.h"
#include "core/ChangeTest.h"
#include "core/NumberText.h"
#include "core/PneumaticData.h"
#include "core/db/InstallationFile.h"
#include "results/RezurResults.h"
#include "results/ViewMotion.h"
#include "results/pnWhyFailed.h"
#include "results/rezurActuatorSpecs.h"
#include "tests/core/SizingApplication.h"

using namespace veldrin;
using veldrin::testing::ClickRow;
using veldrin::testing::Highlighted;
using veldrin::testing::ResultsTest;
using veldrin::testing::RowIndexes;
using veldrin::testing::RowTexts;

namespace {

const QString InstallationFile =
    QString::fromLatin1(InstallationFileName.data(), InstallationFileName.size());

class ResultsSizing : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        UseApplication(2.0f);
    }

    /// The sizing tests' application narrowed to the ZR2 series with the single carrier: moves
    /// out and back with a dwell between, each carrying one load of `weight` lb.
    static void UseApplication(float weight) {
        fixture::UseWholeCatalogueApplication(3, 1);
        AppData.SeriesSelected = {1, 0, 0, 0};
        AppData.CarrierSelected = {1, 0, 0, 0, 0};
        for (ProfileSegment& segment : Segments) segment.LoadList[0].Load = weight;
    }

    /// The list lines of the results that passed (or failed), in Results order.
    static QStringList Lines(bool passed) {
        QStringList lines;
        for (int i = 0; i <= ResultCount; ++i) {
            const SizingResult& r = Results[static_cast<std::size_t>(i)];
            if (r.Passed == passed) lines << r.ListLine;
        }
        return lines;
    }

    RezurResults& Page() const { return *Find<RezurResults>("RezurResults"); }
};

}  // namespace

TEST_F(ResultsSizing, SizesTheSampleCatalogueAndCarriesTheChosenActuatorOn) {
    CopyCatalogue();
    AppData.SelectedRow = 2;  // the selection of an earlier run is cleared
    OpenResults(ProfileStep);
    ASSERT_GT(ResultCount, 0);
    EXPECT_TRUE(Boxes.Asked.empty());
    EXPECT_EQ(AppData.SelectedRow, -1);
    EXPECT_EQ(Highlighted(Matching()), -1);

    // Both lists by list price, lowest first, one row per result.
    for (int i = 1; i <= ResultCount; ++i) {
        EXPECT_LE(Results[std::size_t(i - 1)].IndividualPrice,
                  Results[std::size_t(i)].IndividualPrice);
    }
    const QStringList matching = RowTexts(Matching());
    ASSERT_FALSE(matching.isEmpty());
    ASSERT_FALSE(RowTexts(Failing()).isEmpty());
    EXPECT_EQ(matching, Lines(true));
    EXPECT_EQ(RowTexts(Failing()), Lines(false));
    EXPECT_EQ(Matching().count() + Failing().count(), ResultCount + 1);
    for (const QString& line : matching) {
        EXPECT_TRUE(line.startsWith(QLatin1String("ZR2")) &&
                    line.endsWith(QLatin1String(" inch bore with Single Carrier")))
            << line.toStdString();
    }

    // The rating sheet and the motion chart of a matching row show that result's own values.
    const int row = Matching().count() - 1;
    ClickRow(Matching(), row);
    const SizingResult chosen = Results[std::size_t(RowIndexes(Matching())[std::size_t(row)])];
    EXPECT_EQ(CurSegment, RowIndexes(Matching())[std::size_t(row)]);
    WhenSheetShown<rezurActuatorSpecs>([&](rezurActuatorSpecs& sheet) {
        EXPECT_EQ(sheet.findChild<QLabel*>("WhichActuator")->text(), chosen.ConfigString);
        EXPECT_EQ(sheet.findChild<QLabel*>("AtSegment")->text(),
                  QString::number(chosen.CriticalSegment + 1));
        const std::vector<ChartRow>& moments = sheet.findChild<RatingBarChart*>("Moments")->rows();
        ASSERT_EQ(moments.size(), 3u);
        for (std::size_t m = 0; m < 3; ++m) {
            EXPECT_EQ(moments[m].Values[0], Round(chosen.MomentValues[m]));
            EXPECT_EQ(moments[m].Values[1], Round(chosen.ActuatorValues[m]));
        }
    });
    Click("ViewSpecs");
    WhenSheetShown<ViewMotion>([&](ViewMotion& sheet) {
        const std::vector<ChartRow>& rows = sheet.findChild<XYChart*>("Profile")->rows();
        EXPECT_GT(rows.size(), 3u);
        const std::vector<ChartRow> own = ViewMotion::ChartTable(chosen.Curve);
        ASSERT_EQ(rows.size(), own.size());
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].Values, own[i].Values);
    });
    Click("ViewProfile");

    // The why-failed sheet of a failing row lists what failed.
    Click("ViewNoMatch");
    ClickRow(Failing(), 0);
    const SizingResult failing = Results[std::size_t(RowIndexes(Failing())[0])];
    WhenSheetShown<pnWhyFailed>([&](pnWhyFailed& sheet) {
        EXPECT_EQ(sheet.findChild<QLabel*>("LookingAt")->text(), failing.ConfigString);
        const QString reasons = sheet.findChild<QPlainTextEdit*>("Reasons")->toPlainText();
        EXPECT_TRUE(reasons.contains(QLatin1String("Failed")) ||
                    sheet.findChild<QLabel*>("Didit")->text() == QLatin1String("Failed"))
            << reasons.toStdString();
    });
    Click("WhyNoGood");
    EXPECT_EQ(SheetsSeen, 3);

    // Next carries the matching row on.
    Page().btnNext_Click();
    EXPECT_EQ(CurrentResult, chosen);
    EXPECT_EQ(AppData.SelectedRow, row);
    EXPECT_EQ(AppData.LatestActuatorText, chosen.ListLine);
    EXPECT_EQ(Log, QStringList{"RezurAcc.Form_Load"});
    EXPECT_TRUE(Boxes.Asked.empty());
}

TEST_F(ResultsSizing, BackFromTheAccessoryPageSizesAgainAndAnOpenedFileKeepsItsRow) {
    CopyCatalogue();
    // From the accessory page: a new run, no highlighted row.
    AppData.SelectedRow = 0;
    OpenResults(40);
    EXPECT_EQ(AppData.SelectedRow, -1);
    EXPECT_EQ(Highlighted(Matching()), -1);
    ASSERT_GT(Matching().count(), 1);

    // An application file just opened: sized again with its stored row restored.
    Results.clear();
    ResultCount = -1;
    AppData.SelectedRow = 1;
    OpenResults(200);
    EXPECT_EQ(Highlighted(Matching()), 1);
    EXPECT_EQ(AppData.SelectedRow, 1);
    EXPECT_EQ(CurSegment, RowIndexes(Matching())[1]);
    EXPECT_EQ(AppData.WizardStep, 30);
}

TEST_F(ResultsSizing, AFailedSaveAtExitBringsTheListBackWithTheChosenRow) {
    CopyCatalogue();
    auto* window = qobject_cast<PnMDIForm*>(OpenResults(20)->window());
    ASSERT_NE(window, nullptr);
    ASSERT_GT(Matching().count(), 2);
    const QStringList rows = RowTexts(Matching());
    ClickRow(Matching(), 2);
    ASSERT_EQ(AppData.SelectedRow, 2);

    // Yes to the save question, and the save fails: the program stays on the page as it stood.
    Boxes.Answer(QMessageBox::Yes);
    FileDialogs.Answer(DialogAnswer::Choose(FolderFile(QStringLiteral("no/such/folder/a.qyb"))));
    EXPECT_FALSE(window->MDIForm_Unload());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(window->OpenPage(QStringLiteral("RezurResults")), nullptr);
    EXPECT_EQ(RowTexts(Matching()), rows);
    EXPECT_EQ(AppData.SelectedRow, 2);
    EXPECT_EQ(Highlighted(Matching()), 2);
    EXPECT_EQ(AppData.WizardStep, 30);
}

TEST_F(ResultsSizing, AnOpenedFileHighlightsTheActuatorItChoseWhereverItNowStands) {
    CopyCatalogue();
    OpenResults(40);
    ASSERT_GT(Matching().count(), 2);
    const auto resultOf = [&](int row) {
        return Results[static_cast<std::size_t>(RowIndexes(Matching())[std::size_t(row)])];
    };
    const QString line1 = resultOf(1).ListLine;
    const QString code2 = resultOf(2).ConfigString;
    struct Case {
        const char* name;
        int savedAt;     // the step the file was saved at
        QString chosen;  // LatestActuatorText of the file
        int stored;
        int highlighted;
    };
    // Priced with the options chosen since, the stored row 0 now holds another actuator.
    const Case cases[] = {
        {"ByItsListLine", AccessoryStep, line1, 0, 1},
        {"ByItsOrderCode", QuoteStep, code2, 0, 2},
        {"StoredRowHoldsIt", SwitchStep, line1, 1, 1},
        {"NoneNamed", QuoteStep, QString(), 0, 0},
        {"NamedActuatorGone", QuoteStep, QStringLiteral("ZR999 with no carrier"), 0, 0},
        // Saved on the results page, the row last clicked there, not the one carried on before.
        {"SavedOnTheResultsPage", ResultsStep, line1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppData.LatestActuatorText = c.chosen;
        AppData.SelectedRow = c.stored;
        OpenedFileStep = c.savedAt;
        OpenResults(200);
        OpenedFileStep = -1;
        EXPECT_EQ(Highlighted(Matching()), c.highlighted);
        EXPECT_EQ(AppData.SelectedRow, c.highlighted);
    }

    // Through the file itself: opened and only looked at, the application is unchanged.
    AppData.WizardStep = QuoteStep;
    AppData.LatestActuatorText = line1;
    AppData.SelectedRow = 0;
    const QString path = FolderFile(QStringLiteral("chosen.qyb"));
    ASSERT_TRUE(SaveApplication(path, nullptr));
    ASSERT_TRUE(LoadApplication(path, nullptr));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the page before it
    EXPECT_EQ(Highlighted(Matching()), 1);
    EXPECT_EQ(AppData.SelectedRow, 1);
    EXPECT_FALSE(ApplicationChanged());
}

TEST_F(ResultsSizing, ASavedFileRestoresTheMatchingRowChosenBeforeAFailingRowClick) {
    struct Case {
        const char* name;
        int matchingRow;  // clicked before the failing row; -1: none
    };
    for (const Case c : {Case{"matching row 1", 1}, Case{"no matching row", -1}}) {
        SCOPED_TRACE(c.name);
        CopyCatalogue();
        QWidget* page = OpenResults(ProfileStep);
        ASSERT_GT(Matching().count(), 1);
        ASSERT_GT(Failing().count(), 0);
        if (c.matchingRow >= 0) ClickRow(Matching(), c.matchingRow);
        Click("ViewNoMatch");
        ClickRow(Failing(), 0);

        PnMDIForm& window = *qobject_cast<PnMDIForm*>(page->window());
        const QString path = FolderFile(QStringLiteral("chosen.qyb"));
        FileDialogs.Answer(DialogAnswer::Choose(path));
        window.mnuSaveAs_Click();
        FileDialogs.Answer(DialogAnswer::Choose(path));
        window.mnuOpen_Click();
        // The file opens on the results page, sized again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_NE(Find<RezurResults>("RezurResults"), nullptr);
        EXPECT_EQ(Highlighted(Matching()), c.matchingRow);
        EXPECT_EQ(Boxes.Asked.size(), 0u);
        EXPECT_EQ(FileDialogs.Unexpected, 0);

        QFile::remove(path);
        QFile::remove(FolderFile(CatalogueFileName));
        QFile::remove(FolderFile(InstallationFile));
    }
}

TEST_F(ResultsSizing, WithoutAPassingActuatorSaysSoOnceAndShowsTheFailingList) {
    CopyCatalogue();
    UseApplication(5000.0f);
    OpenResults(ProfileStep);
    ASSERT_GE(ResultCount, 0);
    EXPECT_EQ(Matching().count(), 0);
    EXPECT_EQ(Failing().count(), ResultCount + 1);
    EXPECT_EQ(MessageTexts(),
              QStringList{"There were no matching actuators based upon given criteria"});
    EXPECT_TRUE(Shown("NoMatch") && Shown("WhyNoGood") && Shown("ViewNoMatch"));
    EXPECT_FALSE(Shown("ViewMatching"));
    Page().btnNext_Click();
    EXPECT_EQ(MessageTexts().last(), QStringLiteral("There are no matching actuators"));
}

TEST_F(ResultsSizing, AnUnreadableCatalogueIsReportedAndThePageStaysUsable) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"missing file",
         [this] {
             CopyCatalogue();
             QFile::remove(FolderFile(CatalogueFileName));
         }},
        {"no installation file", [] {}},
        {"wrong password",
         [this] {
             CopyCatalogue();
             QFile ini(FolderFile(InstallationFile));
             ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
             ini.write("CataloguePassword=not the password\n");
         }},
        {"corrupt file",
         [this] {
             CopyCatalogue();
             QFile db(FolderFile(CatalogueFileName));
             ASSERT_TRUE(db.open(QIODevice::WriteOnly | QIODevice::Truncate));
             db.write(QByteArray(4096, 'x'));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(FolderFile(CatalogueFileName));
        QFile::remove(FolderFile(InstallationFile));
        c.spoil();
        // Results of an earlier run are not listed.
        Results.assign(2, SizingResult{});
        Results[0].Passed = true;
        ResultCount = 1;
        Boxes.Asked.clear();
        Log.clear();
        OpenResults(ProfileStep);
        ASSERT_EQ(Boxes.Asked.size(), 1u);
        const QString message = Boxes.Asked[0].Text;
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(FolderFile(CatalogueFileName))))
            << message.toStdString();
        EXPECT_EQ(ResultCount, -1);
        EXPECT_EQ(Matching().count() + Failing().count(), 0);
        EXPECT_EQ(AppData.WizardStep, 30);

        Page().btnNext_Click();
        EXPECT_EQ(MessageTexts().last(), QStringLiteral("There are no matching actuators"));
        Page().btnPrevious_Click();
        EXPECT_EQ(Log, QStringList{"AllAdvPrf.Form_Load"});
    }
}
