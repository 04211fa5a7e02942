#pragma once

#include "mkdemo/MainRoom.h"

#include <QPainter>

// What stands on the main room's floor, painted in room coordinates.

// The rabbit's hutch, its rabbit at the moment's pose.
void PaintHutch(QPainter& p, const RoomMoment& moment);
// The toy chest with the doll on it, and a ball.
void PaintToyChest(QPainter& p, const RoomMoment& moment);
// The fireplace with its fire and the things on the mantelpiece.
void PaintFireplace(QPainter& p, const RoomMoment& moment);
void PaintPhoneTable(QPainter& p, const RoomMoment& moment);
// The desk with its lamp, its drawer and the cubby below the name plate.
void PaintDesk(QPainter& p);
void PaintFootstool(QPainter& p);
// The round floor cushion the running mouse disappears behind.
void PaintPouf(QPainter& p);
// Letter blocks left on the floor, clear of the mouse's run.
void PaintBlocks(QPainter& p);
