#pragma once
// What this installation of the program says about itself: its settings in the installation file
// beside the program (core/db/InstallationFile.h), the maker's identity the report pages show
// and the version text.
//
// The build writes the maker's identity into the installation file from its cache variables
// (data/CMakeLists.txt); the same values are built into the program and stand in for a line the
// file lacks.

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>

namespace veldrin {

/// The version text of the data report and the about box.
inline constexpr char ProgramVersionText[] = "Vers. 3.033";

/// The path of the installation file in the program folder.
QString InstallationFilePath();

/// The bytes of the installation file; none when it is missing, cannot be read or is not a
/// plain file (a named pipe would hold its reader for ever).
std::optional<QByteArray> ReadInstallationFile();

/// The value of the setting `name` in the installation file of the program folder; `builtIn`
/// when the file cannot be read or has no line for it. A line with an empty value gives the
/// empty text.
QString InstallationSetting(std::string_view name, const QString& builtIn);

/// The maker's identity, as the report pages' identity block shows it.
struct MakerIdentity {
    QString Name;        // MakerName
    QString Slogan;      // MakerSlogan
    QString Products;    // MakerProducts: the pneumatic products line
    QString Address;     // MakerAddress: the postal address
    QString Telephone;   // MakerTelephone
    QString Email;       // MakerEmail
    QString WebAddress;  // MakerWebAddress: also the about box's link

    bool operator==(const MakerIdentity&) const = default;
};

/// The maker's identity of this installation.
MakerIdentity Maker();

/// The maker's web address of this installation (the about box's link).
QString MakerWebAddress();

}  // namespace veldrin
