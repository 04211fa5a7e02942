#pragma once

#include <QLabel>

// A label that tells when the mouse enters or leaves it, so that a screen can highlight the
// word under the mouse. It never changes its own look.
class TFreshOnMouse : public QLabel {
    Q_OBJECT

public:
    explicit TFreshOnMouse(QWidget* parent = nullptr);

Q_SIGNALS:
    void mouseEntered();
    void mouseLeft();
    // Any mouse button going down over the control.
    void mouseDown();
    // The left button released over the control it went down on.
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The same for a picture (setPixmap; setScaledContents to stretch it), drawn from the top-left
// corner like any picture of a screen.
class TFreshOnMouseImage : public TFreshOnMouse {
    Q_OBJECT

public:
    explicit TFreshOnMouseImage(QWidget* parent = nullptr);
};
