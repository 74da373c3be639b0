#include "controls/CenterForm.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

#include "controls/Twips.h"
#include "core/Common.h"

namespace veldrin {

namespace {

QRect PlacementArea(const QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 800, 600);
}

}  // namespace

int PlacementScreenWidth(const QWidget& window) { return PlacementArea(window).width(); }

void CenterForm(QWidget& window) {
    // A page is a child of its sub-window in the page area: that frame is what moves.
    QWidget* target = &window;
    if (!window.isWindow()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(window.parentWidget())) target = sub;
    }

    if (!target->isMaximized() && !target->isFullScreen()) {
        if (!target->testAttribute(Qt::WA_Resized)) target->adjustSize();
        const QRect area = PlacementArea(*target);
        const QSize frame = target->frameGeometry().size();
        const FormPlacement place =
            CenterFormPlacement(PixelsToTwips(area.width()), PixelsToTwips(area.height()),
                                PixelsToTwips(frame.width()), PixelsToTwips(frame.height()));
        QPoint topLeft(TwipsToPixels(place.Left), TwipsToPixels(place.Top));
        if (target->isWindow()) topLeft += area.topLeft();
        target->move(topLeft);
    }
    target->raise();
    // Painting and the other waiting events run, clicks, keys and close requests wait: run now,
    // inside the load of a window or a print run, a second click would start its command again
    // on a window that is only half built.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace veldrin
