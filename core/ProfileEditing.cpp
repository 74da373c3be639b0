#include "core/ProfileEditing.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "core/ProfileBuilder.h"
#include "core/State.h"

namespace veldrin {
namespace {

/// The end of the valid segments, 0 to LastSegment.
std::vector<ProfileSegment>::iterator ProfileEnd() {
    GrowToLast(Segments, LastSegment);
    return Segments.begin() + (LastSegment + 1);
}

/// The pieces of motion `seg`: one for each row of it in the motion table, none when the table
/// holds no row of it.
std::vector<ProfileSegment> PiecesOf(int seg) {
    std::vector<ProfileSegment> pieces;
    if (CandidateCurves.empty()) return pieces;
    const CandidateCurve& table = CandidateCurves[0];
    const std::size_t rows =
        std::min({static_cast<std::size_t>(std::max(table.RowCount, 0)) + 1, table.Time.size(),
                  table.Velocity.size(), table.Segment.size(), table.Position.size()});
    const ProfileSegment& motion = Segments[static_cast<std::size_t>(seg)];
    for (std::size_t r = 1; r < rows; ++r) {
        if (table.Segment[r] != seg) continue;
        ProfileSegment piece = motion;
        piece.IsMotion = false;
        piece.AccDecOrConstDist = 2.0f;
        piece.FinalVelocity = table.Velocity[r];
        piece.MoveTime = static_cast<float>(double{table.Time[r]} - table.Time[r - 1]);
        const double change = double{piece.FinalVelocity} - table.Velocity[r - 1];
        piece.Accel = piece.MoveTime > 0 ? static_cast<float>(change / piece.MoveTime) : 0.0f;
        piece.SegmentDistance =
            static_cast<float>(double{table.Position[r]} - table.Position[r - 1]);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

/// The first marked segment, or LastSegment + 1 (the end of the profile) when none is marked.
int FirstMarkedOrEnd() {
    const auto end = ProfileEnd();
    return static_cast<int>(
        std::find_if(Segments.begin(), end, [](const ProfileSegment& s) { return s.IsSelected; }) -
        Segments.begin());
}

}  // namespace

void ClearMarks() {
    std::for_each(Segments.begin(), ProfileEnd(), [](ProfileSegment& s) { s.IsSelected = false; });
}

void RemoveMarkedSegments() {
    Segments.erase(ProfileEnd(), Segments.end());
    std::erase_if(Segments, [](const ProfileSegment& s) { return s.IsSelected; });
    LastSegment = static_cast<int>(Segments.size()) - 1;
}

void MoveLastSegmentTo(int insertAt) {
    if (insertAt < 0 || insertAt >= LastSegment) return;  // already there, or no such place
    const auto end = ProfileEnd();
    std::rotate(Segments.begin() + insertAt, end - 1, end);
}

void BreakApartMarkedMotions() {
    std::vector<ProfileSegment> profile;
    profile.reserve(static_cast<std::size_t>(LastSegment) + 1);
    for (int i = 0; i <= LastSegment; ++i) {
        const ProfileSegment& s = Segments[static_cast<std::size_t>(i)];
        std::vector<ProfileSegment> pieces;
        // A motion the build marks as no valid move stays whole, and so stays refused: its
        // pieces would be taken as a valid profile, or, with no time, vanish.
        if (s.IsMotion && s.IsSelected && !IsRefusedMotion(s)) pieces = PiecesOf(i);
        if (pieces.empty()) {
            profile.push_back(s);
        } else {
            std::move(pieces.begin(), pieces.end(), std::back_inserter(profile));
        }
    }
    Segments = std::move(profile);
    LastSegment = static_cast<int>(Segments.size()) - 1;
    ClearMarks();
}

void CopyProfileToClipboard() {
    if (LastSegment < 0) return;
    ClipSegments.assign(Segments.begin(), ProfileEnd());
    ClipSelected.clear();
    for (const ProfileSegment& s : ClipSegments) ClipSelected.push_back(s.IsSelected);
    ClipLast = LastSegment;
    ClipUnitSystem = Settings.UnitSystem;
}

PasteOutcome PasteClipboardBlock() {
    if (LastSegment < 0 || ClipLast < 0) return PasteOutcome::Nothing;
    // Inches, psi and pounds pasted as millimetres, bars and kilograms, or the other way round,
    // would be sized as other moves and loads.
    if (ClipUnitSystem != Settings.UnitSystem) return PasteOutcome::Nothing;

    std::vector<ProfileSegment> block;
    float start = 0;  // S: where the block starts
    float end = 0;    // E: where it ends
    for (int i = 0; i <= ClipLast; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (!ClipSelected[at]) continue;
        if (block.empty() && i > 0) start = ClipSegments[at - 1].FinalVelocity;
        block.push_back(ClipSegments[at]);
        end = ClipSegments[at].FinalVelocity;
    }

    const int insertAt = FirstMarkedOrEnd();
    // V: the velocity of the place; the profile starts and, for a paste, ends at rest.
    const float place = insertAt == 0 || insertAt > LastSegment
                            ? 0.0f
                            : Segments[static_cast<std::size_t>(insertAt) - 1].FinalVelocity;
    if (start != place || end != place) return PasteOutcome::Refused;

    Segments.erase(ProfileEnd(), Segments.end());
    Segments.insert(Segments.begin() + insertAt, block.begin(), block.end());
    LastSegment = static_cast<int>(Segments.size()) - 1;
    ClearMarks();
    return PasteOutcome::Pasted;
}

}  // namespace veldrin
