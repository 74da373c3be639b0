#include "core/ReportRows.h"

#include <algorithm>
#include <array>

#include "core/NumberText.h"

namespace veldrin {
namespace {

bool EnglishUnits(const QString& unitSystem) { return unitSystem == QLatin1String("English"); }

QString Title(const QStringList& titles, int i) {
    return i < titles.size() ? titles[i] : QString();
}

/// The last row of a motion table that every list read holds: a table made in memory or never
/// filled can be shorter than its RowCount says.
template <typename... Lists>
int LastStoredRow(const CandidateCurve& curve, const Lists&... lists) {
    return std::min({curve.RowCount, (static_cast<int>(lists.size()) - 1)...});
}

}  // namespace

QStringList MotionReportHeaders(const QStringList& titles, const QString& unitSystem) {
    // The blanks make the header cell break before the unit: eight before the acceleration's
    // unit, nine before the duration's.
    static const std::array<const char*, 7> English = {
        "", "        (in/s^2)", " (in/s)", "         (s)", " (in)", " (in)", " (s)"};
    static const std::array<const char*, 7> Metric = {
        "", "        (mm/s^2)", " (mm/s)", "         (s)", " (mm)", " (mm)", " (s)"};
    const auto& suffixes = EnglishUnits(unitSystem) ? English : Metric;
    QStringList headers;
    for (int i = 0; i < static_cast<int>(suffixes.size()); ++i) {
        headers << Title(titles, i) + QLatin1String(suffixes[static_cast<std::size_t>(i)]);
    }
    return headers;
}

std::vector<QStringList> MotionReportRows(const CandidateCurve& curve) {
    const int last = LastStoredRow(curve, curve.Time, curve.Velocity);
    std::vector<QStringList> rows;
    float previous = 0;  // the velocity at the end of the row before
    float distance = 0;  // the absolute distance, summed in single precision
    float time = 0;      // the absolute time, summed in single precision
    for (int i = 1; i <= last; ++i) {
        const float t = curve.Time[static_cast<std::size_t>(i)];
        const float v = curve.Velocity[static_cast<std::size_t>(i)];
        const double moved = 0.5 * t * (double{previous} + v);
        distance = static_cast<float>(distance + moved);
        time = static_cast<float>(double{time} + t);
        // A row of no duration (a zero-length piece, a segment of no time) has no acceleration.
        const QString acceleration =
            t != 0 ? FormatNumber((double{v} - previous) / t, QStringLiteral("0.00")) : QString();
        rows.push_back({NumberText(i), acceleration, FormatNumber(v, QStringLiteral("0.00")),
                        FormatNumber(t, QStringLiteral("0.0#")),
                        FormatNumber(moved, QStringLiteral("0.0#")),
                        FormatNumber(distance, QStringLiteral("0.00")),
                        FormatNumber(time, QStringLiteral("0.00"))});
        previous = v;
    }
    return rows;
}

QStringList LoadsReportHeaders(const QStringList& titles, const QString& unitSystem) {
    const bool english = EnglishUnits(unitSystem);
    const QString force = english ? QStringLiteral("       (lbf)") : QStringLiteral("       (N)");
    const QString length = english ? QStringLiteral("     (in)") : QStringLiteral("     (mm)");
    return {
        Title(titles, 0),
        Title(titles, 1),
        Title(titles, 2) + (english ? QStringLiteral("       (lbs)") : QStringLiteral("     (kg)")),
        QStringLiteral("Fx") + force,
        QStringLiteral("Fy") + force,
        QStringLiteral("Fz") + force,
        QStringLiteral("CA X") + length,
        QStringLiteral("CA Y") + length,
        QStringLiteral("CA Z") + length,
        Title(titles, 3)};
}

std::vector<QStringList> LoadsReportRows(const std::vector<ProfileSegment>& segments,
                                         int lastSegment, const CandidateCurve& curve) {
    const int lastRow = LastStoredRow(curve, curve.Segment);
    const int last = std::min(lastSegment, static_cast<int>(segments.size()) - 1);
    std::vector<QStringList> rows;
    for (int s = 0; s <= last; ++s) {
        // Row 0 is the start of the motion and belongs to no segment.
        QString curveRows;
        for (int r = 1; r <= lastRow; ++r) {
            if (curve.Segment[static_cast<std::size_t>(r)] == s) {
                curveRows += NumberText(r) + QLatin1Char(' ');
            }
        }
        const ProfileSegment& segment = segments[static_cast<std::size_t>(s)];
        const int lastElement =
            std::min(segment.LoadCount, static_cast<int>(segment.LoadList.size()) - 1);
        for (int e = 0; e <= lastElement; ++e) {
            const LoadElement& element = segment.LoadList[static_cast<std::size_t>(e)];
            rows.push_back({NumberText(s + 1), curveRows,
                            FormatNumber(element.Load, QStringLiteral("0.00")),
                            FormatNumber(element.Fx, QStringLiteral("0.0")),
                            FormatNumber(element.Fy, QStringLiteral("0.0#")),
                            FormatNumber(element.Fz, QStringLiteral("0.0#")),
                            FormatNumber(element.CGX, QStringLiteral("0.0")),
                            FormatNumber(element.CGY, QStringLiteral("0.0")),
                            FormatNumber(element.CGZ, QStringLiteral("0.0")), element.Descr});
        }
    }
    return rows;
}

}  // namespace veldrin
