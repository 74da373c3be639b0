#pragma once
// Gives a window its French captions from its table of text ids (core/TextIds.h):
//
//   if (FrenchLanguage()) {
//       FrenchTexts french;
//       ApplyFrenchCaptions(*this, PnAuCarrierTexts, french);
//   }
//
// Each row names a control by its object name: an action or menu, a button, a label, a group box,
// a check box or option, or the window itself (its title). The control's current caption stands
// as the English text, so a text that cannot be fetched leaves it as it was.

#include <span>

#include "core/TextIds.h"

class QWidget;

namespace veldrin {

class FrenchTexts;

/// Sets the caption of every control of `table` found under `window`; returns how many rows named
/// no control (zero for a complete table).
int ApplyFrenchCaptions(QWidget& window, std::span<const TextId> table, FrenchTexts& french);

}  // namespace veldrin
