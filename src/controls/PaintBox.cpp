/*
 * Hands each paint and mouse event of a bare widget to its owning screen as signals, so the screen
 * does all drawing and reacting.
 */
#include "PaintBox.h"

#include <QMouseEvent>
#include <QPainter>

PaintBox::PaintBox(QWidget* parent)
    : QWidget(parent) {
    // Without tracking, mouseMoved would fire only while a button is held.
    setMouseTracking(true);
}

void PaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Q_EMIT painting(painter);
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    Q_EMIT mousePressed(event->position().toPoint(), event->button());
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT mouseMoved(event->position().toPoint());
}
