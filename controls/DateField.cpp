#include "controls/DateField.h"

#include <QLocale>
#include <QRegularExpression>
#include <QWheelEvent>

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

QString DateField::ShortDateFormat() {
    QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    // A two-digit year would put a quote's expiry into the wrong century.
    if (!format.contains(QLatin1String("yyyy"))) {
        static const QRegularExpression twoDigitYear(QStringLiteral("y+"));
        format.replace(twoDigitYear, QStringLiteral("yyyy"));
    }
    return format;
}

}  // namespace veldrin
