#pragma once
// Puts a window's French tooltips in place from a table of text ids (core/TextIds.h), as
// ApplyFrenchCaptions (FrenchCaptions.h) does for the captions:
//
//   FrenchTexts french;
//   ApplyFrenchCaptions(*this, AllBasPrfTexts, french);
//   SetFrenchTips(*this, AllBasPrfTipTexts, french);
//
// Each row names a control by object name; a text that cannot be fetched leaves the control's
// own tooltip, and rows naming no control of the window are passed over.

#include <QString>
#include <span>

class QWidget;

namespace veldrin {

class FrenchTexts;
struct TextId;

void SetFrenchTips(QWidget& window, std::span<const TextId> tips, FrenchTexts& french);

/// Gives the control a tip that shows as it stands, also where it looks like rich text (a text
/// of the language file), which Qt would otherwise read as such.
void SetPlainTip(QWidget& control, const QString& text);

}  // namespace veldrin
