#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <functional>
#include <memory>

#include "ModalDialogs.h"
#include "ProfileSegments.h"
#include "ShellFixture.h"
#include "controls/FrenchCaptions.h"
#include "core/Common.h"
#include "core/LanguageText.h"
#include "core/ProfileBuilder.h"
#include "core/State.h"
#include "core/TextIds.h"
#include "profile/AllAdvPrf.h"
#include "profile/AllTestPrf.h"

using namespace veldrin;
using veldrin::testing::ModalWatch;
using veldrin::testing::Move;
using veldrin::testing::Press;
using veldrin::testing::ShellTest;

namespace {

/// A clock that stands still until the test sets it, and counts how often a run read it.
class ManualClock final : public AnimationClock {
public:
    double Seconds() override {
        ++Reads;
        return Now;
    }
    double Now = 0;
    int Reads = 0;
};

/// One row of the motion table: time at its end (s), velocity (in/s), position (in).
struct Row {
    float Time;
    float Velocity;
    float Position;
};

/// Puts rows 1 to n into the theoretical motion table after the start row (all 0).
void SetTable(std::initializer_list<Row> rows) {
    CandidateCurve table;
    table.RowCount = static_cast<int>(rows.size());
    table.ResizeRows(table.RowCount);
    std::size_t i = 1;
    for (const Row& r : rows) {
        table.Time[i] = r.Time;
        table.Velocity[i] = r.Velocity;
        table.Position[i] = r.Position;
        table.Segment[i] = 0;
        ++i;
    }
    CandidateCurves.assign(1, table);
}

/// A profile of one second: row 1 ends at 0.99 s at 20 in/s and 10 in, row 2 at 1.00 s at rest,
/// still at 10 in.
void OneSecondTable() { SetTable({{0.99f, 20, 10}, {1.00f, 0, 10}}); }

/// The dialog on its own, English units and texts, a stroke of 12 in (slider 0 to 120).
class MotionAnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgramState();
        Settings.UnitSystem = QStringLiteral("English");
        Settings.Language = QStringLiteral("English");
        SetUnitLabels();
        NewApplication();
        AppData.Stroke = 12;
    }

    AllTestPrf& Open(AnimationClock* clock) {
        m_dialog = std::make_unique<AllTestPrf>(nullptr, clock);
        m_dialog->show();
        return *m_dialog;
    }
    AllTestPrf& Open() { return Open(&Clock); }

    template <class T = QWidget>
    T* On(const char* name) const {
        T* control = m_dialog->findChild<T*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    int Carrier() const { return On<QSlider>("Rodless")->value(); }
    QString Elapsed() const { return On<QLabel>("Label2")->text(); }
    bool Playing() const { return !On<QPushButton>("Begin")->isEnabled(); }

    /// Sets the clock to `seconds` and lets the run take one step at that moment.
    void At(double seconds) {
        Clock.Now = seconds;
        const int reads = Clock.Reads;
        ASSERT_TRUE(QTest::qWaitFor([&] { return Clock.Reads > reads; }, 2000))
            << "no step at " << seconds << " s";
    }

    ManualClock Clock;
    std::unique_ptr<AllTestPrf> m_dialog;
};

TEST_F(MotionAnimationTest, OpensWithItsControlsAndTheScaleOfTheUnitSystem) {
    struct Case {
        const char* UnitSystem;
        float Stroke;
        int Maximum;
        int Tick;
        const char* TickText;
        bool Ticks = true;
    };
    const Case cases[] = {
        // Tenths of an inch: 12.25 x 10 = 122.5 goes to the even 122, 12.75 x 10 = 127.5 to 128.
        {"English", 12.25f, 122, 10, "One tick is one inch"},
        {"English", 12.75f, 128, 10, "One tick is one inch"},
        // Millimetres: 500 as it is, 250.5 to the even 250.
        {"Metric", 500, 500, 100, "One Tick is 100 mm"},
        {"Metric", 250.5f, 250, 100, "One Tick is 100 mm"},
        // The orientation page's longest stroke gives 100,000 / 10 = 10,000 ticks; a file's
        // million inches would give a million, which the scale does not draw.
        {"English", 10000, 100000, 10, "One tick is one inch"},
        {"English", 1e6f, 10000000, 10, "One tick is one inch", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.UnitSystem) + " " + std::to_string(c.Stroke));
        Settings.UnitSystem = QLatin1String(c.UnitSystem);
        AppData.Stroke = c.Stroke;
        AllTestPrf& d = Open();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Test Profile"));
        EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(d.isModal());
        auto* slider = On<QSlider>("Rodless");
        EXPECT_EQ(slider->orientation(), Qt::Horizontal);
        EXPECT_EQ(slider->minimum(), 0);
        EXPECT_EQ(slider->maximum(), c.Maximum);
        EXPECT_EQ(slider->tickInterval(), c.Tick);
        EXPECT_EQ(slider->tickPosition(), c.Ticks ? QSlider::TicksBelow : QSlider::NoTicks);
        EXPECT_EQ(On<QLabel>("TickMessage")->text(), QLatin1String(c.TickText));
        EXPECT_EQ(On<QGroupBox>("RodlessFrame")->title(), QStringLiteral("Frame1"));
        EXPECT_FALSE(On<QLabel>("RodlessPicture")->pixmap().isNull());  // the SVG was drawn
        EXPECT_EQ(On<QLabel>("Elapsedlbl")->text(), QStringLiteral("Elapsed Time"));
        EXPECT_EQ(Elapsed(), QStringLiteral("0 s"));
        EXPECT_EQ(On<QPushButton>("Begin")->text(), QStringLiteral("Begin"));
        EXPECT_EQ(On<QPushButton>("Stopit")->text(), QStringLiteral("Stop"));
        EXPECT_EQ(On<QPushButton>("Done")->text(), QStringLiteral("Done"));
        // The carrier follows the profile only: a click at the slider's end leaves it.
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 2, 5));
        EXPECT_EQ(slider->value(), 0);
    }
}

TEST_F(MotionAnimationTest, CarrierMovesFromRowPositionToRowPositionAndEndsOnTheLastRow) {
    OneSecondTable();
    Open();
    Press(*m_dialog, "Begin");
    EXPECT_TRUE(Playing());
    // Row 1 runs from 0 to 10 in over 0.99 s: at 0.33 s a third of it, 3.33 in, slider 33.
    At(0.33);
    EXPECT_EQ(Carrier(), 33);
    EXPECT_EQ(Elapsed(), QStringLiteral("0.33 s"));
    // At its end the carrier is at the table's 10 in (100), not at the mean velocity's 9.9 in.
    At(0.99);
    EXPECT_EQ(Carrier(), 100);
    EXPECT_EQ(Elapsed(), QStringLiteral("0.99 s"));
    EXPECT_TRUE(Playing());
    // Row 2 (0.01 s, at rest) starts at 1.0 on the clock and is over by 1.02.
    At(1.0);
    At(1.02);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(Carrier(), 100);
    EXPECT_EQ(Elapsed(), QStringLiteral("1.00 s"));
}

TEST_F(MotionAnimationTest, LastPositionIsRoundedAsTheStrokeIs) {
    // The carrier's last position goes to the slider by the same rule as the stroke does for
    // the maximum: the nearest tenth of an inch, halves to the even one.
    struct Case {
        float Stroke;
        float End;   // in
        int Carrier;
    };
    const Case cases[] = {
        {27.55f, 27.55f, 276},  // 275.5 to the even 276: the maximum, the end of the track
        {12, 0.05f, 0},         // 0.5 to the even 0
        {12, 0.35f, 4},         // 3.5 to the even 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.End));
        AppData.Stroke = c.Stroke;
        SetTable({{0.99f, 2 * c.End, c.End}, {1.00f, 0, c.End}});
        Clock.Now = 0;
        Open();
        Press(*m_dialog, "Begin");
        At(0.99);
        At(1.0);
        At(1.02);
        EXPECT_FALSE(Playing());
        EXPECT_EQ(Carrier(), c.Carrier);
        if (c.Stroke == c.End) {
            EXPECT_EQ(On<QSlider>("Rodless")->maximum(), c.Carrier);
        }
    }
}

TEST_F(MotionAnimationTest, DwellHoldsTheCarrierWhileTheTimeCounts) {
    // 6 in in 1 s, then a dwell until 3 s.
    SetTable({{1, 12, 6}, {3, 0, 6}});
    Open();
    Press(*m_dialog, "Begin");
    At(0.5);
    EXPECT_EQ(Carrier(), 30);
    EXPECT_EQ(Elapsed(), QStringLiteral("0.50 s"));
    // Row 1 is over at 1.05 on the clock: the dwell starts there, from the profile's 1.00 s,
    // so the 0.05 s between the rows count into the dwell.
    At(1.05);
    At(1.55);
    EXPECT_EQ(Carrier(), 60);
    EXPECT_EQ(Elapsed(), QStringLiteral("1.50 s"));
    At(2.55);
    EXPECT_EQ(Carrier(), 60);
    EXPECT_EQ(Elapsed(), QStringLiteral("2.50 s"));
    At(3.1);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(Carrier(), 60);
    EXPECT_EQ(Elapsed(), QStringLiteral("3.00 s"));
}

TEST_F(MotionAnimationTest, StopEndsTheRunAfterTheRowBeingPlayed) {
    // Five rows of 1 s, 1 in each.
    SetTable({{1, 2, 1}, {2, 2, 2}, {3, 2, 3}, {4, 2, 4}, {5, 0, 5}});
    Open();
    Press(*m_dialog, "Begin");
    At(1.01);  // row 1 over, row 2 from 1.01 on the clock
    At(2.02);  // row 2 over, row 3 from 2.02
    At(2.52);
    EXPECT_EQ(Carrier(), 25);
    EXPECT_EQ(Elapsed(), QStringLiteral("2.50 s"));
    Press(*m_dialog, "Stopit");
    // Row 3 plays on to its end.
    At(2.92);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(Carrier(), 29);
    EXPECT_EQ(Elapsed(), QStringLiteral("2.90 s"));
    At(3.05);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(Carrier(), 30);  // Position(3), 3 in
    EXPECT_EQ(Elapsed(), QStringLiteral("3.00 s"));
    // The run is over: the clock moving on changes nothing.
    Clock.Now = 4.5;
    const int reads = Clock.Reads;
    QTest::qWait(40);
    EXPECT_EQ(Clock.Reads, reads);
    EXPECT_EQ(Carrier(), 30);

    // Begin again starts at the beginning of the profile, with Stop forgotten.
    Clock.Now = 10;
    Press(*m_dialog, "Begin");
    At(10.5);
    EXPECT_EQ(Carrier(), 5);
    EXPECT_EQ(Elapsed(), QStringLiteral("0.50 s"));
    At(11.5);  // row 1 over
    At(12.5);  // row 2 over: no Stop this time
    EXPECT_TRUE(Playing());
}

TEST_F(MotionAnimationTest, TableWithoutRowsShowsTheStartAtOnce) {
    struct Case {
        const char* Name;
        std::function<void()> Table;
    };
    const Case cases[] = {
        // A new application: only the start row.
        {"start row only", [] {}},
        // Every segment deleted: the table is emptied, its times left as they were.
        {"emptied",
         [] {
             SetTable({{1, 0, 5}, {2, 0, 5}});
             ClearTheoreticalProfile();
         }},
        // Never built: the table holds no row at all, or there is none.
        {"never built", [] { CandidateCurves.assign(1, CandidateCurve{}); }},
        {"no table", [] { CandidateCurves.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        NewApplication();
        AppData.Stroke = 12;
        c.Table();
        Open();
        Press(*m_dialog, "Begin");
        EXPECT_FALSE(Playing());
        EXPECT_EQ(Carrier(), 0);
        EXPECT_EQ(Elapsed(), QStringLiteral("0.00 s"));
    }
}

TEST_F(MotionAnimationTest, PositionsOffTheScaleAndRowsWithoutDurationArePassed) {
    AppData.Stroke = 10;  // slider 0 to 100
    // Row 1 goes below the start, row 2 lasts no time, row 3's time runs back, row 4 goes
    // beyond the stroke.
    SetTable({{1, -6, -3}, {1, 0, 5}, {0.5f, 0, 5}, {1.5f, 20, 15}});
    Open();
    Press(*m_dialog, "Begin");
    At(0.5);
    EXPECT_EQ(Carrier(), 0);  // -1.5 in, at the near end
    EXPECT_EQ(Elapsed(), QStringLiteral("0.50 s"));
    // Row 1 over at 1.01: rows 2 and 3 are passed at once, row 4 runs from 5 in at 0.50 s.
    At(1.01);
    EXPECT_TRUE(Playing());
    At(1.21);
    EXPECT_EQ(Carrier(), 70);  // 5 + 10 x 0.2 = 7 in
    EXPECT_EQ(Elapsed(), QStringLiteral("0.70 s"));
    At(1.81);
    EXPECT_EQ(Carrier(), 100);  // 13 in, beyond the 10 in stroke
    EXPECT_EQ(Elapsed(), QStringLiteral("1.30 s"));
    At(2.05);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(Carrier(), 100);
    EXPECT_EQ(Elapsed(), QStringLiteral("1.50 s"));
}

TEST_F(MotionAnimationTest, DoneAndEscapeDuringARunCloseAtOnce) {
    OneSecondTable();
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Done");
        Clock.Now = 0;
        AllTestPrf& d = Open();
        Press(d, "Begin");
        At(0.3);
        if (escape) {
            QTest::keyClick(&d, Qt::Key_Escape);
        } else {
            Press(d, "Done");
        }
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Accepted);
        // The run went with it.
        Clock.Now = 0.6;
        const int reads = Clock.Reads;
        QTest::qWait(40);
        EXPECT_EQ(Clock.Reads, reads);
    }
}

TEST_F(MotionAnimationTest, FrenchTextsWithTheTickOfTheUnitSystem) {
    Settings.Language = QStringLiteral("French");
    for (const char* units : {"Metric", "English"}) {
        SCOPED_TRACE(units);
        Settings.UnitSystem = QLatin1String(units);
        AllTestPrf& d = Open();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Tester le profil"));
        EXPECT_EQ(On<QPushButton>("Begin")->text(), QStringLiteral("Démarrer"));
        EXPECT_EQ(On<QPushButton>("Stopit")->text(), QStringLiteral("Arrêter"));
        EXPECT_EQ(On<QPushButton>("Done")->text(), QStringLiteral("Terminé"));
        EXPECT_EQ(On<QLabel>("Elapsedlbl")->text(), QStringLiteral("Temps écoulé"));
        EXPECT_EQ(On<QLabel>("TickMessage")->text(),
                  Settings.UnitSystem == QLatin1String("Metric")
                      ? QStringLiteral("Une graduation vaut 100 mm")
                      : QStringLiteral("Une graduation vaut 1 inch"));
        EXPECT_EQ(Elapsed(), QStringLiteral("0 s"));
        EXPECT_EQ(DataAccess, nullptr);
        FrenchTexts french;
        EXPECT_EQ(ApplyFrenchCaptions(d, AllTestPrfTexts, french), 0);  // every row names one
    }
}

// The one run on the real clock: the one-second profile lasts one second.
TEST_F(MotionAnimationTest, RunOnTheRealClockLastsTheProfileTime) {
    OneSecondTable();
    Open(nullptr);
    QElapsedTimer watch;
    watch.start();
    Press(*m_dialog, "Begin");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Playing(); }, 5000));
    EXPECT_NEAR(static_cast<double>(watch.elapsed()) / 1000, 1.0, 0.2);
    EXPECT_EQ(Carrier(), 100);
    EXPECT_EQ(Elapsed(), QStringLiteral("1.00 s"));
}

/// The animation opened from the motion profile page.
class MotionAnimationPageTest : public ShellTest {
protected:
    std::vector<std::pair<QString, int>> TestPages() const override {
        return {{QStringLiteral("RezurLoadOrient"), 10}, {QStringLiteral("RezurResults"), 30}};
    }
};

TEST_F(MotionAnimationPageTest, TestButtonOpensTheAnimation) {
    PnMDIForm& main = Started();
    Settings.UnitSystem = QStringLiteral("English");
    SetUnitLabels();
    NewApplication();
    AppData.Stroke = 12;
    Segments = {Move(1, 1)};
    LastSegment = 0;
    main.mnuProfile_Click();
    auto* page = qobject_cast<AllAdvPrf*>(main.ActivePage());
    ASSERT_NE(page, nullptr);
    auto* test = page->findChild<QPushButton*>(QStringLiteral("TestProfile"));
    ASSERT_TRUE(test->isEnabled());

    int maximum = -1;
    ModalWatch<AllTestPrf> animation([&maximum](AllTestPrf& d) {
        maximum = d.findChild<QSlider*>(QStringLiteral("Rodless"))->maximum();
        Press(d, "Done");
    });
    QTest::mouseClick(test, Qt::LeftButton);
    EXPECT_EQ(animation.Count, 1);
    EXPECT_EQ(maximum, 120);  // 12 in in tenths
    EXPECT_EQ(main.ActivePage(), page);
}

}  // namespace
