#pragma once

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>

// What the main room's painters share: its colours, its pen, its boards and its shadows.

// The back wall meets the floor here.
inline constexpr qreal RoomFloorLine = 292;

inline const QColor RoomOutline(70, 45, 35);
inline const QColor RoomWood(200, 140, 80);
inline const QColor RoomDarkWood(150, 95, 50);
inline const QColor RoomRainbow[] = {{235, 70, 60}, {255, 150, 30}, {255, 210, 40},
                                     {90, 190, 70}, {40, 140, 230}, {130, 90, 210}};

// A pen with round ends and joins, as every outline of the room is drawn.
QPen RoomPen(const QColor& colour, qreal width = 1.0);

// A plank or a panel: a gently shaded fill with a darker edge.
void RoomBoard(QPainter& p, const QRectF& area, const QColor& colour, qreal radius = 1.5);

// A soft shadow on the floor, centred on `centre`.
void RoomShadow(QPainter& p, QPointF centre, qreal rx, qreal ry);
