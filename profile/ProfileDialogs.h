#pragma once
// The modal dialogs of the motion profile page. The page and its dialogs pass no arguments: they
// talk through the hand-over variables of core/State.h (EditMode, InsertingSegments,
// ProfileCancelled, UsePreviousLoads, LoadSegment, CurSegment, CurLoad), which the page sets
// before a dialog is shown and reads after it has closed. Each entry shows its dialog modally
// over the page and returns once it has closed.
//
// A dialog joins the page with its entry in ProfileDialogs.cpp, e.g.
//
//   #include "profile/AllDwell.h"
//   table.AllDwell = [](QWidget& page) { AllDwell dialog(&page); dialog.exec(); };
//
// An empty entry is a dialog the program does not have yet: the page disables the button that
// only opens it (Add Motion, Add Dwell, Test) and shows nothing where it would show it.

#include <functional>

class QWidget;

namespace veldrin {

using ProfileDialog = std::function<void(QWidget& page)>;

struct ProfileDialogTable {
    /// The move dialog: with EditMode False it appends a motion after the last segment, with
    /// EditMode True it edits the first selected segment. It sets ProfileCancelled and, for a new
    /// motion, UsePreviousLoads, LoadSegment and CurSegment.
    ProfileDialog AllBasPrf;
    /// The dwell dialog: the same for a dwell (it does not set LoadSegment).
    ProfileDialog AllDwell;
    /// The loads and forces list: of segment LoadSegment with EditMode False; with EditMode True
    /// of segment CurSegment, copied to every other selected segment when it closes.
    ProfileDialog AllLoading;
    /// The motion animation of the theoretical profile.
    ProfileDialog AllTestPrf;
};

/// The program's dialogs. Tests may put their own in and must put the table back.
ProfileDialogTable& ProfileDialogs();

}  // namespace veldrin
