#pragma once
// The profile page's editing commands without their windows: what Delete, Insert, Break Apart,
// Copy and the two pastes do to the profile (Segments, 0 to LastSegment) and to the clipboard
// (ClipSegments, ClipSelected, ClipLast of core/State.h). The page asks its questions, opens the
// dialogs and rebuilds the profile afterwards; these only remove, move, make and copy segments.
// A segment is always moved or copied as a whole record, its load list with it.

namespace veldrin {

/// Clears the mark (IsSelected) of every segment.
void ClearMarks();

/// Removes every marked segment, whatever its kind; the others close up in their order. With
/// none left, LastSegment is -1 and Segments is empty.
void RemoveMarkedSegments();

/// Moves the last segment to `insertAt` (0 to LastSegment); the segments from there on move up
/// by one place.
void MoveLastSegmentTo(int insertAt);

/// Replaces every marked motion, in its place, by one piece for each of its rows in the motion
/// table CandidateCurves(0) as last built, in row order, and clears every mark. A piece is a
/// copy of its motion (loads, pressure and mark included) that is not a motion and holds its
/// row, r, with r - 1 the row before it:
/// - MoveTime: Time(r) - Time(r - 1), the row's duration;
/// - FinalVelocity: Velocity(r);
/// - Accel: (Velocity(r) - Velocity(r - 1)) / MoveTime, signed; 0 for a row of no time;
/// - SegmentDistance: Position(r) - Position(r - 1), the distance the table credits to the row
///   (a motion's 0.01 s stop moves it nowhere);
/// - AccDecOrConstDist: 2.0, as every segment that is not a motion.
/// Built again, the pieces give the rows, times and positions of the motion they replace.
/// Dwells, pieces and unmarked motions stay as they are, as does a motion the table has no row of
/// and a motion the build marks as no valid move (IsRefusedMotion), which keeps its refusal.
void BreakApartMarkedMotions();

/// Copies the whole profile, with every segment's mark, into the clipboard. An empty profile
/// leaves the clipboard as it was.
void CopyProfileToClipboard();

enum class PasteOutcome {
    Nothing,  // an empty profile, nothing copied yet in this run, or copied in the other unit
              // system: nothing changed
    Refused,  // the block does not start and end at the velocity of the place: nothing changed
    Pasted,   // the block is in, and no segment is marked
};

/// Pastes the block, the marked clipboard entries in clipboard order, as one run before the
/// first marked segment, or at the end of the profile when none is marked. The block starts at
/// the final velocity of the clipboard entry before its first entry (0 when that is entry 0, or
/// when no entry is marked) and ends at the final velocity of its last entry (0 when none is
/// marked); both must equal, exactly, the velocity of the place: the final velocity of the
/// segment before it, 0 at the start of the profile and at its end.
PasteOutcome PasteClipboardBlock();

}  // namespace veldrin
