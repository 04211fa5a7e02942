/*
 * Paints the fixed things on the back wall at hard-coded room coordinates, each function setting
 * its own pens and brushes. PaintWindow and PaintBookshelf also take a RoomMoment and pass its
 * face and owl fields on to those painters, so only those parts change between moments. Layering
 * comes from the order of drawing. The garden is clipped to the glass inside a save and restore,
 * and the bookshelf's frame is painted after its books and owl. The two helpers in the unnamed
 * namespace serve only the shelves.
 */
#include "mkdemo/RoomWallThings.h"

#include "mkdemo/Painting.h"
#include "mkdemo/RoomCreatures.h"
#include "mkdemo/RoomFigures.h"
#include "mkdemo/RoomPainting.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// Each bracket is a right triangle hanging from the plank's underside, 7 wide and 9 deep, with its
// square corner at the given x.
void paintShelfWithBrackets(QPainter& p, const QRectF& plank,
                            std::initializer_list<qreal> brackets) {
    p.setPen(RoomPen(RoomDarkWood.darker(140), 1));
    p.setBrush(RoomDarkWood);
    for (const qreal x : brackets)
        p.drawPolygon(QPolygonF({QPointF(x, plank.bottom()), QPointF(x + 7, plank.bottom()),
                                 QPointF(x, plank.bottom() + 9)}));
    RoomBoard(p, plank, RoomWood, 1);
}

// Sets book spines left to right from cycling tables until the next width would pass `right`. A
// nonzero seed starts the tables further in and makes every book 4 shorter. With seed 0 at left
// 380, the first book is 7 wide, 38 tall and colour 0, and the second starts at 387.5, 9 wide, 30
// tall and colour 5.
void paintBooks(QPainter& p, qreal left, qreal right, qreal bottom, int seed) {
    const qreal widths[] = {7, 9, 6, 8, 10, 7, 9, 6, 8, 7};
    const qreal heights[] = {38, 33, 40, 30, 36, 39, 32, 37, 35, 31};
    int i = seed;
    for (qreal x = left; x + widths[i % 10] <= right; ++i) {
        const qreal width = widths[i % 10];
        // Because 3 and 10 share no factor, the heights come in a different order from the widths,
        // but any ten books in a row still use each height once.
        const qreal height = heights[(i * 3) % 10] - (seed == 0 ? 0 : 4);
        // Multiplying by 5 walks the rainbow backwards: i 0, 1, 2, 3 give colours 0, 5, 4, 3.
        const QColor colour = RoomRainbow[(i * 5) % 6];
        const QRectF spine(x, bottom - height, width, height);
        p.setPen(RoomPen(colour.darker(160), 0.8));
        // The fill runs lighter to darker across the spine's width, so each book looks rounded.
        QLinearGradient round(spine.topLeft(), spine.topRight());
        round.setColorAt(0, colour.lighter(125));
        round.setColorAt(1, colour.darker(115));
        p.setBrush(round);
        p.drawRect(spine);
        // Two pale bands, 4 below the top and 5 above the bottom, inset 1.5 from each side.
        p.setPen(RoomPen(QColor(255, 240, 200), 1));
        p.drawLine(QPointF(x + 1.5, spine.top() + 4),
                   QPointF(spine.right() - 1.5, spine.top() + 4));
        p.drawLine(QPointF(x + 1.5, bottom - 5), QPointF(spine.right() - 1.5, bottom - 5));
        x += width + 0.5;
    }
}

} // namespace

// The control point sits sag*2 below the chord's midpoint, and a quadratic curve passes halfway to
// its control point. So with sag 10, the middle of the string hangs 10 below the straight line.
void PaintGarland(QPainter& p, QPointF from, QPointF to, qreal sag, int firstColour) {
    QPainterPath string;
    string.moveTo(from);
    const QPointF middle = (from + to) / 2 + QPointF(0, sag * 2);
    string.quadTo(middle, to);
    p.setPen(RoomPen(QColor(120, 90, 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);
    // Seven equal steps along the string's length give six flags at 1/7 to 6/7, none at the ends
    // where the nails go. With firstColour 2, the first flag takes colour 3.
    const int flags = 7;
    for (int i = 1; i < flags; ++i) {
        const qreal t = static_cast<qreal>(i) / flags;
        const QPointF at = string.pointAtPercent(t);
        p.setPen(RoomPen(RoomRainbow[(i + firstColour) % 6].darker(140), 0.8));
        p.setBrush(RoomRainbow[(i + firstColour) % 6]);
        // A triangle 12 wide, hanging 11 down from its point on the string.
        p.drawPolygon(QPolygonF({at + QPointF(-6, 0), at + QPointF(6, 0), at + QPointF(0, 11)}));
    }
    // The nails are drawn last so they cover the string's ends.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 110, 90));
    p.drawEllipse(from, 1.8, 1.8);
    p.drawEllipse(to, 1.8, 1.8);
}

// The cord hangs from the top edge to the shade at y 37. The glow and bulb are drawn before the
// shade, which covers them. The shade's rim curves down to y 58 at x 205, so only the bottom 2 of
// the bulb's height shows beneath it.
void PaintLamp(QPainter& p) {
    p.setPen(RoomPen(QColor(90, 80, 70), 1.2));
    p.drawLine(QPointF(205, 0), QPointF(205, 37));
    QRadialGradient glow(QPointF(205, 60), 34);
    glow.setColorAt(0, QColor(255, 240, 170, 170));
    glow.setColorAt(1, QColor(255, 240, 170, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(205, 60), 34, 30);
    p.setBrush(QColor(255, 250, 200));
    p.drawEllipse(QPointF(205, 56), 5, 4);
    QPainterPath shade;
    shade.moveTo(193, 37);
    shade.lineTo(217, 37);
    shade.lineTo(228, 56);
    shade.quadTo(205, 60, 182, 56);
    shade.closeSubpath();
    // The colour runs across the shade's full width, from 182 to 228.
    QLinearGradient colour(182, 0, 228, 0);
    colour.setColorAt(0, QColor(60, 170, 190));
    colour.setColorAt(1, QColor(30, 120, 150));
    p.setPen(RoomPen(QColor(20, 80, 100), 1));
    p.setBrush(colour);
    p.drawPath(shade);
    // A golden trim along the rim.
    p.setPen(RoomPen(QColor(255, 210, 60), 2));
    p.drawLine(QPointF(184, 55.5), QPointF(226, 55.5));
}

void PaintWindow(QPainter& p, const RoomMoment& moment) {
    // The glass sits 6 inside the frame on every side.
    const QRectF frame(238, 86, 110, 104);
    const QRectF glass(244, 92, 98, 92);
    RoomBoard(p, frame, QColor(250, 250, 245), 2);

    p.save();
    // Everything up to the restore is cut to the glass, including the hill drawn past its edges.
    p.setClipRect(glass);
    FillGradient(p, glass, QColor(110, 190, 250), QColor(210, 238, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 70));
    p.drawEllipse(QPointF(326, 104), 8, 8);
    DrawCloud(p, QPointF(268, 112), 34, QColor(255, 255, 255, 235));
    DrawHill(p, QPointF(236, 152), QPointF(352, 146), 14, 190, QColor(120, 190, 90));
    // A tree on the hill at the right.
    p.setBrush(QColor(130, 85, 45));
    p.drawRect(QRectF(327, 132, 3.5, 18));
    p.setBrush(QColor(70, 160, 70));
    p.drawEllipse(QPointF(328.5, 128), 9, 10);
    p.setBrush(QColor(235, 70, 60));
    p.drawEllipse(QPointF(324, 126), 1.4, 1.4);
    p.drawEllipse(QPointF(332, 131), 1.4, 1.4);
    // The face is painted before the hedge so the hedge covers its lower part.
    PaintWindowFace(p, moment.facePeek, moment.faceWinks);
    // The hedge along the garden, which the face hides behind.
    QPainterPath hedge;
    hedge.moveTo(240, 190);
    hedge.lineTo(240, 156);
    // Bumps 12 wide across the glass. Each top control point is 145 plus x*7 mod 5, so x 240, 252,
    // 264 give 145, 149, 148 and the hedge top is uneven.
    for (qreal x = 240; x < 346; x += 12)
        hedge.quadTo(x + 6, 145 + std::fmod(x * 7, 5), x + 12, 153);
    hedge.lineTo(346, 190);
    hedge.closeSubpath();
    QLinearGradient leaves(0, 146, 0, 184);
    leaves.setColorAt(0, QColor(80, 165, 70));
    leaves.setColorAt(1, QColor(45, 120, 50));
    p.setPen(RoomPen(QColor(40, 105, 45), 1));
    p.setBrush(leaves);
    p.drawPath(hedge);
    p.setPen(Qt::NoPen);
    for (const QPointF flower : {QPointF(254, 162), QPointF(277, 170), QPointF(318, 164),
                                 QPointF(335, 174), QPointF(296, 176)})
        DrawFlower(p, flower, 3.2, QColor(255, 140, 180));
    p.restore();

    // The bars are drawn after the restore, over the glass: one across at y 115, and one down the
    // middle of the upper pane only.
    p.setPen(RoomPen(QColor(190, 185, 175), 1));
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(QRectF(244, 115, 98, 4));
    p.drawRect(QRectF(291, 92, 4, 23));
    p.setPen(RoomPen(QColor(255, 255, 255, 170), 2));
    p.drawLine(QPointF(250, 100), QPointF(258, 94));
    p.drawLine(QPointF(250, 140), QPointF(264, 126));

    // The sill sits under the glass, with a faint 4-high shadow below it. The geranium pot's base
    // at y 184 stands on the sill.
    RoomBoard(p, QRectF(232, 184, 122, 9), QColor(250, 248, 240), 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 70, 30, 45));
    p.drawRect(QRectF(236, 193, 114, 4));
    // A pot of red geraniums on the sill.
    p.setPen(RoomPen(QColor(150, 70, 40), 1));
    p.setBrush(QColor(215, 110, 60));
    p.drawPolygon(
        QPolygonF({QPointF(252, 171), QPointF(266, 171), QPointF(264, 184), QPointF(254, 184)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 150, 60));
    p.drawEllipse(QPointF(255, 168), 5, 3.5);
    p.drawEllipse(QPointF(263, 167), 5, 3.5);
    DrawFlower(p, QPointF(256, 163), 4, QColor(230, 50, 70));
    DrawFlower(p, QPointF(263, 161), 4, QColor(240, 80, 100));
}

// A rod with a knob at each end, then one curtain shape drawn twice. Side −1 is the left curtain
// and +1 the right. Multiplying offsets by side mirrors the shape, so each waist pulls in toward
// the rod's end at y 152, where the tie-back is drawn. On the left, the waist is at 230 and the
// tie-back spans 225 to 235.
void PaintCurtains(QPainter& p) {
    p.setPen(RoomPen(QColor(120, 80, 40), 1));
    p.setBrush(QColor(170, 110, 55));
    p.drawRoundedRect(QRectF(218, 80, 150, 4), 2, 2);
    p.setBrush(QColor(255, 200, 60));
    p.drawEllipse(QPointF(218, 82), 4, 4);
    p.drawEllipse(QPointF(368, 82), 4, 4);
    const QColor cloth(240, 110, 120);
    for (const qreal side : {-1.0, 1.0}) {
        const qreal outer = side < 0 ? 222 : 364;
        const qreal inner = side < 0 ? 256 : 330;
        QPainterPath curtain;
        curtain.moveTo(outer, 84);
        curtain.lineTo(inner, 84);
        curtain.cubicTo(inner, 120, outer - side * 10, 140, outer - side * 8, 152);
        curtain.cubicTo(outer - side * 14, 170, inner - side * 2, 190, inner + side * 4, 206);
        curtain.lineTo(outer, 206);
        curtain.closeSubpath();
        // Seven stops from the outer edge to the inner edge alternate plain and lighter cloth,
        // giving vertical folds.
        QLinearGradient folds(outer, 0, inner, 0);
        for (int i = 0; i <= 6; ++i)
            folds.setColorAt(i / 6.0, i % 2 == 0 ? cloth : cloth.lighter(118));
        p.setPen(RoomPen(cloth.darker(150), 1));
        p.setBrush(folds);
        p.drawPath(curtain);
        // Dots are clipped to the curtain's outline. Alternate rows shift 5 to the right: y 92
        // gives 92/12 = 7, which is odd, so that row shifts, and y 104 does not. The min and max
        // make the same loop work for both sides.
        p.save();
        p.setClipPath(curtain);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        for (qreal y = 92; y < 206; y += 12)
            for (qreal x = std::min(outer, inner) + 4; x < std::max(outer, inner); x += 10)
                p.drawEllipse(QPointF(x + (static_cast<int>(y) / 12 % 2) * 5, y), 1.5, 1.5);
        p.restore();
        p.setPen(RoomPen(QColor(200, 150, 40), 1));
        p.setBrush(QColor(255, 210, 70));
        p.drawRoundedRect(QRectF(outer - side * 8 - 5, 149, 10, 5), 2, 2);
    }
}

// Each picture hangs by two strings running from its upper corners up to a nail. The nail is drawn
// last, over the point where they meet.
void PaintPictureStrings(QPainter& p) {
    p.setPen(RoomPen(QColor(120, 90, 60), 0.9));
    p.drawLine(QPointF(318, 52.5), QPointF(326.5, 40));
    p.drawLine(QPointF(335, 52.5), QPointF(326.5, 40));
    p.drawLine(QPointF(162, 114.5), QPointF(173.5, 103));
    p.drawLine(QPointF(185, 114.5), QPointF(173.5, 103));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 100, 95));
    p.drawEllipse(QPointF(326.5, 40), 1.8, 1.8);
    p.drawEllipse(QPointF(173.5, 103), 1.8, 1.8);
}

// The back panel goes first, then the books and the owl. The frame and shelves follow, so their
// edges cover the panel and the ends of the rows.
void PaintBookshelf(QPainter& p, const RoomMoment& moment) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 150, 100));
    p.drawRect(QRectF(376, 62, 106, 100));
    // The book rows' bottoms, 108 and 160, are the tops of the middle and bottom shelves. The
    // lower row uses seed 3, so its books are 4 shorter and stop at 443, leaving the right of that
    // shelf empty.
    paintBooks(p, 380, 478, 108, 0);
    paintBooks(p, 380, 443, 160, 3);
    PaintOwl(p, moment.owlLook, moment.owlLids);
    RoomBoard(p, QRectF(372, 58, 6, 106), RoomDarkWood, 1);
    RoomBoard(p, QRectF(480, 58, 6, 106), RoomDarkWood, 1);
    RoomBoard(p, QRectF(369, 56, 120, 6), RoomWood, 1);
    RoomBoard(p, QRectF(376, 108, 106, 5), RoomWood, 1);
    RoomBoard(p, QRectF(369, 160, 120, 6), RoomWood, 1);
}

void PaintHighShelves(QPainter& p) {
    // The cactus pot's base at y 33 stands on this plank's top.
    paintShelfWithBrackets(p, QRectF(0, 33, 70, 5), {48});
    // A little cactus beside the cup.
    p.setPen(RoomPen(QColor(150, 70, 40), 1));
    p.setBrush(QColor(220, 110, 60));
    p.drawPolygon(QPolygonF({QPointF(38, 24), QPointF(52, 24), QPointF(50, 33), QPointF(40, 33)}));
    p.setPen(RoomPen(QColor(40, 110, 50), 1));
    p.setBrush(QColor(80, 170, 80));
    p.drawRoundedRect(QRectF(41.5, 9, 7, 16), 3.5, 3.5);
    p.drawRoundedRect(QRectF(37, 14, 4.5, 7), 2, 2);
    DrawFlower(p, QPointF(45, 9), 2.8, QColor(255, 100, 160));

    paintShelfWithBrackets(p, QRectF(466, 33, 100, 5), {474, 552});
    // A trailing plant beside the television.
    p.setPen(RoomPen(QColor(150, 70, 40), 1));
    p.setBrush(QColor(240, 200, 80));
    p.drawPolygon(
        QPolygonF({QPointF(526, 20), QPointF(544, 20), QPointF(541, 33), QPointF(529, 33)}));
    p.setPen(RoomPen(QColor(40, 120, 50), 1.2));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree and start at the top. −120 sweeps clockwise down the
    // right, and 130 sweeps anticlockwise down the left, so the two vines trail down beside the
    // pot.
    p.drawArc(QRectF(536, 18, 22, 40), 90 * 16, -120 * 16);
    p.drawArc(QRectF(514, 18, 18, 34), 90 * 16, 130 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 170, 80));
    for (const QPointF leaf :
         {QPointF(529, 16), QPointF(535, 13), QPointF(541, 16), QPointF(553, 30), QPointF(556, 44),
          QPointF(517, 30), QPointF(515, 42)})
        p.drawEllipse(leaf, 3.5, 2.4);
}

// The title sits in a band 20 high at the top. Below it, 16 letters fill a 4 by 4 grid of 15.5 by
// 19 cells starting 27 down. The grid is 62 wide inside the 70-wide sheet and ends 103 down,
// within the sheet's 108.
void PaintPoster(QPainter& p) {
    const QRectF sheet(562, 56, 70, 108);
    DrawSoftShadow(p, sheet, 3);
    p.setPen(RoomPen(QColor(200, 180, 140), 1));
    p.setBrush(QColor(255, 252, 235));
    p.drawRoundedRect(sheet, 3, 3);
    DrawTitle(p, QRectF(sheet.left(), sheet.top() + 3, sheet.width(), 20), Qt::AlignCenter,
              QStringLiteral("ABC"), TitleFont(17), QColor(255, 230, 80), QColor(255, 140, 30),
              QColor(40, 60, 140), 2.4);
    const QString letters = QStringLiteral("AĄBCĆDEĘFGHIJKLŁ");
    QFont font = TitleFont(13);
    p.setFont(font);
    // Letter i goes to column i % 4 and row i / 4, so i 5 is in column 1 of row 1. Colours cycle
    // through the rainbow.
    for (int i = 0; i < letters.size(); ++i) {
        const QRectF cell(sheet.left() + 4 + (i % 4) * 15.5, sheet.top() + 27 + (i / 4) * 19, 15.5,
                          19);
        p.setPen(RoomRainbow[i % 6].darker(115));
        p.drawText(cell, Qt::AlignCenter, letters.mid(i, 1));
    }
    // Two red pins at the top corners.
    p.setPen(RoomPen(QColor(150, 30, 30), 0.8));
    p.setBrush(QColor(230, 60, 60));
    p.drawEllipse(QPointF(sheet.left() + 5, sheet.top() + 4), 2.4, 2.4);
    p.drawEllipse(QPointF(sheet.right() - 5, sheet.top() + 4), 2.4, 2.4);
}
