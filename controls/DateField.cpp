#include "controls/DateField.h"

#include <QWheelEvent>

#include "core/NumberText.h"

namespace veldrin {

DateField::DateField(QWidget* parent) : QDateEdit(parent) {
    // Unless told, the field moves any date before 14 September 1752 up to it; a date read from
    // a file can be older. Qt's date field takes none before the year 100.
    setMinimumDate(QDate(100, 1, 1));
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
