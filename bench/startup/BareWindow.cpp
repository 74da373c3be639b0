// The yardstick of the start-up benchmark: a bare Qt program that shows a maximised
// QMainWindow with a QMdiArea and quits once its first paint is done.

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

#include "bench/startup/FirstPaint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    veldrin::bench::FirstPaint firstPaint;
    QMainWindow window;
    auto* area = new QMdiArea(&window);
    area->setBackground(QColor(128, 128, 128));
    window.setCentralWidget(area);
    firstPaint.watch(window);
    window.showMaximized();
    return app.exec();
}
