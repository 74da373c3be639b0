/*
 * Sets the tooltip of each control a row names to its French text, keeping the control's current
 * tip when the text cannot be fetched.
 */
#include "controls/FrenchTips.h"

#include <QTextDocument>
#include <QWidget>

#include "core/LanguageText.h"
#include "core/TextIds.h"

namespace veldrin {

void SetFrenchTips(QWidget& window, std::span<const TextId> tips, FrenchTexts& french) {
    for (const TextId& tip : tips) {
        if (auto* control = window.findChild<QWidget*>(QString::fromLatin1(tip.Control))) {
            SetPlainTip(*control, french.Text(tip.Id, control->toolTip()));
        }
    }
}

void SetPlainTip(QWidget& control, const QString& text) {
    // Converting escapes the markup, so a tip such as "a<b" shows as written.
    control.setToolTip(Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text);
}

}  // namespace veldrin
