/*
 * Paints the reusable figures and scenery that the multimedia pictures and clip frames are built
 * from. Each function draws one element onto a caller's QPainter in the picture's pixel
 * coordinates. Every drawing function that sets its own pen, brush, font or transform wraps that
 * work in save and restore (DrawGlow does so through DrawShadedDisc), so settings never leak from
 * one element into the next. Later drawing covers earlier drawing, so a scene is built back to
 * front. The fox, crow and lamb are drawn in a fixed 100-unit design space that is moved to their
 * feet and scaled by size / 100.
 */
#include "mkdemo/MultimediaScenery.h"

#include "mkdemo/Painting.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

// Sets the size in pixels rather than points, so caption text keeps the same size in the
// fixed-size picture whatever the screen resolution. It is in the anonymous namespace and is used
// only by DrawWordTag.
QFont CaptionFont(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Converts an angle in degrees to a point on a circle. Qt's y axis points down, so angles run
// clockwise on screen: 0 is right, 90 straight down, 180 left and 270 straight up. For example,
// Polar((10,10), 5, 90) gives (10,15).
QPointF Polar(QPointF centre, qreal radius, qreal degrees) {
    const qreal angle = degrees * std::numbers::pi / 180;
    return centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
}

} // namespace

// Round caps and joins soften the ends of thick strokes, such as the person's limbs and the sun's
// rays, so lines meet without sharp corners.
QPen ScenePen(const QColor& colour, qreal width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Fills the sky 12 pixels past the horizon so the gradient continues under the hill tops with no
// gap. The hills' end points at -30 and width + 30 lie beyond the picture's edges. The lighter
// hill is painted first and the other over it, so where they overlap the darker hill is in front.
void PaintMeadow(QPainter& p, qreal horizon, const QColor& skyTop, const QColor& skyBottom,
                 const QColor& grass) {
    const QSize size = MultimediaPictureSize;
    FillGradient(p, QRectF(0, 0, size.width(), horizon + 12), skyTop, skyBottom);
    DrawHill(p, QPointF(-30, horizon + 2), QPointF(size.width() * 0.65, horizon + 10), 16,
             size.height(), grass.lighter(112));
    DrawHill(p, QPointF(size.width() * 0.35, horizon + 12), QPointF(size.width() + 30, horizon), 20,
             size.height(), grass);
}

// Twelve rays at 30-degree steps run from 1.25 to 1.6 times the radius, leaving a gap between the
// disc and every ray; for radius 20, each ray spans 25 to 32 pixels from the centre. The disc has
// a radial gradient, pale at the centre and deeper yellow at the rim, with an orange outline.
void DrawSun(QPainter& p, QPointF centre, qreal radius) {
    p.save();
    p.setPen(ScenePen(QColor(250, 180, 40), 2.2));
    for (int ray = 0; ray < 12; ++ray)
        p.drawLine(Polar(centre, radius * 1.25, ray * 30), Polar(centre, radius * 1.6, ray * 30));
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0, QColor(255, 245, 150));
    glow.setColorAt(1, QColor(255, 205, 60));
    p.setBrush(glow);
    p.setPen(ScenePen(QColor(235, 160, 40), 1.5));
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

// Passes the same colour with zero alpha as the rim, so the fill fades from the colour to fully
// transparent rather than towards black or white.
void DrawGlow(QPainter& p, QPointF centre, qreal radius, const QColor& colour) {
    QColor clear = colour;
    clear.setAlpha(0);
    DrawShadedDisc(p, centre, radius, colour, clear);
}

// The gradient reaches the rim colour only at 1.12 times the radius, outside the drawn disc. The
// disc's edge therefore sits at about 89 percent of the blend (1 / 1.12), and the rim colour
// itself is never painted. With no pen there is no outline.
void DrawShadedDisc(QPainter& p, QPointF centre, qreal radius, const QColor& middle,
                    const QColor& rim) {
    QRadialGradient shade(centre, radius * 1.12);
    shade.setColorAt(0, middle);
    shade.setColorAt(1, rim);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

// The trunk is a closed path tapering from 9 percent of the height either side of the base to 40
// percent of that width at 60 percent of the height. The crown of six shaded ellipses, each r wide
// and 0.9 r tall, is centred at 66 percent of the height. For height 100, the trunk is 18 wide at
// the foot, r is 20, and the top ball reaches 106 above the base, slightly above the given height.
void DrawLeafyTree(QPainter& p, QPointF base, qreal height, const QColor& leaves) {
    p.save();
    const qreal trunk = height * 0.09;
    QPainterPath stem;
    stem.moveTo(base + QPointF(-trunk, 0));
    stem.cubicTo(base + QPointF(-trunk * 0.6, -height * 0.3),
                 base + QPointF(-trunk * 0.5, -height * 0.45),
                 base + QPointF(-trunk * 0.4, -height * 0.6));
    stem.lineTo(base + QPointF(trunk * 0.4, -height * 0.6));
    stem.cubicTo(base + QPointF(trunk * 0.5, -height * 0.45),
                 base + QPointF(trunk * 0.6, -height * 0.3), base + QPointF(trunk, 0));
    stem.closeSubpath();
    p.setPen(ScenePen(QColor(95, 60, 35)));
    p.setBrush(QColor(150, 100, 60));
    p.drawPath(stem);
    const QPointF crown = base + QPointF(0, -height * 0.66);
    const qreal r = height * 0.2;
    // Offsets are in units of r, so the crown scales with the tree. Balls are painted in this
    // order, so later ones cover earlier ones and the last, central one covers the middle.
    const QPointF balls[] = {{-1.3, 0.3}, {1.3, 0.3}, {-0.7, -0.6},
                             {0.7, -0.6}, {0, -1.1},  {0, 0.1}};
    p.setPen(ScenePen(leaves.darker(150)));
    for (const QPointF& ball : balls) {
        // Each gradient is centred 0.3 r up and to the left of its ball's centre, so the lightest
        // spot sits towards the upper left on every ball.
        QRadialGradient shade(crown + ball * r + QPointF(-r * 0.3, -r * 0.3), r * 1.3);
        shade.setColorAt(0, leaves.lighter(125));
        shade.setColorAt(1, leaves);
        p.setBrush(shade);
        p.drawEllipse(crown + ball * r, r, r * 0.9);
    }
    p.restore();
}

// The white trunk is 7 percent of the height wide and 75 percent tall, and the crown above it
// reaches to about 1.06 times the height.
void DrawBirch(QPainter& p, QPointF base, qreal height) {
    p.save();
    const qreal half = height * 0.035;
    p.setPen(ScenePen(QColor(120, 120, 120), 1));
    p.setBrush(QColor(248, 248, 240));
    p.drawRect(QRectF(base.x() - half, base.y() - height * 0.75, half * 2, height * 0.75));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    // Six 2-pixel marks climb from 8 to 63 percent of the height in 11 percent steps. Odd marks
    // start at the trunk's left edge and even ones just right of the centre, so they alternate
    // sides.
    for (int mark = 0; mark < 6; ++mark) {
        const qreal y = base.y() - height * (0.08 + mark * 0.11);
        const qreal x = base.x() + (mark % 2 ? -half : half * 0.1);
        p.drawRect(QRectF(x, y, half * 0.9, 2));
    }
    const QColor leaves(150, 205, 90);
    p.setPen(ScenePen(leaves.darker(140), 1));
    // The x offset's sign follows ball parity and its size follows ball % 3. Balls 0 to 4
    // therefore sit at 0, +0.08, -0.16, 0 and -0.08 times the height from the trunk, climbing from
    // 72 to 96 percent of the height. Even balls are a shade lighter.
    for (int ball = 0; ball < 5; ++ball) {
        const QPointF centre(base.x() + (ball % 2 ? 1 : -1) * height * 0.08 * (ball % 3),
                             base.y() - height * (0.72 + 0.06 * ball));
        p.setBrush(ball % 2 ? leaves : leaves.lighter(115));
        p.drawEllipse(centre, height * 0.13, height * 0.1);
    }
    p.restore();
}

// The head is placed so its top is exactly height above feet, with head radius r at 12 percent of
// the height. The shoulders are 1.35 r below the head centre, and the waist is 42 percent of the
// height above the feet. Parts are painted back to front: legs and shoes, both arms, the body over
// the arms' upper ends, then head, hair, face and hat. Moving a block changes what overlaps what.
void DrawPerson(QPainter& p, QPointF feet, qreal height, const PersonLook& look, qreal armRaise) {
    p.save();
    const qreal r = height * 0.12;
    const QPointF head(feet.x(), feet.y() - height + r);
    const qreal shoulderY = head.y() + r * 1.35;
    const qreal waistY = feet.y() - height * 0.42;
    const qreal halfWidth = height * 0.11;
    const QPen outline = ScenePen(SceneInk, 1.3);

    // Legs and shoes.
    p.setPen(ScenePen(look.bottom.darker(130), height * 0.07));
    for (int side : {-1, 1})
        p.drawLine(QPointF(feet.x() + side * halfWidth * 0.45, waistY),
                   QPointF(feet.x() + side * halfWidth * 0.5, feet.y() - height * 0.03));
    p.setPen(outline);
    p.setBrush(QColor(80, 50, 35));
    for (int side : {-1, 1})
        p.drawEllipse(QPointF(feet.x() + side * halfWidth * 0.65, feet.y() - height * 0.02),
                      height * 0.05, height * 0.025);

    // Arms behind the body: the left one hangs, the right one may wave.
    p.setPen(ScenePen(look.top.darker(115), height * 0.06));
    p.drawLine(QPointF(feet.x() - halfWidth, shoulderY + 2),
               QPointF(feet.x() - halfWidth * 1.5, waistY + height * 0.05));
    // armRaise 0 gives 100 degrees, hanging and tipped slightly towards the body; 0.5 gives 25
    // degrees, out to the right and a little down; 1 gives -50 degrees, up and out to the right.
    // Values outside 0 to 1 are not clamped.
    const qreal angle = 100 - armRaise * 150; // degrees from the shoulder, 90 hanging down
    const QPointF shoulder(feet.x() + halfWidth, shoulderY + 2);
    const QPointF hand = Polar(shoulder, height * 0.3, angle);
    p.drawLine(shoulder, hand);
    p.setPen(outline);
    p.setBrush(look.skin);
    p.drawEllipse(hand, height * 0.035, height * 0.035);
    p.drawEllipse(QPointF(feet.x() - halfWidth * 1.5, waistY + height * 0.06), height * 0.035,
                  height * 0.035);

    // Body: a dress flares down to the knees, a coat stops at the waist over trousers.
    QPainterPath body;
    // A dress is a trapezoid flaring to 1.9 times the half width at 18 percent of the height, with
    // a hem curving down to 13 percent. A bodice 20 percent of the height tall is drawn over its
    // top in the top colour. Otherwise a single rounded coat runs from the shoulders to just below
    // the waist, with the trouser legs showing beneath.
    if (look.dress) {
        body.moveTo(feet.x() - halfWidth, shoulderY);
        body.lineTo(feet.x() + halfWidth, shoulderY);
        body.lineTo(feet.x() + halfWidth * 1.9, feet.y() - height * 0.18);
        body.quadTo(QPointF(feet.x(), feet.y() - height * 0.13),
                    QPointF(feet.x() - halfWidth * 1.9, feet.y() - height * 0.18));
        body.closeSubpath();
        p.setBrush(look.bottom);
        p.drawPath(body);
        p.setBrush(look.top);
        p.drawRoundedRect(QRectF(feet.x() - halfWidth, shoulderY, halfWidth * 2, height * 0.2), 3,
                          3);
    } else {
        p.setBrush(look.top);
        p.drawRoundedRect(QRectF(feet.x() - halfWidth, shoulderY, halfWidth * 2,
                                 waistY - shoulderY + height * 0.04),
                          4, 4);
    }

    // Head, hair and face.
    if (look.longHair) {
        // Long hair is a rounded block behind the head, painted before the face so only its sides
        // and lower part show.
        p.setBrush(look.hair);
        p.drawRoundedRect(QRectF(head.x() - r * 1.15, head.y() - r * 0.6, r * 2.3, r * 2.6), r, r);
    }
    p.setBrush(look.skin);
    p.drawEllipse(head, r, r);
    // The fringe is a cap: a cubic curve over the top of the head from side to side, closed by a
    // curve back through a point 0.55 r above the centre. It covers the crown and leaves the face
    // clear.
    QPainterPath fringe;
    fringe.moveTo(head + QPointF(-r, 0));
    fringe.cubicTo(head + QPointF(-r, -r * 1.4), head + QPointF(r, -r * 1.4), head + QPointF(r, 0));
    fringe.quadTo(head + QPointF(0, -r * 0.55), head + QPointF(-r, 0));
    p.setBrush(look.hair);
    p.drawPath(fringe);
    // The eyes and the half-transparent cheeks are painted without an outline.
    p.setPen(Qt::NoPen);
    p.setBrush(SceneInk);
    p.drawEllipse(head + QPointF(-r * 0.38, r * 0.05), r * 0.12, r * 0.15);
    p.drawEllipse(head + QPointF(r * 0.38, r * 0.05), r * 0.12, r * 0.15);
    p.setBrush(QColor(245, 150, 150, 150));
    p.drawEllipse(head + QPointF(-r * 0.6, r * 0.4), r * 0.2, r * 0.13);
    p.drawEllipse(head + QPointF(r * 0.6, r * 0.4), r * 0.2, r * 0.13);
    p.setPen(ScenePen(QColor(170, 60, 60), 1.2));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. Starting
    // at 200 and spanning 140 degrees covers the lower part of the ellipse, which gives a smile.
    p.drawArc(QRectF(head.x() - r * 0.35, head.y() + r * 0.15, r * 0.7, r * 0.5), 200 * 16,
              140 * 16);
    // The default transparent hat colour has alpha 0 and skips this block. Any visible colour
    // draws a triangular hat whose tip is 2.4 r above the head centre and leans 0.2 r to the
    // right.
    if (look.hat.alpha() > 0) {
        p.setPen(outline);
        p.setBrush(look.hat);
        QPainterPath hat;
        hat.moveTo(head + QPointF(-r * 1.1, -r * 0.45));
        hat.lineTo(head + QPointF(r * 1.1, -r * 0.45));
        hat.lineTo(head + QPointF(r * 0.2, -r * 2.4));
        hat.closeSubpath();
        p.drawPath(hat);
    }
    p.restore();
}

// The painter is moved to feet and scaled by size / 100, so every coordinate below is relative to
// the front paws; size 50 draws the fox at half scale, pen widths included. The tail is painted
// first so the body covers its root. The ears are painted before the head so the head hides their
// bases.
void DrawFox(QPainter& p, QPointF feet, qreal size, const QColor& fur, qreal mouthOpen) {
    p.save();
    p.translate(feet);
    p.scale(size / 100, size / 100);
    const QPen outline = ScenePen(fur.darker(200), 2);
    p.setPen(outline);
    // Bushy tail curling behind, with a white tip.
    QPainterPath tail;
    tail.moveTo(40, -10);
    tail.cubicTo(95, -5, 110, -60, 80, -80);
    tail.cubicTo(85, -45, 65, -25, 35, -30);
    tail.closeSubpath();
    p.setBrush(fur);
    p.drawPath(tail);
    p.setBrush(QColor(250, 248, 240));
    p.drawEllipse(QPointF(82, -74), 9, 9);
    // Body sitting up.
    p.setBrush(fur);
    p.drawEllipse(QRectF(-5, -70, 55, 72));
    p.setBrush(QColor(252, 245, 232));
    p.drawEllipse(QRectF(2, -55, 22, 40));
    // Front legs.
    p.setBrush(fur.darker(115));
    p.drawRoundedRect(QRectF(4, -20, 9, 22), 4, 4);
    p.drawRoundedRect(QRectF(18, -20, 9, 22), 4, 4);
    // Head with ears and a pointed snout facing left.
    const QPointF head(8, -82);
    for (qreal ear : {-8.0, 10.0}) {
        QPainterPath e;
        e.moveTo(head + QPointF(ear - 8, -8));
        e.lineTo(head + QPointF(ear + 2, -34));
        e.lineTo(head + QPointF(ear + 10, -6));
        e.closeSubpath();
        p.setBrush(fur);
        p.drawPath(e);
    }
    // As mouthOpen goes from 0 to 1, the snout tip rises 2 units. When the mouth is open at all, a
    // pale lower jaw is added whose tip drops 12 units. At mouthOpen 1 the upper tip is at y -80
    // and the jaw tip at -62 in design units.
    QPainterPath snout;
    snout.moveTo(head + QPointF(-6, -8));
    snout.lineTo(head + QPointF(-38, 4 - mouthOpen * 2));
    snout.lineTo(head + QPointF(-8, 12));
    snout.closeSubpath();
    p.setBrush(fur);
    p.drawEllipse(head, 20, 18);
    p.drawPath(snout);
    if (mouthOpen > 0) {
        QPainterPath jaw;
        jaw.moveTo(head + QPointF(-10, 10));
        jaw.lineTo(head + QPointF(-34, 8 + mouthOpen * 12));
        jaw.lineTo(head + QPointF(-4, 16));
        jaw.closeSubpath();
        p.setBrush(QColor(250, 240, 230));
        p.drawPath(jaw);
    }
    // The muzzle patch, the nose at the snout tip and the eye with its white glint are drawn
    // without outlines, over the snout.
    p.setBrush(QColor(252, 245, 232));
    p.setPen(Qt::NoPen);
    p.drawEllipse(head + QPointF(-6, 8), 9, 6);
    p.setBrush(SceneInk);
    p.drawEllipse(head + QPointF(-38, 3), 4, 3.5);
    p.drawEllipse(head + QPointF(-5, -4), 3, 3.5);
    p.setBrush(Qt::white);
    p.drawEllipse(head + QPointF(-6, -5), 1, 1);
    p.restore();
}

// Uses the same translate-and-scale design space as the fox, with the origin at the feet. The legs
// and tail are drawn before the body ellipse so it covers their ends. The beak's tips part as
// beakOpen grows, from 4 units apart at 0 to 24 at 1: the upper tip rises 8 and the lower drops
// 12.
void DrawCrow(QPainter& p, QPointF feet, qreal size, qreal beakOpen) {
    p.save();
    p.translate(feet);
    p.scale(size / 100, size / 100);
    const QColor feather(45, 45, 60);
    p.setPen(ScenePen(QColor(15, 15, 25), 2));
    // Legs gripping the branch.
    p.drawLine(QPointF(-4, -14), QPointF(-6, 0));
    p.drawLine(QPointF(8, -14), QPointF(8, 0));
    // Tail, body and wing.
    QPainterPath tail;
    tail.moveTo(-25, -35);
    tail.lineTo(-62, -18);
    tail.lineTo(-55, -8);
    tail.lineTo(-20, -22);
    tail.closeSubpath();
    p.setBrush(feather);
    p.drawPath(tail);
    p.drawEllipse(QRectF(-35, -62, 62, 50));
    p.setBrush(feather.lighter(140));
    QPainterPath wing;
    wing.moveTo(-25, -48);
    wing.cubicTo(-5, -60, 15, -45, 10, -30);
    wing.cubicTo(-5, -25, -25, -30, -40, -28);
    wing.closeSubpath();
    p.drawPath(wing);
    // Head with a beak facing right.
    const QPointF head(22, -70);
    p.setBrush(feather);
    p.drawEllipse(head, 17, 16);
    p.setBrush(QColor(240, 170, 40));
    QPainterPath upper;
    upper.moveTo(head + QPointF(12, -6));
    upper.lineTo(head + QPointF(38, -2 - beakOpen * 8));
    upper.lineTo(head + QPointF(14, 3));
    upper.closeSubpath();
    p.drawPath(upper);
    QPainterPath lower;
    lower.moveTo(head + QPointF(13, 3));
    lower.lineTo(head + QPointF(34, 2 + beakOpen * 12));
    lower.lineTo(head + QPointF(10, 8));
    lower.closeSubpath();
    p.drawPath(lower);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(head + QPointF(4, -5), 5.5, 5.5);
    p.setBrush(SceneInk);
    // The pupil sits one unit right of the white, so the crow looks towards its beak.
    p.drawEllipse(head + QPointF(5, -5), 3, 3);
    p.restore();
}

// The wedge is a quadrilateral with a flat base size wide at 0.3 size below the centre. Its top
// slopes from 0.3 size above the centre on the left to 0.05 above on the right. For size 40 it is
// 40 wide, 24 tall at the left and 14 at the right. Three darker holes are painted inside without
// outlines.
void DrawCheese(QPainter& p, QPointF centre, qreal size) {
    p.save();
    QPolygonF wedge(
        {centre + QPointF(-size * 0.5, size * 0.3), centre + QPointF(size * 0.5, size * 0.3),
         centre + QPointF(size * 0.5, -size * 0.05), centre + QPointF(-size * 0.5, -size * 0.3)});
    p.setPen(ScenePen(QColor(190, 130, 20), 1.4));
    p.setBrush(QColor(255, 215, 70));
    p.drawPolygon(wedge);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 170, 40));
    p.drawEllipse(centre + QPointF(-size * 0.2, size * 0.08), size * 0.09, size * 0.08);
    p.drawEllipse(centre + QPointF(size * 0.22, size * 0.14), size * 0.07, size * 0.06);
    p.drawEllipse(centre + QPointF(size * 0.05, -size * 0.05), size * 0.05, size * 0.05);
    p.restore();
}

// Same 100-unit design space as the fox. The four legs are drawn first so the fleece covers their
// tops. Nine outlined puffs at 40-degree steps make a full ring of radius 24 around the body
// centre. The outline-less ellipse painted over them hides their inner outlines and leaves a
// scalloped edge.
void DrawLamb(QPainter& p, QPointF feet, qreal size) {
    p.save();
    p.translate(feet);
    p.scale(size / 100, size / 100);
    p.setPen(ScenePen(QColor(60, 60, 70), 2.5));
    for (qreal leg : {-28.0, -12.0, 14.0, 28.0})
        p.drawLine(QPointF(leg, -25), QPointF(leg, 0));
    p.setPen(ScenePen(QColor(170, 165, 160), 1.5));
    p.setBrush(QColor(252, 252, 248));
    for (int puff = 0; puff < 9; ++puff)
        p.drawEllipse(Polar(QPointF(0, -45), 24, puff * 40), 15, 13);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, -45), 30, 22);
    p.setPen(ScenePen(QColor(60, 55, 60), 1.5));
    p.setBrush(QColor(80, 75, 80));
    p.drawEllipse(QPointF(40, -58), 14, 12);
    p.drawEllipse(QPointF(32, -66), 8, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(45, -61), 3.5, 3.5);
    p.setBrush(SceneInk);
    p.drawEllipse(QPointF(46, -61), 1.8, 1.8);
    p.restore();
}

// The card is the word's width plus 9 pixels on either side and 26 tall, centred on centre, with
// its shadow painted first. A word 60 pixels wide gives a card 78 wide spanning centre.y - 13 to
// centre.y + 13. An empty caption draws only the card. Otherwise a translucent white label, 15
// tall and its text width plus 10 wide, is centred 2 pixels below the card, from centre.y + 15 to
// centre.y + 30.
void DrawWordTag(QPainter& p, QPointF centre, const QString& word, const QColor& fill,
                 const QString& caption) {
    p.save();
    const QFont font = TitleFont(15);
    const qreal width = QFontMetricsF(font).horizontalAdvance(word) + 18;
    const QRectF card(centre.x() - width / 2, centre.y() - 13, width, 26);
    DrawSoftShadow(p, card, 3);
    p.setPen(ScenePen(fill.darker(160), 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(card, 8, 8);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(card, Qt::AlignCenter, word);
    if (!caption.isEmpty()) {
        const QFont small = CaptionFont(11, true);
        const qreal captionWidth = QFontMetricsF(small).horizontalAdvance(caption) + 10;
        const QRectF label(centre.x() - captionWidth / 2, card.bottom() + 2, captionWidth, 15);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 210));
        p.drawRoundedRect(label, 5, 5);
        p.setFont(small);
        p.setPen(fill.darker(170));
        p.drawText(label, Qt::AlignCenter, caption);
    }
    p.restore();
}

// Fills exactly the rectangle given, with a translucent cream fill, and centres the text in it on
// one line. Nothing here fits the text to the area, so the rectangle has to be wide enough for it.
void DrawCaptionRibbon(QPainter& p, const QRectF& area, const QString& text) {
    p.save();
    p.setPen(ScenePen(QColor(170, 120, 60), 1.5));
    p.setBrush(QColor(255, 243, 205, 235));
    p.drawRoundedRect(area, 9, 9);
    p.setFont(TitleFont(15));
    p.setPen(QColor(120, 60, 30));
    p.drawText(area, Qt::AlignCenter, text);
    p.restore();
}

// The 3-pixel pen is centred 1.5 pixels in, so the dark band covers exactly the outermost three
// pixels of the picture. The 1-pixel translucent white line at 3.5 then falls on the fourth pixel,
// just inside the band, as a highlight.
void DrawPictureFrame(QPainter& p, QSize size) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 60, 40), 3));
    p.drawRect(QRectF(1.5, 1.5, size.width() - 3, size.height() - 3));
    p.setPen(QPen(QColor(255, 255, 255, 140), 1));
    p.drawRect(QRectF(3.5, 3.5, size.width() - 7, size.height() - 7));
    p.restore();
}
