#include "controls/MessageBoxes.h"

#include "core/ApplicationFile.h"

namespace veldrin {
namespace {

QMessageBox::StandardButton FallbackButton(QMessageBox::StandardButtons buttons) {
    for (QMessageBox::StandardButton b : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok}) {
        if (buttons.testFlag(b)) return b;
    }
    return QMessageBox::NoButton;
}

}  // namespace

QMessageBox::StandardButton ShowMessage(QWidget* parent, const QString& text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::Icon icon, const QString& title) {
    const QString caption = title.isEmpty() ? ProgramTitle() : title;
    if (auto* script = MessageScript::Current()) {
        ShownMessage shown{text, caption, buttons, icon};
        if (buttons == QMessageBox::Ok) {
            script->Note(std::move(shown));
            return QMessageBox::Ok;
        }
        return script->Take(std::move(shown)).value_or(FallbackButton(buttons));
    }
    QMessageBox box(icon, caption, text, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace veldrin
