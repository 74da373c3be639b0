// The sizing program: its main window runs the start-up, the event loop the rest.

#include <QApplication>

#include "shell/PnMDIForm.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Quorvane"));
    // The shut-down ends the program itself, also while other windows are open.
    app.setQuitOnLastWindowClosed(false);

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    veldrin::PnMDIForm window(arguments);
    QObject::connect(
        &window, &veldrin::PnMDIForm::programEnded, &app, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    if (!window.MDIForm_Load()) return 0;
    return app.exec();
}
