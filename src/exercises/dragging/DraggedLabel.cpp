#include "DraggedLabel.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

DraggedLabel::DraggedLabel(DragHost& host, int tag, QWidget* parent)
    : QLabel(parent)
    , m_host(host)
    , m_tag(tag) {
    // A press on a word must not take the focus from the edit box a heading is typed in.
    setFocusPolicy(Qt::NoFocus);
}

void DraggedLabel::mousePressEvent(QMouseEvent* event) {
    // The press is taken even when no drag starts, so the screen beneath does not act on it.
    event->accept();
    if (event->button() != Qt::LeftButton || m_dragging)
        return;
    if (!m_host.DragMayStart(*this))
        return;
    m_dragging = true;
    raise();
    // Escape reaches whichever widget has the focus; the drag hears it wherever it goes.
    QCoreApplication::instance()->installEventFilter(this);
    m_host.DragStarted(*this);
}

void DraggedLabel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (m_dragging)
        FollowPointer(event->position().toPoint());
}

void DraggedLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    const QPoint point = mapToParent(event->position().toPoint());
    EndDrag();
    m_host.Dropped(*this, point);
}

bool DraggedLabel::eventFilter(QObject* watched, QEvent* event) {
    if (!m_dragging)
        return QLabel::eventFilter(watched, event);
    const bool escape = event->type() == QEvent::KeyPress &&
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
    if (escape || event->type() == QEvent::ApplicationDeactivate) {
        CancelDrag();
        return escape;
    }
    return QLabel::eventFilter(watched, event);
}

void DraggedLabel::hideEvent(QHideEvent* event) {
    CancelDrag();
    QLabel::hideEvent(event);
}

void DraggedLabel::CancelDrag() {
    if (!m_dragging)
        return;
    EndDrag();
    m_host.Cancelled(*this);
}

void DraggedLabel::FollowPointer(QPoint inLabel) {
    const QPoint pointer = mapToParent(inLabel);
    QPoint topLeft = pointer - QPoint(width() / 2, height() / 2);
    // The label stays on its screen even when the pointer leaves it, so it never disappears
    // from under the pupil's eyes.
    if (const QWidget* screen = parentWidget()) {
        topLeft.setX(std::clamp(topLeft.x(), 0, std::max(0, screen->width() - width())));
        topLeft.setY(std::clamp(topLeft.y(), 0, std::max(0, screen->height() - height())));
    }
    move(topLeft);
}

void DraggedLabel::EndDrag() {
    m_dragging = false;
    QCoreApplication::instance()->removeEventFilter(this);
}
