// The program's own start-up (app/main.cpp's) up to the disclaimer, ended once the disclaimer has
// painted for the first time.

#include <QApplication>

#include "bench/startup/FirstPaint.h"
#include "shell/PnMDIForm.h"

namespace {

/// Finds the disclaimer window, made during the main window's load, when it shows.
class DisclaimerWatch final : public QObject {
public:
    explicit DisclaimerWatch(veldrin::bench::FirstPaint& firstPaint) : m_firstPaint(firstPaint) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && object->objectName() == QLatin1String("LogoDiscl")) {
            m_firstPaint.watch(*static_cast<QWidget*>(object));
        }
        return false;
    }

private:
    veldrin::bench::FirstPaint& m_firstPaint;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    veldrin::bench::FirstPaint firstPaint;
    const DisclaimerWatch watch(firstPaint);
    app.setApplicationName(QStringLiteral("Quorvane"));
    app.setQuitOnLastWindowClosed(false);

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    veldrin::PnMDIForm window(arguments);
    if (!window.MDIForm_Load()) return 0;
    return app.exec();
}
