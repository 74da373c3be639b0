#pragma once
// Stand-ins for the application file, change test and stored-results calls while those core
// modules are being built on their own branches. Removed when they land.

#include <QString>

namespace veldrin::pending {

bool ApplicationChanged();
void TakeSnapshot();
bool SaveApplication(const QString& path, QString* error);
bool LoadApplication(const QString& path, QString* error);
bool EmptyTemp(QString* error);

}  // namespace veldrin::pending
