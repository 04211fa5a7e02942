/*
 * Paints the pictures for the top-ten screen: a 640×480 stage background decorated around fixed
 * slots, and 80×90 portraits of invented players. TopTenAssets returns one content-tree asset for
 * the background and one install-tree asset per Faces entry. Each asset holds a generator that
 * paints an image and encodes it with BitmapFile. paintTopTen draws back to front: sky, sunburst
 * and confetti, floor, curtains, valance, bunting, titles and ornaments, then the winner's podium
 * and the four lower places. The slot rectangles fix where each place goes. paintFace also layers
 * back to front: backdrop, hair behind, shoulders, ears and head, front hair, then features and
 * extras.
 */
#include "mkdemo/TopTenPictures.h"

#include "mkdemo/BitmapFile.h"
#include "mkdemo/Ornaments.h"
#include "mkdemo/Painting.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

// Colours shared by the titles, crown, trophy, stars and points board.
const QColor Navy(30, 55, 120);
const QColor Gold(255, 205, 60);
const QColor DeepGold(215, 150, 25);
const QColor StarFill(255, 232, 130);
const QColor StarEdge(225, 160, 40);

// ---- The stage ----------------------------------------------------------------------------
// Where the program puts its controls on the 640×480 stage: the first place's face and name,
// the four lower places' faces and names, the points shown under the mouse, the exit button.
const QRectF FirstFace(266, 86, 80, 90);
// The plaque drawn around this rectangle extends 14 px to each side, so it reads as a rounded bar
// behind the name.
const QRectF FirstName(264, 206, 81, 22);
// Index 0 is second place and index 3 is fifth; the loop in paintTopTen pairs these rectangles
// with LowerNames and metals by the same index.
const QRectF LowerFaces[] = {
    {48, 286, 80, 90}, {190, 286, 80, 90}, {330, 286, 80, 90}, {474, 286, 80, 90}};
const QRectF LowerNames[] = {
    {48, 408, 81, 22}, {192, 408, 81, 22}, {332, 408, 81, 22}, {476, 408, 81, 22}};
// Spans x 428 to 547 and y 14 to 64; the divider and hint in paintPointsBoard are placed against
// these edges.
const QRectF PointsBoard(428, 14, 119, 50);
// The y where the floor boards begin. Curtains stop here, and the lower places' stands reach just
// past it.
constexpr qreal StageFloor = 392;

// Rays of light fanning out from behind the winner.
void paintSunburst(QPainter& p, QPointF centre, qreal reach) {
    p.save();
    p.setPen(Qt::NoPen);
    constexpr int Rays = 24;
    // Only even-numbered sectors of the 24 are filled, giving 12 pale wedges of 15° with equal
    // gaps. Ray 2, for example, covers 30° to 45°.
    for (int ray = 0; ray < Rays; ray += 2) {
        const qreal from = 2 * std::numbers::pi * ray / Rays;
        const qreal to = 2 * std::numbers::pi * (ray + 1) / Rays;
        // Each wedge is a triangle to the reach. With reach 330 from the winner's centre, the tips
        // fall outside the 640×480 picture and are clipped.
        const QPolygonF wedge({centre, centre + QPointF(std::cos(from), std::sin(from)) * reach,
                               centre + QPointF(std::cos(to), std::sin(to)) * reach});
        p.setBrush(QColor(255, 255, 255, 55));
        p.drawPolygon(wedge);
    }
    // A soft glow covering 0.45 of the reach (about 149 px for 330) brightens the middle where the
    // wedges converge.
    QRadialGradient glow(centre, reach * 0.45);
    glow.setColorAt(0, QColor(255, 250, 200, 200));
    glow.setColorAt(1, QColor(255, 250, 200, 0));
    p.setBrush(glow);
    p.drawEllipse(centre, reach * 0.45, reach * 0.45);
    p.restore();
}

// A red velvet curtain hanging down one side, gathered in folds.
void paintSideCurtain(QPainter& p, qreal left, qreal width, qreal bottom) {
    p.save();
    QLinearGradient folds(QPointF(left, 0), QPointF(left + width, 0));
    folds.setSpread(QGradient::RepeatSpread);
    // Moving the final stop to half the width makes one dark-light-dark cycle span half the
    // curtain. Repeat spread then draws two folds; a 22 px curtain has folds 11 px wide.
    folds.setFinalStop(QPointF(left + width / 2, 0));
    folds.setColorAt(0, QColor(150, 20, 40));
    folds.setColorAt(0.5, QColor(215, 45, 60));
    folds.setColorAt(1, QColor(150, 20, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(folds);
    p.drawRect(QRectF(left, 0, width, bottom));
    p.restore();
}

// The scalloped drape across the top of the stage, with a golden fringe.
void paintValance(QPainter& p, qreal width) {
    p.save();
    QPainterPath drape;
    // The path runs along the top edge and down the right side to y 12, then back leftwards in
    // scallops that dip to y 26.
    drape.moveTo(0, 0);
    drape.lineTo(width, 0);
    drape.lineTo(width, 12);
    constexpr qreal Scallop = 40;
    // Scallops are laid from the right, 40 px each, so a 640 px width gets 16 of them ending at x
    // 0.
    for (qreal x = width; x > 0; x -= Scallop)
        drape.quadTo(QPointF(x - Scallop / 2, 26), QPointF(x - Scallop, 12));
    drape.closeSubpath();
    QLinearGradient shade(QPointF(0, 0), QPointF(0, 24));
    shade.setColorAt(0, QColor(185, 30, 50));
    shade.setColorAt(1, QColor(140, 15, 35));
    // The gold pen outlines the whole drape, which draws the fringe along the scalloped lower
    // edge.
    p.setPen(QPen(Gold, 2.5));
    p.setBrush(shade);
    p.drawPath(drape);
    p.restore();
}

// The wooden boards the lower places stand on.
void paintStageFloor(QPainter& p, QSize size) {
    // On a 480 px picture the floor is the bottom 88 px, from y 392.
    const QRectF floor(0, StageFloor, size.width(), size.height() - StageFloor);
    FillGradient(p, floor, QColor(225, 150, 80), QColor(175, 100, 45));
    p.save();
    p.setPen(QPen(QColor(150, 85, 40), 1));
    // Horizontal plank seams every 22 px: at y 414, 436 and 458 for a height of 480.
    for (qreal y = StageFloor + 22; y < size.height(); y += 22)
        p.drawLine(QPointF(0, y), QPointF(size.width(), y));
    // Twelve short board joints, each one plank high, placed on the first three rows in turn; odd
    // boards shift 20 px right so that joints on neighbouring rows do not line up. Board 1, for
    // example, sits at x 107 on the row from 414.
    for (int board = 0; board < 12; ++board) {
        const qreal x = 30 + board * 57 + (board % 2) * 20;
        const qreal row = StageFloor + (board % 3) * 22;
        p.drawLine(QPointF(x, row), QPointF(x, std::min<qreal>(row + 22, size.height())));
    }
    // A light line just below the stage edge, drawn last so it lies over the boards.
    p.setPen(QPen(QColor(255, 210, 140), 3));
    p.drawLine(QPointF(0, StageFloor + 1.5), QPointF(size.width(), StageFloor + 1.5));
    p.restore();
}

// A picture frame round a face, `border` wide, in a metal of the place.
void paintFrame(QPainter& p, const QRectF& face, qreal border, const QColor& light,
                const QColor& dark) {
    // The frame extends `border` px beyond the face on every side; the white rectangle is 1 px
    // larger than the face and forms a thin mat where the program's face picture lies.
    const QRectF outer = face.adjusted(-border, -border, border, border);
    DrawSoftShadow(p, outer, 4);
    QLinearGradient metal(outer.topLeft(), outer.bottomRight());
    metal.setColorAt(0, light);
    metal.setColorAt(0.5, dark);
    metal.setColorAt(1, light);
    p.save();
    p.setPen(QPen(dark.darker(140), 1.5));
    p.setBrush(metal);
    p.drawRoundedRect(outer, 5, 5);
    p.setPen(QPen(dark.darker(160), 1));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(face.adjusted(-1, -1, 1, 1));
    p.restore();
}

// The plaque a name is written on: white letters over a black copy read well on it.
void paintNamePlaque(QPainter& p, const QRectF& name, const QColor& colour) {
    // FirstName (81×22) becomes a 109×26 plaque whose corner radius of half its height makes round
    // ends.
    const QRectF plaque = name.adjusted(-14, -2, 14, 2);
    p.save();
    p.setPen(QPen(colour.darker(160), 1.5));
    QLinearGradient shade(plaque.topLeft(), plaque.bottomLeft());
    shade.setColorAt(0, colour.lighter(115));
    shade.setColorAt(1, colour.darker(115));
    p.setBrush(shade);
    p.drawRoundedRect(plaque, plaque.height() / 2, plaque.height() / 2);
    p.restore();
}

// A round badge with the place's number, pinned to a frame's upper left corner outside the
// face, which the program lays over the frame's middle.
void paintPlaceBadge(QPainter& p, QPointF centre, qreal radius, int place, const QColor& light,
                     const QColor& dark) {
    p.save();
    // The gradient's centre is moved up and to the left, so the badge looks lit from that side.
    QRadialGradient shine(centre - QPointF(radius * 0.4, radius * 0.4), radius * 1.5);
    shine.setColorAt(0, light);
    shine.setColorAt(1, dark);
    p.setPen(QPen(dark.darker(150), 1.5));
    p.setBrush(shine);
    p.drawEllipse(centre, radius, radius);
    p.restore();
    // The number's font size is 1.3 times the radius, truncated; a radius of 12 gives size 15.
    DrawTitle(p, QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius),
              Qt::AlignCenter, QString::number(place), TitleFont(static_cast<int>(radius * 1.3)),
              Qt::white, QColor(255, 245, 215), dark.darker(170), 2.5);
}

// The winner's crown, standing on `base` (the middle of its lower edge).
void paintCrown(QPainter& p, QPointF base, qreal width) {
    // The crown is 0.6 of its width tall, and the middle tip rises to 1.1 of that. For width 46:
    // height 27.6, middle tip 30.36 above the base, and the outer tips leaning 4% outwards.
    const qreal height = width * 0.6;
    const qreal left = base.x() - width / 2;
    QPainterPath crown;
    crown.moveTo(left, base.y());
    crown.lineTo(left - width * 0.04, base.y() - height);
    crown.lineTo(left + width * 0.25, base.y() - height * 0.45);
    crown.lineTo(base.x(), base.y() - height * 1.1);
    crown.lineTo(left + width * 0.75, base.y() - height * 0.45);
    crown.lineTo(left + width * 1.04, base.y() - height);
    crown.lineTo(left + width, base.y());
    crown.closeSubpath();
    p.save();
    QLinearGradient gold(QPointF(0, base.y() - height), QPointF(0, base.y()));
    gold.setColorAt(0, QColor(255, 240, 150));
    gold.setColorAt(1, DeepGold);
    p.setPen(QPen(QColor(170, 110, 15), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(crown);
    const QColor jewels[] = {{230, 50, 70}, {50, 130, 230}, {230, 50, 70}};
    const QPointF tips[] = {{left - width * 0.04, base.y() - height},
                            {base.x(), base.y() - height * 1.1},
                            {left + width * 1.04, base.y() - height}};
    // A pearl sits on each of the three tips. The jewels sit on the band at 0.22, 0.50 and 0.78 of
    // the width, 0.2 of the height above the base.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(QColor(255, 245, 190));
        p.drawEllipse(tips[i], width * 0.06, width * 0.06);
        p.setBrush(jewels[i]);
        p.drawEllipse(QPointF(left + width * (0.22 + 0.28 * i), base.y() - height * 0.2),
                      width * 0.07, width * 0.07);
    }
    p.restore();
}

// A golden cup with two handles on a stepped foot, `height` tall standing on `base`.
void paintTrophy(QPainter& p, QPointF base, qreal height) {
    // All sizes are tenths of the height measured up from the base. The rim is at y−10 units; for
    // a height of 130, one unit is 13 px.
    const qreal unit = height / 10;
    const qreal x = base.x();
    const qreal y = base.y();
    p.save();
    QLinearGradient gold(QPointF(x - 3 * unit, 0), QPointF(x + 3 * unit, 0));
    gold.setColorAt(0, QColor(215, 150, 25));
    gold.setColorAt(0.35, QColor(255, 240, 150));
    gold.setColorAt(1, QColor(200, 130, 20));
    const QPen edge(QColor(160, 100, 15), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // The handles first, so the bowl covers their inner ends.
    p.setPen(QPen(QColor(160, 100, 15), unit * 0.9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree. The left handle starts at 90° and sweeps 180° round
    // the left side; the right one starts at −90° and sweeps round the right side.
    p.drawArc(QRectF(x - 4.4 * unit, y - 9 * unit, 2.6 * unit, 3 * unit), 90 * 16, 180 * 16);
    p.drawArc(QRectF(x + 1.8 * unit, y - 9 * unit, 2.6 * unit, 3 * unit), -90 * 16, 180 * 16);
    // A thinner, lighter stroke over the same arcs gives each handle a highlight.
    p.setPen(QPen(QColor(255, 215, 90), unit * 0.45, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(x - 4.4 * unit, y - 9 * unit, 2.6 * unit, 3 * unit), 90 * 16, 180 * 16);
    p.drawArc(QRectF(x + 1.8 * unit, y - 9 * unit, 2.6 * unit, 3 * unit), -90 * 16, 180 * 16);

    p.setPen(edge);
    p.setBrush(gold);
    QPainterPath bowl;
    // The bowl's rim is 6 units wide at the top. It curves in to a stem 1 unit wide at y−4.2, and
    // the stem runs down to y−2.6, where the collar and foot take over.
    bowl.moveTo(x - 3 * unit, y - 10 * unit);
    bowl.lineTo(x + 3 * unit, y - 10 * unit);
    bowl.cubicTo(QPointF(x + 3 * unit, y - 6 * unit), QPointF(x + 1.5 * unit, y - 4.6 * unit),
                 QPointF(x + 0.5 * unit, y - 4.2 * unit));
    bowl.lineTo(x + 0.5 * unit, y - 2.6 * unit);
    bowl.lineTo(x - 0.5 * unit, y - 2.6 * unit);
    bowl.lineTo(x - 0.5 * unit, y - 4.2 * unit);
    bowl.cubicTo(QPointF(x - 1.5 * unit, y - 4.6 * unit), QPointF(x - 3 * unit, y - 6 * unit),
                 QPointF(x - 3 * unit, y - 10 * unit));
    p.drawPath(bowl);
    // The collar comes first, then the foot from 1.9 units up down to the base. The collar
    // overlaps the foot's top by 0.2 units so the parts join.
    p.drawRoundedRect(QRectF(x - 1.6 * unit, y - 2.8 * unit, 3.2 * unit, 0.9 * unit), 2, 2);
    p.drawRect(QRectF(x - 2.4 * unit, y - 1.9 * unit, 4.8 * unit, 1.9 * unit));

    // A plate on the foot and a star on the bowl.
    p.setBrush(QColor(60, 40, 20));
    // A dark plate on the foot, inset 0.6 units from the foot's sides.
    p.drawRect(QRectF(x - 1.8 * unit, y - 1.5 * unit, 3.6 * unit, 1.1 * unit));
    p.restore();
    // Drawn after restore so the star's own pen and brush are used; it is placed 7.6 units up,
    // inside the bowl.
    DrawStar(p, QPointF(x, y - 7.6 * unit), unit * 1.2, QColor(255, 250, 215), DeepGold);
}

// A party balloon on a curly string, its knot at `knot`.
void paintBalloon(QPainter& p, QPointF knot, qreal radius, const QColor& colour) {
    // The ellipse's lower edge lies 0.1 radius above the knot (2 px for radius 20). The small
    // triangle at the knot bridges that gap.
    const QPointF centre = knot - QPointF(0, radius * 1.15);
    p.save();
    QPainterPath string;
    string.moveTo(knot);
    // The string hangs downwards from the knot, wavering 8 px each way, to 2.4 radii below it.
    string.cubicTo(knot + QPointF(8, radius * 0.8), knot + QPointF(-8, radius * 1.4),
                   knot + QPointF(2, radius * 2.4));
    p.setPen(QPen(QColor(110, 110, 130), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);
    QRadialGradient shine(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.4);
    shine.setColorAt(0, colour.lighter(150));
    shine.setColorAt(1, colour.darker(110));
    p.setPen(QPen(colour.darker(140), 1));
    p.setBrush(shine);
    p.drawEllipse(centre, radius * 0.85, radius * 1.05);
    p.drawPolygon(QPolygonF({knot + QPointF(-3, 1), knot + QPointF(3, 1), knot + QPointF(0, -3)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    // A small translucent oval to the upper left for the shine.
    p.drawEllipse(centre + QPointF(-radius * 0.35, -radius * 0.45), radius * 0.16, radius * 0.26);
    p.restore();
}

// The board where the program writes the points of the face under the mouse: white figures
// over a silver copy, so the board is dark.
void paintPointsBoard(QPainter& p) {
    DrawSoftShadow(p, PointsBoard, 4);
    p.save();
    QLinearGradient night(PointsBoard.topLeft(), PointsBoard.bottomLeft());
    night.setColorAt(0, QColor(40, 50, 110));
    night.setColorAt(1, QColor(20, 25, 70));
    p.setPen(QPen(Gold, 3));
    p.setBrush(night);
    p.drawRoundedRect(PointsBoard, 9, 9);
    p.setPen(QPen(QColor(255, 230, 140), 1));
    p.setFont(TitleFont(11));
    // The label fills the board's top 20 px, leaving the lower part for the figures the program
    // writes.
    p.drawText(QRectF(PointsBoard.left(), PointsBoard.top() + 1, PointsBoard.width(), 20),
               Qt::AlignCenter, QStringLiteral("punkty"));
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    // The divider is at y 57, 7 px above the board's bottom edge at 64.
    p.drawLine(QPointF(PointsBoard.left() + 12, 57), QPointF(PointsBoard.right() - 12, 57));
    p.restore();
    p.save();
    p.setPen(Navy);
    p.setFont(TitleFont(11));
    // The hint box is 40 px wider than the board and centred under it, so the longer text fits.
    p.drawText(
        QRectF(PointsBoard.left() - 20, PointsBoard.bottom() + 4, PointsBoard.width() + 40, 16),
        Qt::AlignCenter, QStringLiteral("Wskaż twarz myszką"));
    p.restore();
}

void paintTopTen(QPainter& p, QSize size) {
    FillGradient(p, QRectF(QPointF(0, 0), size), QColor(95, 170, 245), QColor(190, 225, 255));
    // The sunburst centres on the winner's face at (306, 131).
    paintSunburst(p, FirstFace.center(), 330);
    DrawConfetti(p, QRectF(30, 30, 580, 350), 170, 7);

    paintStageFloor(p, size);
    paintSideCurtain(p, 0, 22, StageFloor);
    paintSideCurtain(p, size.width() - 22, 22, StageFloor);
    paintValance(p, size.width());
    // The bunting runs from x 24 to width−24, just inside the 22 px curtains, at the valance's
    // height.
    DrawBunting(p, QPointF(24, 26), QPointF(size.width() - 24, 26), 7, 13);

    DrawTitle(p, QRectF(34, 40, 210, 36), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Lista"),
              TitleFont(34), Gold, QColor(255, 140, 30), Navy, 5);
    DrawTitle(p, QRectF(34, 76, 220, 36), Qt::AlignLeft | Qt::AlignVCenter,
              QStringLiteral("najlepszych"), TitleFont(32), Gold, QColor(255, 140, 30), Navy, 5);
    // The trophy stands on (130, 262) and is 130 px tall, so its rim is at y 132 under the title.
    paintTrophy(p, QPointF(130, 262), 130);
    DrawStar(p, QPointF(60, 150), 9, StarFill, StarEdge);
    DrawStar(p, QPointF(205, 140), 7, StarFill, StarEdge);
    DrawStar(p, QPointF(214, 222), 5, StarFill, StarEdge);

    paintPointsBoard(p);
    paintBalloon(p, QPointF(436, 186), 20, QColor(235, 70, 80));
    paintBalloon(p, QPointF(470, 176), 23, QColor(60, 150, 235));
    paintBalloon(p, QPointF(505, 190), 19, QColor(255, 195, 40));
    paintBalloon(p, QPointF(560, 170), 21, QColor(120, 200, 90));
    DrawStar(p, QPointF(590, 100), 7, StarFill, StarEdge);
    DrawStar(p, QPointF(396, 120), 5, StarFill, StarEdge);

    // The winner: a golden frame under a crown, on a golden step carrying the name.
    const QRectF step(226, 194, 160, 70);
    DrawSoftShadow(p, step, 4);
    p.save();
    QLinearGradient stepGold(step.topLeft(), step.bottomLeft());
    stepGold.setColorAt(0, QColor(255, 225, 110));
    stepGold.setColorAt(1, QColor(225, 160, 35));
    p.setPen(QPen(QColor(175, 115, 20), 1.5));
    p.setBrush(stepGold);
    p.drawRoundedRect(step, 6, 6);
    p.restore();
    paintNamePlaque(p, FirstName, QColor(200, 40, 60));
    DrawTitle(p, QRectF(step.left(), 232, step.width(), 30), Qt::AlignCenter, QStringLiteral("1"),
              TitleFont(28), Qt::white, QColor(255, 240, 200), QColor(175, 115, 20), 4);
    // With a 7 px border the frame spans x 259–353 and y 79–183 around FirstFace.
    paintFrame(p, FirstFace, 7, QColor(255, 240, 150), DeepGold);
    // The crown's base is 9 px above the face, 2 px above the frame's outer edge.
    paintCrown(p, QPointF(FirstFace.center().x(), FirstFace.top() - 9), 46);
    DrawStar(p, QPointF(FirstFace.left() - 24, FirstFace.top() + 20), 8, StarFill, StarEdge);
    DrawStar(p, QPointF(FirstFace.right() + 24, FirstFace.top() + 20), 8, StarFill, StarEdge);

    // Places two to five: silver, bronze and two blue ribbons.
    struct Metal {
        QColor light;
        QColor dark;
        QColor plaque;
    };
    const Metal metals[] = {{{245, 248, 255}, {160, 170, 190}, {60, 110, 200}},
                            {{250, 210, 170}, {185, 110, 55}, {40, 150, 110}},
                            {{170, 215, 255}, {50, 120, 210}, {140, 80, 200}},
                            {{170, 215, 255}, {50, 120, 210}, {230, 110, 40}}};
    for (int i = 0; i < 4; ++i) {
        const QRectF& face = LowerFaces[i];
        // The stand starts at the frame's outer edge (face bottom 376 plus border 6 = 382) and is
        // 12 px tall. It ends at 394, 2 px below StageFloor, so it overlaps the boards without a
        // gap.
        const QRectF stand(face.center().x() - 18, face.bottom() + 6, 36,
                           StageFloor - face.bottom() - 4);
        p.save();
        p.setPen(QPen(metals[i].dark.darker(140), 1));
        p.setBrush(metals[i].dark);
        p.drawRect(stand);
        p.restore();
        paintFrame(p, face, 6, metals[i].light, metals[i].dark);
        paintNamePlaque(p, LowerNames[i], metals[i].plaque);
        // The badge's centre is 13 px up and left of the face's corner, 7 px beyond the frame's
        // outer corner; with radius 12 it overlaps the frame.
        paintPlaceBadge(p, face.topLeft() + QPointF(-13, -13), 12, i + 2, metals[i].light,
                        metals[i].dark);
    }
}

// ---- The invented players' faces ----------------------------------------------------------

enum class Hair { Long, Buns, Spiky, Bob, Curly };

// One invented player's look. `name` also becomes the bitmap's file name. The three extras default
// to false, so entries that leave them off have none.
struct FaceLook {
    const char* name;
    QColor backdrop;
    QColor skin;
    QColor hair;
    Hair style;
    QColor eyes;
    QColor shirt;
    bool glasses = false;
    bool freckles = false;
    bool bow = false;
};

// One portrait per entry, Facjaty/<name>.bmp. The trailing booleans are positional: glasses,
// freckles, bow. So Zorina has a bow, Tobik freckles, and Hesta glasses.
const FaceLook Faces[] = {
    {"Zorina",
     {190, 236, 205},
     {255, 222, 196},
     {215, 95, 40},
     Hair::Long,
     {60, 150, 80},
     {235, 80, 110},
     false,
     false,
     true},
    {"Welma",
     {252, 212, 228},
     {226, 180, 140},
     {80, 50, 35},
     Hair::Buns,
     {100, 60, 30},
     {125, 90, 215}},
    {"Tobik",
     {198, 226, 252},
     {255, 224, 200},
     {240, 200, 90},
     Hair::Spiky,
     {50, 120, 210},
     {80, 180, 90},
     false,
     true},
    {"Hesta",
     {252, 242, 170},
     {240, 200, 170},
     {35, 30, 40},
     Hair::Bob,
     {90, 70, 50},
     {240, 140, 40},
     true},
    {"Kardian",
     {255, 218, 185},
     {165, 110, 75},
     {40, 28, 22},
     Hair::Curly,
     {70, 45, 30},
     {45, 140, 225}},
};

// The head fills the middle of the 80×90 picture, shoulders at the bottom.
const QPointF HeadCentre(40, 47);
// The head ellipse spans x 18–62 and y 22–72 in the 80×90 picture.
constexpr qreal HeadHalfWidth = 22;
constexpr qreal HeadHalfHeight = 25;

// Drawn before the head so the face covers it. Spiky and Curly hair have nothing behind the head.
void paintHairBehind(QPainter& p, const FaceLook& look) {
    p.setPen(QPen(look.hair.darker(130), 1));
    p.setBrush(look.hair);
    switch (look.style) {
    case Hair::Long:
        p.drawRoundedRect(QRectF(13, 18, 54, 66), 22, 22);
        break;
    case Hair::Buns:
        p.drawEllipse(QPointF(19, 22), 11, 11);
        p.drawEllipse(QPointF(61, 22), 11, 11);
        break;
    case Hair::Bob:
        p.drawRoundedRect(QRectF(14, 18, 52, 50), 20, 20);
        break;
    case Hair::Spiky:
    case Hair::Curly:
        break;
    }
}

// The hair over the top of the head, down to a fringe line across the forehead.
void paintHairFront(QPainter& p, const FaceLook& look) {
    // The cap spans x 16 to 64 and reaches y 18, 2 px beyond the head's sides and 4 px above its
    // top.
    const qreal left = HeadCentre.x() - HeadHalfWidth - 2;
    const qreal right = HeadCentre.x() + HeadHalfWidth + 2;
    const qreal top = HeadCentre.y() - HeadHalfHeight - 4;
    QPainterPath cap;
    // The cap rises from the left temple at y 48, over the crown to (40, top), and down to the
    // right temple. Each style then draws its fringe back leftwards, and closeSubpath joins it to
    // the start.
    cap.moveTo(left, 48);
    cap.cubicTo(QPointF(left - 1, top + 6), QPointF(right - 44, top), QPointF(40, top));
    cap.cubicTo(QPointF(right - 4, top), QPointF(right + 1, top + 6), QPointF(right, 48));
    switch (look.style) {
    case Hair::Bob:
        // A straight fringe.
        cap.lineTo(right - 3, 36);
        cap.lineTo(left + 3, 36);
        break;
    case Hair::Long:
        // A fringe swept to one side.
        cap.quadTo(QPointF(right - 4, 34), QPointF(52, 31));
        cap.quadTo(QPointF(38, 36), QPointF(26, 32));
        cap.quadTo(QPointF(left + 2, 36), QPointF(left + 1, 44));
        break;
    default:
        // A ragged line of short locks.
        cap.quadTo(QPointF(right - 1, 36), QPointF(57, 33));
        // Other styles: x takes 57, 49, 41 and 33, giving four locks that each dip to y 37 and end
        // 8 px further left, the last at 25.
        for (qreal x = 57; x > 25; x -= 8)
            cap.quadTo(QPointF(x - 4, 37), QPointF(x - 8, 32));
        cap.quadTo(QPointF(left + 2, 35), QPointF(left + 1, 44));
        break;
    }
    cap.closeSubpath();
    p.setPen(QPen(look.hair.darker(135), 1));
    p.setBrush(look.hair);
    // Tufts are drawn before the cap, so their bases at top+10 lie under it and only the points
    // show.
    if (look.style == Hair::Spiky) {
        // Tufts sticking up, their roots hidden under the rest of the hair.
        for (const auto& [x, lean] : {std::pair{28.0, -7.0}, {38.0, -2.0}, {48.0, 5.0}}) {
            QPainterPath tuft;
            tuft.moveTo(x - 7, top + 10);
            tuft.quadTo(QPointF(x - 3 + lean * 0.3, top - 2), QPointF(x + lean, top - 7));
            tuft.quadTo(QPointF(x + 2 + lean * 0.3, top + 1), QPointF(x + 7, top + 10));
            tuft.closeSubpath();
            p.drawPath(tuft);
        }
    }
    p.drawPath(cap);

    if (look.style == Hair::Curly) {
        // Six curls at x 22, 29, 36, 43, 50 and 57. Each sits 0.25 px lower per px from the
        // middle, so the row arches: at x 22 a curl is 4.5 px lower than one at x 40 would be.
        for (qreal x = 22; x <= 58; x += 7)
            p.drawEllipse(QPointF(x, top + 4 + std::abs(x - 40) * 0.25), 6, 6);
    }
    // A light streak where the hair shines.
    p.setPen(QPen(look.hair.lighter(150), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The streak is a 60° arc from 100° to 160° of its ellipse, on the upper left of the cap.
    p.drawArc(QRectF(24, top + 3, 22, 14), 100 * 16, 60 * 16);
}

void paintEye(QPainter& p, QPointF centre, const FaceLook& look) {
    p.setPen(QPen(QColor(90, 60, 50), 0.8));
    p.setBrush(Qt::white);
    // Layers: white, then the iris and pupil set slightly low, then a glint up and to the right.
    p.drawEllipse(centre, 5, 5.5);
    p.setPen(Qt::NoPen);
    p.setBrush(look.eyes);
    p.drawEllipse(centre + QPointF(0, 0.5), 3.3, 3.6);
    p.setBrush(QColor(20, 20, 30));
    p.drawEllipse(centre + QPointF(0, 0.6), 1.8, 2);
    p.setBrush(Qt::white);
    p.drawEllipse(centre + QPointF(1.1, -0.9), 1, 1);
}

void paintFace(QPainter& p, QSize size, const FaceLook& look) {
    // The backdrop's light centres at 40% of the height and spreads to 0.7 of it. Filling the
    // whole picture also covers the image's initial contents, which QImage leaves uninitialised.
    QRadialGradient light(QPointF(size.width() / 2.0, size.height() * 0.4), size.height() * 0.7);
    light.setColorAt(0, look.backdrop.lighter(112));
    light.setColorAt(1, look.backdrop.darker(108));
    p.fillRect(QRectF(QPointF(0, 0), size), light);

    paintHairBehind(p, look);

    // Shoulders and neck.
    p.setPen(QPen(look.shirt.darker(140), 1));
    p.setBrush(look.shirt);
    // The shoulders are centred at y 101, below the 90 px picture, so only their top curve shows.
    p.drawEllipse(QPointF(40, 101), 34, 24);
    p.setPen(Qt::NoPen);
    p.setBrush(look.skin.darker(112));
    p.drawRoundedRect(QRectF(33, 64, 14, 16), 5, 5);
    p.setPen(QPen(look.shirt.darker(140), 1));
    p.setBrush(look.shirt.lighter(125));
    // A collar of six points around the neck's base, lighter than the shirt.
    p.drawPolygon(QPolygonF({QPointF(31, 78), QPointF(40, 86), QPointF(49, 78), QPointF(44, 76),
                             QPointF(40, 80), QPointF(36, 76)}));

    // Ears, then the face over them.
    const QPen skinEdge(look.skin.darker(130), 1);
    p.setPen(skinEdge);
    p.setBrush(look.skin);
    // The ears are centred on the head's left and right edges and drawn first, so the head ellipse
    // hides their inner halves.
    p.drawEllipse(QPointF(HeadCentre.x() - HeadHalfWidth, 49), 4.5, 6);
    p.drawEllipse(QPointF(HeadCentre.x() + HeadHalfWidth, 49), 4.5, 6);
    p.drawEllipse(HeadCentre, HeadHalfWidth, HeadHalfHeight);

    // The front hair comes after the head so it covers the forehead. Eyebrows and eyes come after
    // it so they stay visible.
    paintHairFront(p, look);

    // Eyebrows, eyes and glasses.
    p.setPen(QPen(look.hair.darker(120), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Each brow is a 120° arc from 30° to 150°, above its eye.
    p.drawArc(QRectF(26, 38, 10, 5), 30 * 16, 120 * 16);
    p.drawArc(QRectF(44, 38, 10, 5), 30 * 16, 120 * 16);
    paintEye(p, QPointF(31, 47), look);
    paintEye(p, QPointF(49, 47), look);
    if (look.glasses) {
        p.setPen(QPen(QColor(150, 40, 60), 1.6));
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawEllipse(QPointF(31, 47), 7.5, 7);
        p.drawEllipse(QPointF(49, 47), 7.5, 7);
        // A short arc between the lenses forms the bridge.
        p.drawArc(QRectF(37.5, 44, 5, 4), 20 * 16, 140 * 16);
    }

    // Nose, cheeks and freckles, and a wide smile.
    p.setPen(QPen(look.skin.darker(140), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The nose is a small arc from 200° sweeping 140° round the bottom.
    p.drawArc(QRectF(37, 50, 6, 5), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 110, 120, 80));
    p.drawEllipse(QPointF(25, 57), 4.5, 3.2);
    p.drawEllipse(QPointF(55, 57), 4.5, 3.2);
    if (look.freckles) {
        p.setBrush(QColor(200, 120, 70));
        for (const QPointF& dot : {QPointF(24, 54), QPointF(27, 56), QPointF(23, 57),
                                   QPointF(56, 54), QPointF(53, 56), QPointF(57, 57)})
            p.drawEllipse(dot, 0.8, 0.8);
    }
    // The mouth is filled between a deep lower curve (control point at y 70) and a shallow upper
    // one (y 62). A pink oval at y 65.2 sits inside it.
    QPainterPath smile;
    smile.moveTo(32, 59);
    smile.quadTo(QPointF(40, 70), QPointF(48, 59));
    smile.quadTo(QPointF(40, 62), QPointF(32, 59));
    p.setPen(QPen(QColor(140, 40, 50), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(175, 45, 60));
    p.drawPath(smile);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 140, 150));
    p.drawEllipse(QPointF(40, 65.2), 3.4, 1.6);

    if (look.bow) {
        p.setPen(QPen(QColor(190, 40, 90), 1));
        p.setBrush(QColor(250, 90, 150));
        // Two triangles meeting at (57, 21) with a round knot form a bow on the upper right of the
        // head.
        p.drawPolygon(QPolygonF({QPointF(57, 21), QPointF(50, 13), QPointF(49, 27)}));
        p.drawPolygon(QPolygonF({QPointF(57, 21), QPointF(65, 13), QPointF(66, 27)}));
        p.drawEllipse(QPointF(57, 20.5), 3, 3);
    }
}

} // namespace

// The background goes to the content tree as Back/TopTen.bmp and each portrait to the install tree
// under Facjaty/. The pictures are painted only when each generator is called.
std::vector<GeneratedAsset> TopTenAssets() {
    std::vector<GeneratedAsset> assets{
        {AssetTree::Content, QStringLiteral("Back/TopTen.bmp"), [] {
             return BitmapFile(PaintedPicture({640, 480}, paintTopTen));
         }}};
    for (const FaceLook& look : Faces) {
        assets.push_back({AssetTree::Install,
                          QStringLiteral("Facjaty/%1.bmp").arg(QLatin1String(look.name)), [look] {
                              QImage picture(80, 90, QImage::Format_RGB32);
                              QPainter p(&picture);
                              p.setRenderHint(QPainter::Antialiasing);
                              paintFace(p, picture.size(), look);
                              // The painter is ended before the image is encoded, so every drawing
                              // is finished in the pixels BitmapFile reads.
                              p.end();
                              return BitmapFile(picture);
                          }});
    }
    return assets;
}
