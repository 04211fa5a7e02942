#include "FirstFrameProbe.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

// The yardstick: an empty Qt Widgets window of the program's own window's size, the whole
// display, set the way the program sets it (a window manager may ignore a full-screen wish).
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    FirstFrameProbe probe(window);
    window.showFullScreen();
    return QApplication::exec();
}
