#pragma once
// "Settings.Txt": the program settings, kept in the program folder between runs. Fourteen values,
// one a line, each line ended by CR LF: texts in double quotes, whole numbers as digits, singles
// in their shortest exact form.
//
// The file is read once at start-up and written once at exit.

#include <QString>

#include "core/RezurStruct.h"

namespace veldrin {

/// The file's name, in the program folder.
inline const QString SettingsFileName = QStringLiteral("Settings.Txt");

/// Reads the file into `settings` value by value. A missing or empty file, fewer than fourteen
/// values, or a value that does not read as its field's type is a failure: the first twelve
/// values then take their defaults, while the logo file and the default description keep what
/// was read before the failure. Returns false on a failure.
bool ReadSettingsFile(const QString& path, ProgramSettings& settings);

/// Writes the fourteen values, replacing the file whole. Double quotes and line breaks are
/// removed from the texts, since the file has no way to hold them. On failure gives false and
/// the reason in `error`; the old file then stays as it was.
bool WriteSettingsFile(const QString& path, const ProgramSettings& settings, QString* error);

/// The defaults of the first twelve values.
void ApplySettingsDefaults(ProgramSettings& settings);

}  // namespace veldrin
