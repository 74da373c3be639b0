#pragma once
// CenterForm: where a page or dialog goes when it opens.
//
// Call CenterForm(*this) from the window's load step. A top-level window (a dialog) is placed on
// its screen by CenterFormPlacement (centred, a fifth of the free height down, never above or left
// of the screen); a page inside the main window's page area is placed the same way within the
// area unless it is maximised. The window is then raised and pending events are processed once,
// so it paints before the load goes on; the user's clicks and keys wait until the load is done.

class QWidget;

namespace veldrin {

void CenterForm(QWidget& window);

/// The width of the screen CenterForm places the window on, in pixels.
int PlacementScreenWidth(const QWidget& window);

}  // namespace veldrin
