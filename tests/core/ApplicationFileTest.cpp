/*
 * Tests SaveApplication and LoadApplication, which write and read the application and its profile
 * as a line-based text file of quoted texts, plain numbers and #-marked flags and dates, with CRLF
 * endings. Fixture files come from the test data folder, and WithLine swaps one line to build
 * variants and broken files. Every test works in its own temporary folder. MainWindowRecorder
 * captures the caption and the main-window calls a load or save makes, so a test can check which
 * page opens and that a failure touches nothing. The cases cover a round trip, size limits, empty
 * lists, both file layouts, the version rule, encodings, whole-file replacement and the translated
 * title.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "DbFixture.h"
#include "SampleApplication.h"
#include "core/ApplicationFile.h"
#include "core/ChangeTest.h"
#include "core/LanguageText.h"
#include "core/MainWindowLink.h"
#include "core/PneumaticData.h"
#include "core/State.h"

using namespace veldrin;

namespace {

// The expected English caption prefix: after a load or save, the caption is this text followed by
// the file path.
const QString kTitle = QStringLiteral("Quorvane Pneumatic Sizing and Selection - ");

// A missing fixture fails the test through EXPECT_TRUE but still returns, giving the caller
// whatever readAll yields for an unopened file.
QByteArray Fixture(const char* name) {
    QFile file(QStringLiteral(VELDRIN_CORE_TEST_DATA "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

/// The fixture with its line `line` (from 1) replaced.
QByteArray WithLine(const char* name, int line, const QByteArray& text) {
    QList<QByteArray> lines = Fixture(name).split('\n');
    lines[line - 1] = text + '\r';
    return lines.join('\n');
}

class ApplicationFileTest : public ::testing::Test {
protected:
    // The recorder is shared across tests, so its calls and caption are cleared before each test.
    // A temporary folder that failed to be created stops the test at once.
    void SetUp() override {
        ResetProgramState();
        MainWindowRecorder().Calls.clear();
        MainWindowRecorder().Caption.clear();
        ASSERT_TRUE(m_dir.isValid());
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // Returns the full path, ready to pass to LoadApplication.
    QString Write(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    static QByteArray Read(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    // The main-window calls recorded in order, such as SetCaption, UpdateMenus and the page click
    // handlers.
    QStringList& Calls() { return MainWindowRecorder().Calls; }

    QTemporaryDir m_dir;
};

}  // namespace

// Saves the sample, loads it into a fresh program, and saves it again. The stored fields must come
// back, and the second file must be byte for byte the same as the first.
TEST_F(ApplicationFileTest, RoundTripKeepsEveryStoredFieldAndTheText) {
    test::FillSampleApplication();
    const ApplicationData original = AppData;
    const std::vector<ProfileSegment> profile = Segments;
    QString error;

    const QString path = Path("sample.qyb");
    ASSERT_TRUE(SaveApplication(path, &error)) << error.toStdString();
    const QByteArray text = Read(path);
    // The file opens with the version text, the unit system, Stroke (500) and Orientation (4),
    // each on its own line.
    EXPECT_TRUE(text.startsWith("\"Pneumatic Version 3.1\"\r\n\"Metric\"\r\n500\r\n4\r\n"));
    EXPECT_TRUE(text.endsWith("\"future use\"\r\n\"future use\"\r\n\"future use\"\r\n"));
    // There are 59 fixed lines, one per switch, three per segment and four per element. The sample
    // has 2 switches, 2 segments and 2 elements, so 59 + 2 + 6 + 8 = 75 lines.
    EXPECT_EQ(text.count("\r\n"), 59 + 2 + 3 * 2 + 4 * 2);
    EXPECT_EQ(MainWindowRecorder().Caption, kTitle + path);
    // A successful save takes a new snapshot, so the program reports no unsaved change.
    EXPECT_FALSE(ApplicationChanged());

    // Into a fresh program: the fields the file does not hold keep the fresh values.
    ResetProgramState();
    // English is set before the load so the test can show that the file's "Metric" replaces it and
    // the unit labels follow (millimetres).
    Settings.UnitSystem = "English";
    const ApplicationData fresh = AppData;
    ASSERT_TRUE(LoadApplication(path, &error)) << error.toStdString();

    // Fields the file does not hold keep what the fresh program had, so the expected data copies
    // those fields from the fresh values.
    ApplicationData expected = original;
    expected.PartLines = fresh.PartLines;
    expected.SinkProxQty = fresh.SinkProxQty;
    expected.SourceProxQty = fresh.SourceProxQty;
    expected.CriticalSegment = fresh.CriticalSegment;
    expected.ProfileTime = fresh.ProfileTime;
    expected.LegacyMoveTime = fresh.LegacyMoveTime;
    expected.LegacyVelocity = fresh.LegacyVelocity;
    expected.LegacyFlag = fresh.LegacyFlag;
    expected.LegacyForcePoint = fresh.LegacyForcePoint;
    expected.LegacyForce = fresh.LegacyForce;
    expected.LegacyLoadCG = fresh.LegacyLoadCG;
    expected.LegacyLoad = fresh.LegacyLoad;
    expected.LegacyLoadComponents = fresh.LegacyLoadComponents;
    expected.LegacyLoad2CG = fresh.LegacyLoad2CG;
    expected.LegacyLoad2 = fresh.LegacyLoad2;
    expected.LegacyReserved = fresh.LegacyReserved;
    expected.LegacyIntegers = fresh.LegacyIntegers;
    expected.LegacyFlags = fresh.LegacyFlags;
    EXPECT_TRUE(AppData == expected);
    EXPECT_TRUE(Segments == profile);
    EXPECT_EQ(LastSegment, 1);
    EXPECT_EQ(Settings.UnitSystem, "Metric");
    EXPECT_EQ(Units.LengthUnit, "mm");
    EXPECT_FALSE(ApplicationChanged());

    const QString again = Path("again.qyb");
    ASSERT_TRUE(SaveApplication(again, &error)) << error.toStdString();
    // The reloaded data writes the same bytes, so nothing is lost or reordered in a save, load,
    // save cycle.
    EXPECT_EQ(Read(again), text);
}

TEST_F(ApplicationFileTest, WhatTheFileCannotHoldIsRefusedAndTheOldFileKept) {
    // A file holds last indexes up to 32767, and the program opens files of up to 64 MB: a save
    // beyond either would cut the profile, or write a file that does not open again.
    Settings.UnitSystem = "English";
    // A small valid file is saved first. Each refused save below must leave these exact bytes in
    // place.
    const QString path = Path("kept.qyb");
    Segments.assign(1, ProfileSegment{});
    LastSegment = 0;
    ASSERT_TRUE(SaveApplication(path, nullptr));
    const QByteArray before = Read(path);

    struct Case {
        const char* name;
        std::function<void()> make;
        const char* error;
    };
    const Case cases[] = {
        {"32769 segments",
         [] {
             // A last index of 32768 is one beyond the 32767 a file holds, so the save must stop
             // before writing.
             Segments.assign(32769, ProfileSegment{});
             LastSegment = 32768;
         },
         "A file holds at most 32768 segments; the profile has 32769."},
        {"32769 loads in the second segment",
         [] {
             Segments.assign(2, ProfileSegment{});
             LastSegment = 1;
             Segments[1].LoadList.resize(32769);
             Segments[1].LoadCount = 32768;
         },
         "A file holds at most 32768 loads and forces in a segment; segment 2 has 32769."},
        {"a text of 64 MB",
         [] {
             Segments.assign(1, ProfileSegment{});
             LastSegment = 0;
             // Three bytes of UTF-8 each: 22,369,622 of them are 64 MB and 2 bytes.
             AppData.PriceAdjustDescr = QString((64 << 20) / 3 + 1, QChar(0x20AC));
         },
         "The file would be larger than 64 MB, more than the program opens."},
    };
    // Each case must fail with its exact message and leave the earlier file unchanged. The large
    // description is cleared after every case so it cannot push a later case over 64 MB.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        QString error;
        EXPECT_FALSE(SaveApplication(path, &error));
        EXPECT_EQ(error, QLatin1String(c.error));
        EXPECT_EQ(Read(path), before);
        AppData.PriceAdjustDescr.clear();
    }

    // The most the file holds is saved and opens again whole.
    Segments.assign(32768, ProfileSegment{});
    LastSegment = 32767;
    ASSERT_TRUE(SaveApplication(path, nullptr));
    ASSERT_TRUE(LoadApplication(path, nullptr));
    EXPECT_EQ(LastSegment, 32767);
}

TEST_F(ApplicationFileTest, EmptyListsWriteNoLinesAndReadBack) {
    Settings.UnitSystem = "English";
    // A last index of -1 means an empty list, so it writes no switch lines.
    AppData.LastSwitch = -1;
    // This one segment lies beyond LastSegment -1, so it must not be written.
    Segments = {ProfileSegment{}};  // storage beyond the last index is not part of the file
    LastSegment = -1;
    const QString path = Path("empty.qyb");
    ASSERT_TRUE(SaveApplication(path, nullptr));
    // Only the 59 fixed lines remain when both lists are empty.
    EXPECT_EQ(Read(path).count("\r\n"), 59);

    Segments.assign(3, ProfileSegment{});
    LastSegment = 2;
    // A segment with LoadCount -1 writes only its three segment lines and reads back with an empty
    // element list.
    Segments[1].LoadCount = -1;
    ASSERT_TRUE(SaveApplication(path, nullptr));
    EXPECT_EQ(Read(path).count("\r\n"), 59 + 3 * 3);
    ASSERT_TRUE(LoadApplication(path, nullptr));
    EXPECT_EQ(Segments.size(), 3u);
    EXPECT_EQ(Segments[1].LoadCount, -1);
    EXPECT_TRUE(Segments[1].LoadList.empty());
    EXPECT_EQ(AppData.LastSwitch, -1);
}

// Reads the hand-written current-layout fixture field by field and checks the page opened after
// the load.
TEST_F(ApplicationFileTest, ReadsTheHandWrittenCurrentLayout) {
    AppData.SinkProxQty = 3;  // not stored: kept
    // No layout stores LegacyMoveTime, so the value set here must survive the load.
    AppData.LegacyMoveTime = 0.75f;
    const QString path = Write("current.qyb", Fixture("current.qyb"));
    QString error;
    ASSERT_TRUE(LoadApplication(path, &error)) << error.toStdString();

    const ApplicationData& a = AppData;
    EXPECT_EQ(Settings.UnitSystem, "Metric");
    EXPECT_EQ(Units.PressureUnit, "bars");
    EXPECT_EQ(a.Stroke, 500);
    EXPECT_EQ(a.Orientation, 5);
    EXPECT_EQ(a.LegacyPressure, 6.5f);
    EXPECT_EQ(a.CyclesPerHour, 120);
    EXPECT_FALSE(a.LegacyBySpeed);
    EXPECT_EQ(a.Description, "Pick and place, line 2");
    // The trailing space is kept, so texts are read between their quotes without trimming.
    EXPECT_EQ(a.ConfigString, "ZR2-25 SK500.000 ");
    EXPECT_EQ(a.TotalPrice, 1234.5f);
    EXPECT_EQ(a.LastPart, 3);
    EXPECT_EQ(a.DateSized, QDateTime(QDate(2023, 4, 5), QTime(14, 30, 15)));
    EXPECT_EQ(a.DeflectionLimit, 0.381f);
    EXPECT_EQ(a.TiltAngle, -15.5f);
    EXPECT_TRUE(a.PortLeft);
    EXPECT_FALSE(a.PortRight);
    EXPECT_EQ(a.CarrierSelected, (std::array<int, 5>{1, 0, 1, 0, 0}));
    EXPECT_FALSE(a.ShockLightHeavy);
    EXPECT_TRUE(a.ShockHardwareOnly);
    EXPECT_FALSE(a.ShockNone);
    EXPECT_EQ(a.RigidShockQty, 2);
    EXPECT_EQ(a.AdjShockQty, 1);
    EXPECT_EQ(a.ReservedFlag, -1);
    ASSERT_EQ(a.LastSwitch, 0);
    ASSERT_EQ(a.SwitchEntries.size(), 1u);
    EXPECT_EQ(a.SwitchEntries[0].LeadType, 1);  // lead before switch
    EXPECT_EQ(a.SwitchEntries[0].SwitchType, 3);
    EXPECT_EQ(a.SeriesSelected, (std::array<int, 4>{0, 1, 0, 1}));
    EXPECT_TRUE(a.TaperedPorts);
    EXPECT_EQ(a.FurthestStep, 45);
    EXPECT_EQ(a.QuoteExpires, QDateTime(QDate(2023, 5, 5), QTime(0, 0)));
    EXPECT_EQ(a.PriceAdjustment, -12.75f);
    // A stored step of 20 opens the profile page, as the recorded calls check below.
    EXPECT_EQ(a.WizardStep, 20);
    EXPECT_EQ(a.StrokeUsed, 480);
    EXPECT_EQ(a.WhichEndUp, 1);
    EXPECT_EQ(a.SinkProxQty, 3);
    EXPECT_EQ(a.LegacyMoveTime, 0.75f);

    ASSERT_EQ(LastSegment, 1);
    ASSERT_EQ(Segments.size(), 2u);
    const ProfileSegment& move = Segments[0];
    EXPECT_TRUE(move.ByTime);
    EXPECT_EQ(move.MaxVelocity, 800);
    EXPECT_EQ(move.MoveDistance, 480);
    EXPECT_TRUE(move.IsMotion);
    EXPECT_EQ(move.AccDecOrConstDist, 0.25f);
    EXPECT_EQ(move.Accel, 15000);
    EXPECT_EQ(move.MoveTime, 1.2f);
    EXPECT_EQ(move.PortPressure, 6);
    ASSERT_EQ(move.LoadCount, 1);
    ASSERT_EQ(move.LoadList.size(), 2u);
    const LoadElement& load = move.LoadList[0];
    EXPECT_EQ(load.Load, 12.5f);
    EXPECT_EQ(load.CGY, -20);
    EXPECT_TRUE(load.IsLoad);
    EXPECT_EQ(load.PercentLoad, 100);
    EXPECT_EQ(load.Prevent, (std::array<int, 3>{0, 1, 0}));
    EXPECT_EQ(load.Descr, "Gripper");
    const LoadElement& force = move.LoadList[1];
    EXPECT_EQ(force.CGZ, 50);
    EXPECT_EQ(force.Fx, -40);
    EXPECT_EQ(force.Fz, 15);
    EXPECT_FALSE(force.IsLoad);
    EXPECT_EQ(force.Descr, "Cable drag");
    const ProfileSegment& dwell = Segments[1];
    EXPECT_FALSE(dwell.IsMotion);
    EXPECT_EQ(dwell.DwellTime, 0.5f);
    // The dwell segment has no elements, which the file records as LoadCount -1.
    EXPECT_EQ(dwell.LoadCount, -1);
    EXPECT_TRUE(dwell.IsSelected);

    EXPECT_EQ(MainWindowRecorder().Caption, kTitle + path);
    // The caption comes first, then the menus, then the page for the stored step.
    EXPECT_EQ(Calls(), (QStringList{"SetCaption", "UpdateMenus", "mnuProfile_Click"}));
    EXPECT_FALSE(ApplicationChanged());
}

TEST_F(ApplicationFileTest, ConvertsTheOlderLayoutIntoAProfile) {
    AppData.LegacyMoveTime = 0.75f;  // no layout stores it: the move takes the value in memory
    AppData.FurthestStep = 40;       // not in the older layout: kept
    AppData.StrokeUsed = 9;
    AppData.WhichEndUp = 1;
    // Four segments are in memory before the load. The conversion replaces them whole, leaving
    // only the move and the dwell.
    Segments.assign(4, ProfileSegment{});
    LastSegment = 3;
    const QString path = Write("older.qyb", Fixture("older.qyb"));
    QString error;
    ASSERT_TRUE(LoadApplication(path, &error)) << error.toStdString();

    const ApplicationData& a = AppData;
    EXPECT_EQ(Settings.UnitSystem, "English");
    EXPECT_EQ(a.Stroke, 24);
    EXPECT_EQ(a.Orientation, 1);
    EXPECT_EQ(a.Description, "Old transfer");
    EXPECT_EQ(a.LastPart, 2);
    EXPECT_EQ(a.DateSized, QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)));
    EXPECT_EQ(a.LegacyVelocity, 30);
    EXPECT_EQ(a.LegacyLoadComponents, (std::array<float, 3>{0, 0, 15}));
    EXPECT_EQ(a.DeflectionLimit, 0.015f);
    EXPECT_EQ(a.LegacyIntegers, (std::array<int, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(a.LegacyFlags, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(a.FloatMountChosen, 1);
    EXPECT_TRUE(a.PortRight);
    EXPECT_EQ(a.SelectedRow, 2);
    EXPECT_TRUE(a.ShockLightHeavy);
    ASSERT_EQ(a.LastSwitch, 1);
    EXPECT_EQ(a.SwitchEntries[1].LeadType, 1);
    EXPECT_EQ(a.SwitchEntries[1].SwitchType, 4);
    EXPECT_EQ(a.MagnetType, 1);
    EXPECT_FALSE(a.TaperedPorts);
    EXPECT_EQ(a.QuoteExpires, QDateTime(QDate(2000, 1, 30), QTime(0, 0)));
    EXPECT_EQ(a.LegacyDwell, (std::array<float, 2>{1.5f, 0}));
    EXPECT_EQ(a.QuoteText, "$");
    EXPECT_EQ(a.FurthestStep, 40);
    // Worked out from the converted profile, not kept: its one move covers the 24 in stroke.
    EXPECT_EQ(a.StrokeUsed, 24);
    EXPECT_EQ(a.WhichEndUp, 1);

    ASSERT_EQ(LastSegment, 1);
    ASSERT_EQ(Segments.size(), 2u);
    const ProfileSegment& move = Segments[0];
    EXPECT_TRUE(move.IsMotion);
    EXPECT_FALSE(move.ByTime);  // the older file gave the move by speed
    EXPECT_EQ(move.MaxVelocity, 30);
    EXPECT_EQ(move.MoveDistance, 24);
    // The older layout has no move time, so the move takes the LegacyMoveTime set in memory before
    // the load.
    EXPECT_EQ(move.MoveTime, 0.75f);
    EXPECT_EQ(move.PortPressure, 80);
    EXPECT_EQ(move.AccDecOrConstDist, 0);
    ASSERT_EQ(move.LoadCount, 1);
    const LoadElement& load = move.LoadList[0];
    EXPECT_TRUE(load.IsLoad);
    EXPECT_EQ(load.Load, 15);
    EXPECT_EQ(load.CGX, 4);
    EXPECT_EQ(load.CGZ, 6);
    EXPECT_EQ(load.PercentLoad, 100);  // carried whole, so the weight enters the force checks
    const LoadElement& force = move.LoadList[1];
    EXPECT_FALSE(force.IsLoad);
    EXPECT_EQ(force.Fy, -5);
    EXPECT_EQ(force.Fz, 12);
    EXPECT_EQ(force.CGX, 1);
    EXPECT_EQ(force.CGZ, 3);
    const ProfileSegment& dwell = Segments[1];
    EXPECT_FALSE(dwell.IsMotion);
    // The dwell segment holds its dwell time in MoveTime: 1.5, the first LegacyDwell value.
    EXPECT_EQ(dwell.MoveTime, 1.5f);
    EXPECT_EQ(dwell.PortPressure, 80);
    EXPECT_EQ(dwell.MoveDistance, 0);
    // The dwell segment gets the same elements as the move, so the same loads act while the
    // cylinder stands still.
    EXPECT_TRUE(dwell.LoadList == move.LoadList);
    EXPECT_EQ(dwell.LoadCount, 1);

    // Stored step 30: the results page opens, marked as an older file (it sizes again).
    EXPECT_EQ(a.WizardStep, 29);
    // An older-layout load sets the caption and opens the page without the UpdateMenus call that a
    // current-layout load makes.
    EXPECT_EQ(Calls(), (QStringList{"SetCaption", "mnuSizing_Click"}));
    EXPECT_FALSE(ApplicationChanged());
}

// Varies the older fixture's dwell, load, second load and force lines. Each case checks how many
// segments and elements the conversion builds.
TEST_F(ApplicationFileTest, OlderLayoutConversionCases) {
    struct Case {
        const char* name;
        QByteArray dwell, load, load2, force;
        int lastSegment;
        std::vector<float> loads;  // weights of the load elements, in order
        bool forceElement;
    };
    // A dwell segment appears only when the first dwell value is above 0. "-1,3" gives none, so
    // the second value does not decide it. A force element appears only when some force component
    // is above 0. A load element appears for each non-zero weight. For example, "both loads and a
    // force" gives three elements, so LoadCount is 2.
    const Case cases[] = {
        {"no dwell", "0,0", "15", "0", "0,-5,12", 0, {15}, true},
        {"dwell", "1.5,0", "15", "0", "0,-5,12", 1, {15}, true},
        {"negative dwell", "-1,3", "15", "0", "0,-5,12", 0, {15}, true},
        {"nothing", "0,0", "0", "0", "0,0,0", 0, {}, false},
        {"forces not above 0", "0,0", "0", "0", "-1,-2,0", 0, {}, false},
        {"second load only", "0,0", "0", "8", "0,0,0", 0, {8}, false},
        {"both loads and a force", "0,0", "15", "8", "3,0,0", 0, {15, 8}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray text = WithLine("older.qyb", 62, c.dwell);
        QList<QByteArray> lines = text.split('\n');
        lines[17] = c.load + '\r';
        lines[20] = c.load2 + '\r';
        lines[15] = c.force + '\r';
        const QString path = Write("case.qyb", lines.join('\n'));
        QString error;
        ASSERT_TRUE(LoadApplication(path, &error)) << error.toStdString();
        ASSERT_EQ(LastSegment, c.lastSegment);
        ASSERT_EQ(Segments.size(), static_cast<std::size_t>(c.lastSegment + 1));
        // Every segment, the dwell included, must carry the same set of elements.
        for (const ProfileSegment& s : Segments) {
            // LoadCount is a last index, so it is one less than the element count. With no
            // elements it is -1, as in "nothing".
            const int elements = static_cast<int>(c.loads.size()) + (c.forceElement ? 1 : 0);
            ASSERT_EQ(s.LoadCount, elements - 1);
            ASSERT_EQ(s.LoadList.size(), static_cast<std::size_t>(elements));
            for (std::size_t i = 0; i < c.loads.size(); ++i) {
                EXPECT_TRUE(s.LoadList[i].IsLoad);
                EXPECT_EQ(s.LoadList[i].Load, c.loads[i]);
            }
            if (c.forceElement) {
                EXPECT_FALSE(s.LoadList.back().IsLoad);
            }
        }
        if (c.loads.size() == 1 && c.loads[0] == 8) {
            EXPECT_EQ(Segments[0].LoadList[0].CGY, 8);  // the second load's centre of gravity
        }
    }
}

// ApplicationFileVersion takes the number that follows "Version" and the character after it.
// Without that word, it reads from the 8th character on. A text with no number gives 0.
TEST_F(ApplicationFileTest, VersionRuleChoosesTheLayout) {
    struct Case {
        const char* version;
        float number;
    };
    const Case cases[] = {
        {"Pneumatic Version 3.1", 3.1f},
        {"Pneumatic Version 3.0", 3.0f},
        {"Pneumatic Version 4", 4.0f},
        {"Pneumatic Version 3.09", 3.09f},
        {"Version3.1", 0.1f},             // the character after the word is skipped, the 3 with it
        {"Pneumatic 3.1", 0.0f},          // no word: read from the 8th character, "ic 3.1"
        {"Release 3.1", 3.1f},            // no word: the 8th character on is " 3.1"
        {"Pneumatic version 3.1", 0.0f},  // the word is case-sensitive
        {"", 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ApplicationFileVersion(QString::fromLatin1(c.version)), c.number) << c.version;
    }

    // Through whole files: a current-layout body under version 4, an older one under
    // "Version3.1".
    QString error;
    // Under version 4, the current-layout body loads and calls UpdateMenus.
    ASSERT_TRUE(LoadApplication(
        Write("v4.qyb", WithLine("current.qyb", 1, "\"Pneumatic Version 4\"")), &error))
        << error.toStdString();
    EXPECT_TRUE(Calls().contains("UpdateMenus"));
    Calls().clear();
    // "Version3.1" reads as 0.1, so the older-layout body converts (step 29) and UpdateMenus is
    // not called.
    ASSERT_TRUE(
        LoadApplication(Write("v31.qyb", WithLine("older.qyb", 1, "\"Version3.1\"")), &error))
        << error.toStdString();
    EXPECT_EQ(AppData.WizardStep, 29);
    EXPECT_FALSE(Calls().contains("UpdateMenus"));
    // "Version 3.0" selects the older layout, so a current-layout body under it fails to load.
    EXPECT_FALSE(
        LoadApplication(Write("v30.qyb", WithLine("current.qyb", 1, "\"Version 3.0\"")), &error));
}

TEST_F(ApplicationFileTest, StoredStepOpensItsPage) {
    struct Case {
        int stored;
        bool currentLayout;
        const char* call;  // the page opened
        int step;          // WizardStep afterwards
    };
    // Steps 10, 20 and 50 open their own pages and keep the step. Any other stored step opens the
    // sizing page, and the step becomes 200 for a current-layout file or 29 for an older one. For
    // example, 0 in a current file gives 200, and 80 in an older file gives 29.
    const Case cases[] = {
        {10, true, "mnuOrientation_Click", 10},  {20, true, "mnuProfile_Click", 20},
        {50, true, "mnuSizing_Click", 50},       {30, true, "mnuSizing_Click", 200},
        {80, true, "mnuSizing_Click", 200},      {0, true, "mnuSizing_Click", 200},
        {10, false, "mnuOrientation_Click", 10}, {20, false, "mnuProfile_Click", 20},
        {50, false, "mnuSizing_Click", 50},      {30, false, "mnuSizing_Click", 29},
        {80, false, "mnuSizing_Click", 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << (c.currentLayout ? " current" : " older"));
        const QByteArray step = QByteArray::number(c.stored);
        const QByteArray text =
            c.currentLayout ? WithLine("current.qyb", 49, step) : WithLine("older.qyb", 58, step);
        Calls().clear();
        ASSERT_TRUE(LoadApplication(Write("step.qyb", text), nullptr));
        EXPECT_EQ(AppData.WizardStep, c.step);
        QStringList expected{"SetCaption"};
        if (c.currentLayout) expected << "UpdateMenus";
        expected << c.call;
        EXPECT_EQ(Calls(), expected);
        // Opening a page must not leave the loaded application marked as changed.
        EXPECT_FALSE(ApplicationChanged());
    }
}

TEST_F(ApplicationFileTest, FailedLoadSaysWhereAndChangesNothing) {
    struct Case {
        const char* name;
        QByteArray text;
        const char* message;
    };
    QByteArray truncated = Fixture("current.qyb");
    // Dropping the last "future use" line leaves the closing item missing, which the reader must
    // report rather than accept.
    truncated.chop(QByteArray("\"future use\"\r\n").size());
    // Each message names the line, the item within it and the field. For repeated parts, it also
    // names the segment and the element, such as "segment 1, element 2, CGZ". The check only needs
    // the error to contain the given text.
    const Case cases[] = {
        {"not an application file", "hello, world\r\n",
         "Line 1, item 1 (version text): not an application file: \"hello\" is not a text"},
        {"empty", "", "Line 1, item 1 (version text): not an application file: the file ends"},
        {"binary",
         QByteArray("\x7f"
                    "ELF\x02\x01\x01\0\0\0",
                    10),
         "not an application file"},
        {"unit system", WithLine("current.qyb", 2, "\"Imperial\""),
         "Line 2, item 1 (unit system): the unit system is neither"},
        {"number", WithLine("current.qyb", 3, "abc"),
         "Line 3, item 1 (Stroke): \"abc\" is not a number"},
        {"text for an integer", WithLine("current.qyb", 4, "\"5\""),
         "Line 4, item 1 (Orientation): \"5\" is not a whole number"},
        {"beyond 16 bits", WithLine("current.qyb", 4, "40000"), "Line 4, item 1 (Orientation)"},
        {"flag", WithLine("current.qyb", 7, "#YES#"), "Line 7, item 1 (LegacyBySpeed)"},
        {"unclosed text", WithLine("current.qyb", 8, "\"Pick and place"),
         "Line 8, item 1 (Description): the text has no closing double quote"},
        {"date", WithLine("current.qyb", 16, "#2023-02-30 10:00:00#"),
         "Line 16, item 1 (DateSized)"},
        {"array element", WithLine("current.qyb", 28, "1,0,x,0,0"),
         "Line 28, item 3 (CarrierSelected(2))"},
        {"switch count below -1", WithLine("current.qyb", 38, "-2"),
         "Line 38, item 1 (LastSwitch): \"-2\" is not a last index from -1 to 32767"},
        {"segment count beyond 16 bits", WithLine("current.qyb", 57, "32768"),
         "Line 57, item 1 (LastSegment)"},
        {"segment count beyond the file", WithLine("current.qyb", 57, "32767"),
         "Line 72, item 1 (segment 3, ByTime)"},
        {"element count", WithLine("current.qyb", 60, "0,-5,#FALSE#,1.2,6"),
         "Line 60, item 2 (segment 1, LoadCount)"},
        {"element field", WithLine("current.qyb", 65, "0,0,0,x"),
         "Line 65, item 4 (segment 1, element 2, CGZ)"},
        {"missing last line", truncated,
         "Line 74, item 1 (closing line): the file ends before this item"},
        {"older layout cut short", Fixture("older.qyb").left(200), "the file ends before"},
    };

    // The state is set up so that any partial load would show: sample data, English units and a
    // caption of "before".
    test::FillSampleApplication();
    Settings.UnitSystem = "English";
    MainWindowRecorder().Caption = "before";
    const ApplicationData app = AppData;
    const std::vector<ProfileSegment> profile = Segments;
    const UnitLabels units = Units;
    // Each failed load must leave the data, profile, unit system, unit labels, recorded calls and
    // caption exactly as before, so a load is applied only once the whole file has read.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(LoadApplication(Write("bad.qyb", c.text), &error));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << error.toStdString();
        EXPECT_TRUE(AppData == app);
        EXPECT_TRUE(Segments == profile);
        EXPECT_EQ(LastSegment, 1);
        EXPECT_EQ(Settings.UnitSystem, "English");
        EXPECT_TRUE(Units == units);
        EXPECT_TRUE(Calls().isEmpty());
        EXPECT_EQ(MainWindowRecorder().Caption, "before");
    }

    QString error;
    EXPECT_FALSE(LoadApplication(Path("missing.qyb"), &error));
    EXPECT_TRUE(error.startsWith("Cannot open the file")) << error.toStdString();
    // A folder path cannot be read as a file, and only a non-empty message is required.
    EXPECT_FALSE(LoadApplication(m_dir.path(), &error));
    EXPECT_FALSE(error.isEmpty());
    QFile huge(Path("huge.qyb"));  // sparse: takes no room on the disk
    // At 65 MB, the file is over the 64 MB limit and is refused by its size alone.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(65) << 20));
    huge.close();
    EXPECT_FALSE(LoadApplication(huge.fileName(), &error));
    EXPECT_EQ(error, "The file is too large: more than 64 MB");
    EXPECT_TRUE(AppData == app);
}

// Double quotes and CR/LF characters would break the line format, so the save drops them. The
// reloaded texts therefore differ from what was in memory: "12\" arm" comes back as "12 arm".
TEST_F(ApplicationFileTest, SaveDropsQuotesAndLineBreaksFromTexts) {
    test::FillSampleApplication();
    AppData.Description = "He said \"stop\"\r\nthen left";
    Segments[0].LoadList[0].Descr = "12\" arm";
    const QString path = Path("quotes.qyb");
    ASSERT_TRUE(SaveApplication(path, nullptr));
    EXPECT_TRUE(Read(path).contains("\r\n\"He said stopthen left\"\r\n"));
    QString error;
    ASSERT_TRUE(LoadApplication(path, &error)) << error.toStdString();
    EXPECT_EQ(AppData.Description, "He said stopthen left");
    EXPECT_EQ(Segments[0].LoadList[0].Descr, "12 arm");
}

TEST_F(ApplicationFileTest, TextsAreUtf8AndOlderFilesWindows1252) {
    test::FillSampleApplication();
    AppData.Customer = QStringLiteral("Crème brûlée € Ltd");
    const QString path = Path("utf8.qyb");
    ASSERT_TRUE(SaveApplication(path, nullptr));
    // The saved Customer text appears in the file as UTF-8 bytes.
    EXPECT_TRUE(
        Read(path).contains("\"Cr\xc3\xa8me br\xc3\xbbl\xc3\xa9"
                            "e \xe2\x82\xac Ltd\""));
    ASSERT_TRUE(LoadApplication(path, nullptr));
    EXPECT_EQ(AppData.Customer, QStringLiteral("Crème brûlée € Ltd"));

    QString error;
    ASSERT_TRUE(LoadApplication(
        Write("cp1252.qyb", WithLine("current.qyb", 9, "\"Cr\xe8me \x80\"")), &error))
        << error.toStdString();
    EXPECT_EQ(AppData.Customer, QStringLiteral("Crème €"));

    // A byte-order mark, as some editors write one, is not part of the first item.
    ASSERT_TRUE(LoadApplication(Write("bom.qyb", "\xef\xbb\xbf" + Fixture("current.qyb")), &error))
        << error.toStdString();
}

// The save must replace all 100000 old bytes, leave no tail of the old file, and leave no extra
// file behind in the folder.
TEST_F(ApplicationFileTest, SaveReplacesTheWholeFileOrFailsLeavingEverything) {
    test::FillSampleApplication();
    const QString path = Write("old.qyb", QByteArray(100000, 'x'));
    ASSERT_TRUE(SaveApplication(path, nullptr));
    // ApplicationFileText builds the exact bytes a save writes, so the file must equal it.
    EXPECT_EQ(Read(path), ApplicationFileText(Settings.UnitSystem, AppData, Segments, LastSegment));
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files) == QStringList{"old.qyb"});

    AppData.Stroke = 10;
    MainWindowRecorder().Caption = "before";
    QString error;
    // A save into a missing folder fails and changes nothing: the caption stays, and the snapshot
    // keeps the last saved Stroke (500), so the edit still counts as unsaved.
    EXPECT_FALSE(SaveApplication(Path("no such folder/new.qyb"), &error));
    EXPECT_TRUE(error.startsWith("Cannot write the file")) << error.toStdString();
    EXPECT_EQ(MainWindowRecorder().Caption, "before");
    EXPECT_TRUE(ApplicationChanged());  // the snapshot stays that of the last save
    EXPECT_EQ(SavedAppData.Stroke, 500);

    // A folder of that name cannot be replaced: it stays, with what it holds.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder.qyb"));
    Write("folder.qyb/inside", "kept");
    EXPECT_FALSE(SaveApplication(Path("folder.qyb"), &error));
    EXPECT_EQ(Read(Path("folder.qyb/inside")), "kept");
}

TEST_F(ApplicationFileTest, UnitSystemIsWrittenAsTheProgramUsesIt) {
    // Whatever the setting holds, the file records the system actually used, and it reads back as
    // English.
    Settings.UnitSystem = "";  // anything but "Metric" sizes in English units
    ASSERT_TRUE(SaveApplication(Path("u.qyb"), nullptr));
    EXPECT_TRUE(Read(Path("u.qyb")).startsWith("\"Pneumatic Version 3.1\"\r\n\"English\"\r\n"));
    ASSERT_TRUE(LoadApplication(Path("u.qyb"), nullptr));
    EXPECT_EQ(Settings.UnitSystem, "English");
}

// Builds a language database holding text 380. A save in French then shows the translated title,
// while a load shows the English one.
TEST_F(ApplicationFileTest, FrenchTitleAfterASaveEnglishAfterALoad) {
    test::FixtureFolder folder;
    folder.Build(LanguageFileName,
                 {test::DataSql("QueryDefs.sql"), test::DataSql("MultiLang/Schema.sql"),
                  "INSERT INTO LanguageTexts VALUES (380, 'Dimensionnement pneumatique');"},
                 false);
    Settings.Language = "French";
    test::FillSampleApplication();
    const QString path = Path("fr.qyb");
    ASSERT_TRUE(SaveApplication(path, nullptr));
    EXPECT_EQ(MainWindowRecorder().Caption, "Dimensionnement pneumatique - " + path);
    // The language lookup releases its database object, so DataAccess is empty again after the
    // title is set.
    EXPECT_FALSE(DataAccess);  // the language object is released after the title

    ASSERT_TRUE(LoadApplication(path, nullptr));
    EXPECT_EQ(MainWindowRecorder().Caption, kTitle + path);

    // A language database without the text leaves the English title.
    QFile::remove(folder.Path(LanguageFileName));
    ASSERT_TRUE(SaveApplication(path, nullptr));
    EXPECT_EQ(MainWindowRecorder().Caption, kTitle + path);
}
