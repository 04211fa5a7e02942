#pragma once

#include <QLabel>

class DraggedLabel;

// The screen a dragged label belongs to: it decides whether a press may start a drag and
// where the label lands. Every drag that starts ends in exactly one Dropped or Cancelled.
class DragHost {
public:
    virtual ~DragHost() = default;
    // A press on the label; false keeps the label where it is (the host may explain why).
    virtual bool DragMayStart(DraggedLabel& label) = 0;
    virtual void DragStarted(DraggedLabel& label) = 0;
    // The button went up with the pointer at `point` of the label's parent; it may lie outside
    // the parent when the pupil let go beyond the screen.
    virtual void Dropped(DraggedLabel& label, QPoint point) = 0;
    // Escape, or the screen lost the pointer before the button went up: the label must still
    // land somewhere sensible, never stay where the pointer left it.
    virtual void Cancelled(DraggedLabel& label) = 0;
};

// A word the pupil moves with the mouse inside its screen: a press starts the drag, the label
// follows with its centre under the pointer, the release drops it. It needs no window manager
// and no modal loop, as a system drag would. Moving a transparent label lets Qt repaint only
// the rectangles it left and entered, never the whole screen.
class DraggedLabel : public QLabel {
    Q_OBJECT

public:
    DraggedLabel(DragHost& host, int tag, QWidget* parent);

    // The label's number among its screen's labels (1-based).
    int Tag() const { return m_tag; }
    bool Dragging() const { return m_dragging; }
    // Ends a drag in progress as cancelled; nothing when there is none.
    void CancelDrag();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Escape anywhere, or the program losing the pointer to another application, while a
    // drag is on.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    DragHost& m_host;
    int m_tag;
    bool m_dragging = false;

    void FollowPointer(QPoint inLabel);
    void EndDrag();
};
