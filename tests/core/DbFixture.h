#pragma once
// Database fixtures: a temporary folder made the program folder, with an installation file and
// database files built from SQL text, the schemas taken from data/.

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "core/db/Database.h"

namespace veldrin::test {

/// The catalogue password of the fixtures' installation file (never the shipped one).
inline const QString FixturePassword = QStringLiteral("fixture pass");

/// Runs `action` and gives back the DbError it throws (fails the test when it throws none).
inline DbError ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const DbError& e) {
        return e;
    }
    ADD_FAILURE() << "no DbError thrown";
    return DbError(DbErrorCode::Engine, QString());
}

/// The text of a file of data/, e.g. "pneumatic/Schema.sql".
std::string DataSql(const char* relativePath);

class FixtureFolder final {
public:
    /// Makes a fresh temporary folder the program folder and writes its installation file.
    FixtureFolder();
    /// Goes back to the program's own folder; the temporary folder is removed.
    ~FixtureFolder();
    FixtureFolder(const FixtureFolder&) = delete;
    FixtureFolder& operator=(const FixtureFolder&) = delete;

    QString Path(const QString& fileName) const;
    /// Builds a database file of the folder from SQL texts run in order; encrypted with the
    /// fixture password when asked.
    void Build(const QString& fileName, const std::vector<std::string>& sql, bool encrypted);
    /// Rewrites the installation file with another text.
    void WriteInstallation(const QString& content);

private:
    QTemporaryDir m_dir;
};

}  // namespace veldrin::test
