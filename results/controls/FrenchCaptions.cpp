/*
 * Walks a window's text-id table and replaces each named control's caption with the French text,
 * passing the control's current caption along to FrenchTexts::Text.
 */
#include "results/controls/FrenchCaptions.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include "core/LanguageText.h"
#include "core/TextIds.h"

namespace veldrin {

void SetFrenchTexts(QWidget& window, std::span<const TextId> texts, FrenchTexts& french) {
    for (const TextId& text : texts) {
        const QString name = QString::fromLatin1(text.Control);
        // The row naming the window itself is handled first and goes no further.
        if (name == window.objectName()) {
            window.setWindowTitle(french.Text(text.Id, window.windowTitle()));
            continue;
        }
        // findChild searches all descendants by object name. With no match it gives null, every
        // cast below fails, and the row is passed over.
        QWidget* control = window.findChild<QWidget*>(name);
        // Labels are tried first, then buttons, then group boxes; any other widget keeps its
        // caption.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setText(french.Text(text.Id, label->text()));
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            button->setText(french.Text(text.Id, button->text()));
        } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            frame->setTitle(french.Text(text.Id, frame->title()));
        }
    }
}

}  // namespace veldrin
