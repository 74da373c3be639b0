#pragma once
// Puts a window's French captions in place from its table of text ids (core/TextIds.h):
//
//   FrenchTexts french;
//   SetFrenchTexts(*this, AllLoadingTexts, french);
//
// Each row names a control by object name: a label or a button gets the text, a frame its title;
// the row that names the window itself sets the window caption. A text that cannot be fetched
// leaves the control's own caption. Rows naming no control of the window are passed over, so a
// table shared by several windows may list a control that one of them lacks.

#include <span>

class QWidget;

namespace veldrin {

class FrenchTexts;
struct TextId;

void SetFrenchTexts(QWidget& window, std::span<const TextId> texts, FrenchTexts& french);

}  // namespace veldrin
