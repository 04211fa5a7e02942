#pragma once

#include "mkdemo/MainRoom.h"

#include <QPainter>
#include <QPointF>

// What hangs on the main room's back wall, painted in room coordinates.

// Bunting on a sagging string.
void PaintGarland(QPainter& p, QPointF from, QPointF to, qreal sag, int firstColour);
void PaintLamp(QPainter& p);
// The window onto the garden, with the face that peeks in at some moments.
void PaintWindow(QPainter& p, const RoomMoment& moment);
void PaintCurtains(QPainter& p);
// The strings of the exit sign and of the framed picture, and their nails.
void PaintPictureStrings(QPainter& p);
// The bookshelf with the toy owl.
void PaintBookshelf(QPainter& p, const RoomMoment& moment);
// The shelves in the upper corners, for the cup and the television.
void PaintHighShelves(QPainter& p);
void PaintPoster(QPainter& p);
