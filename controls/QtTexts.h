#pragma once
// Qt's own texts in the program's language: the buttons of the program's questions (Yes, No,
// Cancel) and the file, print and page-setup dialogs. The program's own texts come from its
// language database; these come from Qt's translation catalogue (Debian's
// qt6-translations-l10n), loaded when the program speaks French.
//
//   UseQtTexts(FrenchLanguage());   // after the language is chosen, before its first dialog

namespace veldrin {

/// French installs qtbase's French catalogue from Qt's translations folder; English takes it
/// away again, so Qt shows its own English texts. False when French was asked for and the
/// catalogue could not be loaded: Qt's texts then stay English.
bool UseQtTexts(bool french);

}  // namespace veldrin
