/*
 * Every call fails the same way: ApplicationChanged reports no change, TakeSnapshot does nothing,
 * and each file call writes "not available" to error, which must not be null, and returns false.
 */
#include "shell/PendingCore.h"

namespace veldrin::pending {

bool ApplicationChanged() { return false; }
void TakeSnapshot() {}
bool SaveApplication(const QString&, QString* error) {
    *error = QStringLiteral("not available");
    return false;
}
bool LoadApplication(const QString&, QString* error) {
    *error = QStringLiteral("not available");
    return false;
}
bool EmptyTemp(QString* error) {
    *error = QStringLiteral("not available");
    return false;
}

}  // namespace veldrin::pending
