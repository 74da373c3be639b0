#include "profile/ProfileDialogs.h"

#include <QWidget>

namespace veldrin {

ProfileDialogTable& ProfileDialogs() {
    static ProfileDialogTable table;
    return table;
}

}  // namespace veldrin
