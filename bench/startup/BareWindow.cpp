// The yardstick of the start-up benchmark: a bare Qt program that shows a maximised
// QMainWindow with a QMdiArea and quits once its first paint is done.
//
//   startup_bare                   the bare window: no text anywhere, so no font is ever loaded
//   startup_bare --menu-and-text   the same window with a menu bar of one menu and a line of text
//                                  in its page area: what any window with a menu and a text costs
//                                  (the font database, the menu bar's style icons)

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>

#include "bench/startup/FirstPaint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool menuAndText =
        QCoreApplication::arguments().contains(QStringLiteral("--menu-and-text"));
    veldrin::bench::FirstPaint firstPaint;
    QMainWindow window;
    auto* area = new QMdiArea(&window);
    area->setBackground(QColor(128, 128, 128));
    window.setCentralWidget(area);
    if (menuAndText) {
        window.menuBar()->addMenu(QStringLiteral("&File"));
        auto* text = new QLabel(QStringLiteral("A line of text"), area);
        text->move(10, 10);
    }
    firstPaint.watch(window);
    window.showMaximized();
    return app.exec();
}
