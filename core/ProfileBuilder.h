#pragma once
// The theoretical motion profile: what the motion profile page builds from the segments of the
// profile after every change of it, without any window.
//
// BuildTheoreticalProfile reads Segments (0 to LastSegment), AppData.Stroke, Settings.UnitSystem,
// the unit captions of Units and Messages (2, 44, 45), and writes:
// - the motion table, CandidateCurves(0): row 0 is the start (time, velocity and position 0);
//   rows 1 to RowCount follow the segments in order, each with the absolute time (s from the
//   start of the profile), the signed velocity and the signed position at its end and the index
//   of its segment. A motion gives an acceleration row, a constant-speed row when it has a
//   constant-speed phase, and a deceleration row; a dwell or a piece of a broken-apart motion
//   gives one row;
// - into every motion its acceleration (Accel, a magnitude) and, for a motion given by speed, its
//   signed peak velocity (MaxVelocity); nothing else of the segments changes;
// - AppData.StrokeUsed (the largest distance from the start at the end of a segment) and
//   AppData.ProfileTime (the total time).
// It gives back what the page shows: the list rows, the chart table, the two summary texts and
// the messages of the checks.
//
// Every motion is worked out by ComputeMoveKinematics, the kinematics the move dialog and the
// sizing use, so the list, the chart and the sizing agree. A motion ends at the start velocity of
// its segment (the final velocity of the segment before it, 0 for the first one), which is 0
// unless the motion follows a piece of a broken-apart motion.
//
// Checks of every row, each marking the row "!" in its Error column:
// - velocity limit (a motion's acceleration row, and the row of a dwell or piece): a velocity
//   above 100 in/s (2540 mm/s in Metric);
// - stroke: a position, rounded to 3 decimals, above the stroke or below 0;
// - sign: the row's velocity and the velocity of the row before it are of opposite signs;
// - a motion whose values make no move (ComputeMoveKinematics says it is not valid: a move time of
//   0.01 s or less, an acceleration time that leaves no constant speed, a constant-speed distance
//   as long as the move, ...) adds no time, no distance and no change of velocity; all its rows
//   are marked;
// - a motion that accelerates for less time than its 0.01 s stop (AccelShorterThanStop: by time
//   0.015 s, by speed 0.04 in at 10 in/s) keeps its rows, all marked: the sizing takes it as no
//   valid profile.
// One build gives at most one velocity message (2 or 45, whichever comes first) and at most one
// stroke message (44), each followed directly by the 0-based index of the segment; an invalid
// motion has no message of its own.
//
// An empty profile (LastSegment -1) lists nothing, charts the single point (0, 0), shows "0" for
// both summaries and sets StrokeUsed to 0; the motion table and ProfileTime keep what they held.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "core/ChartTable.h"

namespace veldrin {

/// The columns of the profile page's list, in order.
enum ProfileColumn {
    SegmentNoColumn,  // the row number, not the segment number
    AccelColumn,
    VelocityColumn,
    TimeMoveColumn,
    AbsTimeColumn,
    DistanceColumn,
    AbsDistColumn,
    ErrorColumn,
    ProfileColumnCount
};

/// One row of the profile page's list: table row r (from 1) is list row r.
struct ProfileListRow {
    QString Key;  // "n" followed by the row number
    std::array<QString, ProfileColumnCount> Texts;
};

/// What one build gives the page.
struct ProfileBuild {
    std::vector<ProfileListRow> Rows;
    /// The velocity chart: 4 rows by 2 x LastSegment + 4 data columns. Segment k has the pair of
    /// columns 2k + 1 (time) and 2k + 2 (velocity), counted from 1, which makes it chart series
    /// 2k + 1: its start point (the end of the segment before it; (0, 0) for the first one,
    /// labelled "dummy") and the ends of its rows, each rounded to 4 decimals. The last pair
    /// stays empty. An empty profile has the one row "dummy", 0, 0.
    std::vector<ChartRow> Chart;
    QString SpeedText;  // the largest speed of any row, ".0"
    /// The largest acceleration of any motion, and of any other segment that speeds up (its end
    /// velocity above its start velocity in magnitude), ".0#".
    QString AccelText;
    /// The messages of the checks, in the order they were found.
    QStringList Messages;
    bool VelocityError = false;  // message 2 or 45 is among the messages
    bool StrokeError = false;    // message 44 is among the messages
    bool InvalidMove = false;    // a motion made no move, or accelerates for less than its stop
};

ProfileBuild BuildTheoreticalProfile();

struct ProfileSegment;

/// Whether motion `s` is one whose rows the build marks as no valid move: it makes no move, or
/// it accelerates for less time than its 0.01 s stop. Its kinematics depend on its own values
/// alone.
bool IsRefusedMotion(const ProfileSegment& s);

/// Empties the motion table of a profile without segments: RowCount 0 and the single start
/// position 0. The builder itself leaves the table of an empty profile alone.
void ClearTheoreticalProfile();

}  // namespace veldrin
