/*
 * Paints small decorations with QPainter. Each function takes an anchor point and one or two
 * sizes, and most other measurements are fractions of those sizes, so one call draws the same
 * shape at any scale. Every function saves the painter's state on entry and restores it before
 * returning, so the caller's pen, brush and transform are left as they were. The turned shapes
 * first move the origin to their centre, nib or tip and draw around it. Outlines come from one
 * round-capped pen helper, the bunting and confetti share one colour palette, and DrawMedal
 * finishes with DrawStar from Painting.
 */
#include "mkdemo/Ornaments.h"

#include "mkdemo/Painting.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <random>

namespace {

// Seven colours shared by DrawBunting and DrawConfetti, which both index it modulo
// std::size(Festive), so any count of flags or pieces stays in range.
const QColor Festive[] = {{235, 70, 60},  {255, 150, 30}, {255, 210, 40}, {90, 190, 70},
                          {40, 140, 230}, {130, 90, 210}, {240, 100, 170}};

// Round caps and joins keep thick strokes from ending in square corners or sharp mitres where
// edges meet.
QPen outline(const QColor& colour, qreal width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace

// Books are stacked upwards: `bottom` starts at base.y and drops by each book's height, so each
// cover rests on the one below. With width 100 the books are 22, 18 and 20 tall, and the stack
// reaches 60 above base. Each book is shifted sideways by its share of the width, e.g. +8 for the
// second.
void DrawBookStack(QPainter& p, QPointF base, qreal width) {
    struct Book {
        QColor cover;
        // Positive moves the book right; the first book's 0 puts its centre on base.x.
        qreal shift; // sideways, as a share of the width
        // Height as a share of the width, so the stack keeps its proportions at any width.
        qreal thickness;
    };
    const Book books[] = {
        {{200, 65, 60}, 0.0, 0.22}, {{50, 120, 200}, 0.08, 0.18}, {{80, 170, 80}, -0.06, 0.2}};
    p.save();
    qreal bottom = base.y();
    for (const Book& book : books) {
        const qreal height = width * book.thickness;
        const QRectF cover(base.x() - width / 2 + book.shift * width, bottom - height, width,
                           height);
        p.setPen(outline(book.cover.darker(150), 1.2));
        p.setBrush(book.cover);
        p.drawRoundedRect(cover, 2, 2);
        // The page edges show as a cream band on the open side.
        p.setBrush(QColor(255, 248, 225));
        // The cream band is 8% of the width wide, starts 10% in from the right edge and covers the
        // middle 56% of the book's height.
        p.drawRect(QRectF(cover.right() - width * 0.1, cover.top() + height * 0.22, width * 0.08,
                          height * 0.56));
        p.setPen(outline(QColor(255, 225, 120), 1.5));
        p.drawLine(QPointF(cover.left() + width * 0.16, cover.top() + 2),
                   QPointF(cover.left() + width * 0.16, cover.bottom() - 2));
        bottom -= height;
    }
    p.restore();
}

// With height 50 the heads are sized from head = 10. The left head sits at (base.x−15, base.y−6)
// and the right at (base.x+15, base.y−12), so the right note stands higher and the beam slopes up.
// The stems rise 40 from 6.5 right of each head's centre.
void DrawMusicNotes(QPainter& p, QPointF base, qreal height, const QColor& colour) {
    const qreal head = height * 0.2;
    const QPointF left(base.x() - height * 0.3, base.y() - head * 0.6);
    const QPointF right(base.x() + height * 0.3, base.y() - head * 1.2);
    p.save();
    p.setPen(outline(colour.darker(130), 1));
    p.setBrush(colour);
    // Each head gets its own save/restore so that the translate and the −22° tilt apply to that
    // ellipse only and do not pile up for the second head.
    for (const QPointF& centre : {left, right}) {
        p.save();
        p.translate(centre);
        p.rotate(-22);
        p.drawEllipse(QPointF(0, 0), head * 0.75, head * 0.55);
        p.restore();
    }
    const qreal stemX = head * 0.65;
    const QPointF leftTop(left.x() + stemX, left.y() - height * 0.8);
    const QPointF rightTop(right.x() + stemX, right.y() - height * 0.8);
    // Stem and beam widths scale with the head (2.8 and 6 for head 10), so the notes stay in
    // proportion.
    p.setPen(outline(colour, head * 0.28));
    p.drawLine(QPointF(left.x() + stemX, left.y()), leftTop);
    p.drawLine(QPointF(right.x() + stemX, right.y()), rightTop);
    p.setPen(outline(colour, head * 0.6));
    p.drawLine(leftTop, rightTop);
    p.restore();
}

// The piece is built around the origin and only then moved and turned. The knobs go on the right
// and top edges, and the sockets are cut into the left and bottom. With size 60 the knob radius is
// 10.2 and its centre is 7.14 outside the edge, so each knob overlaps the body by about 3 and
// sticks out about 17.
void DrawPuzzlePiece(QPainter& p, QPointF centre, qreal size, qreal angle, const QColor& colour) {
    const qreal half = size / 2;
    const qreal knob = size * 0.17;
    QPainterPath body;
    body.addRoundedRect(QRectF(-half, -half, size, size), size * 0.08, size * 0.08);
    QPainterPath bump;
    bump.addEllipse(QPointF(half + knob * 0.7, 0), knob, knob);
    bump.addEllipse(QPointF(0, -half - knob * 0.7), knob, knob);
    QPainterPath socket;
    socket.addEllipse(QPointF(-half + knob * 0.7, 0), knob, knob);
    socket.addEllipse(QPointF(0, half - knob * 0.7), knob, knob);
    // The union comes before the subtraction, and the sockets lie on the sides opposite the knobs,
    // so cutting them never removes part of a knob.
    const QPainterPath piece = body.united(bump).subtracted(socket);

    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 55));
    // The shadow is offset after the rotation, so its (2, 3) offset turns with the piece instead
    // of always falling down and to the right on the page.
    p.drawPath(piece.translated(2, 3));
    QLinearGradient shade(0, -half, 0, half);
    shade.setColorAt(0, colour.lighter(125));
    shade.setColorAt(1, colour);
    p.setPen(outline(colour.darker(150), 1.5));
    p.setBrush(shade);
    p.drawPath(piece);
    p.restore();
}

// A corner radius of 45% of the height makes the ends almost round. The tail starts 2 above the
// bottom edge so it overlaps the body and the union gives one outline. Its tip is 35% of the
// height below the area, left of the tail's base.
void DrawSpeechBubble(QPainter& p, const QRectF& area, const QColor& fill, const QColor& edge) {
    QPainterPath bubble;
    bubble.addRoundedRect(area, area.height() * 0.45, area.height() * 0.45);
    QPainterPath tail;
    tail.moveTo(area.left() + area.width() * 0.22, area.bottom() - 2);
    tail.lineTo(area.left() + area.width() * 0.1, area.bottom() + area.height() * 0.35);
    tail.lineTo(area.left() + area.width() * 0.42, area.bottom() - 2);
    tail.closeSubpath();
    p.save();
    p.setPen(outline(edge, 1.8));
    p.setBrush(fill);
    p.drawPath(bubble.united(tail));
    // Three dots: someone is about to speak.
    p.setPen(Qt::NoPen);
    p.setBrush(edge);
    // Three dots 22% of the width apart, centred on the area, each with a radius of 9% of the
    // height.
    for (int i = -1; i <= 1; ++i)
        p.drawEllipse(area.center() + QPointF(i * area.width() * 0.22, 0), area.height() * 0.09,
                      area.height() * 0.09);
    p.restore();
}

// The glass circle is placed so its top touches base.y − height. With height 100 the radius is 32
// and the centre is at base.y − 68. The soft glow, 2.1 times the radius, is drawn first so the
// bulb covers its middle.
void DrawLightBulb(QPainter& p, QPointF base, qreal height) {
    const qreal radius = height * 0.32;
    const QPointF glass(base.x(), base.y() - height + radius);
    p.save();
    QRadialGradient glow(glass, radius * 2.1);
    glow.setColorAt(0, QColor(255, 240, 140, 160));
    glow.setColorAt(1, QColor(255, 240, 140, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(glass, radius * 2.1, radius * 2.1);

    // The neck narrows from the lower glass down to the top of the screw base at 22% of the
    // height. It is united with the glass so that one stroke outlines both.
    QPainterPath bulb;
    bulb.addEllipse(glass, radius, radius);
    QPainterPath neck;
    neck.moveTo(glass.x() - radius * 0.75, glass.y() + radius * 0.6);
    neck.lineTo(glass.x() - radius * 0.42, base.y() - height * 0.22);
    neck.lineTo(glass.x() + radius * 0.42, base.y() - height * 0.22);
    neck.lineTo(glass.x() + radius * 0.75, glass.y() + radius * 0.6);
    neck.closeSubpath();
    QRadialGradient light(glass - QPointF(radius * 0.3, radius * 0.3), radius * 1.4);
    light.setColorAt(0, QColor(255, 255, 225));
    light.setColorAt(1, QColor(255, 215, 60));
    p.setPen(outline(QColor(215, 150, 20), 1.3));
    p.setBrush(light);
    p.drawPath(bulb.united(neck));

    // The screw base fills the lowest 22% of the height and is 90% of the radius wide, ending
    // exactly on base.
    const QRectF screw(glass.x() - radius * 0.45, base.y() - height * 0.22, radius * 0.9,
                       height * 0.22);
    p.setPen(outline(QColor(110, 115, 130), 1));
    p.setBrush(QColor(175, 180, 195));
    p.drawRoundedRect(screw, 2, 2);
    p.drawLine(QPointF(screw.left(), screw.center().y()),
               QPointF(screw.right(), screw.center().y()));
    p.setPen(outline(QColor(235, 160, 30), 1.2));
    p.setBrush(Qt::NoBrush);
    // QPainter arc angles are in sixteenths of a degree, so 0 to 180*16 draws the upper half of
    // this small ellipse as the filament.
    p.drawArc(
        QRectF(glass.x() - radius * 0.35, glass.y() - radius * 0.1, radius * 0.7, radius * 0.6), 0,
        180 * 16);
    p.restore();
}

// Each ribbon runs from the top down to a point below the opposite side, so the two strips cross.
// The disc's centre lies 0.85 of the radius below the ribbon ends, so the disc covers them. The
// painter is restored before DrawStar because that function saves and sets its own pen and brush.
void DrawMedal(QPainter& p, QPointF top, qreal radius) {
    p.save();
    const qreal ribbonLength = radius * 1.3;
    const QColor ribbons[] = {{40, 120, 220}, {230, 60, 60}};
    for (int side = 0; side < 2; ++side) {
        const qreal dir = side == 0 ? -1 : 1;
        QPolygonF ribbon({top + QPointF(dir * radius * 0.75, 0),
                          top + QPointF(dir * radius * 0.05, 0),
                          top + QPointF(-dir * radius * 0.3, ribbonLength),
                          top + QPointF(dir * radius * 0.35, ribbonLength)});
        p.setPen(outline(ribbons[side].darker(140), 1));
        p.setBrush(ribbons[side]);
        p.drawPolygon(ribbon);
    }
    const QPointF centre = top + QPointF(0, ribbonLength + radius * 0.85);
    QRadialGradient gold(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
    gold.setColorAt(0, QColor(255, 245, 170));
    gold.setColorAt(1, QColor(235, 170, 30));
    p.setPen(outline(QColor(190, 125, 20), 1.5));
    p.setBrush(gold);
    p.drawEllipse(centre, radius, radius);
    p.restore();
    DrawStar(p, centre, radius * 0.6, QColor(255, 250, 215), QColor(205, 140, 25));
}

// Unlike most ornaments here, base is the left end of the baseline. With width 100 and height 80
// the gap is 7 and each bar is 19.75 wide. The heights rise evenly from 35% to 100% of the height:
// 28, 45.3, 62.7 and 80.
void DrawGrowingBars(QPainter& p, QPointF base, qreal width, qreal height) {
    constexpr int Bars = 4;
    const qreal gap = width * 0.07;
    const qreal barWidth = (width - gap * (Bars - 1)) / Bars;
    const QColor colours[Bars] = {{235, 90, 70}, {255, 170, 40}, {90, 190, 80}, {50, 140, 225}};
    p.save();
    for (int i = 0; i < Bars; ++i) {
        const qreal barHeight = height * (0.35 + 0.65 * i / (Bars - 1));
        const QRectF bar(base.x() + i * (barWidth + gap), base.y() - barHeight, barWidth,
                         barHeight);
        QLinearGradient shade(bar.topLeft(), bar.topRight());
        shade.setColorAt(0, colours[i].lighter(125));
        shade.setColorAt(1, colours[i]);
        p.setPen(outline(colours[i].darker(140), 1.2));
        p.setBrush(shade);
        p.drawRoundedRect(bar, 2.5, 2.5);
    }
    p.setPen(outline(QColor(90, 95, 110), 1.5));
    // The baseline reaches 3 past each outer bar.
    p.drawLine(base + QPointF(-3, 0), base + QPointF(width + 3, 0));
    p.restore();
}

// A quadratic curve's midpoint lies halfway between the chord's midpoint and the control point, so
// placing the control 2 × sag below the midpoint makes the string dip by exactly sag in the
// middle.
void DrawBunting(QPainter& p, QPointF from, QPointF to, qreal sag, qreal flagSize) {
    QPainterPath string;
    const QPointF middle = (from + to) / 2 + QPointF(0, sag * 2);
    string.moveTo(from);
    string.quadTo(middle, to);
    p.save();
    p.setPen(outline(QColor(150, 110, 70), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);
    // One flag per 1.25 flag sizes of string, never fewer than 2. A 300 long string with flagSize
    // 24 gets 300 / 30 = 10 flags, each centred in its tenth of the length at 5%, 15% and so on.
    const int flags = std::max(2, static_cast<int>(string.length() / (flagSize * 1.25)));
    for (int i = 0; i < flags; ++i) {
        const qreal at = (i + 0.5) / flags;
        const QPointF point = string.pointAtPercent(at);
        // Qt reports path angles in degrees counter-clockwise with y pointing up. Negating the
        // angle suits the downward y of the painter, and the result is turned into radians for cos
        // and sin.
        const qreal angle = -string.angleAtPercent(at) * std::numbers::pi / 180;
        const QPointF along(std::cos(angle) * flagSize / 2, std::sin(angle) * flagSize / 2);
        // along is half a flag's width along the string. Turning it a quarter turn and doubling it
        // gives a vector of one flagSize pointing down from a level string. The flag's tip is
        // placed at 90% of that vector.
        const QPointF down(-along.y() * 2, along.x() * 2);
        const QColor& colour = Festive[i % std::size(Festive)];
        p.setPen(outline(colour.darker(140), 1));
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({point - along, point + along, point + down * 0.9}));
    }
    p.restore();
}

// The generator is seeded from `seed`, so the same seed and piece count repeat the same scatter.
// Every third piece (i = 0, 3, 6, …) is a dot of radius 1.8. The rest are 6.4 × 2.4 strips turned
// by 0–180°. A piece count of zero or less draws nothing.
void DrawConfetti(QPainter& p, const QRectF& area, int pieces, unsigned seed) {
    std::minstd_rand random(seed);
    std::uniform_real_distribution<qreal> x(area.left(), area.right());
    std::uniform_real_distribution<qreal> y(area.top(), area.bottom());
    std::uniform_real_distribution<qreal> turn(0, 180);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < pieces; ++i) {
        const QColor& colour = Festive[random() % std::size(Festive)];
        const QPointF at(x(random), y(random));
        p.setBrush(colour);
        if (i % 3 == 0) {
            p.drawEllipse(at, 1.8, 1.8);
            continue;
        }
        p.save();
        p.translate(at);
        p.rotate(turn(random));
        p.drawRoundedRect(QRectF(-3.2, -1.2, 6.4, 2.4), 1, 1);
        p.restore();
    }
    p.restore();
}

// The rings are 22 apart, starting at left, while x ≤ right. With left 10 and right 100 they fall
// at 10, 32, 54, 76 and 98. right itself is reached only when it lies a whole number of steps from
// left.
void DrawSpiralBinding(QPainter& p, qreal left, qreal right, qreal y) {
    p.save();
    for (qreal x = left; x <= right; x += 22) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 75, 90));
        p.drawEllipse(QPointF(x, y + 6), 2.6, 2.6);
        QLinearGradient metal(x - 4, 0, x + 4, 0);
        metal.setColorAt(0, QColor(120, 125, 140));
        metal.setColorAt(0.5, QColor(235, 238, 245));
        metal.setColorAt(1, QColor(120, 125, 140));
        p.setPen(QPen(QBrush(metal), 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // A dark punched hole is drawn under each ring. The arc then starts at 12 o'clock and
        // sweeps 200° counter-clockwise, over the left side and just past the bottom. The pen's
        // sideways gradient gives the wire a shine.
        p.drawArc(QRectF(x - 5, y - 9, 10, 18), 90 * 16, 200 * 16);
    }
    p.restore();
}

// The strip is 32% of its length wide. The polygon runs down the left end through five points and
// then up the right end through five more. The x values alternate by 2, which makes the torn
// zig-zag. Alpha 190 of 255 lets what lies below show through.
void DrawTape(QPainter& p, QPointF centre, qreal length, qreal angle, const QColor& colour) {
    const qreal width = length * 0.32;
    QPolygonF strip;
    // The torn ends zig-zag.
    for (int i = 0; i <= 4; ++i)
        strip << QPointF(-length / 2 + (i % 2) * 2, -width / 2 + i * width / 4);
    for (int i = 0; i <= 4; ++i)
        strip << QPointF(length / 2 - (i % 2) * 2, width / 2 - i * width / 4);
    p.save();
    p.translate(centre);
    p.rotate(angle);
    QColor film = colour;
    film.setAlpha(190);
    p.setPen(QPen(colour.darker(125), 0.8));
    p.setBrush(film);
    p.drawPolygon(strip);
    p.restore();
}

// The cover reaches 3 beyond the pages at each side and 3 below base, and it is painted first so
// the pages cover all but that rim. With width 100 the book is 42 tall, and each page spans 50
// from the spine.
void DrawOpenBook(QPainter& p, QPointF base, qreal width, const QColor& cover) {
    const qreal half = width / 2;
    const qreal height = width * 0.42;
    p.save();
    // The cover peeks out a little below and beside the pages.
    QPainterPath coverPath;
    coverPath.moveTo(base + QPointF(-half - 3, -height + 4));
    coverPath.quadTo(base + QPointF(-half * 0.5, -height - 2), base + QPointF(0, -height + 6));
    coverPath.quadTo(base + QPointF(half * 0.5, -height - 2),
                     base + QPointF(half + 3, -height + 4));
    coverPath.lineTo(base + QPointF(half + 3, 3));
    coverPath.quadTo(base + QPointF(half * 0.5, -4), base + QPointF(0, 3));
    coverPath.quadTo(base + QPointF(-half * 0.5, -4), base + QPointF(-half - 3, 3));
    coverPath.closeSubpath();
    p.setPen(outline(cover.darker(150), 1.2));
    p.setBrush(cover);
    p.drawPath(coverPath);

    // Each page bulges up from the spine and curls down at its outer edge.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath page;
        page.moveTo(base + QPointF(0, -height + 6));
        page.quadTo(base + QPointF(side * half * 0.5, -height - 4),
                    base + QPointF(side * half, -height + 2));
        page.lineTo(base + QPointF(side * half, -1));
        page.quadTo(base + QPointF(side * half * 0.5, -8), base + QPointF(0, 0));
        page.closeSubpath();
        QLinearGradient paper(base + QPointF(0, 0), base + QPointF(side * half, 0));
        paper.setColorAt(0, QColor(235, 228, 205));
        paper.setColorAt(0.25, QColor(255, 252, 240));
        paper.setColorAt(1, QColor(250, 245, 228));
        p.setPen(outline(QColor(170, 150, 115), 1));
        p.setBrush(paper);
        p.drawPath(page);
        // Lines of print follow the page's bend.
        p.setPen(outline(QColor(150, 160, 190), 1));
        for (int line = 0; line < 4; ++line) {
            // Four lines per page, starting 10 below the top and stepping (height − 16) / 4. For
            // height 42 they fall at −32, −25.5, −19 and −12.5 from base, each spanning 16%–84% of
            // the half-width. The upper two arch 2.5 and the lower two 1.5.
            const qreal y = -height + 10 + line * (height - 16) / 4;
            const qreal lift = (line < 2) ? 2.5 : 1.5;
            QPainterPath print;
            print.moveTo(base + QPointF(side * half * 0.16, y + 1));
            print.quadTo(base + QPointF(side * half * 0.5, y - lift),
                         base + QPointF(side * half * 0.84, y));
            p.setBrush(Qt::NoBrush);
            p.drawPath(print);
        }
    }
    p.restore();
}

// The origin is moved to the nib before rotating, so any angle turns the pen around its tip. The
// vane spans 22% to 100% of the length and bulges further on the left (vane) than on the right
// (0.6–0.8 vane).
void DrawQuill(QPainter& p, QPointF nib, qreal length, qreal angle, const QColor& colour) {
    p.save();
    p.translate(nib);
    p.rotate(angle);
    // Drawn upwards from the nib at the origin, then turned.
    const qreal vane = length * 0.2;
    QPainterPath feather;
    feather.moveTo(0, -length * 0.22);
    feather.cubicTo(QPointF(-vane, -length * 0.45), QPointF(-vane * 0.9, -length * 0.85),
                    QPointF(0, -length));
    feather.cubicTo(QPointF(vane * 0.6, -length * 0.8), QPointF(vane * 0.8, -length * 0.45),
                    QPointF(0, -length * 0.22));
    p.setPen(outline(colour.darker(170), 1));
    p.setBrush(colour);
    p.drawPath(feather);
    // A few notches in the vane make it a feather rather than a leaf.
    p.setPen(outline(colour.lighter(130), 1));
    for (int barb = 1; barb <= 4; ++barb) {
        // Notches sit at 48%, 61%, 74% and 87% of the length up the shaft, slanting down towards
        // the edges.
        const qreal y = -length * (0.35 + barb * 0.13);
        p.drawLine(QPointF(0, y), QPointF(-vane * 0.6, y + length * 0.06));
        p.drawLine(QPointF(0, y), QPointF(vane * 0.5, y + length * 0.05));
    }
    p.setPen(outline(QColor(250, 245, 230), 1.4));
    p.drawLine(QPointF(0, -length * 0.05), QPointF(0, -length * 0.95));
    // The cut nib, dark with ink.
    p.setPen(outline(QColor(40, 40, 60), 1.6));
    p.drawLine(QPointF(0, 0), QPointF(0, -length * 0.1));
    p.restore();
}

// The body is 60% of the width tall. The neck starts 18% of the width above the body and is 22%
// tall, so it overlaps the body by 4% and joins it without a gap.
void DrawInkPot(QPainter& p, QPointF base, qreal width) {
    p.save();
    const QRectF body(base.x() - width / 2, base.y() - width * 0.6, width, width * 0.6);
    QLinearGradient glass(body.topLeft(), body.topRight());
    glass.setColorAt(0, QColor(60, 70, 120));
    glass.setColorAt(0.35, QColor(110, 125, 190));
    glass.setColorAt(1, QColor(40, 45, 90));
    p.setPen(outline(QColor(30, 30, 60), 1.2));
    p.setBrush(glass);
    p.drawRoundedRect(body, width * 0.2, width * 0.2);
    const QRectF neck(base.x() - width * 0.25, body.top() - width * 0.18, width * 0.5,
                      width * 0.22);
    p.setBrush(QColor(70, 80, 140));
    p.drawRoundedRect(neck, 2, 2);
    // A paper label round the middle and a gleam on the glass.
    p.setPen(outline(QColor(200, 180, 140), 1));
    p.setBrush(QColor(255, 245, 215));
    p.drawRect(
        QRectF(body.left() + width * 0.12, body.top() + width * 0.2, width * 0.76, width * 0.22));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(
        QRectF(body.left() + width * 0.08, body.top() + width * 0.05, width * 0.1, width * 0.12));
    p.restore();
}
