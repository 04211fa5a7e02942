#pragma once

#include "support/TempTree.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QColor& colour, std::ostream* out) {
    *out << colour.name().toStdString();
}

// Saves image as a Windows bitmap below tree and returns its path.
QString SaveBitmap(const TempTree& tree, const QString& name, const QImage& image);

// Writes image as a 32-bit bitmap that keeps its alpha channel (Qt's own writer drops it).
QString SaveAlphaBitmap(const TempTree& tree, const QString& name, const QImage& image);

// A strip of equally wide frames, frame k filled with frameColours[k], its bottom row in key,
// the colour the list leaves transparent because the lower-left pixel has it.
QImage FrameStrip(int frameWidth, int height, std::initializer_list<QColor> frameColours,
                  QColor key);

// The colour of the pixel at point of what widget shows, painted as the screen paints it.
QColor ShownColour(QWidget& widget, QPoint point);

// A 200×100 screen of one colour for controls to sit on; it counts the presses that reach it.
class TestScreen : public QWidget {
public:
    explicit TestScreen(QColor background);
    // Every test's window opens where the last one was, under the mouse as that test left it;
    // moving the mouse to a spot where no test puts a control keeps tests from seeing a
    // mouse-enter they did not make.
    ~TestScreen() override;

    // Shows the screen and waits until it can take mouse events.
    bool ShowAndWait();

    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};
