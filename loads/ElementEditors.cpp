/*
 * Turns an orientation into an editor name and a name into an opened editor; the force designs are
 * matched before the load variants, and the matching editor opens as it is constructed.
 */
#include "loads/ElementEditors.h"

#include "loads/ForceEditor.h"
#include "loads/LoadEditor.h"

namespace veldrin {

QString ElementEditorName(int orientation, bool isLoad) {
    for (const OrientationEditors& editors : EditorsByOrientation) {
        if (editors.Orientation == orientation) {
            return QLatin1String(isLoad ? editors.LoadEditor : editors.ForceEditor);
        }
    }
    return QString();
}

std::unique_ptr<ElementEditor> CreateElementEditor(const QString& name, QWidget* parent) {
    for (const EditorDesign* design : ForceEditors) {
        if (name == QLatin1String(design->Name))
            return std::make_unique<ForceEditor>(*design, parent);
    }
    for (const LoadVariant* variant : LoadEditors) {
        if (name == QLatin1String(variant->Design.Name)) {
            return std::make_unique<LoadEditor>(*variant, parent);
        }
    }
    // An empty or unknown name, such as ElementEditorName's result outside 1 to 5, makes no
    // editor.
    return nullptr;
}

}  // namespace veldrin
