/*
 * Paints the main room as one 640×480 picture for a given RoomMoment. Helpers are called strictly
 * back to front, so each later layer covers the earlier ones: wall and wall things, skirting,
 * floor, rug, furniture, figures, and the hot-spot things last. Each moment field is passed to the
 * helper that draws that living corner. The same call therefore makes both the still background
 * (the default moment) and every clip frame.
 */
#include "mkdemo/MainRoom.h"

#include "mkdemo/Painting.h"
#include "mkdemo/RoomCreatures.h"
#include "mkdemo/RoomFigures.h"
#include "mkdemo/RoomFurniture.h"
#include "mkdemo/RoomHotSpots.h"
#include "mkdemo/RoomPainting.h"
#include "mkdemo/RoomWallThings.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

// The room's plan: the back wall meets the floor at y 292; the fireplace stands at the left,
// the window with its curtains in the middle, the bookshelf, the hutch and the desk at the
// right. The buttons' things and the clips' figures sit where the main screen puts them.

namespace {

// A pale gradient, then translucent 16-pixel stripes every 32 pixels, then rows of dots 36 apart,
// with every other row shifted half a stripe.
void paintWall(QPainter& p) {
    FillGradient(p, QRectF(0, 0, 640, RoomFloorLine), QColor(255, 239, 212), QColor(250, 222, 188));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    for (qreal x = 0; x < 640; x += 32)
        p.drawRect(QRectF(x, 0, 16, RoomFloorLine));
    p.setBrush(QColor(235, 160, 140, 90));
    for (qreal y = 20; y < RoomFloorLine - 20; y += 36) {
        for (qreal x = 24; x < 640; x += 32) {
            // For y 20 the row index is 0, so dots sit at x 8, 40, 72…; for y 56 it is 1 and they
            // move to 24, 56, 88….
            const qreal shift = static_cast<int>(y / 36) % 2 == 0 ? 0 : 16;
            p.drawEllipse(QPointF(x + shift - 16, y), 1.6, 1.6);
        }
    }
}

void paintSkirting(QPainter& p, const RoomMoment& moment) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 246, 236));
    // The board covers y 278 to 292; the grooves sit on half pixels so each one-pixel antialiased
    // line fills a single pixel row.
    p.drawRect(QRectF(0, 278, 640, 14));
    p.setPen(RoomPen(QColor(200, 185, 165), 1));
    p.drawLine(QPointF(0, 278.5), QPointF(640, 278.5));
    p.drawLine(QPointF(0, 281.5), QPointF(640, 281.5));
    PaintMouseHole(p, moment.holeMouse);
}

void paintFloor(QPainter& p) {
    FillGradient(p, QRectF(0, RoomFloorLine, 640, 480 - RoomFloorLine), QColor(200, 145, 90),
                 QColor(220, 160, 100));
    qreal y = RoomFloorLine;
    int row = 0;
    while (y < 480) {
        // Boards grow taller further down: the first row is 9 pixels, and a row starting 100
        // pixels below the floor line is 22. The last row may run past 480, where the image cuts
        // it off.
        const qreal height = 9 + (y - RoomFloorLine) * 0.13;
        p.setPen(Qt::NoPen);
        p.setBrush(row % 2 == 0 ? QColor(255, 255, 255, 18) : QColor(120, 70, 30, 14));
        p.drawRect(QRectF(0, y, 640, height));
        p.setPen(RoomPen(QColor(150, 95, 55, 170), 1));
        p.drawLine(QPointF(0, y), QPointF(640, y));
        // Joints are staggered per row: row 1 starts at 27 with gaps of 170, row 2 at 54 with gaps
        // of 190, row 3 at 81 with gaps of 150.
        for (qreal x = std::fmod(row * 137.0, 110.0); x < 640; x += 150 + row % 3 * 20)
            p.drawLine(QPointF(x, y), QPointF(x, y + height));
        y += height;
        ++row;
    }
    // Warm light from the fireplace fades out 120 pixels from its centre and is painted only over
    // the first 200 pixels of the floor.
    QRadialGradient fireGlow(QPointF(55, 352), 120);
    fireGlow.setColorAt(0, QColor(255, 170, 70, 90));
    fireGlow.setColorAt(1, QColor(255, 170, 70, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(fireGlow);
    p.drawRect(QRectF(0, RoomFloorLine, 200, 160));
    QLinearGradient sun(0, RoomFloorLine, 0, 380);
    sun.setColorAt(0, QColor(255, 250, 220, 60));
    sun.setColorAt(1, QColor(255, 250, 220, 0));
    p.setBrush(sun);
    p.drawPolygon(QPolygonF({QPointF(244, RoomFloorLine), QPointF(342, RoomFloorLine),
                             QPointF(380, 380), QPointF(250, 380)}));
}

// The outer ellipse spans x 118 to 462 (172 each side of 290), so each fringe line starts at its
// edge and runs 7 pixels out, one every 3 pixels from y 414 to 435.
void paintRug(QPainter& p) {
    const QPointF centre(290, 425);
    p.setPen(RoomPen(QColor(250, 220, 150), 1));
    for (qreal y = 414; y <= 436; y += 3) {
        p.drawLine(QPointF(118, y), QPointF(111, y));
        p.drawLine(QPointF(462, y), QPointF(469, y));
    }
    const struct {
        qreal scale;
        QColor colour;
    } rings[] = {{1.0, QColor(185, 50, 50)},   {0.9, QColor(250, 200, 90)},
                 {0.84, QColor(220, 85, 65)},  {0.5, QColor(250, 200, 90)},
                 {0.44, QColor(60, 120, 190)}, {0.2, QColor(250, 200, 90)}};
    // Rings go from largest to smallest, so each one is painted over the last and leaves a band.
    for (const auto& ring : rings) {
        p.setPen(RoomPen(ring.colour.darker(125), 1));
        p.setBrush(ring.colour);
        p.drawEllipse(centre, 172 * ring.scale, 44 * ring.scale);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 200, 90));
    // Sixteen diamonds 22.5 degrees apart sit at 0.67 of the rug's radii, which falls in the band
    // between the 0.84 and 0.5 rings.
    for (int i = 0; i < 16; ++i) {
        const qreal angle = i * 2 * 3.14159265 / 16;
        const QPointF at =
            centre + QPointF(std::cos(angle) * 172 * 0.67, std::sin(angle) * 44 * 0.67);
        p.drawPolygon(QPolygonF({at + QPointF(0, -3.5), at + QPointF(5, 0), at + QPointF(0, 3.5),
                                 at + QPointF(-5, 0)}));
    }
}

void paintHotSpots(QPainter& p) {
    for (const RoomHotSpot& spot : RoomHotSpots()) {
        p.save();
        // Save and restore keep one spot's translation from adding to the next.
        p.translate(spot.place);
        spot.paint(p);
        p.restore();
    }
}

} // namespace

QImage PaintMainRoom(const RoomMoment& moment) {
    // The image is not cleared first; the wall fill above RoomFloorLine and the floor fill below
    // it cover every pixel.
    QImage room(640, 480, QImage::Format_RGB32);
    QPainter p(&room);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintWall(p);
    PaintGarland(p, QPointF(76, 4), QPointF(176, 4), 9, 0);
    PaintGarland(p, QPointF(360, 4), QPointF(462, 4), 9, 3);
    PaintLamp(p);
    PaintWindow(p, moment);
    PaintCurtains(p);
    PaintPictureStrings(p);
    PaintCatPortrait(p, moment.catLook, moment.catLids);
    PaintBookshelf(p, moment);
    PaintHighShelves(p);
    PaintPoster(p);
    paintSkirting(p, moment);
    paintFloor(p);
    paintRug(p);
    PaintHutch(p, moment);
    PaintToyChest(p, moment);
    PaintFireplace(p, moment);
    PaintPhoneTable(p, moment);
    PaintDesk(p);
    PaintLogoPlate(p, moment.logoShine);
    PaintFootstool(p);
    // The mouse is drawn before the pouf, so the pouf hides it as it runs past.
    if (moment.runningMouseX)
        PaintRunningMouse(p, *moment.runningMouseX, moment.runningStep);
    PaintPouf(p);
    PaintBlocks(p);
    paintHotSpots(p);
    return room;
}
