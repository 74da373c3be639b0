#include "controls/FrenchTips.h"

#include <QWidget>

#include "core/LanguageText.h"
#include "core/TextIds.h"

namespace veldrin {

void SetFrenchTips(QWidget& window, std::span<const TextId> tips, FrenchTexts& french) {
    for (const TextId& tip : tips) {
        if (auto* control = window.findChild<QWidget*>(QString::fromLatin1(tip.Control))) {
            control->setToolTip(french.Text(tip.Id, control->toolTip()));
        }
    }
}

}  // namespace veldrin
