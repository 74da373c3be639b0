/*
 * Answers settings from the installation file in the program folder, falling back to values built
 * into the program. Each InstallationSetting call reads and searches the whole file anew, so Maker
 * reads it seven times. A missing, unreadable or non-plain file gives the built-in value for every
 * setting.
 */
#include "core/Installation.h"

#include <QFile>

#include "InstallationDefaults.h"
#include "core/Common.h"
#include "core/FileItems.h"
#include "core/db/InstallationFile.h"

namespace veldrin {

QString InstallationFilePath() {
    return ProgramFile(
        QString::fromLatin1(InstallationFileName.data(), qsizetype(InstallationFileName.size())));
}

std::optional<QByteArray> ReadInstallationFile() {
    const QString path = InstallationFilePath();
    QFile file(path);
    // The plain-file test comes before open, so a named pipe is never opened and left waiting for
    // a writer.
    if (!IsPlainFile(path) || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

QString InstallationSetting(std::string_view name, const QString& builtIn) {
    const std::optional<QByteArray> content = ReadInstallationFile();
    if (!content) return builtIn;
    const std::optional<std::string> value = InstallationValueOf(
        std::string_view(content->constData(), std::size_t(content->size())), name);
    // A line whose value is empty still wins over the built-in value; only a missing value falls
    // back.
    return value ? QString::fromStdString(*value) : builtIn;
}

MakerIdentity Maker() {
    auto setting = [](std::string_view name, const char* builtIn) {
        return InstallationSetting(name, QString::fromUtf8(builtIn));
    };
    return {setting("MakerName", BuiltInMakerName),
            setting("MakerSlogan", BuiltInMakerSlogan),
            setting("MakerProducts", BuiltInMakerProducts),
            setting("MakerAddress", BuiltInMakerAddress),
            setting("MakerTelephone", BuiltInMakerTelephone),
            setting("MakerEmail", BuiltInMakerEmail),
            setting("MakerWebAddress", BuiltInMakerWebAddress)};
}

QString MakerWebAddress() {
    return InstallationSetting("MakerWebAddress", QString::fromUtf8(BuiltInMakerWebAddress));
}

}  // namespace veldrin
