#include "controls/TransparentButton.h"

#include "controls/MyImageList.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

TTransparentButton::TTransparentButton(QWidget* parent)
    : QWidget(parent) {}

void TTransparentButton::SetBitmapNormal(int index) {
    m_bitmapNormal = index;
    FitToImage();
    update();
}

void TTransparentButton::SetStan(int stan) {
    m_stan = stan;
    update();
}

void TTransparentButton::SetImageList(TMyImageList* imageList) {
    m_imageList = imageList;
    FitToImage();
    update();
}

void TTransparentButton::SetStyle(TStyl style) {
    m_style = style;
    FitToImage();
    update();
}

void TTransparentButton::SetHideNormal(bool hideNormal) {
    m_hideNormal = hideNormal;
    update();
}

// The geometry follows the image whenever what it depends on changes, and again on showing,
// since a list may be filled after its buttons were given it. Painting itself never moves the
// widget.
void TTransparentButton::FitToImage() {
    if (m_imageList == nullptr)
        return;
    if (m_style.testFlag(tbs_DefPos))
        move(m_imageList->DefaultLeft(m_bitmapNormal), m_imageList->DefaultTop(m_bitmapNormal));
    resize(m_imageList->FrameWidth(m_bitmapNormal), m_imageList->FrameHeight(m_bitmapNormal));
}

void TTransparentButton::showEvent(QShowEvent* event) {
    FitToImage();
    QWidget::showEvent(event);
}

void TTransparentButton::paintEvent(QPaintEvent* event) {
    if (m_imageList == nullptr || (m_hideNormal && m_stan == 0))
        return;
    // Without its own highlight a strip's frame 1 doubles as the pressed look.
    const int frame = m_stan == 2 && !m_style.testFlag(tbs_Highlighted) ? 1 : m_stan;
    QPainter painter(this);
    m_imageList->DrawFrame(painter, event->rect(), m_bitmapNormal, frame);
}

void TTransparentButton::enterEvent(QEnterEvent*) {
    if (!isEnabled())
        return;
    if (m_style.testFlag(tbs_Highlighted))
        SetStan(1);
    Q_EMIT mouseEntered();
}

void TTransparentButton::leaveEvent(QEvent*) {
    if (m_style.testFlag(tbs_Highlighted))
        SetStan(0);
    Q_EMIT mouseLeft();
}

// The press and the release are taken here and not passed on: the screen beneath has mouse
// handlers of its own that a press on a button must not reach.
void TTransparentButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_style.testFlag(tbs_Pressed))
        SetStan(2);
}

void TTransparentButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    if (rect().contains(event->position().toPoint())) {
        // Whatever the click starts runs before the button returns to normal, and it may
        // delete the button.
        const QPointer<TTransparentButton> self(this);
        Q_EMIT clicked();
        if (self.isNull())
            return;
    }
    if (m_style.testFlag(tbs_Pressed))
        SetStan(0);
}

TTransparentButton* CreateStandardButton(QWidget* parent, TMyImageList* imageList, QPoint position,
                                         int bitmapNormal, const QString& hint) {
    auto* button = new TTransparentButton(parent);
    button->SetStyle(TTransparentButton::tbs_Highlighted | TTransparentButton::tbs_Pressed);
    button->SetImageList(imageList);
    button->SetBitmapNormal(bitmapNormal);
    button->move(position);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(hint);
    return button;
}
