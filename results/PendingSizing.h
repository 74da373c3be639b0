#pragma once
// Stand-in for the sizing run and the database error while they are built on their own branches.
// Removed when they land.

#include <QString>
#include <exception>

namespace veldrin {

class DbError final : public std::exception {
public:
    const QString& Description() const { return m_description; }
    const char* what() const noexcept override { return "database error"; }

private:
    QString m_description;
};

inline void SizeActuators() {}

inline const QString CatalogueFileName = QStringLiteral("pneumatic.mde");
inline QString ProgramFile(const QString& name) { return name; }

}  // namespace veldrin
