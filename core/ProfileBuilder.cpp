#include "core/ProfileBuilder.h"

#include <QLatin1String>
#include <algorithm>
#include <cmath>

#include "core/Common.h"
#include "core/MoveKinematics.h"
#include "core/NumberText.h"
#include "core/State.h"

namespace veldrin {
namespace {

/// The fastest an actuator may move, in/s; in Metric its millimetre value.
constexpr float VelocityLimitIn = 100;

/// The rows of one build, with the running time and position and the findings of the checks.
class TableBuilder {
public:
    TableBuilder()
        : m_limit(Settings.UnitSystem == QLatin1String("Metric") ? InToMm(VelocityLimitIn)
                                                                 : VelocityLimitIn) {
        m_curve.ResizeRows(0);
    }

    /// Adds the row of segment `seg` that lasts `duration` s, moves by `distance` and ends at
    /// `velocity`; `accel` is the acceleration the list shows for it. `limitChecked`: the row
    /// is a motion's acceleration row, whose velocity must not exceed the limit. `invalid`: the
    /// row belongs to a motion that made no move, or one the sizing refuses.
    void AddRow(int seg, double duration, double distance, float velocity, float accel,
                bool limitChecked, bool invalid) {
        m_time += duration;
        m_position = static_cast<float>(m_position + distance);
        const int r = ++m_curve.RowCount;
        m_curve.ResizeRows(r);
        const auto row = static_cast<std::size_t>(r);
        m_curve.Time[row] = static_cast<float>(m_time);
        m_curve.Velocity[row] = velocity;
        m_curve.Position[row] = m_position;
        m_curve.Segment[row] = seg;
        m_peakSpeed = std::max(m_peakSpeed, std::fabs(velocity));

        ProfileListRow item;
        item.Key = QStringLiteral("n") + NumberText(r);
        auto& texts = item.Texts;
        texts[SegmentNoColumn] = FormatNumber(static_cast<double>(r), QStringLiteral("0"));
        texts[AccelColumn] = FormatNumber(accel, QStringLiteral("0.0# ")) + Units.AccelUnit;
        texts[VelocityColumn] =
            FormatNumber(velocity, QStringLiteral("0.0# ")) + Units.VelocityUnit;
        const float rowTime = m_curve.Time[row] - m_curve.Time[row - 1];
        texts[TimeMoveColumn] =
            FormatNumber(rowTime, QStringLiteral("0.0# ")) + QStringLiteral("s");
        texts[AbsTimeColumn] = FormatNumber(m_time, QStringLiteral("0.0# ")) + QStringLiteral("s");
        texts[DistanceColumn] =
            FormatNumber(static_cast<float>(distance), QStringLiteral("0.00 ")) + Units.LengthUnit;
        texts[AbsDistColumn] = FormatNumber(m_position, QStringLiteral("0.00 ")) + Units.LengthUnit;

        bool failed = invalid;
        if (invalid) m_build.InvalidMove = true;
        if (limitChecked && std::fabs(velocity) > m_limit) {
            failed = true;
            VelocityMessage(2, seg);
        }
        // The stroke is held in single precision: the position, rounded to what the list can
        // show, is compared in the same precision, or a move of exactly the stroke (10.7 held
        // as 10.6999998) would count as beyond it.
        const auto shown = static_cast<float>(Round(m_position, 3));
        if (shown > AppData.Stroke || shown < 0) {
            failed = true;
            if (!m_build.StrokeError) {
                m_build.StrokeError = true;
                m_build.Messages << Messages[44] + NumberText(seg);
            }
        }
        const float before = m_curve.Velocity[row - 1];
        if ((velocity > 0 && before < 0) || (velocity < 0 && before > 0)) {
            failed = true;
            VelocityMessage(45, seg);
        }
        if (failed) texts[ErrorColumn] = QStringLiteral("!");
        m_build.Rows.push_back(std::move(item));
    }

    /// After the rows of a segment that starts at `v0`. A motion counts the acceleration of its
    /// acceleration phase; any other segment counts its own only when it speeds up, so that the
    /// pieces of a broken-apart motion count what the motion did and not its stop.
    void EndSegment(const ProfileSegment& s, float v0) {
        AppData.StrokeUsed = std::max(AppData.StrokeUsed, std::fabs(m_position));
        if (s.IsMotion || std::fabs(s.FinalVelocity) > std::fabs(v0)) {
            m_largestAccel = std::max(m_largestAccel, std::fabs(s.Accel));
        }
    }

    /// The chart table, the summaries, the total time and the table into CandidateCurves(0).
    ProfileBuild Finish() {
        const int last = LastSegment;
        const std::size_t columns = 2 * static_cast<std::size_t>(last) + 4;
        std::vector<ChartRow> chart(4,
                                    ChartRow{QString(), std::vector<double>(columns, EmptyCell)});
        chart[0].Label = QStringLiteral("dummy");
        auto put = [&](std::size_t point, int seg, int r) {
            const auto row = static_cast<std::size_t>(r);
            auto& values = chart[point].Values;
            values[2 * static_cast<std::size_t>(seg)] = Round(m_curve.Time[row], 4);
            values[2 * static_cast<std::size_t>(seg) + 1] = Round(m_curve.Velocity[row], 4);
        };
        int r = 1;
        for (int k = 0; k <= last; ++k) {
            put(0, k, k == 0 ? 0 : r - 1);  // row 0 is the start: time and velocity 0
            put(1, k, r++);
            for (std::size_t point = 2; point <= 3; ++point) {
                if (r <= m_curve.RowCount && m_curve.Segment[static_cast<std::size_t>(r)] ==
                                                 m_curve.Segment[static_cast<std::size_t>(r) - 1]) {
                    put(point, k, r++);
                }
            }
        }
        m_build.Chart = std::move(chart);

        AppData.ProfileTime = static_cast<float>(m_time);
        m_build.AccelText = FormatNumber(m_largestAccel, QStringLiteral(".0#"));
        m_build.SpeedText = FormatNumber(m_peakSpeed, QStringLiteral(".0"));
        GrowToLast(CandidateCurves, 0);
        CandidateCurves[0] = std::move(m_curve);
        return std::move(m_build);
    }

private:
    /// A velocity-type finding: only the first of a build is told.
    void VelocityMessage(int id, int seg) {
        if (m_build.VelocityError) return;
        m_build.VelocityError = true;
        m_build.Messages << Messages[static_cast<std::size_t>(id)] + NumberText(seg);
    }

    float m_limit;
    CandidateCurve m_curve;
    ProfileBuild m_build;
    double m_time = 0;      // s from the start of the profile
    float m_position = 0;   // from the start of the profile, signed
    float m_peakSpeed = 0;  // largest magnitude of a row's velocity
    float m_largestAccel = 0;
};

MoveKinematics KinematicsOf(const ProfileSegment& s) {
    return ComputeMoveKinematics(
        {s.ByTime, s.Method, s.MoveDistance, s.MoveTime, s.MaxVelocity, s.AccDecOrConstDist});
}

bool IsRefused(const MoveKinematics& k) { return !k.Valid || AccelShorterThanStop(k); }

/// The rows of motion segment `seg`, which starts at `v0`.
void AddMotion(TableBuilder& table, int seg, float v0) {
    ProfileSegment& s = Segments[static_cast<std::size_t>(seg)];
    const MoveKinematics k = KinematicsOf(s);
    s.Accel = static_cast<float>(std::fabs(k.Accel));
    if (k.Valid && !s.ByTime) s.MaxVelocity = static_cast<float>(k.Velocity);

    // A motion that makes no move stays at its start velocity, for no time and no distance. One
    // that accelerates for less than its stop keeps its rows, marked: the sizing refuses it.
    const float v = k.Valid ? static_cast<float>(k.Velocity) : v0;
    const bool marked = IsRefused(k);
    table.AddRow(seg, k.AccelTime, k.AccelDistance, v, s.Accel, true, marked);
    if (k.ConstTime > 0) table.AddRow(seg, k.ConstTime, k.ConstDistance, v, 0, false, marked);
    const float decel = k.Decel == 0 ? 0.0f : -static_cast<float>(std::fabs(k.Decel));
    table.AddRow(seg, k.DecelTime, k.DecelDistance, v0, decel, false, marked);
}

}  // namespace

ProfileBuild BuildTheoreticalProfile() {
    AppData.StrokeUsed = 0;
    if (LastSegment < 0) {
        ProfileBuild empty;
        empty.Chart = {ChartRow{QStringLiteral("dummy"), {0, 0}}};
        empty.SpeedText = QStringLiteral("0");
        empty.AccelText = QStringLiteral("0");
        return empty;
    }

    TableBuilder table;
    for (int i = 0; i <= LastSegment; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const float v0 = i == 0 ? 0.0f : Segments[index - 1].FinalVelocity;
        const ProfileSegment& s = Segments[index];
        if (s.IsMotion) {
            AddMotion(table, i, v0);
        } else {
            // A piece's velocity is checked as a motion's peak is: no segment may exceed the limit.
            table.AddRow(i, s.MoveTime, s.SegmentDistance, s.FinalVelocity, s.Accel, true, false);
        }
        table.EndSegment(s, v0);
    }
    return table.Finish();
}

bool IsRefusedMotion(const ProfileSegment& s) { return IsRefused(KinematicsOf(s)); }

void ClearTheoreticalProfile() {
    GrowToLast(CandidateCurves, 0);
    CandidateCurve& table = CandidateCurves[0];
    table.RowCount = 0;
    table.Position.assign(1, 0.0f);
}

}  // namespace veldrin
