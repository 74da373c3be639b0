#include "controls/ReportPrinter.h"

#include <QDateTime>
#include <QPainter>
#include <QPrinter>
#include <QWidget>
#include <algorithm>

#include "core/NumberText.h"
#include "core/State.h"

namespace veldrin {

QPrinter& ReportPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

bool PrintWindowImage(QWidget& window) {
    QPainter painter;
    if (!painter.begin(&ReportPrinter())) return false;
    const QRect page = painter.viewport();
    const QSize size = window.size();
    if (size.width() > 0 && size.height() > 0) {
        const double scale = std::min(static_cast<double>(page.width()) / size.width(),
                                      static_cast<double>(page.height()) / size.height());
        painter.scale(scale, scale);
    }
    window.render(&painter);
    return painter.end();
}

QString PrintHeaderText() {
    return QStringLiteral("p. ") + NumberText(PageNumber) + QStringLiteral("  ") +
           GeneralDateText(QDateTime::currentDateTime());
}

}  // namespace veldrin
