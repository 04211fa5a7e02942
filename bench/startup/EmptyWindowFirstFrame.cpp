#include "FirstFrameProbe.h"

#include <QApplication>
#include <QWidget>

// The yardstick: an empty Qt Widgets window of the login screen's size.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    FirstFrameProbe probe(window);
    window.show();
    return QApplication::exec();
}
