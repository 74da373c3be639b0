#include "profile/ProfileDialogs.h"

#include <QWidget>

#include "profile/AllBasPrf.h"
#include "profile/AllDwell.h"

namespace veldrin {

ProfileDialogTable& ProfileDialogs() {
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
        return dialogs;
    }();
    return table;
}

}  // namespace veldrin
