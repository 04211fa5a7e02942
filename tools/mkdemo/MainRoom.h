#pragma once

#include <QImage>
#include <QtGlobal>

#include <optional>

// How the living corners of the main room look at one moment. The default is the room at
// rest, as Back/Main.bmp shows it; every animation clip of the room is a piece of the room
// painted at a row of moments, so its frames fit the picture beneath them exactly.
struct RoomMoment {
    int firePhase = 0; // the flames' sway, 0..7, round and round
    qreal catLook = 0; // the cat portrait's eyes: -1 left … 1 right
    qreal catLids = 0; // 0 open … 1 shut
    qreal owlLook = 0; // the toy owl's eyes on the bookshelf
    qreal owlLids = 0;
    int telephoneRing = 0;              // 0 at rest; 1 and 2 the handset jumping
    std::optional<qreal> runningMouseX; // the running mouse's nose; none while it is away
    int runningStep = 0;                // which legs are forward
    qreal dollLids = 0;                 // the doll under the window
    qreal facePeek = 0;                 // 0 hidden behind the hedge … 1 the whole face
    bool faceWinks = false;
    int rabbitPose = 0; // 0 sitting; 1..5 twitching, nibbling, hopping
    int holeMouse = 0;  // 0 the dark hole … 15, the mouse looking out
    int logoShine = -1; // -1 at rest, else how far the shine has crossed
};

// The whole room, 640×480, at the given moment.
QImage PaintMainRoom(const RoomMoment& moment = {});
