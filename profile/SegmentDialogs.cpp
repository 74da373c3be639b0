/*
 * Answers the profile dialogs' questions from the shared Settings and Segments state: the
 * port-pressure ceiling for the unit system, the first marked segment, and which segment a new one
 * follows.
 */
#include "profile/SegmentDialogs.h"

#include <QLatin1String>

#include "core/State.h"

namespace veldrin {

double PortPressureMaximum() {
    return Settings.UnitSystem == QLatin1String("English") ? 100.0 : 6.9;
}

int FirstSelectedSegment() {
    for (int i = 0; i <= LastSegment; ++i) {
        if (Segments[static_cast<std::size_t>(i)].IsSelected) return i;
    }
    return -1;
}

int SegmentBeforeNewSegment() {
    if (InsertingSegments) {
        const int insertAt = FirstSelectedSegment();
        // A mark on segment 0 gives -1, so the new segment becomes the first; with no mark the new
        // segment follows the last segment, as when appending.
        if (insertAt >= 0) return insertAt - 1;
    }
    return LastSegment;
}

}  // namespace veldrin
