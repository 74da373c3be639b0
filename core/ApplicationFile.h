#pragma once
// The application file (*.qyb): one application with its unit system, its position switches and
// its motion profile with the loads and forces of every segment, as lines of items (FileItems.h).
//
// The first item is the version text "Pneumatic Version 3.1". Version 3.1 and above is the
// current layout; older files hold a single move with up to two loads and one force instead of
// a profile, and are converted into a profile when read.

#include <QByteArray>
#include <QString>
#include <vector>

#include "core/RezurStruct.h"

namespace veldrin {

/// The main window's title until a file is opened or saved; then " - " and the file's path
/// follow it.
QString ProgramTitle();

/// What an application file holds besides the program-wide state it is read into.
struct ApplicationFileContents {
    QString UnitSystem;  // "English" or "Metric"
    ApplicationData App;
    std::vector<ProfileSegment> Segments;
    int LastSegment = -1;
    bool CurrentLayout = true;  // false: an older-layout file, converted into a profile
};

/// The version number of a version text: the number after "Version" and the one character that
/// follows the word, or from the 8th character on when the word is missing; 0 when there is no
/// number there. Compared in single precision: 3.1 and above is the current layout.
float ApplicationFileVersion(const QString& versionText);

/// The current layout's text (UTF-8, CR LF line ends) of an application. Texts lose their double
/// quotes and line breaks, which the format cannot hold; a unit system other than "Metric" is
/// written as "English", the units the program uses for it.
QByteArray ApplicationFileText(const QString& unitSystem, const ApplicationData& app,
                               const std::vector<ProfileSegment>& segments, int lastSegment);

/// Reads the bytes of an application file of either layout into `contents`, whose App holds on
/// entry the values kept for the fields the file does not hold. On failure returns false with
/// `error` saying what is wrong and where (line and item); `contents` is then partly filled.
bool ReadApplicationFile(const QByteArray& bytes, ApplicationFileContents& contents,
                         QString* error);

/// Writes the application (Settings.UnitSystem, AppData, Segments, LastSegment) to FileName,
/// replacing a file of that name only once the whole new file is written. Then puts the file
/// name into the main window's title and takes the change-test snapshot. On failure returns
/// false with `error` (when given) saying why; the old file, the title and the snapshot stay.
bool SaveApplication(const QString& FileName, QString* error);

/// Reads FileName and, only when the whole file reads, replaces the unit system, the application
/// and its profile with the file's; then sets the unit captions, takes the snapshot, sets the
/// title and opens the page of the stored step. On failure returns false with `error` (when
/// given) saying what is wrong and where, and nothing in memory has changed.
bool LoadApplication(const QString& FileName, QString* error);

}  // namespace veldrin
