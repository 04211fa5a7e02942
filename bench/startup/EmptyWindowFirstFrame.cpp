#include "FirstFrameProbe.h"

#include <QApplication>
#include <QWidget>

// The yardstick: an empty Qt Widgets window of the program's own window's size, the whole
// display.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    FirstFrameProbe probe(window);
    window.showFullScreen();
    return QApplication::exec();
}
