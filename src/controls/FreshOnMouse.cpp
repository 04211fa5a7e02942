#include "controls/FreshOnMouse.h"

#include <QMouseEvent>

TFreshOnMouse::TFreshOnMouse(QWidget* parent)
    : QLabel(parent) {}

void TFreshOnMouse::enterEvent(QEnterEvent*) {
    Q_EMIT mouseEntered();
}

void TFreshOnMouse::leaveEvent(QEvent*) {
    Q_EMIT mouseLeft();
}

// The press is taken here rather than handed to the screen beneath, which has mouse handlers
// of its own; taking it also brings the release back to this control.
void TFreshOnMouse::mousePressEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT mouseDown();
}

void TFreshOnMouse::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

TFreshOnMouseImage::TFreshOnMouseImage(QWidget* parent)
    : TFreshOnMouse(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}
