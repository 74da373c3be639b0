#include <gtest/gtest.h>

#include "ProfileBuilders.h"
#include "core/ReportRows.h"

using namespace veldrin;

namespace {

using fixture::Described;
using fixture::Dwell;
using fixture::Force;
using fixture::Load;
using fixture::MotionTable;
using fixture::With;

// ---------------------------------------------------------------------------------------------
// Motion report

struct MotionCase {
    const char* name;
    CandidateCurve curve;
    std::vector<QStringList> rows;
};

std::string MotionCaseName(const ::testing::TestParamInfo<MotionCase>& info) {
    return info.param.name;
}

class MotionRows : public ::testing::TestWithParam<MotionCase> {};

TEST_P(MotionRows, OneRowPerMotionTableRow) {
    const MotionCase& c = GetParam();
    EXPECT_EQ(MotionReportRows(c.curve), c.rows);
}

// Columns: row, acceleration (v - p) / t, v, t, distance moved 0.5 t (p + v), absolute distance,
// absolute time.
INSTANTIATE_TEST_SUITE_P(
    Curves, MotionRows,
    ::testing::Values(
        // 10 / 0.5 = 20 and 0; 0.5 x 0.5 x 10 = 2.5 and 0.5 x 0.5 x 20 = 5; 2.5 + 5 = 7.5.
        MotionCase{"inches",
                   MotionTable({0, 0.5f, 0.5f}, {0, 10, 10}),
                   {{"1", "20.00", "10.00", "0.5", "2.5", "2.50", "0.50"},
                    {"2", "0.00", "10.00", "0.5", "5.0", "7.50", "1.00"}}},
        // The same move in mm/s, shown as the table holds it: 254 / 0.5 = 508, 0.25 x 254 = 63.5,
        // 0.25 x 508 = 127, 63.5 + 127 = 190.5.
        MotionCase{"millimetres",
                   MotionTable({0, 0.5f, 0.5f}, {0, 254, 254}),
                   {{"1", "508.00", "254.00", "0.5", "63.5", "63.50", "0.50"},
                    {"2", "0.00", "254.00", "0.5", "127.0", "190.50", "1.00"}}},
        // Out 1.5 + 1.5 and back -1.5 - 1.5: the absolute distance falls back to 0.
        MotionCase{"reverse",
                   MotionTable({0, 0.5f, 0.5f, 0.5f, 0.5f}, {0, 6, 0, -6, 0}),
                   {{"1", "12.00", "6.00", "0.5", "1.5", "1.50", "0.50"},
                    {"2", "-12.00", "0.00", "0.5", "1.5", "3.00", "1.00"},
                    {"3", "-12.00", "-6.00", "0.5", "-1.5", "1.50", "1.50"},
                    {"4", "12.00", "0.00", "0.5", "-1.5", "0.00", "2.00"}}},
        // The rows are numbered in the table, whatever segment they belong to.
        MotionCase{"numbered_by_row",
                   MotionTable({0, 1, 1, 1}, {0, 2, 2, 0}, {0, 3, 3, 7}),
                   {{"1", "2.00", "2.00", "1.0", "1.0", "1.00", "1.00"},
                    {"2", "0.00", "2.00", "1.0", "2.0", "3.00", "2.00"},
                    {"3", "-2.00", "0.00", "1.0", "1.0", "4.00", "3.00"}}},
        // A row of no duration has no acceleration; it moves nothing and takes no time.
        // 5 / 0.25 = 20, 0.5 x 0.25 x 5 = 0.625, shown 0.63.
        MotionCase{"zero_duration",
                   MotionTable({0, 0.25f, 0, 0.25f}, {0, 5, 0, 0}),
                   {{"1", "20.00", "5.00", "0.25", "0.63", "0.63", "0.25"},
                    {"2", "", "0.00", "0.0", "0.0", "0.63", "0.25"},
                    {"3", "0.00", "0.00", "0.25", "0.0", "0.63", "0.50"}}},
        MotionCase{"start_only", MotionTable({0}, {0}), {}}),
    MotionCaseName);

TEST(MotionRowsGuards, ReadOnlyTheRowsTheListsHold) {
    // A table made in memory or never filled: RowCount says more than the lists hold.
    CandidateCurve shorter = MotionTable({0, 1, 1}, {0, 3, 3});
    shorter.RowCount = 6;
    EXPECT_EQ(MotionReportRows(shorter).size(), 2u);
    shorter.Velocity.resize(2);
    EXPECT_EQ(MotionReportRows(shorter).size(), 1u);

    CandidateCurve empty;
    empty.RowCount = 3;
    EXPECT_TRUE(MotionReportRows(empty).empty());
}

TEST(MotionHeaders, TitlesTakeTheUnitsOfTheUnitSystem) {
    const QStringList titles = {"Segment Number", "Acceleration",      "Ending Velocity", "Time",
                                "Distance Moved", "Absolute Distance", "Absolute Time"};
    EXPECT_EQ(MotionReportHeaders(titles, "English"),
              QStringList({"Segment Number", "Acceleration        (in/s^2)",
                           "Ending Velocity (in/s)", "Time         (s)", "Distance Moved (in)",
                           "Absolute Distance (in)", "Absolute Time (s)"}));
    const QStringList metric = {"Segment Number",         "Acceleration        (mm/s^2)",
                                "Ending Velocity (mm/s)", "Time         (s)",
                                "Distance Moved (mm)",    "Absolute Distance (mm)",
                                "Absolute Time (s)"};
    EXPECT_EQ(MotionReportHeaders(titles, "Metric"), metric);
    // Any unit system but "English" takes the Metric units.
    EXPECT_EQ(MotionReportHeaders(titles, "english"), metric);
    EXPECT_EQ(MotionReportHeaders(titles, ""), metric);
}

// ---------------------------------------------------------------------------------------------
// Loads report

class LoadsRows : public ::testing::Test {
protected:
    // Rows 1 to 3 run segment 0, row 4 the dwell of segment 1 (no elements), row 5 segment 2.
    // Row 0, the start, also names segment 0.
    CandidateCurve curve = MotionTable({0, 1, 1, 1, 1, 1}, {0, 1, 1, 0, 0, 0}, {0, 0, 0, 0, 1, 2});
    std::vector<ProfileSegment> segments = {
        With(Dwell(1, 60), {Described(Load(2.5f, 1, 2, 3), "Gripper"),
                            Described(Force(12.34f, 12.34f, -0.5f, 4, 5.25f, 6), "Spring"),
                            Described(Load(0.125f, -1, 0, 0.04f), "Cable")}),
        Dwell(1, 60),
        With(Dwell(1, 60), {Described(Force(-3, 0, 100, 0, 0, 0), "")}),
    };
};

TEST_F(LoadsRows, OneRowPerElementWithItsSegmentsNumberAndMotionRows) {
    // Fx shows one decimal and Fy two where they are significant: 12.34 is 12.3 and 12.34.
    const std::vector<QStringList> expected = {
        {"1", "1 2 3 ", "2.50", "0.0", "0.0", "0.0", "1.0", "2.0", "3.0", "Gripper"},
        {"1", "1 2 3 ", "0.00", "12.3", "12.34", "-0.5", "4.0", "5.3", "6.0", "Spring"},
        {"1", "1 2 3 ", "0.13", "0.0", "0.0", "0.0", "-1.0", "0.0", "0.0", "Cable"},
        {"3", "5 ", "0.00", "-3.0", "0.0", "100.0", "0.0", "0.0", "0.0", ""},
    };
    EXPECT_EQ(LoadsReportRows(segments, 2, curve), expected);
}

TEST_F(LoadsRows, ReadOnlyWhatTheListsHold) {
    // No elements anywhere: no rows.
    EXPECT_TRUE(LoadsReportRows({Dwell(1, 60), Dwell(2, 60)}, 1, curve).empty());
    EXPECT_TRUE(LoadsReportRows({}, -1, curve).empty());

    // The profile edited after sizing: the curve names segments the profile no longer has, and
    // the last index names segments past the list; a LoadCount past its list.
    CandidateCurve stale = curve;
    stale.Segment[5] = 9;
    segments[2].LoadCount = 4;
    const std::vector<QStringList> rows = LoadsReportRows(segments, 7, stale);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3][0], QStringLiteral("3"));
    EXPECT_EQ(rows[3][1], QString());

    // A segment list shorter than RowCount says.
    stale.Segment.resize(3);
    EXPECT_EQ(LoadsReportRows(segments, 2, stale)[0][1], QStringLiteral("1 2 "));
}

TEST(LoadsHeaders, UnitsOfTheUnitSystem) {
    const QStringList titles = {"Profile #", "Segments", "Load", "Description"};
    EXPECT_EQ(LoadsReportHeaders(titles, "English"),
              QStringList({"Profile #", "Segments", "Load       (lbs)", "Fx       (lbf)",
                           "Fy       (lbf)", "Fz       (lbf)", "CA X     (in)", "CA Y     (in)",
                           "CA Z     (in)", "Description"}));
    EXPECT_EQ(LoadsReportHeaders(titles, "Metric"),
              QStringList({"Profile #", "Segments", "Load     (kg)", "Fx       (N)", "Fy       (N)",
                           "Fz       (N)", "CA X     (mm)", "CA Y     (mm)", "CA Z     (mm)",
                           "Description"}));
}

}  // namespace
