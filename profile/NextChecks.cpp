#include "profile/NextChecks.h"

#include <algorithm>
#include <array>

#include "core/ProfileBuilder.h"
#include "core/State.h"

namespace veldrin {
namespace {

constexpr int AnySeries = -1;
constexpr std::size_t ZR3 = 1;
constexpr std::size_t ZR4 = 2;

/// The series (index of AppData.SeriesSelected) that offers each carrier of
/// AppData.CarrierSelected: the dual 180 carriers are ZR3 variants, the long carrier a ZR4
/// variant. The orientation page disables a carrier's box while its series is not chosen.
constexpr std::array<int, 5> CarrierSeries = {AnySeries, AnySeries, ZR3, ZR3, ZR4};

}  // namespace

QString OrientationRefusal() {
    const std::array<int, 4>& series = AppData.SeriesSelected;
    const bool anySeries = std::any_of(series.begin(), series.end(), [](int s) { return s == 1; });
    // A carrier counts only while a series offers it: a dual 180 or long carrier kept from a
    // series that is no longer chosen offers nothing to size.
    bool anyCarrier = false;
    for (std::size_t i = 0; i < CarrierSeries.size(); ++i) {
        const int offeredBy = CarrierSeries[i];
        if (AppData.CarrierSelected[i] == 1 &&
            (offeredBy == AnySeries || series[static_cast<std::size_t>(offeredBy)] == 1)) {
            anyCarrier = true;
        }
    }
    if (!anySeries || !anyCarrier) return NoSeriesOrCarrierText;
    // The orientation page presses no mounting for a code outside 1 to 5 and stores 0 for it.
    if (AppData.Stroke == 0 || AppData.Orientation < 1 || AppData.Orientation > 5) {
        return NoOrientationOrStrokeText;
    }
    return {};
}

QString ProfileRefusal(bool buildFoundErrors) {
    if (LastSegment < 0) return Messages[37];
    if (buildFoundErrors) return Messages[38];
    // The profile page stores every change of its cycles field at once, an empty field as 0.
    if (AppData.CyclesPerHour <= 0) return Messages[65];
    return {};
}

QString SizingRefusal() {
    QString refusal = OrientationRefusal();
    if (!refusal.isEmpty()) return refusal;
    // The profile page rebuilds the profile after every change of it, so a build of the segments
    // as they stand finds what its last build found, whether the page is shown or not. Its
    // messages were the page's to show; only Next's refusal is told here.
    bool errors = false;
    if (LastSegment >= 0) {
        const ProfileBuild build = BuildTheoreticalProfile();
        errors = build.VelocityError || build.StrokeError || build.InvalidMove;
    }
    return ProfileRefusal(errors);
}

}  // namespace veldrin
