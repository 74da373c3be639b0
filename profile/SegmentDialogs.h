#pragma once
// What the profile page and its move and dwell dialogs share: the first marked segment, where the
// segment a dialog adds will stand, and the limits of the port-pressure field.
//
// Both dialogs append their new segment at the end of the profile; while the insert command's
// dialog is open (InsertingSegments) the page then moves it before the first marked segment. The
// segment it will follow, whose final velocity it starts from, is therefore the one before that
// marked segment, not the last one.

namespace veldrin {

/// The pressure at the actuator port, psi or bar. The field starts at 0 (nothing entered yet), so
/// its own lower limit is 0 and Done refuses a pressure below PortPressureMinimum.
inline constexpr double PortPressureMinimum = 0.1;
/// 100 psi, or 6.9 bar in the Metric unit system.
double PortPressureMaximum();

/// The first marked segment of the profile (IsSelected), -1 when none is marked.
int FirstSelectedSegment();

/// The segment a new segment will follow: while inserting, the segment before the first marked
/// one; otherwise the last segment. -1 when the new segment will be the first of the profile.
int SegmentBeforeNewSegment();

}  // namespace veldrin
