/*
 * Paints the animated creatures of the room scene, each at fixed room coordinates, with the frame
 * chosen by its arguments: a gaze and a lid closure for the portrait cat and the owl, a nose
 * position and step parity for the running mouse, a lid closure for the doll, a rise amount and a
 * wink for the window face, and pose or stage numbers for the rabbit and the mouse in the hole.
 * The cat, owl and doll share the private eye helper. Each creature is painted back to front, so
 * later parts cover the roots of earlier ones. Clips and transforms are saved and restored, but
 * pen and brush are left changed on return.
 */
#include "mkdemo/RoomCreatures.h"

#include "mkdemo/Painting.h"
#include "mkdemo/RoomPainting.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Shared by the doll and the window face. Blush is half transparent (alpha 150), so the cheeks
// tint whatever is under them.
const QColor Skin(255, 218, 185);
const QColor Blush(250, 150, 150, 150);

// An eye that looks sideways and closes from the top: the iris within the white, then the
// lid in the colour of the face, drawn down by `lids`.
void eye(QPainter& p, QPointF centre, QSizeF radii, qreal look, qreal lids, const QColor& white,
         const QColor& iris, qreal irisRadius, const QColor& lidColour, bool slit = false) {
    // The white's ellipse is kept as a path because it serves three times: fill, clip and outline.
    QPainterPath ball;
    ball.addEllipse(centre, radii.width(), radii.height());
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawPath(ball);
    // Clipping to the eyeball keeps the iris, the highlight and the lid rectangle inside the white
    // whatever `look` and `lids` are.
    p.setClipPath(ball);
    // `look` shifts the pupil sideways by 0.35 of the horizontal radius for each unit. For the cat
    // (radius 4.3), look 1 moves it 1.505 px right and −1 moves it the same distance left.
    const QPointF pupilCentre = centre + QPointF(look * radii.width() * 0.35, 0);
    p.setBrush(iris);
    p.drawEllipse(pupilCentre, irisRadius, irisRadius * 1.08);
    p.setBrush(QColor(25, 20, 25));
    if (slit)
        p.drawEllipse(pupilCentre, irisRadius * 0.32, irisRadius * 0.95);
    else
        p.drawEllipse(pupilCentre, irisRadius * 0.5, irisRadius * 0.5);
    p.setBrush(Qt::white);
    p.drawEllipse(pupilCentre + QPointF(-irisRadius * 0.35, -irisRadius * 0.4), irisRadius * 0.25,
                  irisRadius * 0.25);
    // Values of `lids` at or below zero skip the lid entirely.
    if (lids > 0) {
        const qreal top = centre.y() - radii.height();
        // The lid's edge descends 2.05 radii over the range, so at lids 1 it passes the eye's
        // bottom and nothing shows. For the cat (top 112.4, radius 4.6), lids 0.5 puts the edge at
        // 117.115, just under the centre at 117.
        const qreal reach = top + lids * radii.height() * 2.05;
        p.setBrush(lidColour);
        // The rectangle starts 1 px beyond the top and each side so the lid also covers the
        // anti-aliased rim of the white.
        p.drawRect(QRectF(centre.x() - radii.width() - 1, top - 1, radii.width() * 2 + 2,
                          reach - top + 1));
        // The dark line marks the lid's lower edge. Like the lid, it is clipped to the eyeball.
        p.setPen(RoomPen(RoomOutline, 0.9));
        p.drawLine(QPointF(centre.x() - radii.width(), reach),
                   QPointF(centre.x() + radii.width(), reach));
    }
    // restore drops the clip and brings back the caller's pen and brush. The brush is then
    // cleared, so on return the brush is always NoBrush and the pen is an outline pen.
    p.restore();
    p.setBrush(Qt::NoBrush);
    // A partly closed eye keeps its outline. Only at lids 1 or more is the outline replaced by the
    // closed curve.
    if (lids < 1) {
        p.setPen(RoomPen(RoomOutline, 0.8));
        p.drawPath(ball);
        return;
    }
    // Shut: only the lashes' curve along the lower half.
    p.setPen(RoomPen(RoomOutline, 1));
    // Qt arc angles are in sixteenths of a degree, counted anticlockwise from three o'clock. 200°
    // to 340° is the lower arc. The rectangle runs from 0.6 radius above the centre to one radius
    // below it, which lowers and flattens the curve.
    p.drawArc(QRectF(centre.x() - radii.width(), centre.y() - radii.height() * 0.6,
                     radii.width() * 2, radii.height() * 1.6),
              200 * 16, 140 * 16);
}

} // namespace

// Paints an oval gilt frame hanging from a bow, with a cat's head inside it. The head is clipped
// to the frame's inner oval, but the eyes, nose and whiskers are drawn after the clip is lifted.
void PaintCatPortrait(QPainter& p, qreal look, qreal lids) {
    const QPointF middle(114.5, 118);
    // The ribbon it hangs from.
    p.setPen(RoomPen(QColor(200, 60, 80), 1.2));
    p.drawLine(QPointF(114.5, 78), QPointF(103, 90));
    p.drawLine(QPointF(114.5, 78), QPointF(126, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 70, 90));
    p.drawEllipse(QPointF(110.5, 77), 4, 2.6);
    p.drawEllipse(QPointF(118.5, 77), 4, 2.6);
    p.drawEllipse(QPointF(114.5, 77.5), 1.8, 1.8);

    // The gradient's focus is 8 px left of and 10 px above the oval's centre, so the frame's light
    // falls on its upper left.
    QRadialGradient gilt(middle - QPointF(8, 10), 40);
    gilt.setColorAt(0, QColor(255, 230, 120));
    gilt.setColorAt(1, QColor(200, 140, 30));
    p.setPen(RoomPen(QColor(150, 100, 20), 1.2));
    p.setBrush(gilt);
    p.drawEllipse(middle, 24, 30);
    // The inner oval is both the sky's outline and the clip for the head.
    QPainterPath inner;
    inner.addEllipse(middle, 19.5, 25.5);
    QLinearGradient sky(0, 92, 0, 144);
    sky.setColorAt(0, QColor(175, 220, 250));
    sky.setColorAt(1, QColor(230, 245, 255));
    p.setPen(RoomPen(QColor(170, 120, 30), 1));
    p.setBrush(sky);
    p.drawPath(inner);

    p.save();
    // The body ellipse spans y 138 to 162 while the inner oval ends at 143.5, so only the top of
    // the shoulders shows.
    p.setClipPath(inner);
    const QColor fur(245, 160, 60);
    const QColor stripe(215, 115, 35);
    p.setPen(RoomPen(RoomOutline, 1));
    p.setBrush(fur);
    p.drawEllipse(QPointF(114.5, 150), 17, 12);
    // Each ear is drawn before the head so the head covers its base. The pen is dropped only for
    // the pink inner ear and then set back for the next ear's outline.
    for (const qreal side : {-1.0, 1.0}) {
        QPolygonF ear({QPointF(114.5 + side * 13.5, 115), QPointF(114.5 + side * 11.5, 98.5),
                       QPointF(114.5 + side * 3.5, 109)});
        p.setBrush(fur);
        p.drawPolygon(ear);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 170, 170));
        p.drawPolygon(
            QPolygonF({QPointF(114.5 + side * 11.5, 112), QPointF(114.5 + side * 11, 102.5),
                       QPointF(114.5 + side * 6, 109.5)}));
        p.setPen(RoomPen(RoomOutline, 1));
    }
    // The stripes are drawn after the head, on the forehead between y 109.5 and 113.
    p.setBrush(fur);
    p.drawEllipse(QPointF(114.5, 122), 15, 13.5);
    p.setPen(RoomPen(stripe, 1.6));
    for (const qreal dx : {-3.5, 0.0, 3.5})
        p.drawLine(QPointF(114.5 + dx, 109.5), QPointF(114.5 + dx * 0.8, 113));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 245, 230));
    p.drawEllipse(QPointF(111, 127.5), 4.6, 3.6);
    p.drawEllipse(QPointF(118, 127.5), 4.6, 3.6);
    p.setBrush(Blush);
    p.drawEllipse(QPointF(104.5, 125), 2.4, 1.6);
    p.drawEllipse(QPointF(124.5, 125), 2.4, 1.6);
    p.restore();

    const QColor green(110, 190, 70);
    // The lid colour is the fur colour, so a closing eye is covered by fur. `true` selects the
    // narrow vertical pupil.
    eye(p, QPointF(109.5, 117), QSizeF(4.3, 4.6), look, lids, QColor(250, 250, 230), green, 3.2,
        fur, true);
    eye(p, QPointF(119.5, 117), QSizeF(4.3, 4.6), look, lids, QColor(250, 250, 230), green, 3.2,
        fur, true);

    // The nose triangle, then two small arcs under it that form the mouth.
    p.setPen(RoomPen(RoomOutline, 0.8));
    p.setBrush(QColor(240, 110, 130));
    p.drawPolygon(QPolygonF({QPointF(112.8, 123.6), QPointF(116.2, 123.6), QPointF(114.5, 125.8)}));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(111.2, 124.5, 3.3, 3.2), 200 * 16, 160 * 16);
    p.drawArc(QRectF(114.5, 124.5, 3.3, 3.2), 180 * 16, 160 * 16);
    p.setPen(RoomPen(QColor(90, 70, 60), 0.6));
    // Two whiskers per side, from 6 to 15 px beside the centre line, drawn after the clip is
    // lifted.
    for (const qreal side : {-1.0, 1.0}) {
        p.drawLine(QPointF(114.5 + side * 6, 127), QPointF(114.5 + side * 15, 125));
        p.drawLine(QPointF(114.5 + side * 6, 128.5), QPointF(114.5 + side * 15, 129.5));
    }
}

// Paints the owl facing the viewer, centred on x 463.5, with the same `look` and `lids` semantics
// as the cat.
void PaintOwl(QPainter& p, qreal look, qreal lids) {
    const QColor feathers(135, 95, 175);
    const QColor belly(240, 215, 250);
    p.setPen(RoomPen(QColor(70, 40, 100), 1));
    p.setBrush(feathers);
    // The ear tufts come before the body, which covers their inner corners.
    for (const qreal side : {-1.0, 1.0}) {
        p.drawPolygon(QPolygonF({QPointF(463.5 + side * 14, 131), QPointF(463.5 + side * 13, 119),
                                 QPointF(463.5 + side * 6, 127)}));
    }
    p.drawEllipse(QPointF(463.5, 143), 15, 17);
    p.setPen(Qt::NoPen);
    p.setBrush(belly);
    p.drawEllipse(QPointF(463.5, 151), 9, 8.5);
    p.setPen(RoomPen(QColor(190, 160, 215), 0.9));
    // A 3×3 grid of small lower arcs draws scale-like feathers on the belly.
    for (const qreal y : {148.0, 152.0, 156.0}) {
        for (const qreal x : {459.5, 463.5, 467.5})
            p.drawArc(QRectF(x - 2, y - 1.5, 4, 3), 200 * 16, 140 * 16);
    }
    p.setPen(RoomPen(QColor(70, 40, 100), 1));
    p.setBrush(feathers.darker(115));
    p.drawEllipse(QPointF(449.5, 146), 3.5, 9);
    p.drawEllipse(QPointF(477.5, 146), 3.5, 9);
    p.setBrush(QColor(255, 190, 60));
    p.setPen(RoomPen(QColor(170, 100, 20), 0.8));
    p.drawEllipse(QPointF(459, 159.5), 3, 1.6);
    p.drawEllipse(QPointF(468, 159.5), 3, 1.6);

    // Pale discs round the eyes, then the eyes.
    p.setPen(Qt::NoPen);
    // The pale discs (radius 6.2) frame the eyes (radius 4.8). The lids use the feather colour.
    p.setBrush(belly.lighter(105));
    p.drawEllipse(QPointF(458.5, 135), 6.2, 6.2);
    p.drawEllipse(QPointF(468.5, 135), 6.2, 6.2);
    const QColor amber(250, 170, 30);
    eye(p, QPointF(458.5, 135), QSizeF(4.8, 4.8), look, lids, Qt::white, amber, 3, feathers);
    eye(p, QPointF(468.5, 135), QSizeF(4.8, 4.8), look, lids, Qt::white, amber, 3, feathers);
    // The beak comes last so it overlaps the lower rims of both eyes.
    p.setPen(RoomPen(QColor(170, 100, 20), 0.8));
    p.setBrush(QColor(255, 180, 50));
    p.drawPolygon(QPolygonF({QPointF(461.5, 139.2), QPointF(465.5, 139.2), QPointF(463.5, 143.5)}));
}

// Paints a mouse running to the right, with every part positioned relative to `noseX`. The caller
// moves it by changing `noseX` and animates it by alternating `step`.
void PaintRunningMouse(QPainter& p, qreal noseX, int step) {
    const QColor grey(160, 160, 172);
    const qreal x = noseX;
    p.setPen(Qt::NoPen);
    // The translucent ground shadow goes first so every part covers it.
    p.setBrush(QColor(60, 30, 20, 60));
    p.drawEllipse(QPointF(x - 13, 441), 13, 2.5);

    QPainterPath tail;
    tail.moveTo(x - 22, 434);
    // Even steps give a wave of +3, odd steps (including negative ones, since −1 % 2 is −1) give
    // −3. This flips the tail's two control points between y 439/423 and 433/429.
    const qreal wave = step % 2 == 0 ? 3 : -3;
    tail.cubicTo(x - 30, 436 + wave, x - 36, 426 - wave, x - 44, 430);
    p.setPen(RoomPen(QColor(225, 150, 160), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);

    p.setPen(RoomPen(QColor(90, 90, 100), 1.1));
    const qreal stride = step % 2 == 0 ? 3 : -3;
    // The back leg (hip x−17) swings by `stride` and the front leg (x−8) by −stride, so the legs
    // always point in opposite directions and swap on each step.
    for (const auto& [hip, reach] : {std::pair{x - 17.0, stride}, {x - 8.0, -stride}}) {
        p.drawLine(QPointF(hip, 436), QPointF(hip + reach, 440.5));
    }
    p.setBrush(grey);
    p.drawEllipse(QPointF(x - 13, 432), 10.5, 6.5);
    // The head runs from the nose point at x back to x−11 in three quadratic segments. The ear
    // that follows is drawn over its back.
    QPainterPath head;
    head.moveTo(x, 432);
    head.quadTo(x - 3, 425.5, x - 8, 426.5);
    head.quadTo(x - 11, 431, x - 7, 435.5);
    head.quadTo(x - 3, 435, x, 432);
    p.drawPath(head);
    p.setBrush(QColor(245, 170, 185));
    p.drawEllipse(QPointF(x - 9, 425), 3.4, 3.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 110, 140));
    p.drawEllipse(QPointF(x, 432), 1.3, 1.3);
    p.setBrush(QColor(20, 20, 25));
    p.drawEllipse(QPointF(x - 4.5, 429.6), 1, 1);
    p.setPen(RoomPen(QColor(80, 80, 90), 0.5));
    p.drawLine(QPointF(x - 1, 432.5), QPointF(x + 4, 431));
    p.drawLine(QPointF(x - 1, 433), QPointF(x + 4, 434.5));
}

// Paints the seated doll. `lids` closes both eyes, while the gaze is fixed straight ahead (look
// 0).
void PaintDoll(QPainter& p, qreal lids) {
    const QColor dress(235, 80, 120);
    const QColor hair(250, 200, 70);
    // Legs over the chest's front, then the dress and the arms.
    p.setPen(RoomPen(RoomOutline, 0.9));
    // The legs are drawn first. They start at y 256, above the dress hem at 261, so the dress
    // covers their tops.
    for (const qreal x : {295.5, 305.5}) {
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(x - 2.5, 256, 5, 17), 2, 2);
        p.setBrush(QColor(200, 40, 50));
        p.drawEllipse(QPointF(x, 274), 3.8, 2.6);
    }
    // The dress widens from 294–307 at the shoulders to 287–314 at the hem. The hem curves down
    // through a control point at y 264.
    QPainterPath body;
    body.moveTo(294, 237);
    body.lineTo(307, 237);
    body.lineTo(314, 261);
    body.quadTo(300.5, 264, 287, 261);
    body.closeSubpath();
    p.setBrush(dress);
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (const QPointF dot : {QPointF(295, 247), QPointF(303, 252), QPointF(308, 245),
                              QPointF(292, 256), QPointF(299, 258), QPointF(309, 257)})
        p.drawEllipse(dot, 1.1, 1.1);
    p.drawEllipse(QPointF(300.5, 238.5), 5.5, 2.2);
    p.setPen(RoomPen(RoomOutline, 0.9));
    p.setBrush(Skin);
    p.drawEllipse(QPointF(288.5, 250), 2.6, 7);
    p.drawEllipse(QPointF(312.5, 250), 2.6, 7);

    // Pigtails with bows, the face, the fringe.
    p.setBrush(hair);
    p.drawEllipse(QPointF(285, 234), 4.5, 7);
    p.drawEllipse(QPointF(316, 234), 4.5, 7);
    p.setBrush(QColor(220, 40, 60));
    // Each bow is two triangles meeting at a knot point. The hair ellipse drawn next covers part
    // of them.
    for (const qreal x : {286.0, 315.0}) {
        p.drawPolygon(QPolygonF({QPointF(x, 227), QPointF(x - 4, 224.5), QPointF(x - 4, 229.5)}));
        p.drawPolygon(QPolygonF({QPointF(x, 227), QPointF(x + 4, 224.5), QPointF(x + 4, 229.5)}));
    }
    p.setBrush(hair);
    p.drawEllipse(QPointF(300.5, 225), 13.5, 13);
    p.setBrush(Skin);
    p.drawEllipse(QPointF(300.5, 228.5), 11, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(hair);
    // The fringe arches over the forehead and returns through three scallops. With no pen, its
    // lower edge blends into the hair.
    QPainterPath fringe;
    fringe.moveTo(289.5, 225);
    fringe.quadTo(291, 214, 300.5, 213.5);
    fringe.quadTo(310, 214, 311.5, 225);
    fringe.quadTo(308, 221, 305, 223.5);
    fringe.quadTo(302, 220, 299, 223);
    fringe.quadTo(295, 220, 292, 223.5);
    fringe.closeSubpath();
    p.drawPath(fringe);
    p.setBrush(Blush);
    p.drawEllipse(QPointF(292.5, 232), 2.4, 1.6);
    p.drawEllipse(QPointF(308.5, 232), 2.4, 1.6);

    const QColor brown(100, 60, 40);
    // Skin is the lid colour, so closed eyes disappear into the face.
    eye(p, QPointF(295.5, 227.5), QSizeF(2.3, 2.7), 0, lids, Qt::white, brown, 1.9, Skin);
    eye(p, QPointF(305.5, 227.5), QSizeF(2.3, 2.7), 0, lids, Qt::white, brown, 1.9, Skin);
    p.setPen(RoomPen(RoomOutline, 0.7));
    p.drawLine(QPointF(292.8, 225), QPointF(292, 224));
    p.drawLine(QPointF(308.2, 225), QPointF(309, 224));
    p.setBrush(Qt::NoBrush);
    p.setPen(RoomPen(QColor(200, 70, 80), 0.9));
    p.drawArc(QRectF(297.5, 230.5, 6, 4), 200 * 16, 140 * 16);
}

// Paints a child's face rising into view. `peek` at or below 0 draws nothing.
void PaintWindowFace(QPainter& p, qreal peek, bool winks) {
    if (peek <= 0)
        return;
    // `peek` lifts the face by 19 px for each unit: 0.5 puts the centre at y 151.5, and 1 at 142.
    const QPointF centre(296, 161 - 19 * peek);
    p.setPen(RoomPen(RoomOutline, 0.9));
    p.setBrush(Skin);
    p.drawEllipse(centre + QPointF(-8.5, 1), 2, 2.6);
    p.drawEllipse(centre + QPointF(8.5, 1), 2, 2.6);
    p.drawEllipse(centre, 8.5, 9);
    QPainterPath hair;
    hair.moveTo(centre + QPointF(-8.6, -1));
    hair.cubicTo(centre + QPointF(-9.5, -10), centre + QPointF(8, -12.5),
                 centre + QPointF(8.8, -2));
    hair.quadTo(centre + QPointF(4, -6), centre + QPointF(1, -4.5));
    hair.quadTo(centre + QPointF(-3, -6.5), centre + QPointF(-8.6, -1));
    p.setBrush(QColor(150, 85, 40));
    p.drawPath(hair);
    p.setPen(Qt::NoPen);
    p.setBrush(Blush);
    p.drawEllipse(centre + QPointF(-5, 3), 2, 1.4);
    p.drawEllipse(centre + QPointF(5, 3), 2, 1.4);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(centre + QPointF(-3.2, -0.5), 1.2, 1.5);
    // Only the viewer's right eye winks. It becomes an upper arc from 20° to 160°, while the left
    // eye always stays open.
    if (winks) {
        p.setPen(RoomPen(QColor(40, 30, 30), 0.9));
        p.drawArc(QRectF(centre + QPointF(1.6, -1.5), QSizeF(3.2, 2.4)), 20 * 16, 140 * 16);
    } else {
        p.drawEllipse(centre + QPointF(3.2, -0.5), 1.2, 1.5);
    }
    p.setPen(RoomPen(QColor(180, 60, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(centre + QPointF(-3, 1.5), QSizeF(6, 4.5)), 200 * 16, 140 * 16);
}

// Paints the rabbit facing left. `pose` selects one of several frames by number, and any value not
// tested below gives the resting frame.
void PaintRabbit(QPainter& p, int pose) {
    // Poses 3, 4 and 5 lift the body by 3, 4.5 and 1.5 px. Pose 2 lowers the head by 2 px and
    // enlarges the nose.
    const qreal hop = pose == 3 ? 3 : pose == 4 ? 4.5 : pose == 5 ? 1.5 : 0;
    const qreal nibble = pose == 2 ? 2 : 0;
    const QColor fur(250, 250, 248);
    const QColor shade(205, 205, 215);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 80, 30, 70));
    // The shadow narrows as the rabbit rises: in pose 4 its half-width is 15 − 4.5 = 10.5.
    p.drawEllipse(QPointF(447, 278), 15 - hop, 2.2);

    p.setPen(RoomPen(QColor(120, 120, 135), 1));
    p.setBrush(fur);
    p.drawEllipse(QPointF(462, 264 - hop), 4, 4);
    QRadialGradient body(QPointF(444, 258 - hop), 18);
    body.setColorAt(0, fur);
    body.setColorAt(1, shade);
    p.setBrush(body);
    p.drawEllipse(QPointF(449, 266 - hop), 13.5, 10.5);
    // The foot rises only half the hop, so it trails the body.
    p.drawEllipse(QPointF(441, 274 - hop * 0.5), 4.5, 2.6);

    const QPointF head(436, 256 - hop + nibble);
    // Ear angles are in degrees, clockwise on screen, which tilts the ears toward the back. The
    // back ear takes 40 in pose 1, 25 in pose 5 and 12 otherwise. The front ear takes 15 in pose 5
    // and −8 otherwise.
    const qreal backEar = pose == 1 ? 40 : pose == 5 ? 25 : 12;
    const qreal frontEar = pose == 5 ? 15 : -8;
    for (const auto& [root, angle] :
         {std::pair{head + QPointF(2.5, -5), backEar}, {head + QPointF(-1.5, -5.5), frontEar}}) {
        p.save();
        p.translate(root);
        p.rotate(angle);
        p.setPen(RoomPen(QColor(120, 120, 135), 1));
        p.setBrush(fur);
        // The ear ellipse spans y −17.5 to 0.5 around its root, so the rotation pivots at the
        // base. The head drawn afterwards covers that root.
        p.drawEllipse(QPointF(0, -8.5), 2.9, 9);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 175, 190));
        p.drawEllipse(QPointF(0, -8.5), 1.4, 6.5);
        p.restore();
    }
    p.setPen(RoomPen(QColor(120, 120, 135), 1));
    p.setBrush(fur);
    p.drawEllipse(head, 8, 7.2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 40));
    p.drawEllipse(head + QPointF(-3, -1.5), 1.5, 1.7);
    p.setBrush(Qt::white);
    p.drawEllipse(head + QPointF(-3.4, -2), 0.5, 0.5);
    p.setBrush(QColor(250, 130, 150));
    const qreal nose = pose == 2 ? 1.6 : 1.2;
    p.drawEllipse(head + QPointF(-7.5, 1), nose, nose);
    p.setBrush(Blush);
    p.drawEllipse(head + QPointF(-2, 2.5), 1.8, 1.2);
}

// Paints the arched mouse hole and a mouse in it. `stage` picks the frame, and values not tested
// below draw the full-size head looking ahead.
void PaintMouseHole(QPainter& p, int stage) {
    QPainterPath hole;
    hole.moveTo(396, 292);
    hole.lineTo(396, 284);
    // The arc starts at the left end (180°) and sweeps −180°, clockwise on screen over the top, to
    // form the arch between the two straight sides.
    hole.arcTo(QRectF(396, 277, 14, 14), 180, -180);
    hole.lineTo(410, 292);
    hole.closeSubpath();
    p.setPen(RoomPen(QColor(150, 120, 100), 1));
    p.setBrush(QColor(45, 28, 26));
    p.drawPath(hole);

    // Stages 12–14 repeat 4, 3 and 1 in reverse, so the mouse looks the same on the way back in as
    // on the way out.
    const bool eyesOnly = stage == 1 || stage == 2 || stage == 14;
    const qreal scale = stage == 3 || stage == 13 ? 0.6 : stage == 4 || stage == 12 ? 0.85 : 1;
    // Stages 0 and 15 show only the empty hole.
    if (stage == 0 || stage == 15)
        return;
    p.save();
    p.setClipPath(hole);
    if (eyesOnly) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 230));
        p.drawEllipse(QPointF(401.3, 286), 0.9, 0.9);
        p.drawEllipse(QPointF(404.7, 286), 0.9, 0.9);
        if (stage == 2) {
            p.setBrush(QColor(250, 120, 150));
            p.drawEllipse(QPointF(403, 288.5), 1, 0.8);
        }
        p.restore();
        return;
    }
    const qreal look = stage == 6 ? -1 : stage == 7 ? 1 : 0;
    // The origin moves to the hole's floor centre (403,292), so scaling shrinks the head toward
    // the floor. At 0.6 the ears at y −9.5 land at 286.3. Stages 6 and 7 shift the head 1 px left
    // or right.
    p.translate(403 + look, 292);
    p.scale(scale, scale);
    const QColor grey(165, 165, 178);
    p.setPen(RoomPen(QColor(90, 90, 100), 0.8));
    p.setBrush(grey);
    for (const qreal side : {-1.0, 1.0}) {
        p.drawEllipse(QPointF(side * 4.2, -9.5), 2.8, 2.8);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 170, 185));
    p.drawEllipse(QPointF(-4.2, -9.5), 1.5, 1.5);
    p.drawEllipse(QPointF(4.2, -9.5), 1.5, 1.5);
    p.setPen(RoomPen(QColor(90, 90, 100), 0.8));
    p.setBrush(grey);
    p.drawEllipse(QPointF(0, -5), 4.8, 4.6);
    // Stage 11 adds the two front paws at the bottom of the head.
    if (stage == 11) {
        p.drawEllipse(QPointF(-3.5, -0.8), 1.6, 1.2);
        p.drawEllipse(QPointF(3.5, -0.8), 1.6, 1.2);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 25));
    // Stage 8 replaces the eyes with short lines, so the mouse blinks.
    if (stage == 8) {
        p.setPen(RoomPen(QColor(20, 20, 25), 0.7));
        p.drawLine(QPointF(-2.6, -6), QPointF(-1, -6));
        p.drawLine(QPointF(1, -6), QPointF(2.6, -6));
    } else {
        p.drawEllipse(QPointF(-1.8, -6), 0.9, 1);
        p.drawEllipse(QPointF(1.8, -6), 0.9, 1);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 110, 140));
    p.drawEllipse(QPointF(0, -2.8), 1.1, 0.9);
    // In stage 9 the upper and lower whiskers spread apart by 1.2 px each.
    const qreal twitch = stage == 9 ? 1.2 : 0;
    p.setPen(RoomPen(QColor(70, 70, 80), 0.45));
    for (const qreal side : {-1.0, 1.0}) {
        p.drawLine(QPointF(side * 1.5, -2.6), QPointF(side * 6.5, -4 - twitch));
        p.drawLine(QPointF(side * 1.5, -2.2), QPointF(side * 6.5, -1.5 + twitch));
    }
    p.restore();
}
