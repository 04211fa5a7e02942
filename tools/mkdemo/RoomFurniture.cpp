/*
 * Paints the furniture standing on the room's floor at fixed room coordinates, each function
 * layering from back to front so that later draws cover earlier ones. The hutch, toy chest,
 * fireplace and phone table each take a RoomMoment and pass one of its fields to a moving figure:
 * the rabbit's pose, the doll's lids, the fire's phase and the telephone's ring. That figure is
 * painted between the furniture's own layers so it sits inside or on top of it. The hutch and
 * fireplace wrap their figure in save, clip and restore so it cannot spill past their openings.
 * The desk, footstool, pouf and blocks take no moment and always paint the same picture.
 */
#include "mkdemo/RoomFurniture.h"

#include "mkdemo/Painting.h"
#include "mkdemo/RoomCreatures.h"
#include "mkdemo/RoomFigures.h"
#include "mkdemo/RoomPainting.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

void PaintHutch(QPainter& p, const RoomMoment& moment) {
    // The order is: shadow, legs, body, side slats, dark interior, straw floor, carrot, rabbit,
    // wire mesh, frame, roof and heart. The mesh comes after the rabbit so the rabbit appears
    // behind the wires.
    RoomShadow(p, QPointF(443, 292), 40, 5);
    RoomBoard(p, QRectF(413, 280, 5, 12), RoomDarkWood, 1);
    RoomBoard(p, QRectF(468, 280, 5, 12), RoomDarkWood, 1);
    RoomBoard(p, QRectF(410, 222, 66, 62), QColor(220, 165, 100), 2);
    p.setPen(RoomPen(QColor(170, 115, 60), 0.8));
    for (const qreal y : {236.0, 250.0, 264.0})
        p.drawLine(QPointF(411, y), QPointF(416, y));
    const QRectF opening(417, 228, 52, 52);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 110, 65));
    p.drawRect(opening);
    p.setBrush(QColor(240, 205, 110));
    p.drawRect(QRectF(417, 268, 52, 12));
    p.setPen(RoomPen(QColor(205, 165, 70), 0.8));
    // One slanted straw stroke is drawn every 4 px across the floor strip, from x 419 to 467:
    // thirteen strokes.
    for (qreal x = 419; x < 468; x += 4)
        p.drawLine(QPointF(x, 279), QPointF(x + 3, 269 + std::fmod(x * 3, 4)));
    // A carrot for later.
    p.setPen(RoomPen(QColor(190, 90, 20), 0.8));
    p.setBrush(QColor(250, 140, 40));
    p.drawPolygon(QPolygonF({QPointF(452, 275), QPointF(466, 272.5), QPointF(466, 277)}));
    p.setPen(RoomPen(QColor(60, 150, 60), 1));
    p.drawLine(QPointF(466, 274.5), QPointF(469, 271));
    p.drawLine(QPointF(466, 274.5), QPointF(469, 277));
    p.save();
    // Clipping to the 52×52 opening hides any part of the rabbit that falls outside the hutch.
    p.setClipRect(opening);
    PaintRabbit(p, moment.rabbitPose);
    p.restore();
    p.setPen(RoomPen(QColor(110, 110, 125, 150), 0.7));
    // The mesh has wires every 5 px in both directions. That gives ten vertical wires from x 422
    // to 467 and ten horizontal ones from y 233 to 278.
    for (qreal x = opening.left() + 5; x < opening.right(); x += 5)
        p.drawLine(QPointF(x, opening.top()), QPointF(x, opening.bottom()));
    for (qreal y = opening.top() + 5; y < opening.bottom(); y += 5)
        p.drawLine(QPointF(opening.left(), y), QPointF(opening.right(), y));
    p.setPen(RoomPen(QColor(170, 110, 55), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(opening);
    // The roof is drawn after the body. Its lower edge at y 225 covers the body's top strip from
    // 222 to 225, and its ridge rises to y 209.
    QPainterPath roof;
    roof.moveTo(405, 225);
    roof.lineTo(441, 209);
    roof.lineTo(477, 225);
    roof.closeSubpath();
    p.setPen(RoomPen(QColor(140, 40, 30), 1.2));
    p.setBrush(QColor(210, 70, 55));
    p.drawPath(roof);
    p.setPen(RoomPen(QColor(170, 55, 45), 0.8));
    p.drawLine(QPointF(418, 219.5), QPointF(464, 219.5));
    p.drawLine(QPointF(429, 214.5), QPointF(453, 214.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 150));
    QPainterPath heart;
    // Two mirrored cubic curves run from the heart's point at (441,222) up to the notch at
    // (441,217.5) and back.
    heart.moveTo(441, 222);
    heart.cubicTo(436, 218.5, 438, 215, 441, 217.5);
    heart.cubicTo(444, 215, 446, 218.5, 441, 222);
    p.drawPath(heart);
}

void PaintToyChest(QPainter& p, const RoomMoment& moment) {
    // The doll is painted after the chest and lid so she sits on the lid. The ball and its small
    // shadow come last.
    RoomShadow(p, QPointF(302, 292), 48, 5);
    RoomBoard(p, QRectF(262, 262, 80, 30), QColor(70, 135, 215), 3);
    RoomBoard(p, QRectF(259, 256, 86, 8), QColor(55, 110, 190), 3);
    DrawStar(p, QPointF(281, 279), 6.5, QColor(255, 215, 60), QColor(210, 150, 30));
    DrawStar(p, QPointF(323, 279), 6.5, QColor(255, 215, 60), QColor(210, 150, 30));
    PaintDoll(p, moment.dollLids);
    // A ball waiting by the hutch.
    const QPointF ball(360, 282);
    p.setPen(RoomPen(QColor(120, 30, 30), 1));
    p.setBrush(QColor(235, 60, 60));
    p.drawEllipse(ball, 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Chords from 30° to 90° and from 210° to 270° cut opposite segments of the ball in white and
    // in blue.
    p.drawChord(QRectF(ball.x() - 10, ball.y() - 10, 20, 20), 30 * 16, 60 * 16);
    p.setBrush(QColor(50, 120, 220));
    p.drawChord(QRectF(ball.x() - 10, ball.y() - 10, 20, 20), 210 * 16, 60 * 16);
    p.setBrush(QColor(255, 255, 255, 160));
    p.drawEllipse(ball + QPointF(-3.5, -4), 2.5, 2);
    RoomShadow(p, QPointF(360, 292.5), 13, 2.5);
}

void PaintFireplace(QPainter& p, const RoomMoment& moment) {
    // The wall block runs from x 0 to 114 and y 195 to 345. It is filled in mortar colour first so
    // the gaps between bricks show it.
    const QRectF body(0, 195, 114, 150);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(228, 198, 172));
    p.drawRect(body);
    p.save();
    p.setClipRect(body);
    // Rows are 10 px high. Even rows start at x −11 and odd rows at x 0, so joints shift by half
    // of a 22 px brick from row to row. The clip trims the half bricks at both sides.
    for (int row = 0; row * 10 + body.top() < body.bottom(); ++row) {
        const qreal y = body.top() + row * 10;
        for (qreal x = row % 2 == 0 ? -11 : 0; x < body.right(); x += 22) {
            // The tint picks one of three brick shades from the row and x. For example, row 1 at x
            // 22 gives (7+22)%3 = 2, which is the colour (174,78,62).
            const int tint = (row * 7 + static_cast<int>(x)) % 3;
            p.setBrush(QColor(190 - tint * 8, 90 - tint * 6, 70 - tint * 4));
            p.drawRoundedRect(QRectF(x + 1, y + 1, 20, 8), 1.2, 1.2);
        }
    }
    p.restore();
    QPainterPath opening;
    // The outline runs up the left side to y 262. arcTo then starts at the rectangle's left point
    // and sweeps −180°, which goes over the top to the arch's crown at y 236, and the path comes
    // down the right side to 342.
    opening.moveTo(20, 342);
    opening.lineTo(20, 262);
    opening.arcTo(QRectF(20, 236, 66, 52), 180, -180);
    opening.lineTo(86, 342);
    opening.closeSubpath();
    // The surround is stroked with a 7 px pen before the fill. The fill then covers the inner half
    // of the stroke, leaving a 3.5 px light border outside the arch.
    p.setPen(RoomPen(QColor(215, 200, 180), 7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(opening);
    QLinearGradient soot(0, 236, 0, 342);
    soot.setColorAt(0, QColor(25, 15, 15));
    soot.setColorAt(1, QColor(70, 35, 25));
    p.setPen(Qt::NoPen);
    p.setBrush(soot);
    p.drawPath(opening);
    p.save();
    // Clipping the fire to the arch keeps the flames, glow and logs off the bricks.
    p.setClipPath(opening);
    PaintFire(p, moment.firePhase);
    p.restore();

    // The hearth and the mantel shelf are drawn after the fire, so the hearth covers the fire's
    // bottom edge at y 342.
    RoomBoard(p, QRectF(0, 342, 124, 12), QColor(185, 175, 165), 2);
    RoomBoard(p, QRectF(0, 183, 122, 12), QColor(160, 95, 55), 2);
    p.setPen(RoomPen(RoomDarkWood.darker(140), 1));
    p.setBrush(QColor(160, 95, 55));
    // This draws a small triangle under the shelf's right end.
    p.drawPolygon(QPolygonF({QPointF(100, 195), QPointF(114, 195), QPointF(114, 208)}));

    // A candle and a vase of flowers on the mantelpiece.
    p.setPen(RoomPen(QColor(150, 120, 40), 1));
    p.setBrush(QColor(240, 200, 80));
    p.drawRoundedRect(QRectF(43, 179, 14, 4), 1.5, 1.5);
    p.setPen(RoomPen(QColor(200, 190, 170), 0.8));
    p.setBrush(QColor(255, 250, 240));
    p.drawRect(QRectF(47, 163, 6, 16));
    // The candle's glow fades to alpha 0 at radius 6. The solid flame is drawn over it.
    QRadialGradient flame(QPointF(50, 158), 6);
    flame.setColorAt(0, QColor(255, 250, 200));
    flame.setColorAt(1, QColor(255, 170, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(flame);
    p.drawEllipse(QPointF(50, 158), 6, 7);
    p.setBrush(QColor(255, 200, 60));
    p.drawEllipse(QPointF(50, 159), 1.6, 3.2);
    p.setPen(RoomPen(QColor(40, 110, 50), 1));
    // Three stems fan out from the vase's mouth at (72,170) to the flower heads. The vase is drawn
    // last so it hides the stems' lower ends.
    p.drawLine(QPointF(72, 170), QPointF(67, 150));
    p.drawLine(QPointF(72, 170), QPointF(73, 147));
    p.drawLine(QPointF(72, 170), QPointF(79, 152));
    DrawFlower(p, QPointF(67, 150), 4, QColor(255, 200, 60));
    DrawFlower(p, QPointF(73, 146), 4, QColor(240, 90, 120));
    DrawFlower(p, QPointF(79, 152), 4, QColor(140, 110, 230));
    p.setPen(RoomPen(QColor(30, 80, 140), 1));
    p.setBrush(QColor(70, 150, 220));
    p.drawEllipse(QRectF(64, 166, 16, 17));
}

void PaintPhoneTable(QPainter& p, const RoomMoment& moment) {
    // The parts go on from the bottom up: shadow, foot, pillar, rim, top. The telephone comes
    // last, and its base's bottom at y 325 falls inside the top ellipse, which spans y 322 to 332.
    RoomShadow(p, QPointF(169, 386), 30, 5);
    p.setPen(RoomPen(RoomDarkWood.darker(140), 1));
    p.setBrush(RoomDarkWood);
    p.drawEllipse(QPointF(169, 382), 22, 4);
    RoomBoard(p, QRectF(164, 332, 10, 50), QColor(175, 110, 60), 2);
    p.setPen(RoomPen(RoomDarkWood.darker(150), 1));
    p.setBrush(QColor(150, 90, 50));
    p.drawRoundedRect(QRectF(122, 327, 94, 8), 3, 3);
    p.setBrush(QColor(195, 130, 75));
    p.drawEllipse(QPointF(169, 327), 47, 5);
    PaintTelephone(p, moment.telephoneRing);
}

void PaintDesk(QPainter& p) {
    // The right leg and the left pedestal come first. The knee space between them, x 566 to 628,
    // is filled with a gradient that is darker at the top.
    RoomShadow(p, QPointF(560, 408), 90, 9);
    const QColor oak(205, 145, 85);
    RoomBoard(p, QRectF(628, 288, 12, 120), oak.darker(110), 1);
    RoomBoard(p, QRectF(484, 288, 82, 116), oak, 2);
    p.setPen(Qt::NoPen);
    QLinearGradient knee(0, 288, 0, 400);
    knee.setColorAt(0, QColor(110, 65, 35));
    knee.setColorAt(1, QColor(150, 95, 55));
    p.setBrush(knee);
    p.drawRect(QRectF(566, 290, 62, 110));
    // A basket of crumpled drafts under the desk.
    p.setPen(RoomPen(QColor(140, 100, 40), 1));
    p.setBrush(QColor(225, 185, 100));
    // The basket is a trapezoid that narrows downward, with wicker strokes every 5 px and two
    // paper balls on its rim.
    p.drawPolygon(
        QPolygonF({QPointF(578, 382), QPointF(612, 382), QPointF(608, 406), QPointF(582, 406)}));
    p.setPen(RoomPen(QColor(170, 130, 60), 0.8));
    for (qreal x = 584; x < 608; x += 5)
        p.drawLine(QPointF(x, 383), QPointF(x + 0.8, 405));
    p.setPen(RoomPen(QColor(180, 180, 190), 0.8));
    p.setBrush(QColor(250, 250, 245));
    p.drawEllipse(QPointF(590, 380), 6, 5);
    p.drawEllipse(QPointF(600, 378), 5, 4.5);

    // The apron, drawer front and knob are drawn before the top board and its lighter surface.
    // These come later so that they overlap the apron's top edge.
    RoomBoard(p, QRectF(482, 266, 152, 24), oak, 1);
    RoomBoard(p, QRectF(500, 269, 100, 18), oak.lighter(108), 2);
    p.setPen(RoomPen(QColor(120, 80, 20), 0.8));
    p.setBrush(QColor(250, 200, 80));
    p.drawEllipse(QPointF(550, 278), 3, 3);
    RoomBoard(p, QRectF(476, 256, 164, 10), QColor(170, 110, 60), 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(232, 188, 128));
    p.drawRect(QRectF(478, 246, 162, 10));
    p.setPen(RoomPen(QColor(190, 140, 80), 1));
    p.drawLine(QPointF(478, 246.5), QPointF(640, 246.5));

    // The cubby below the name plate, where the handbook stands.
    const QRectF cubby(496, 348, 66, 46);
    p.setPen(RoomPen(oak.darker(170), 1));
    QLinearGradient inside(0, cubby.top(), 0, cubby.bottom());
    inside.setColorAt(0, QColor(95, 55, 30));
    inside.setColorAt(1, QColor(135, 85, 45));
    p.setBrush(inside);
    // The cubby's inside is shaded darker at the top. A shelf strip near its bottom holds two
    // small boards standing on it.
    p.drawRect(cubby);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(175, 120, 70));
    p.drawRect(QRectF(497, 384, 64, 9.5));
    RoomBoard(p, QRectF(547, 376, 13, 8), QColor(220, 180, 60), 1);
    RoomBoard(p, QRectF(500, 361, 10, 23), QColor(120, 80, 190), 1);

    // The desk lamp and its light, a pencil cup.
    QRadialGradient pool(QPointF(560, 250), 26);
    pool.setColorAt(0, QColor(255, 245, 180, 150));
    pool.setColorAt(1, QColor(255, 245, 180, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(pool);
    p.drawEllipse(QPointF(560, 250), 26, 6);
    p.setPen(RoomPen(QColor(40, 90, 60), 2.2));
    p.drawLine(QPointF(564, 250), QPointF(553, 230));
    p.drawLine(QPointF(553, 230), QPointF(562, 214));
    p.setPen(RoomPen(QColor(30, 70, 50), 1));
    p.setBrush(QColor(60, 150, 100));
    p.drawEllipse(QPointF(564, 251), 10, 3);
    QPainterPath shade;
    shade.moveTo(555, 205);
    shade.lineTo(568, 203);
    shade.lineTo(579, 219);
    // The shade's underside curves down through the quad control point. A pale ellipse below it
    // stands for the lit bulb.
    shade.quadTo(565, 223, 549, 220);
    shade.closeSubpath();
    p.drawPath(shade);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 200));
    p.drawEllipse(QPointF(564, 221), 5, 2);

    p.setPen(RoomPen(QColor(160, 40, 60), 1));
    for (const auto& [x, colour] : {std::pair{622.0, QColor(255, 205, 60)},
                                    {626.0, QColor(80, 170, 230)},
                                    {630.0, QColor(235, 80, 80)}}) {
        // The fourth argument, 90 + (x−626)·3, gives 78, 90 and 102 for x 622, 626 and 630, which
        // is symmetric about the middle pencil. The cup is drawn after the pencils so it covers
        // their lower ends.
        DrawPencil(p, QPointF(x, 232), 24, 90 + (x - 626) * 3, colour);
    }
    p.setPen(RoomPen(QColor(30, 90, 140), 1));
    p.setBrush(QColor(60, 150, 220));
    p.drawRoundedRect(QRectF(618, 234, 16, 18), 2, 2);
}

void PaintFootstool(QPainter& p) {
    // The legs are drawn before the cushion, so the cushion's bottom edge at y 374 covers their
    // tops. Two gold studs sit near its ends.
    RoomShadow(p, QPointF(92, 398), 34, 4);
    RoomBoard(p, QRectF(67, 370, 6, 27), RoomDarkWood, 1);
    RoomBoard(p, QRectF(111, 370, 6, 27), RoomDarkWood, 1);
    p.setPen(RoomPen(QColor(40, 110, 50), 1));
    QLinearGradient velvet(0, 358, 0, 376);
    velvet.setColorAt(0, QColor(120, 200, 110));
    velvet.setColorAt(1, QColor(70, 150, 70));
    p.setBrush(velvet);
    p.drawRoundedRect(QRectF(62, 358, 60, 16), 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 80));
    for (const qreal x : {70.0, 114.0})
        p.drawEllipse(QPointF(x, 366), 1.6, 1.6);
}

void PaintPouf(QPainter& p) {
    RoomShadow(p, QPointF(393, 447), 48, 8);
    const QColor cloth(250, 150, 50);
    QPainterPath body;
    body.moveTo(353, 402);
    body.lineTo(353, 444);
    // The rectangle (353,438, 80×14) has its left point at y 445. Sweeping +180° from 180° goes
    // under the bottom to the right side, so the base bulges down to y 452.
    body.arcTo(QRectF(353, 438, 80, 14), 180, 180);
    body.lineTo(433, 402);
    body.closeSubpath();
    QLinearGradient round(353, 0, 433, 0);
    round.setColorAt(0, cloth.darker(115));
    round.setColorAt(0.4, cloth.lighter(115));
    round.setColorAt(1, cloth.darker(125));
    p.setPen(RoomPen(cloth.darker(160), 1));
    p.setBrush(round);
    p.drawPath(body);
    p.setPen(RoomPen(cloth.darker(140), 1));
    // The seams bow outward by (x−393)·0.15 at their control points: −3.75, 0 and +3.75. That
    // leaves the middle seam straight. They start at y 410, under the lid ellipse drawn next.
    for (const qreal x : {368.0, 393.0, 418.0}) {
        QPainterPath seam;
        seam.moveTo(x, 410);
        seam.quadTo(x + (x - 393) * 0.15, 430, x, 450);
        p.drawPath(seam);
    }
    p.setBrush(cloth.lighter(125));
    p.setPen(RoomPen(cloth.darker(160), 1));
    // The lid ellipse spans y 392 to 412. It is drawn last so it covers the body's straight top
    // and the seams' upper ends.
    p.drawEllipse(QPointF(393, 402), 40, 10);
    p.setBrush(QColor(255, 215, 80));
    p.drawEllipse(QPointF(393, 402), 4, 2);
}

void PaintBlocks(QPainter& p) {
    // Each block gets a position, a size, a tilt and one of the RoomRainbow colours. Two blocks go
    // at each side of the floor.
    DrawLetterBlock(p, QPointF(26, 462), 22, -8, QStringLiteral("A"), RoomRainbow[0]);
    DrawLetterBlock(p, QPointF(52, 466), 22, 6, QStringLiteral("Ą"), RoomRainbow[4]);
    DrawLetterBlock(p, QPointF(604, 462), 22, 4, QStringLiteral("Ż"), RoomRainbow[3]);
    DrawLetterBlock(p, QPointF(600, 440), 20, -6, QStringLiteral("Ł"), RoomRainbow[5]);
}
