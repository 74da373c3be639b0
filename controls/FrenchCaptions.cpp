#include "controls/FrenchCaptions.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include "core/LanguageText.h"

namespace veldrin {
namespace {

/// Sets the caption of the control named `name`; false when the window has no such control.
bool SetCaption(QWidget& window, const QString& name, int id, FrenchTexts& french) {
    if (window.objectName() == name) {
        window.setWindowTitle(french.Text(id, window.windowTitle()));
        return true;
    }
    if (auto* action = window.findChild<QAction*>(name)) {
        action->setText(french.Text(id, action->text()));
        return true;
    }
    if (auto* button = window.findChild<QAbstractButton*>(name)) {
        button->setText(french.Text(id, button->text()));
        return true;
    }
    if (auto* label = window.findChild<QLabel*>(name)) {
        // A text of the language file shows as it stands: read as rich text, markup in it could
        // make the label load any file it names.
        if (label->textFormat() == Qt::AutoText) label->setTextFormat(Qt::PlainText);
        label->setText(french.Text(id, label->text()));
        return true;
    }
    if (auto* group = window.findChild<QGroupBox*>(name)) {
        group->setTitle(french.Text(id, group->title()));
        return true;
    }
    return false;
}

}  // namespace

int ApplyFrenchCaptions(QWidget& window, std::span<const TextId> table, FrenchTexts& french) {
    int missing = 0;
    for (const TextId& row : table) {
        if (!SetCaption(window, QLatin1String(row.Control), row.Id, french)) ++missing;
    }
    return missing;
}

}  // namespace veldrin
