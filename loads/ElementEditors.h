#pragma once
// The eight element editors by name, and which of them each mounting orientation uses.
//
//   std::unique_ptr<ElementEditor> editor =
//       CreateElementEditor(ElementEditorName(AppData.Orientation, element.IsLoad), this);
//   if (editor) editor->exec();
//
// Creating an editor opens it (see ElementEditor.h): with CurLoad past the segment's LoadCount
// the new element is in the segment from then on.

#include <QString>
#include <memory>

class QWidget;

namespace veldrin {

class ElementEditor;

/// The editors of one mounting orientation (AppData.Orientation).
struct OrientationEditors {
    int Orientation;
    const char* LoadEditor;
    const char* ForceEditor;
};

inline constexpr OrientationEditors EditorsByOrientation[] = {
    {1, "AllHUpL", "AllHUpF"},    // horizontal, carrier up
    {2, "AllHDnL", "AllHDnF"},    // horizontal, carrier down
    {3, "AllSideL", "AllSideF"},  // side
    {4, "AllHUpL", "AllHUpF"},    // other: inclined and tilted; the loads list edits the angles
    {5, "AllVertL", "AllVertF"},  // vertical
};

/// The name of the load or force editor of an orientation; empty outside 1 to 5.
QString ElementEditorName(int orientation, bool isLoad);

/// Opens the editor of that name ("AllHUpF" ... "AllVertL"); nullptr for any other name.
std::unique_ptr<ElementEditor> CreateElementEditor(const QString& name, QWidget* parent = nullptr);

}  // namespace veldrin
