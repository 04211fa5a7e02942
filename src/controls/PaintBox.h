#pragma once

#include <QWidget>

class QPainter;

// The area in which an exercise or a panel draws its text: a plain surface that hands its
// paint and its mouse to the screen that owns it.
class PaintBox : public QWidget {
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent);

Q_SIGNALS:
    void painting(QPainter& painter);
    void mousePressed(QPoint position, Qt::MouseButton button);
    void mouseMoved(QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
