#pragma once
// The change test: whether the application in memory differs from the one last saved, opened or
// started on the units page, so that New, Open and the program's exit ask to save only when
// there is something to save.

namespace veldrin {

/// Copies AppData, Segments and LastSegment, deep, into SavedAppData, SavedSegments and
/// SavedLastSegment. Taken after a save, after a load and when the units page starts a new
/// application.
void TakeSnapshot();

/// True when a field the user can change differs from the snapshot: singles exactly, texts case
/// by case, date-times to the second (the file keeps no more). Not compared: fields the program
/// works out itself (StrokeUsed, ProfileTime, CriticalSegment, WizardStep, TotalPrice, the part
/// list and its LastPart), the reserved single, the older-layout fields, and a segment's Accel
/// and its IsSelected mark.
bool ApplicationChanged();

}  // namespace veldrin
