#include "controls/DateField.h"

#include <QWheelEvent>

#include "core/NumberText.h"

namespace veldrin {

DateField::DateField(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat(ShortDateFormat());
    setCalendarPopup(true);
}

DateField::~DateField() = default;

void DateField::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QDateEdit::wheelEvent(event);
}

}  // namespace veldrin
