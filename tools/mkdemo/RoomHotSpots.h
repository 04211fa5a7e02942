#pragma once

#include <QPainter>
#include <QPoint>

#include <array>

// The ten things of the main room that are buttons: each is painted into the room at its
// button's place and, with the same painter, into the button's picture, so the button's
// normal frame is the room itself.
struct RoomHotSpot {
    const char* picture; // Ikonki/Main/<picture>.bmp
    QPoint place;        // the button's top-left corner in the room
    // Paints the thing within the 33×33 square whose top-left corner is the origin.
    void (*paint)(QPainter&);
};

// In the order of the room's image list.
const std::array<RoomHotSpot, 10>& RoomHotSpots();
