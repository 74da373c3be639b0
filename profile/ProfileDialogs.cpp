/*
 * Builds once a function-local static table of callbacks, each of which opens one profile dialog
 * modally with the given page as parent; the dialog lives on the stack and is destroyed when exec
 * returns.
 */
#include "profile/ProfileDialogs.h"

#include <QWidget>

#include "loads/AllLoading.h"
#include "profile/AllBasPrf.h"
#include "profile/AllDwell.h"
#include "profile/AllTestPrf.h"

namespace veldrin {

ProfileDialogTable& ProfileDialogs() {
    // Initialized on the first call only; the reference returned lets callers replace entries for
    // later calls.
    static ProfileDialogTable table = [] {
        ProfileDialogTable dialogs;
        dialogs.AllBasPrf = [](QWidget& page) {
            AllBasPrf dialog(&page);
            dialog.exec();
        };
        dialogs.AllDwell = [](QWidget& page) {
            AllDwell dialog(&page);
            dialog.exec();
        };
        dialogs.AllLoading = [](QWidget& page) {
            AllLoading dialog(&page);
            dialog.exec();
        };
        dialogs.AllTestPrf = [](QWidget& page) {
            AllTestPrf dialog(&page);
            dialog.exec();
        };
        return dialogs;
    }();
    return table;
}

}  // namespace veldrin
