/*
 * Sets up database tests in a temporary folder. The constructor makes that folder the program
 * folder and writes an installation file carrying FixturePassword. Build turns SQL texts into a
 * database file there, and the destructor clears the program folder setting.
 */
#include "DbFixture.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

#include "core/Common.h"
#include "tools/makedb/DatabaseBuilder.h"

namespace veldrin::test {

std::string DataSql(const char* relativePath) {
    QFile file(QStringLiteral(VELDRIN_SOURCE_DIR "/data/") + QString::fromUtf8(relativePath));
    // The thrown message is the relative path, so a failing test names the data file it could not
    // open.
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(relativePath);
    return file.readAll().toStdString();
}

FixtureFolder::FixtureFolder() {
    if (!m_dir.isValid()) throw std::runtime_error("no temporary folder");
    SetProgramFolder(m_dir.path());
    WriteInstallation(QStringLiteral("# fixture\nCataloguePassword=") + FixturePassword +
                      QStringLiteral("\n"));
}

FixtureFolder::~FixtureFolder() { SetProgramFolder(QString()); }

QString FixtureFolder::Path(const QString& fileName) const { return m_dir.filePath(fileName); }

void FixtureFolder::Build(const QString& fileName, const std::vector<std::string>& sql,
                          bool encrypted) {
    std::vector<SqlSource> sources;
    for (const std::string& text : sql) sources.push_back({fileName.toStdString(), text});
    std::optional<std::string> password;
    if (encrypted) password = FixturePassword.toStdString();
    // encodeName gives the path in the file system's local 8-bit encoding, which is what
    // BuildDatabase receives as a std::string.
    BuildDatabase(QFile::encodeName(Path(fileName)).toStdString(), sources, password);
}

void FixtureFolder::WriteInstallation(const QString& content) {
    QFile file(Path(QStringLiteral("veldrin.ini")));
    // Truncate drops any longer earlier text, so the file holds only the new content.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw std::runtime_error("installation file");
    }
    file.write(content.toUtf8());
}

}  // namespace veldrin::test
