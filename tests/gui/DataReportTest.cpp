/*
 * Tests the "AllData" data report page through the ReportsTest fixture. SetUp fills AppData,
 * CurrentResult and a two-segment profile whose second segment is critical. Each test changes
 * those values before OpenData, then reads the named widgets' texts, the notes, the menu states,
 * navigation or the PDF window image. Tests that loop close each page before the next case, so
 * every case opens a fresh page built from that case's values.
 */
#include <gtest/gtest.h>

#include <QPalette>

#include "PdfText.h"
#include "ReportsFixture.h"
#include "results/AllData.h"
#include "tests/core/ProfileBuilders.h"

using namespace veldrin;
using veldrin::testing::ReportsTest;

namespace {

using fixture::Dwell;
using fixture::Force;
using fixture::Load;
using fixture::With;

/// A force element that also carries a weight: the box sums every element's weight.
LoadElement WeighedForce(float weight, float fx, float fy, float fz) {
    LoadElement e = Force(fx, fy, fz, 0, 0, 0);
    // Force builds the element before its Load is overwritten, so this element adds its weight to
    // the Load box. In SetUp the critical segment's 2.5 load plus this 1 gives "3.50".
    e.Load = weight;
    return e;
}

// Expected alone when fewer supports are ordered than required, and joined to the supports error
// by a newline when both apply.
const QString SupportsNote =
    QStringLiteral("The number of tube supports required were not entered, deflection may occur");

// Fixture whose defaults give every test the same report: English-style values, orientation 4 and
// a critical segment holding a plain load and a weighed force.
class DataReport : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        AppData.Engineer = QStringLiteral("R. Okafor");
        AppData.Description = QStringLiteral("Carton transfer");
        AppData.Reference = QStringLiteral("C:\\Sizing\\carton.qyb");
        // The trailing space shows in the Config widget but not in the PDF check, which only looks
        // for the words up to "FM1".
        AppData.ConfigString = QStringLiteral("ZR225 SK1.000 FM1 ");
        AppData.Stroke = 12.5f;
        // Orientation 4 with incline 30 and tilt -5 is the case that shows "Incline  30.0   Tilt
        // -5.0"; codes 1, 2, 3 and 5 ignore the angles.
        AppData.Orientation = 4;
        AppData.InclineAngle = 30;
        AppData.TiltAngle = -5;
        AppData.StrokeUsed = 11.25f;
        // Rounded for display: 3.456 becomes "3.46", 1.234 becomes "1.23", and the moments 12.34
        // and -7.06 become "12.3" and "-7.1".
        CurrentResult.CycleTime = 3.456f;
        CurrentResult.PeakVelocity = 2.25f;
        CurrentResult.TotalWeight = 0.5f;
        CurrentResult.SweepVolume = 1.234f;
        CurrentResult.MomentValues = {12.34f, 0.0f, -7.06f};
        // The second segment is the chosen result's critical one; the candidate tested last
        // left another one in the application.
        Segments = {
            With(Dwell(1, 60), {WeighedForce(9, 9, 9, 9)}),
            With(Dwell(1, 87.25f), {Load(2.5f, 0, 0, 0), WeighedForce(1, 10, -1.25f, 0.5f)})};
        // The report follows CurrentResult.CriticalSegment, not these. Index 1 is shown as
        // "Profile #2" and supplies the 87.25 air pressure.
        LastSegment = 1;
        CurrentResult.CriticalSegment = 1;
        AppData.CriticalSegment = 0;
    }

    // Yields nullptr if the opened page is not an AllData, which the first test asserts against.
    AllData* OpenData() { return qobject_cast<AllData*>(Open("AllData")); }
};

TEST_F(DataReport, ShowsTheFieldsInTheirFormatsAndUnitsInBothSystems) {
    struct Case {
        const char* units;
        std::vector<std::pair<const char*, const char*>> labels;
    };
    // Only the unit labels change between systems; the values table below is checked unchanged in
    // both.
    const Case cases[] = {
        {"English",
         {{"StrokeUnit", "in"},
          {"StrokeUsedUnit", "in"},
          {"TimeUnit", "s"},
          {"SpeedUnit", "in/s"},
          {"WeightUnit", "lb"},
          {"FlowUnit", "scfm"},
          {"LoadUnit", "lb"},
          {"ForceUnit", "lbf"},
          {"MomentUnit", "lbin"},
          {"PressureUnit", "psi"}}},
        {"Metric",
         {{"StrokeUnit", "mm"},
          {"StrokeUsedUnit", "mm"},
          {"TimeUnit", "s"},
          {"SpeedUnit", "mm/s"},
          {"WeightUnit", "kg"},
          {"FlowUnit", "sccm"},
          {"LoadUnit", "kg"},
          {"ForceUnit", "N"},
          {"MomentUnit", "N-m"},
          {"PressureUnit", "bars"}}},
    };
    // The values are shown as stored, whatever the unit system.
    const std::pair<const char*, const char*> values[] = {
        {"txtName", "R. Okafor"},
        {"txtDescript", "Carton transfer"},
        {"txtRef", "C:\\Sizing\\carton.qyb"},
        {"Config", "ZR225 SK1.000 FM1 "},
        {"StrokeLength", "12.5"},
        {"Orientation", "Incline  30.0   Tilt  -5.0"},
        {"StrokeUsed", "11.250"},
        {"CycleTime", "3.46"},
        {"PeakSpeed", "2.2"},
        {"Weight", "0.50"},
        {"CVvalue", "1.23"},
        // Every element of the critical segment, load and force alike: 2.5 + 1.0.
        {"Load", "3.50"},
        {"Forces", "10.00, -1.25, 0.50"},
        {"Moments", "12.3, 0.0, -7.1"},
        {"AirPressure", "87.25"},
        {"PeakLoadinglbl", "Peak Loading  in Profile #2"},
        {"Versionlbl", "Vers. 3.033"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        // SetUnitLabels must run after the unit system is set and before the page opens, or the
        // labels would come from the previous system.
        Settings.UnitSystem = QLatin1String(c.units);
        SetUnitLabels();
        AllData* page = OpenData();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->windowTitle(), QStringLiteral("Data Report"));
        for (const auto& [name, text] : values) EXPECT_EQ(Text(name), QLatin1String(text)) << name;
        for (const auto& [name, text] : c.labels)
            EXPECT_EQ(Text(name), QLatin1String(text)) << name;
        // Opening the page moves the wizard to DataStep, enables printing and PDF export and
        // disables report setup.
        EXPECT_EQ(AppData.WizardStep, DataStep);
        EXPECT_TRUE(Enabled("mnuPrint"));
        EXPECT_TRUE(Enabled("mnuPDF"));
        EXPECT_FALSE(Enabled("mnuReportSetup"));
        Close(page);
    }
}

TEST_F(DataReport, RoundsPeakSpeedToEvenAndShowsPressureWithOneOrTwoDecimals) {
    struct Case {
        float speed;
        const char* speedText;
        float pressure;
        const char* pressureText;
    };
    // Speeds round to one decimal with ties to the even digit: 2.25 gives "2.2", 2.75 gives "2.8"
    // and 2.26 gives "2.3". Pressures keep at least one decimal and at most two: 90 gives "90.0"
    // and 87.254 gives "87.25".
    const Case cases[] = {
        {2.25f, "2.2", 90, "90.0"},  // a tie goes to the even digit
        {2.75f, "2.8", 87.25f, "87.25"},
        {2.26f, "2.3", 87.254f, "87.25"},
        {-2.25f, "-2.2", 5.5f, "5.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speedText);
        CurrentResult.PeakVelocity = c.speed;
        // Segment 1 is the critical one, so its port pressure is the one the AirPressure box
        // shows.
        Segments[1].PortPressure = c.pressure;
        AllData* page = OpenData();
        EXPECT_EQ(Text("PeakSpeed"), QLatin1String(c.speedText));
        EXPECT_EQ(Text("AirPressure"), QLatin1String(c.pressureText));
        Close(page);
    }
}

TEST_F(DataReport, OrientationTexts) {
    // Codes 1 to 5 have texts. Any other code, including 0, gives an empty string.
    const std::pair<int, const char*> cases[] = {
        {1, "Horizontal Up"},
        {2, "Horizontal Down"},
        {3, "Side"},
        {4, "Incline  30.0   Tilt  -5.0"},
        {5, "Vertical"},
        // No orientation chosen yet, a new application, a code the program does not know.
        {0, ""},
        {-1, ""},
        {6, ""},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_EQ(AllData::OrientationText(code, 30, -5), QLatin1String(text)) << code;
    }
    // The angles are shown as stored, with one decimal.
    EXPECT_EQ(AllData::OrientationText(4, 12.25f, 0), QStringLiteral("Incline  12.3   Tilt  0.0"));
}

TEST_F(DataReport, CriticalSegmentBox) {
    struct Case {
        const char* name;
        int critical;
        std::vector<LoadElement> elements;
        const char* heading;
        const char* load;
        const char* forces;
        const char* pressure;
    };
    // An empty segment 0 still shows its number and its 60 pressure as "60.0". An index of -1, or
    // 2 past the two segments, drops both the number and the pressure, and the load and forces
    // stay at zero.
    const Case cases[] = {
        {"no elements", 0, {}, "Peak Loading  in Profile #1", "0.00", "0.00, 0.00, 0.00", "60.0"},
        {"no segment", -1, {}, "Peak Loading  in Profile", "0.00", "0.00, 0.00, 0.00", ""},
        {"past the profile", 2, {}, "Peak Loading  in Profile", "0.00", "0.00, 0.00, 0.00", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces segment 0 with a dwell at pressure 60 holding only this case's elements.
        Segments[0] = With(Dwell(1, 60), c.elements);
        CurrentResult.CriticalSegment = c.critical;
        AllData* page = OpenData();
        EXPECT_EQ(Text("PeakLoadinglbl"), QLatin1String(c.heading));
        EXPECT_EQ(Text("Load"), QLatin1String(c.load));
        EXPECT_EQ(Text("Forces"), QLatin1String(c.forces));
        EXPECT_EQ(Text("AirPressure"), QLatin1String(c.pressure));
        // The moments are the result's own.
        EXPECT_EQ(Text("Moments"), QStringLiteral("12.3, 0.0, -7.1"));
        Close(page);
    }
}

TEST_F(DataReport, NotesWarnOfTooFewTubeSupportsAndSayWhyTheyCouldNotBeWorkedOut) {
    struct Case {
        const char* name;
        int supports;
        int ordered;
        const char* error;
        QString notes;
    };
    const QString error = QStringLiteral("The tube supports could not be worked out");
    // The note appears when required supports exceed those ordered (3 against 2), not when they
    // are equal. A non-empty SupportsError adds its text as a second line after the note.
    const Case cases[] = {
        {"as many as required", 2, 2, "", QString()},
        {"one too few", 3, 2, "", SupportsNote},
        {"none required", 0, 0, "", QString()},
        {"not worked out", 0, 0, "The tube supports could not be worked out", error},
        {"both", 1, 0, "The tube supports could not be worked out",
         SupportsNote + QLatin1Char('\n') + error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentResult.Supports = c.supports;
        AppData.TubeSupportQty = c.ordered;
        CurrentResult.SupportsError = QLatin1String(c.error);
        AllData* page = OpenData();
        // Notes is shown only when it has text, yet stays red in every case, hidden or not.
        EXPECT_EQ(Shown("Notes"), !c.notes.isEmpty());
        EXPECT_EQ(Text("Notes"), c.notes);
        EXPECT_EQ(Find<QLabel>("Notes")->palette().color(QPalette::WindowText), QColor(Qt::red));
        Close(page);
    }
}

TEST_F(DataReport, TextFieldsWriteTheApplicationAndDropDoubleQuotes) {
    OpenData();
    // Pairs each line edit with the ApplicationData member its text is written to.
    const TextField fields[] = {
        {"txtName", &ApplicationData::Engineer},
        {"txtDescript", &ApplicationData::Description},
    };
    ExpectTextFieldsWriteTheApplication(fields);
}

TEST_F(DataReport, NextShowsTheMotionReportAndPreviousTheQuoteReport) {
    OpenData();
    // Cleared so the log holds only what Next causes.
    Log.clear();
    Next();
    EXPECT_EQ(Active()->objectName(), QStringLiteral("PrintMotion"));
    EXPECT_EQ(Log, QStringList{"PrintMotion.Form_Load"});
    // Moving forward leaves the data page no longer open.
    EXPECT_EQ(Main().OpenPage(QStringLiteral("AllData")), nullptr);

    Main().ShowPage(QStringLiteral("AllData"));
    // The edit is made just before Previous, so the following check shows the page writes txtName
    // into AppData.Engineer on leaving.
    Active()->findChild<QLineEdit*>(QStringLiteral("txtName"))->setText(QStringLiteral("J. Berg"));
    Previous();
    EXPECT_EQ(Active()->objectName(), QStringLiteral("AllReport"));
    EXPECT_EQ(AppData.Engineer, QStringLiteral("J. Berg"));
}

TEST_F(DataReport, WithoutTheMotionReportThePageStays) {
    QWidget* page = OpenData();
    // With PrintMotion registered under MotionReportStep but given nullptr, Next has no report to
    // move to, so the page stays active and the step is unchanged.
    Main().Pages().Register({QStringLiteral("PrintMotion"), MotionReportStep, nullptr});
    Next();
    EXPECT_EQ(Active(), page);
    EXPECT_EQ(AppData.WizardStep, DataStep);
}

TEST_F(DataReport, WindowImageHoldsTheDataAsText) {
    QWidget* page = OpenData();
    const QString text =
        veldrin::testing::WindowImagePdfText(*page, FolderFile(QStringLiteral("data.pdf")));
    // The phrases use single spaces where the widget texts hold two, as in "Peak Loading in
    // Profile #2". The "lbf" shows the forces in the fixture's default units.
    for (const char* words : {"Varnholt", "Engineering Performed By: R. Okafor",
                              "Order String: ZR225 SK1.000 FM1", "Peak Loading in Profile #2",
                              "Incline 30.0 Tilt -5.0", "10.00, -1.25, 0.50 lbf", "Vers. 3.033"}) {
        EXPECT_TRUE(text.contains(QLatin1String(words))) << words << "\n" << text.toStdString();
    }
}

TEST_F(DataReport, AFileReferenceThatLooksLikeMarkupShowsAsTyped) {
    // Drawn as rich text, "<b>Q-7</b>" would show as a bold "Q-7".
    AppData.Reference = QStringLiteral("<b>Q-7</b>");
    // The PDF text must contain the tags literally after "File: ", so the reference has to be
    // drawn as plain text.
    QWidget* page = OpenData();
    const QString text =
        veldrin::testing::WindowImagePdfText(*page, FolderFile(QStringLiteral("data.pdf")));
    EXPECT_TRUE(text.contains(QLatin1String("File: <b>Q-7</b>"))) << text.toStdString();
}

}  // namespace
