#pragma once
// What both programs of the start-up benchmark do at the first paint of the window they are
// timed to: once that paint is done, print the peak memory so far and end at once.

#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdio>

namespace veldrin::bench {

/// Ends the program once a window has painted for the first time: the first paint of any of its
/// widgets (a window wholly covered by its children gets none itself) starts it, and the posted
/// end runs once that paint, the other widgets' included, is done.
class FirstPaint final : public QObject {
public:
    FirstPaint() { qApp->installEventFilter(this); }

    void watch(QWidget& window) { m_window = &window; }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_window && !m_seen && object->isWidgetType() &&
            static_cast<QWidget*>(object)->window() == m_window) {
            m_seen = true;
            QMetaObject::invokeMethod(qApp, &FirstPaint::End, Qt::QueuedConnection);
        }
        return false;
    }

    static void End() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("peak_kib %ld\n", usage.ru_maxrss);
        std::fflush(stdout);
        _exit(0);
    }

private:
    QPointer<QWidget> m_window;
    bool m_seen = false;
};

}  // namespace veldrin::bench
