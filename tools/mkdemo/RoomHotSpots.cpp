/*
 * Builds a fixed table of ten room spots, each pairing an identifier string, a room position and a
 * function that paints its picture. Every painter draws only in local coordinates within about 0
 * to 33 on each axis, and none of them reads the stored position. They share a small palette and
 * two gradient helpers, and each sets its own pen and brush before drawing. The table is a
 * function-local static, built once on the first call and returned by reference, so every call
 * sees the same array.
 */
#include "mkdemo/RoomHotSpots.h"

#include "mkdemo/Painting.h"
#include "mkdemo/RoomPainting.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

// This palette is shared by several painters. Gold and DeepGold serve for trims, stars and the
// trophy, and Paper and PaperLine for pages.
const QColor Gold(255, 206, 60);
const QColor DeepGold(200, 140, 25);
const QColor Ink(45, 40, 60);
const QColor Paper(252, 250, 240);
const QColor PaperLine(150, 180, 225);

// The gradient runs along y only, from `from` at top to `to` at bottom. QLinearGradient's default
// pad spread holds the end colours beyond that range.
QLinearGradient vertical(qreal top, qreal bottom, const QColor& from, const QColor& to) {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return gradient;
}

// This is the same as vertical but along x, from left to right.
QLinearGradient horizontal(qreal left, qreal right, const QColor& from, const QColor& to) {
    QLinearGradient gradient(left, 0, right, 0);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    return gradient;
}

// A little television with rabbit-ear aerials, showing a play sign over a rainbow.
void paintTelevision(QPainter& p) {
    // The two aerial rods lean apart from the set's top. A red ball caps each tip.
    p.setPen(RoomPen(QColor(70, 70, 80), 1.2));
    p.drawLine(QPointF(16, 9), QPointF(9, 2));
    p.drawLine(QPointF(17, 9), QPointF(25, 1.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 60, 60));
    p.drawEllipse(QPointF(9, 2), 1.6, 1.6);
    p.drawEllipse(QPointF(25, 1.8), 1.6, 1.6);

    const QColor body(240, 125, 50);
    // The feet are drawn before the cabinet so its bottom edge hides their tops.
    p.setBrush(body.darker(150));
    p.drawRoundedRect(QRectF(8, 29, 3, 4), 1, 1);
    p.drawRoundedRect(QRectF(22, 29, 3, 4), 1, 1);
    p.setPen(RoomPen(body.darker(160), 1.2));
    p.setBrush(vertical(8, 31, body.lighter(125), body.darker(110)));
    p.drawRoundedRect(QRectF(3, 8.5, 27, 22), 4, 4);

    const QRectF screen(6, 11.5, 16.5, 15.5);
    p.setPen(RoomPen(QColor(60, 50, 50), 1.2));
    p.setBrush(vertical(screen.top(), screen.bottom(), QColor(90, 170, 240), QColor(40, 90, 180)));
    p.drawRoundedRect(screen, 3, 3);
    p.save();
    // The clip is the screen inset by 1 px. The four circles are centred at (14.25,28), just below
    // the screen's bottom at 27.5, so only their upper parts show, as rainbow arcs with radii 10,
    // 8.7, 7.4 and 6.1.
    p.setClipRect(screen.adjusted(1, 1, -1, -1));
    const QColor bands[] = {{235, 70, 60}, {255, 170, 40}, {255, 230, 60}, {90, 200, 80}};
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(bands[i], 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(14.25, 28), 10 - i * 1.3, 10 - i * 1.3);
    }
    p.restore();
    p.setPen(RoomPen(QColor(40, 60, 120), 0.9));
    p.setBrush(Qt::white);
    // A white triangle pointing right is drawn over the rainbow.
    p.drawPolygon(QPolygonF({QPointF(11.8, 14.5), QPointF(11.8, 22), QPointF(18, 18.2)}));

    p.setPen(RoomPen(QColor(90, 50, 30), 0.8));
    p.setBrush(QColor(255, 230, 150));
    // Two knobs go on the right-hand strip, with two speaker slots below them.
    p.drawEllipse(QPointF(26.3, 15), 1.9, 1.9);
    p.drawEllipse(QPointF(26.3, 20.5), 1.9, 1.9);
    p.setPen(RoomPen(body.darker(170), 0.8));
    for (const qreal y : {24.5, 26.5})
        p.drawLine(QPointF(24.5, y), QPointF(28, y));
}

// A wall clock whose rim is a cog wheel: the clock of the room and the sign of settings.
void paintCogClock(QPainter& p) {
    const QPointF centre(16.5, 16.5);
    QPainterPath cog;
    constexpr int Teeth = 12;
    // The outline has 48 points, four per tooth, 7.5° apart. Steps 1 and 2 of each four lie on the
    // outer radius 15.6 and steps 0 and 3 on the inner radius 13.2, giving 12 flat-topped teeth.
    for (int i = 0; i < Teeth * 4; ++i) {
        const qreal angle = i * std::numbers::pi * 2 / (Teeth * 4);
        const qreal radius = (i % 4 == 1 || i % 4 == 2) ? 15.6 : 13.2;
        const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        if (i == 0)
            cog.moveTo(point);
        else
            cog.lineTo(point);
    }
    cog.closeSubpath();
    const QColor steel(60, 125, 215);
    p.setPen(RoomPen(steel.darker(170), 1));
    // The gradient's focus is moved up and left of the centre, so the cog looks lit from the top
    // left.
    QRadialGradient metal(centre - QPointF(4, 5), 20);
    metal.setColorAt(0, steel.lighter(140));
    metal.setColorAt(1, steel.darker(115));
    p.setBrush(metal);
    p.drawPath(cog);

    p.setPen(RoomPen(steel.darker(160), 1));
    p.setBrush(QColor(255, 250, 230));
    p.drawEllipse(centre, 10.8, 10.8);
    p.setPen(RoomPen(Ink, 1.2));
    for (int hour = 0; hour < 12; ++hour) {
        const qreal angle = hour * std::numbers::pi / 6;
        // The angle is taken clockwise from 12 o'clock, which is why the direction is (sin, −cos)
        // with y pointing down. Marks at 12, 3, 6 and 9 start at 7.2 instead of 8.6, so they are
        // longer.
        const QPointF direction(std::sin(angle), -std::cos(angle));
        const qreal inner = hour % 3 == 0 ? 7.2 : 8.6;
        p.drawLine(centre + direction * inner, centre + direction * 9.6);
    }
    // Ten past ten: the clock smiles.
    p.setPen(RoomPen(Ink, 1.8));
    // The hour hand is about 5.4 long and points up-left. The minute hand is about 7.2 long and
    // points up-right.
    p.drawLine(centre, centre + QPointF(-4.6, -2.8));
    p.setPen(RoomPen(QColor(220, 50, 50), 1.3));
    p.drawLine(centre, centre + QPointF(6.2, -3.6));
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(centre, 1.4, 1.4);
}

// Four thick dictionaries standing side by side, spines to the room.
void paintDictionaries(QPainter& p) {
    struct Spine {
        qreal left, width, height;
        QColor colour;
    };
    const Spine spines[] = {
        {2.5, 7.5, 27, QColor(40, 75, 170)},
        {10, 7.5, 31, QColor(175, 40, 60)},
        {17.5, 7, 25, QColor(40, 145, 85)},
        {24.5, 7, 29, QColor(230, 150, 30)},
    };
    for (const Spine& s : spines) {
        // All spines share their bottom at y 33, and the top is 33 − height. The tallest, at 31,
        // reaches y 2.
        const QRectF spine(s.left, 33 - s.height, s.width, s.height);
        p.setPen(RoomPen(s.colour.darker(165), 0.9));
        p.setBrush(
            horizontal(spine.left(), spine.right(), s.colour.lighter(130), s.colour.darker(115)));
        p.drawRoundedRect(spine, 1.2, 1.2);
        p.setPen(Qt::NoPen);
        p.setBrush(Gold);
        // Gold bands sit 3 px below each spine's top and 4.5 px above its bottom. A pale label
        // with two ruled lines goes between them.
        p.drawRect(QRectF(spine.left() + 1, spine.top() + 3, spine.width() - 2, 1.4));
        p.drawRect(QRectF(spine.left() + 1, spine.bottom() - 4.5, spine.width() - 2, 1.4));
        p.setBrush(QColor(255, 245, 215));
        p.drawRoundedRect(QRectF(spine.left() + 1.6, spine.top() + 7, spine.width() - 3.2, 6), 0.8,
                          0.8);
        p.setPen(RoomPen(s.colour.darker(140), 0.8));
        p.drawLine(QPointF(spine.left() + 2.4, spine.top() + 9),
                   QPointF(spine.right() - 2.4, spine.top() + 9));
        p.drawLine(QPointF(spine.left() + 2.4, spine.top() + 11),
                   QPointF(spine.right() - 2.4, spine.top() + 11));
    }
}

// A pile of exercise books with a pencil on top.
void paintExerciseBooks(QPainter& p) {
    const QColor covers[] = {
        {60, 120, 220}, {225, 70, 70}, {70, 175, 90}, {245, 190, 40}, {150, 90, 210}};
    const qreal shifts[] = {0, 1.5, -1, 1, -0.5};
    constexpr qreal Thickness = 3.6;
    for (int i = 0; i < 5; ++i) {
        // Books are stacked upward from y 33 in 3.6 px slabs: book 0's top is at 29.4 and book 4's
        // at 15. The shifts offset each slab sideways so the pile looks uneven.
        const qreal top = 33 - (i + 1) * Thickness;
        const QRectF slab(3 + shifts[i], top, 27, Thickness);
        p.setPen(RoomPen(covers[i].darker(160), 0.8));
        p.setBrush(covers[i]);
        p.drawRoundedRect(slab, 0.8, 0.8);
        p.setPen(RoomPen(Paper, 1.1));
        p.drawLine(QPointF(slab.left() + 2, slab.center().y()),
                   QPointF(slab.right() - 1.5, slab.center().y()));
    }
    // The top cover, seen from above.
    const qreal top = 33 - 5 * Thickness;
    const QColor cover = covers[4];
    QPolygonF face({QPointF(5.5, top - 5.5), QPointF(31, top - 5.5), QPointF(29.5, top + 0.2),
                    QPointF(2.5, top + 0.2)});
    p.setPen(RoomPen(cover.darker(160), 0.8));
    p.setBrush(cover.lighter(120));
    p.drawPolygon(face);
    p.setPen(RoomPen(cover.darker(130), 0.6));
    p.setBrush(Paper);
    p.drawRect(QRectF(13.5, top - 4.3, 9, 3.2));
    DrawPencil(p, QPointF(15.5, top - 7.5), 25, -7, QColor(255, 205, 60));
}

// The handbook standing in the desk's cubby, its gold plate marked "Aa".
void paintHandbook(QPainter& p) {
    const QColor cover(30, 140, 150);
    p.setPen(RoomPen(QColor(170, 160, 130), 0.8));
    p.setBrush(QColor(250, 244, 225));
    // The page edge is drawn first at the right. The cover then overlaps it, and its ten ruled
    // lines run every 2.5 px from y 7 to 29.5.
    p.drawRect(QRectF(25, 4, 4, 27.5));
    p.setPen(RoomPen(QColor(200, 190, 160), 0.5));
    for (qreal y = 7; y < 30; y += 2.5)
        p.drawLine(QPointF(25.6, y), QPointF(28.6, y));
    p.setPen(RoomPen(cover.darker(170), 1.1));
    p.setBrush(horizontal(5, 27, cover.lighter(125), cover.darker(115)));
    p.drawRoundedRect(QRectF(5, 2, 21.5, 30), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(cover.darker(140));
    // The darker strip along the cover's left edge reads as the spine.
    p.drawRect(QRectF(5.6, 2.6, 3.2, 28.8));
    p.setPen(RoomPen(DeepGold, 0.8));
    p.setBrush(Gold);
    const QRectF plate(11, 8, 12.5, 9.5);
    p.drawRoundedRect(plate, 1.5, 1.5);
    QFont font = TitleFont(8);
    p.setFont(font);
    p.setPen(QColor(40, 50, 110));
    // The text is drawn centred in the gold plate with TitleFont(8).
    p.drawText(plate, Qt::AlignCenter, QStringLiteral("Aa"));
    DrawStar(p, QPointF(17.2, 24.5), 3.6, Gold, DeepGold);
}

// A green exit sign: a door standing open and an arrow out of it.
void paintExitSign(QPainter& p) {
    p.setPen(RoomPen(QColor(120, 90, 60), 0.9));
    // Two cords rise from the plaque's top to a point above it.
    p.drawLine(QPointF(8, 6), QPointF(11.5, 0));
    p.drawLine(QPointF(25, 6), QPointF(21.5, 0));
    const QRectF plaque(2, 5.5, 29, 23);
    const QColor green(35, 165, 80);
    p.setPen(RoomPen(green.darker(170), 1.2));
    p.setBrush(vertical(plaque.top(), plaque.bottom(), green.lighter(125), green.darker(110)));
    p.drawRoundedRect(plaque, 3.5, 3.5);
    p.setPen(RoomPen(QColor(255, 255, 255, 200), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(plaque.adjusted(2, 2, -2, -2), 2, 2);

    p.setPen(RoomPen(Qt::white, 1.5));
    // The door frame is a white outline. The open leaf is a quadrilateral whose right side is
    // taller than the frame, so it looks swung outward.
    p.drawRect(QRectF(7.5, 10, 9, 14.5));
    p.setPen(RoomPen(QColor(20, 100, 50), 0.8));
    p.setBrush(Qt::white);
    p.drawPolygon(
        QPolygonF({QPointF(7.5, 10), QPointF(13, 12), QPointF(13, 26.5), QPointF(7.5, 24.5)}));
    p.setPen(RoomPen(Qt::white, 2));
    // The arrow is a shaft from the door to the right edge, with a filled triangle head at its
    // end.
    p.drawLine(QPointF(17.5, 17.3), QPointF(25, 17.3));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(24, 13.3), QPointF(28.5, 17.3), QPointF(24, 21.3)}));
}

// Sheets of writing, an inkpot and a quill: the model essays.
void paintEssays(QPainter& p) {
    p.save();
    // The sheets are drawn in a frame rotated −8° about (12.5,24). The restore keeps that rotation
    // off the inkpot and the quill. The second sheet is offset by (2.5,1.5) and drawn over the
    // first.
    p.translate(12.5, 24);
    p.rotate(-8);
    for (int sheet = 0; sheet < 2; ++sheet) {
        const QRectF page(-12 + sheet * 2.5, -7 + sheet * 1.5, 21, 13);
        p.setPen(RoomPen(QColor(170, 160, 140), 0.8));
        p.setBrush(Paper);
        p.drawRect(page);
        p.setPen(RoomPen(PaperLine, 0.8));
        // Ruled lines run every 2.3 px, starting 2.5 below the page's top and stopping before the
        // last 1 px.
        for (qreal y = page.top() + 2.5; y < page.bottom() - 1; y += 2.3)
            p.drawLine(QPointF(page.left() + 2, y), QPointF(page.right() - 2, y));
    }
    p.restore();

    const QColor glass(40, 60, 150);
    p.setPen(RoomPen(glass.darker(160), 1));
    p.setBrush(horizontal(19, 31, glass.lighter(150), glass.darker(110)));
    p.drawRoundedRect(QRectF(19.5, 17, 12, 12.5), 3.5, 3.5);
    p.setBrush(glass.darker(120));
    p.drawRect(QRectF(22.5, 13.5, 6, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    // A narrow translucent white bar gives the inkpot's glass a highlight.
    p.drawRoundedRect(QRectF(21.3, 19.5, 2.2, 7), 1.1, 1.1);

    QPainterPath vane;
    // The vane is two cubics from the nib end at (25.5,15) to the tip at (2.5,1) and back. The
    // shaft line is drawn over it.
    vane.moveTo(25.5, 15);
    vane.cubicTo(24, 7, 13, 1, 2.5, 1);
    vane.cubicTo(6, 8, 14, 14, 25.5, 15);
    p.setPen(RoomPen(QColor(80, 80, 150), 1));
    QLinearGradient feather(2, 1, 25, 15);
    feather.setColorAt(0, QColor(180, 140, 240));
    feather.setColorAt(1, QColor(250, 250, 255));
    p.setBrush(feather);
    p.drawPath(vane);
    p.setPen(RoomPen(QColor(110, 90, 160), 0.9));
    p.drawLine(QPointF(26, 15.5), QPointF(5, 2.5));
}

// A gilt frame round a little painting: a smiling sun over a hill with a house.
void paintFramedPicture(QPainter& p) {
    const QRectF outer(3, 3.5, 27, 27);
    p.setPen(RoomPen(DeepGold.darker(130), 1));
    p.setBrush(vertical(outer.top(), outer.bottom(), QColor(255, 225, 110), DeepGold));
    p.drawRect(outer);
    // The picture area is the 27-unit frame inset 4 on each side. Clipping to it keeps the hills,
    // house and sun inside the frame.
    const QRectF picture = outer.adjusted(4, 4, -4, -4);
    p.setPen(RoomPen(DeepGold.darker(150), 0.8));
    p.setBrush(
        vertical(picture.top(), picture.bottom(), QColor(130, 200, 250), QColor(215, 240, 255)));
    p.drawRect(picture);
    p.save();
    p.setClipRect(picture);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(100, 190, 80));
    p.drawEllipse(QPointF(12, 31), 14, 9);
    p.setBrush(QColor(80, 165, 70));
    p.drawEllipse(QPointF(26, 32), 9, 8);
    p.setBrush(QColor(250, 245, 230));
    p.drawRect(QRectF(17, 20, 6, 5));
    p.setBrush(QColor(220, 70, 60));
    p.drawPolygon(QPolygonF({QPointF(16, 20.5), QPointF(20, 16.5), QPointF(24, 20.5)}));
    p.setBrush(QColor(255, 215, 50));
    p.drawEllipse(QPointF(12.5, 13), 3.6, 3.6);
    p.setPen(RoomPen(QColor(150, 80, 20), 0.7));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree. The arc from 200° to 340° is the lower part of a small
    // ellipse on the sun, which forms a smile.
    p.drawArc(QRectF(10.8, 11.5, 3.4, 3), 200 * 16, 140 * 16);
    p.restore();
    p.setPen(RoomPen(QColor(255, 240, 180), 0.7));
    p.setBrush(Qt::NoBrush);
    // A thin pale line just inside the frame's outer edge gives the gilt a raised rim.
    p.drawRect(outer.adjusted(1.5, 1.5, -1.5, -1.5));
}

// A golden cup with a star on a wooden stand.
void paintTrophy(QPainter& p) {
    p.setPen(RoomPen(QColor(80, 45, 25), 0.9));
    p.setBrush(vertical(26, 33, QColor(150, 90, 50), QColor(100, 55, 30)));
    p.drawRoundedRect(QRectF(7, 26.5, 19, 6.5), 1.2, 1.2);
    p.setBrush(Gold);
    p.setPen(RoomPen(DeepGold, 0.6));
    p.drawRect(QRectF(12, 28.3, 9, 2.6));

    const QLinearGradient gold = horizontal(6, 27, QColor(255, 240, 150), DeepGold);
    p.setPen(RoomPen(DeepGold.darker(130), 1.1));
    p.setBrush(Qt::NoBrush);
    // The handles are two half-ellipse arcs, the left one from 90° to 270° and the right one from
    // 270° to 450°. The stem, foot and bowl drawn next cover their inner ends.
    p.drawArc(QRectF(2.5, 5, 8, 10), 90 * 16, 180 * 16);
    p.drawArc(QRectF(22.5, 5, 8, 10), 270 * 16, 180 * 16);
    p.setBrush(gold);
    p.drawRect(QRectF(14.5, 18, 4, 6));
    p.drawRoundedRect(QRectF(10.5, 23.5, 12, 3.2), 1, 1);
    QPainterPath bowl;
    // The bowl is a flat rim from x 6.5 to 26.5 at y 3. Two cubics meet under it at (16.5,19.5).
    bowl.moveTo(6.5, 3);
    bowl.lineTo(26.5, 3);
    bowl.cubicTo(26.5, 13, 22, 19, 16.5, 19.5);
    bowl.cubicTo(11, 19, 6.5, 13, 6.5, 3);
    bowl.closeSubpath();
    p.drawPath(bowl);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(QRectF(9, 4.5, 2.2, 9), 1.1, 1.1);
    DrawStar(p, QPointF(17, 9.8), 4.2, QColor(255, 250, 220), DeepGold);
}

// A red book of poems standing on the mantelpiece, a quill on its cover.
void paintLiteratureBook(QPainter& p) {
    const QColor leather(185, 40, 55);
    p.setPen(RoomPen(QColor(170, 160, 130), 0.8));
    p.setBrush(QColor(250, 244, 225));
    p.drawRect(QRectF(26, 4.5, 3.5, 27.5));
    p.setPen(RoomPen(leather.darker(170), 1.1));
    p.setBrush(horizontal(3, 27, leather.lighter(125), leather.darker(115)));
    p.drawRoundedRect(QRectF(3, 2, 24, 31), 2, 2);
    p.setPen(RoomPen(Gold, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6.5, 5.5, 17, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 60, 170));
    // The ribbon hangs below the cover's bottom, with a notch cut up to (21.5,32).
    p.drawPolygon(QPolygonF(
        {QPointF(20, 31), QPointF(23, 31), QPointF(23, 33), QPointF(21.5, 32), QPointF(20, 33)}));
    QPainterPath feather;
    // The gold feather is two cubics between (10,25) and (21,8). Its shaft is drawn over it.
    feather.moveTo(10, 25);
    feather.cubicTo(11, 17, 15, 11, 21, 8);
    feather.cubicTo(19.5, 14, 16, 20, 10, 25);
    p.setPen(RoomPen(DeepGold, 0.8));
    p.setBrush(Gold);
    p.drawPath(feather);
    p.setPen(RoomPen(DeepGold.darker(120), 0.8));
    p.drawLine(QPointF(9, 26.5), QPointF(19, 10.5));
}

} // namespace

const std::array<RoomHotSpot, 10>& RoomHotSpots() {
    // The double braces are needed because std::array wraps a built-in array: the outer pair
    // starts the aggregate and the inner pair starts the array. Each entry gives a string, a room
    // point and the painter for that spot.
    static const std::array<RoomHotSpot, 10> spots{{
        {"Multim", {480, 0}, paintTelevision},
        {"Ustawie", {509, 176}, paintCogClock},
        {"Cos", {478, 219}, paintDictionaries},
        {"Cwicz", {581, 222}, paintExerciseBooks},
        {"Podrecz", {512, 352}, paintHandbook},
        {"Window", {310, 47}, paintExitSign},
        {"Wyprac", {75, 342}, paintEssays},
        {"OProgr", {157, 111}, paintFramedPicture},
        {"TopTen", {0, 0}, paintTrophy},
        {"Test", {0, 150}, paintLiteratureBook},
    }};
    return spots;
}
