// The sizing program: its main window runs the start-up, the event loop the rest.

#include <QApplication>

#include "core/FileItems.h"
#include "shell/PnMDIForm.h"

int main(int argc, char** argv) {
    // A save, the settings file or the catalogue's journal meeting a file-size limit fails with
    // its message, and the program goes on to ask its save question.
    veldrin::FailWritesPastTheFileSizeLimit();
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
