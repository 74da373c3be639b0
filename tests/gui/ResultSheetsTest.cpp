/*
 * Tests the result sheets: the why-failed dialog, the actuator rating sheet with its two bar
 * charts, the motion data sheet with its XY chart, and the waiting window's animation. Each test
 * sets the program-wide state first (CurrentResult, Results, CurSegment, Settings, AppData,
 * PrintMode, the program folder) and then builds a sheet. It checks the sheet right after
 * construction, so each sheet must fill its named children from that state while it is being
 * built. FailedResult and Curve supply the data the sheets read. FrenchSheets points the program
 * folder at the build folder, where the language database is found, and clears it again in
 * TearDown.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>

#include "ResultsFixture.h"
#include "controls/Charts.h"
#include "core/Common.h"
#include "core/State.h"
#include "results/ViewMotion.h"
#include "results/Waiting.h"
#include "results/pnWhyFailed.h"
#include "results/rezurActuatorSpecs.h"
#include "tests/core/NamedPipe.h"

using namespace veldrin;
using veldrin::testing::MadeResult;
using veldrin::testing::SetResults;

namespace {

// Every test starts from ResetProgramState, so results, curves and settings left by an earlier
// test cannot reach the next sheet; English units and language are the baseline that the expected
// texts assume.
class ResultSheets : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        Settings.UnitSystem = QStringLiteral("English");
        Settings.Language = QStringLiteral("English");
    }

    // findChild returns null when no child has that name or the child is not a T; Text
    // dereferences the result without a check, so a renamed label fails by crashing, not by a
    // failed expectation.
    template <class T = QLabel>
    static T* Part(QWidget& sheet, const char* name) {
        return sheet.findChild<T*>(QLatin1String(name));
    }
    static QString Text(QWidget& sheet, const char* name) { return Part(sheet, name)->text(); }
};

/// A result whose load factor failed, with its messages as the tests leave them.
SizingResult FailedResult() {
    // Starts from MadeResult's result and overwrites every message and value that the why-failed
    // and rating sheets show.
    SizingResult r = MadeResult(QStringLiteral("ZR3"), 100, false);
    r.ConfigString = QStringLiteral("ZR3-40-S-1000");
    // The leading blank in the Y message stays in the expected Reasons list, so the sheet copies
    // messages without trimming them.
    r.Moment = {QStringLiteral("Passed Moment in X"), QStringLiteral(" Failed Moment in Y"),
                QStringLiteral("Passed Moment in Z")};
    // An empty force message is left out of the Reasons list (no Fx line is expected), whereas the
    // empty AuxCarrierError below still yields an empty line.
    r.Force = {QString(), QStringLiteral("Passed Force in Y"), QStringLiteral("Passed Force in Z")};
    r.StrokeLength = QStringLiteral("Passed Max Stroke Test");
    r.Pressure = QStringLiteral("Passed System Pressure");
    r.AuxCarrierError = QString();  // an empty message leaves an empty line
    r.SizingRange = QStringLiteral("Passed Sizing Range");
    // These fill the term-by-term factor: MomentValues give MxAct/MyAct/MzAct,
    // ActuatorValues[0..4] give MxSpec, MySpec, MzSpec, FySpec, FzSpec, and ForceValues[1..2] give
    // FyAct/FzAct.
    r.MomentValues = {12.25f, 310.0f, 0.04f};
    r.ActuatorValues = {150.0f, 300.0f, 120.5f, 0.0f, 400.0f};
    r.ForceValues = {0.0f, 3.96f, 41.0f};
    r.LoadFactor = 1.0f;
    // The trailing blanks do not matter; the word "Failed" in the message is what turns the
    // verdict to Failed and the sign to ">".
    r.LoadFactorMessage = QStringLiteral("Failed Load and Moment Combination Factor  ");
    return r;
}

// Collects one value column across the chart's rows, in row order; at() throws if a row has fewer
// values.
std::vector<double> Column(const RatingBarChart& chart, std::size_t column) {
    std::vector<double> values;
    for (const ChartRow& row : chart.rows()) values.push_back(row.Values.at(column));
    return values;
}

QStringList Labels(const ChartControl& chart) {
    QStringList labels;
    for (const ChartRow& row : chart.rows()) labels << row.Label;
    return labels;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Why-failed sheet

TEST_F(ResultSheets, WhyFailedListsTheMessagesAndTheFactorTermByTerm) {
    CurrentResult = FailedResult();
    pnWhyFailed sheet;
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Why Failed"));
    EXPECT_EQ(Text(sheet, "LookingAt"), QStringLiteral("ZR3-40-S-1000"));
    EXPECT_EQ(Part<QPlainTextEdit>(sheet, "Reasons")->toPlainText().split(QLatin1Char('\n')),
              (QStringList{"Passed Moment in X", " Failed Moment in Y", "Passed Moment in Z",
                           "Passed Force in Y", "Passed Force in Z", "Passed Max Stroke Test",
                           "Passed System Pressure", "", "Passed Sizing Range"}));
    // Each term is shown with one decimal, e.g. MxAct 12.25 gives "12.3", FyAct 3.96 gives "4.0"
    // and MzAct 0.04 gives "0.0".
    const std::pair<const char*, const char*> terms[] = {
        {"MxAct", "12.3"},  {"MxSpec", "150.0"}, {"MyAct", "310.0"}, {"MySpec", "300.0"},
        {"MzAct", "0.0"},   {"MzSpec", "120.5"}, {"FyAct", "4.0"},   {"FySpec", "0.0"},
        {"FzAct", "41.0"},  {"FzSpec", "400.0"}, {"Factor", "1.0"},  {"sign", ">"},
        {"Didit", "Failed"}};
    for (const auto& [name, text] : terms) EXPECT_EQ(Text(sheet, name), text) << name;
    EXPECT_EQ(Text(sheet, "LoadFactorLabel"), QStringLiteral("Load Factor:"));
    EXPECT_EQ(Part(sheet, "LoadFactorLabel")->toolTip(),
              QStringLiteral("See help file for definition"));
    EXPECT_EQ(Text(sheet, "FzTerm"), QStringLiteral("+ Fz"));
}

TEST_F(ResultSheets, WhyFailedVerdictLooksForTheWordFailedAsWritten) {
    struct Case {
        const char* message;
        const char* sign;
        const char* verdict;
    };
    // The match is case-sensitive and may sit anywhere in the message: "failed" in lower case
    // counts as Passed with "<=", while "Failed" at the end still counts as Failed.
    const Case cases[] = {{"Failed Load and Moment Combination Factor  ", ">", "Failed"},
                          {"Passed Load Factor", "<=", "Passed"},
                          {"failed in lower case", "<=", "Passed"},
                          {"Load Factor Failed", ">", "Failed"}};
    for (const Case& c : cases) {
        CurrentResult = FailedResult();
        CurrentResult.LoadFactorMessage = QLatin1String(c.message);
        pnWhyFailed sheet;
        EXPECT_EQ(Text(sheet, "sign"), c.sign) << c.message;
        EXPECT_EQ(Text(sheet, "Didit"), c.verdict) << c.message;
    }
}

TEST_F(ResultSheets, WhyFailedListsTheProfileErrorAfterTheOtherMessages) {
    CurrentResult = FailedResult();
    CurrentResult.ProfileError = QStringLiteral("Not a Valid profile");
    pnWhyFailed sheet;
    const QStringList lines =
        Part<QPlainTextEdit>(sheet, "Reasons")->toPlainText().split(QLatin1Char('\n'));
    // Ten lines: the nine from FailedResult (including the empty aux-carrier line) and then the
    // profile error.
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[8], QStringLiteral("Passed Sizing Range"));
    EXPECT_EQ(lines[9], QStringLiteral("Not a Valid profile"));
}

TEST_F(ResultSheets, WhyFailedClosesWithDone) {
    CurrentResult = FailedResult();
    pnWhyFailed sheet;
    sheet.show();
    // Done accepts the dialog, which also hides it.
    QTest::mouseClick(Part<QPushButton>(sheet, "Done"), Qt::LeftButton);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_FALSE(sheet.isVisible());
}

// ---------------------------------------------------------------------------------------------
// Rating sheet

TEST_F(ResultSheets, RatingChartsSetTheApplicationAgainstTheRatings) {
    CurrentResult = FailedResult();
    // Halves were chosen so the charts' rounding shows: 2.5 gives 2, 3.5 gives 4, 10.4 gives 10;
    // among the ratings 99.6 gives 100.
    CurrentResult.MomentValues = {2.5f, 3.5f, 10.4f};
    // The Fy rating 0.0001 rounds to 0 in the chart but still counts as a rating; the Fz rating
    // 400 becomes the second column of the Fz row.
    CurrentResult.ActuatorValues = {3.5f, 2.5f, 99.6f, 0.0001f, 400.0f};
    CurrentResult.ForceValues = {0.0f, 7.5f, 41.5f};
    // The result's own critical segment, not the one of the candidate tested last.
    CurrentResult.CriticalSegment = 0;
    // Set to a different value so that reading AppData instead of the result would show "6", not
    // "1".
    AppData.CriticalSegment = 5;
    rezurActuatorSpecs sheet;
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Actuator Specifications"));
    EXPECT_EQ(Text(sheet, "WhichActuator"), QStringLiteral("ZR3-40-S-1000"));
    EXPECT_EQ(Text(sheet, "WorstAt"), QStringLiteral("Worst Loading At Motion Profile#:"));
    // The sheet shows the zero-based segment plus one: 0 gives "1", and 3 gives "4" in the metric
    // test.
    EXPECT_EQ(Text(sheet, "AtSegment"), QStringLiteral("1"));

    auto* moments = Part<RatingBarChart>(sheet, "Moments");
    EXPECT_EQ(moments->chartTitle(), QStringLiteral("Moments (inLb)"));
    EXPECT_EQ(Labels(*moments), (QStringList{"Mx", "My", "Mz"}));
    // Whole numbers, a half to the even neighbour.
    EXPECT_EQ(Column(*moments, 0), (std::vector<double>{2, 4, 10}));
    EXPECT_EQ(Column(*moments, 1), (std::vector<double>{4, 2, 100}));

    // A tiny Fy rating keeps the Fy row.
    auto* loads = Part<RatingBarChart>(sheet, "Loads");
    EXPECT_EQ(loads->chartTitle(), QStringLiteral("Loads (Lbs)"));
    EXPECT_EQ(Labels(*loads), (QStringList{"Fz", "Fy"}));
    // Application loads: Fz 41.5 gives 42 and Fy 7.5 gives 8, with Fz listed first.
    EXPECT_EQ(Column(*loads, 0), (std::vector<double>{42, 8}));
    EXPECT_EQ(Column(*loads, 1), (std::vector<double>{400, 0}));

    EXPECT_TRUE(Part<QPushButton>(sheet, "Done")->isVisibleTo(&sheet));
    EXPECT_TRUE(Text(sheet, "Header").isEmpty());
    EXPECT_EQ(Text(sheet, "Applbl"), QStringLiteral("Application Values"));
    EXPECT_EQ(Text(sheet, "Actlbl"), QStringLiteral("Actuator's Maximum Rating"));
}

TEST_F(ResultSheets, RatingChartWithoutAnFyRatingShowsFzOnly) {
    CurrentResult = FailedResult();
    // An Fy rating of exactly zero drops the Fy row, unlike the tiny rating above.
    CurrentResult.ActuatorValues[3] = 0;
    rezurActuatorSpecs sheet;
    auto* loads = Part<RatingBarChart>(sheet, "Loads");
    EXPECT_EQ(Labels(*loads), QStringList{"Fz"});
}

// The dual 180 carriers show the dual 180 picture whatever the model name holds: the carrier's
// "D" goes into the order code, never into the model name.
TEST_F(ResultSheets, RatingSheetPictureFollowsTheCarrier) {
    struct Case {
        int carrier;
        const char* model;
        bool dual;
    };
    // Carriers 2 and 3 show the dual 180 picture; carriers 0, 1 and 4 show the other picture, and
    // so does a model name ending in "D" with carrier 0.
    const Case cases[] = {{0, "ZR340", false}, {1, "ZR340", false}, {2, "ZR340", true},
                          {3, "ZR340", true},  {4, "ZR340", false}, {0, "ZR340D", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.carrier);
        CurrentResult = FailedResult();
        CurrentResult.Carrier = c.carrier;
        CurrentResult.Actuator = QLatin1String(c.model);
        rezurActuatorSpecs sheet;
        EXPECT_EQ(Part(sheet, "Dual180")->isVisibleTo(&sheet), c.dual) << c.model;
        EXPECT_EQ(Part(sheet, "Others")->isVisibleTo(&sheet), !c.dual) << c.model;
        // Whichever picture is visible must also have its image loaded.
        EXPECT_FALSE(Part(sheet, c.dual ? "Dual180" : "Others")->pixmap().isNull());
    }
}

TEST_F(ResultSheets, RatingSheetInMetricShowsMetricTitles) {
    Settings.UnitSystem = QStringLiteral("Metric");
    CurrentResult = FailedResult();
    CurrentResult.CriticalSegment = 3;
    rezurActuatorSpecs sheet;
    EXPECT_EQ(Part<RatingBarChart>(sheet, "Moments")->chartTitle(), QStringLiteral("Moments (Nm)"));
    EXPECT_EQ(Part<RatingBarChart>(sheet, "Loads")->chartTitle(), QStringLiteral("Loads (N)"));
    EXPECT_EQ(Text(sheet, "AtSegment"), QStringLiteral("4"));
}

TEST_F(ResultSheets, RatingSheetInPrintModeShowsTheHeaderAndNoDone) {
    // Print mode hides Done and fills the header with "p. ", the page number and two blanks,
    // followed by the date and time.
    PrintMode = true;
    PageNumber = 0;
    CurrentResult = FailedResult();
    rezurActuatorSpecs sheet;
    EXPECT_FALSE(Part<QPushButton>(sheet, "Done")->isVisibleTo(&sheet));
    const QString header = Text(sheet, "Header");
    // "p. 0  " is six characters, so mid(6) below starts at the date.
    EXPECT_TRUE(header.startsWith(QStringLiteral("p. 0  "))) << header.toStdString();
    // Then the date and time: at least a date with its digits and a time with its seconds.
    EXPECT_TRUE(
        header.mid(6).contains(QRegularExpression(QStringLiteral("\\d.* \\d+:\\d\\d:\\d\\d"))))
        << header.toStdString();
}

// ---------------------------------------------------------------------------------------------
// Motion chart sheet

namespace {

CandidateCurve Curve(std::vector<float> durations, std::vector<float> velocities) {
    CandidateCurve curve;
    // RowCount is one less than the number of durations, e.g. four durations give 3; the given
    // vectors are then moved into Time and Velocity.
    curve.RowCount = static_cast<int>(durations.size()) - 1;
    curve.ResizeRows(curve.RowCount);
    curve.Time = std::move(durations);
    curve.Velocity = std::move(velocities);
    return curve;
}

}  // namespace

TEST_F(ResultSheets, MotionTableSumsTheRoundedDurations) {
    struct Case {
        const char* name;
        CandidateCurve curve;
        std::vector<std::pair<double, double>> points;
    };
    // Times are running sums of the durations, so 0, 0.2, 0.5, 0.3 become 0, 0.2, 0.7, 1.0, while
    // velocities pass through unchanged.
    const Case cases[] = {
        {"durations",
         Curve({0, 0.2f, 0.5f, 0.3f}, {0, 10, 10, 0}),
         {{0, 0}, {0.2, 10}, {0.7, 10}, {1, 0}}},
        // 0.03125 lies half-way between 0.0312 and 0.0313: the even one, which is also what the
        // next row's time starts from. 0.09375 goes up to 0.0938.
        {"half-way",
         Curve({0.03125f, 1, 0.09375f}, {0.00005f, 2.71828f, 0}),
         {{0.0312, 0}, {1.0312, 2.7183}, {1.125, 0}}},
        {"single row", Curve({0}, {0}), {{0, 0}}},
    };
    for (const Case& c : cases) {
        // Every row carries the label "Dummy"; only the two values hold data.
        const std::vector<ChartRow> rows = ViewMotion::ChartTable(c.curve);
        ASSERT_EQ(rows.size(), c.points.size()) << c.name;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].Label, QStringLiteral("Dummy"));
            EXPECT_NEAR(rows[i].Values[0], c.points[i].first, 1e-6) << c.name << " row " << i;
            EXPECT_NEAR(rows[i].Values[1], c.points[i].second, 1e-6) << c.name << " row " << i;
        }
    }
}

TEST_F(ResultSheets, MotionChartShowsTheClickedResultsOwnTable) {
    // Two carriers of one catalogue row: each result keeps the table of its own test.
    SetResults({MadeResult("A", 1, true, 2), MadeResult("B", 2, true, 2)});
    Results[0].Curve = Curve({0, 0.5f}, {0, 4});
    Results[1].Curve = Curve({0, 0.25f}, {0, 8});
    // CandidateCurves hold other tables, so a chart built from them instead of from
    // Results[CurSegment].Curve would show the wrong points or row count.
    CandidateCurves = {Curve({0}, {0}), Curve({0}, {0}), Curve({0, 9}, {0, 1})};
    // Checked again after the loop, together with FormLoading, to show that building the sheet
    // restores both.
    AppData.WizardStep = 30;
    for (int clicked : {0, 1}) {
        // CurSegment chooses which result's table the chart shows.
        CurSegment = clicked;
        ViewMotion sheet;
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Motion Data"));
        auto* chart = Part<XYChart>(sheet, "Profile");
        ASSERT_EQ(chart->rows().size(), 2u);
        EXPECT_DOUBLE_EQ(chart->rows()[1].Values[0], clicked == 0 ? 0.5 : 0.25);
        EXPECT_DOUBLE_EQ(chart->rows()[1].Values[1], clicked == 0 ? 4 : 8);
        EXPECT_EQ(chart->horizontalTitle(), QStringLiteral("Time (s)"));
        EXPECT_EQ(chart->verticalTitle(), QStringLiteral("Velocity (in/s)"));
        EXPECT_EQ(Text(sheet, "PACycle"),
                  QStringLiteral(
                      "Add 0.2 second for every motion to take in account valve response,etc"));
    }
    EXPECT_FALSE(FormLoading);
    EXPECT_EQ(AppData.WizardStep, 30);
}

TEST_F(ResultSheets, MotionChartOfAnIndexOutsideTheResultsIsEmpty) {
    SetResults({MadeResult("A", 1, true, 0)});
    Results[0].Curve = Curve({0, 1}, {0, 5});
    // With a single result, indices past the end, negative ones and far-off ones all give an empty
    // chart rather than some other result's table.
    for (int stale : {1, -1, 40}) {
        CurSegment = stale;
        ViewMotion sheet;
        EXPECT_TRUE(Part<XYChart>(sheet, "Profile")->rows().empty()) << stale;
    }
}

TEST_F(ResultSheets, MotionChartInMetricShowsMillimetresPerSecond) {
    Settings.UnitSystem = QStringLiteral("Metric");
    ViewMotion sheet;
    EXPECT_EQ(Part<XYChart>(sheet, "Profile")->verticalTitle(), QStringLiteral("Velocity (mm/s)"));
}

// ---------------------------------------------------------------------------------------------
// French

class FrenchSheets : public ResultSheets {
protected:
    void SetUp() override {
        ResultSheets::SetUp();
        // The build's language database.
        SetProgramFolder(QCoreApplication::applicationDirPath());
        Settings.Language = QStringLiteral("French");
    }
    // Clears the program folder so that later tests do not pick up the language database.
    void TearDown() override { SetProgramFolder(QString()); }
};

TEST_F(FrenchSheets, RatingSheetTakesItsFrenchTextsAndTheUnitOfTheLoads) {
    for (const char* units : {"Metric", "English"}) {
        Settings.UnitSystem = QLatin1String(units);
        CurrentResult = FailedResult();
        rezurActuatorSpecs sheet;
        // The loads unit follows the unit system: N in metric, and Lbf, not the English sheet's
        // Lbs, in English units.
        const bool metric = Settings.UnitSystem == QLatin1String("Metric");
        EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Caractéristiques de l'actionneur"));
        EXPECT_EQ(Text(sheet, "WorstAt"),
                  QStringLiteral("Chargement le plus défavorable au segment de profil n° :"));
        EXPECT_EQ(Part<RatingBarChart>(sheet, "Loads")->chartTitle(),
                  metric ? QStringLiteral("Charges (N)") : QStringLiteral("Charges (Lbf)"));
        EXPECT_EQ(Part<RatingBarChart>(sheet, "Moments")->chartTitle(),
                  metric ? QStringLiteral("Moments (Nm)") : QStringLiteral("Moments (inLb)"));
        EXPECT_EQ(Part<QPushButton>(sheet, "Done")->text(), QStringLiteral("Terminé"));
        EXPECT_EQ(Text(sheet, "Applbl"), QStringLiteral("Valeurs de l'application"));
        EXPECT_EQ(Text(sheet, "Actlbl"), QStringLiteral("Capacité maximale de l'actionneur"));
        // One data-access object for the load, released after it.
        EXPECT_EQ(DataAccess, nullptr);
    }
}

TEST_F(FrenchSheets, MotionChartTakesItsFrenchTitlesWithTheVelocityUnit) {
    Settings.UnitSystem = QStringLiteral("Metric");
    // Refreshes the unit labels for metric before the sheet is built; the French velocity title
    // carries the unit without parentheses.
    SetUnitLabels();
    ViewMotion sheet;
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Données du mouvement"));
    auto* chart = Part<XYChart>(sheet, "Profile");
    EXPECT_EQ(chart->horizontalTitle(), QStringLiteral("Temps (s)"));
    EXPECT_EQ(chart->verticalTitle(), QStringLiteral("Vitesse mm/s"));
    EXPECT_EQ(DataAccess, nullptr);
}

// The why-failed sheet is not translated, even with French selected.
TEST_F(FrenchSheets, WhyFailedSheetKeepsItsEnglishTexts) {
    CurrentResult = FailedResult();
    pnWhyFailed sheet;
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Why Failed"));
    EXPECT_EQ(Text(sheet, "LoadFactorLabel"), QStringLiteral("Load Factor:"));
}

TEST_F(FrenchSheets, WithoutTheLanguageDatabaseTheSheetsKeepTheirEnglishTexts) {
    // A folder without the database makes both sheets fall back to English; with French selected
    // the loads title still reads Lbf, unlike Lbs under the English language.
    SetProgramFolder(QStringLiteral("/nonexistent-folder"));
    CurrentResult = FailedResult();
    rezurActuatorSpecs specs;
    EXPECT_EQ(specs.windowTitle(), QStringLiteral("Actuator Specifications"));
    EXPECT_EQ(Part<RatingBarChart>(specs, "Loads")->chartTitle(), QStringLiteral("Loads (Lbf)"));
    ViewMotion motion;
    EXPECT_EQ(motion.windowTitle(), QStringLiteral("Motion Data"));
}

// ---------------------------------------------------------------------------------------------
// Waiting window

TEST_F(ResultSheets, WaitingPlaysTheProgramFoldersAnimationWhenItCanReadIt) {
    // A 1 x 1 animated GIF of two frames (black, then white), a tenth of a second each, looping:
    // the LZW data 44 01 is clear, index 0, end; 4C 01 is clear, index 1, end.
    const QByteArray header = QByteArray("GIF89a") + QByteArray::fromHex("01000100800000") +
                              QByteArray::fromHex("000000ffffff");  // 1 x 1, two colours
    const QByteArray loop =
        QByteArray::fromHex("21ff0b") + "NETSCAPE2.0" + QByteArray::fromHex("0301000000");
    const QByteArray frame = QByteArray::fromHex("21f904000a000000") +  // a tenth of a second
                             QByteArray::fromHex("2c000000000100010000");
    const QByteArray gif = header + loop + frame + QByteArray::fromHex("0202440100") + frame +
                           QByteArray::fromHex("02024c0100") + QByteArray::fromHex("3b");
    // Each case puts its content at search.avi in a new temporary program folder; only a readable
    // animated GIF there makes the window play a movie.
    struct Case {
        const char* what;
        QByteArray content;  // empty: no file
        bool plays;
        bool pipe = false;  // the content comes through a named pipe, once a reader waits
    };
    // AVI content, a missing file and a named pipe all leave the animation without a movie, even
    // when the pipe offers the same GIF.
    const Case cases[] = {
        {"an animated GIF under the name", gif, true},
        {"an AVI file", QByteArray("RIFF\x24\0\0\0AVI LIST", 16), false},
        {"no file", QByteArray(), false},
        {"a named pipe that offers the GIF", gif, false, true},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        SetProgramFolder(folder.path());
        std::optional<test::NamedPipe> pipe;
        if (c.pipe) {
            // The pipe is created at the path the window reads and offers the GIF only once a
            // reader opens it.
            pipe.emplace(folder.filePath(QStringLiteral("search.avi")), c.content);
            ASSERT_TRUE(pipe->made());
        } else if (!c.content.isEmpty()) {
            QFile file(folder.filePath(QStringLiteral("search.avi")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        {
            // The window is scoped so that it is destroyed before the program folder is cleared
            // and the temporary folder is removed.
            Waiting window;
            window.show();
            auto* animation = Part(window, "Animation1");
            ASSERT_NE(animation, nullptr);
            if (c.plays) {
                ASSERT_NE(animation->movie(), nullptr) << c.what;
                EXPECT_EQ(animation->movie()->state(), QMovie::Running) << c.what;
                // Both frames of the GIF are read, and the movie runs as soon as the window is
                // shown.
                EXPECT_EQ(animation->movie()->frameCount(), 2) << c.what;
            } else {
                EXPECT_EQ(animation->movie(), nullptr) << c.what;
            }
        }
        // Reset on every iteration, so no later case or test points at a folder that QTemporaryDir
        // has already deleted.
        SetProgramFolder(QString());
    }
}
