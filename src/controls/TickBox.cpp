/*
 * Draws the tick box pixmaps: each look maps to border, fill and tick colours, and DrawTickBox
 * paints a shadow, then a rounded box, then a tick when the look has a tick colour.
 */
#include "TickBox.h"

#include <QPainter>
#include <QPainterPath>

namespace {

struct BoxColours {
    QColor Border;
    QColor Fill;
    QColor Tick; // invalid: no tick
};

// Empty falls through to the blue-bordered white box below, as does any value the switch does not
// name.
BoxColours ColoursOf(TickBoxLook look) {
    switch (look) {
    case TickBoxLook::Ticked:
        return {QColor(46, 139, 46), QColor(226, 247, 214), QColor(34, 150, 34)};
    case TickBoxLook::EmptyUnderMouse:
        return {QColor(236, 150, 40), QColor(255, 248, 214), QColor()};
    case TickBoxLook::TickedUnderMouse:
        return {QColor(96, 190, 96), QColor(240, 255, 232), QColor(90, 200, 90)};
    case TickBoxLook::Empty:
        break;
    }
    return {QColor(84, 118, 170), QColor(255, 255, 255), QColor()};
}

} // namespace

QPixmap DrawTickBox(TickBoxLook look, qreal devicePixelRatio) {
    constexpr int size = TickBoxSize;
    // The pixmap holds size times the ratio in device pixels, for example 46 × 46 at ratio 2,
    // while setDevicePixelRatio keeps the drawing below in 23-unit stage coordinates.
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    const BoxColours colours = ColoursOf(look);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A soft shadow under the box lifts it off any background picture.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    painter.drawRoundedRect(QRectF(2.5, 3.0, size - 4.0, size - 4.0), 5, 5);
    painter.setPen(QPen(colours.Border, 2));
    painter.setBrush(colours.Fill);
    painter.drawRoundedRect(QRectF(1.5, 1.5, size - 5.0, size - 5.0), 5, 5);
    // An invalid tick colour marks the untouched looks, which end here.
    if (!colours.Tick.isValid())
        return pixmap;
    QPainterPath tick;
    tick.moveTo(5.5, 10.5);
    tick.lineTo(9.0, 14.5);
    tick.lineTo(15.5, 5.5);
    painter.setPen(QPen(colours.Tick, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
    return pixmap;
}
