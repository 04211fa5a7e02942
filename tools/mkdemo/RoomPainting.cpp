/*
 * Shared drawing pieces for the main room, all on a painter the caller owns: a round-capped pen, a
 * shaded board and a soft floor shadow. RoomBoard leaves its pen and brush set on the painter,
 * while RoomShadow restores it.
 */
#include "mkdemo/RoomPainting.h"

#include <QLinearGradient>
#include <QRadialGradient>

QPen RoomPen(const QColor& colour, qreal width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void RoomBoard(QPainter& p, const QRectF& area, const QColor& colour, qreal radius) {
    QLinearGradient grain(area.topLeft(), area.bottomLeft());
    grain.setColorAt(0, colour.lighter(112));
    grain.setColorAt(1, colour.darker(108));
    p.setPen(RoomPen(colour.darker(160), 1));
    p.setBrush(grain);
    p.drawRoundedRect(area, radius, radius);
}

void RoomShadow(QPainter& p, QPointF centre, qreal rx, qreal ry) {
    QRadialGradient soft(centre, rx);
    soft.setColorAt(0, QColor(70, 35, 10, 90));
    soft.setColorAt(1, QColor(70, 35, 10, 0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(soft);
    // Scaling about the centre squashes the circle and its round gradient into an ellipse; with rx
    // 20 and ry 5, both become a quarter as tall.
    p.translate(centre);
    p.scale(1, ry / rx);
    p.translate(-centre);
    p.drawEllipse(centre, rx, rx);
    p.restore();
}
