/*
 * Paints each button symbol as QPainterPath geometry reaching about ten units either way from the
 * origin, in whatever transform the caller has set. Private helpers give the finishes: fill and
 * stroke lay a translucent shadow down and to the right and then the shape in white, outlined lays
 * that shadow under a coloured shape with a dark edge, and thinLine adds detail without a shadow.
 * Later drawing covers earlier drawing, so each symbol is painted back to front.
 */
#include "mkdemo/IconSymbols.h"

#include "mkdemo/Painting.h"

#include <QPainterPath>
#include <QTransform>

namespace {

// White symbols with a soft shadow read on every button colour; the few coloured parts
// (gold badges, the bulb, the pencil) get a thin dark outline instead.
const QColor Ink(255, 255, 255);
// Drawn ShadowOffset below and right of a shape before the shape itself, so only a sliver of it
// shows past the shape's edge.
const QColor Shadow(0, 0, 0, 105);
const QColor Outline(45, 45, 70);
const QColor Gold(255, 210, 40);
const QColor PageLine(120, 145, 180);
constexpr QPointF ShadowOffset(0.7, 0.9);

// The shadow copy is filled first and the shape second, both with no pen, so the shadow peeks out
// 0.7 to the right and 0.9 below.
void fill(QPainter& p, const QPainterPath& path, const QColor& colour = Ink) {
    p.setPen(Qt::NoPen);
    p.setBrush(Shadow);
    p.drawPath(path.translated(ShadowOffset));
    p.setBrush(colour);
    p.drawPath(path);
}

// Shadow and line share the pen's width, caps and joins; only the colour changes, so the shadow is
// an exact offset copy of the stroke.
void stroke(QPainter& p, const QPainterPath& path, qreal width, const QColor& colour = Ink) {
    QPen pen(Shadow, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen);
    p.drawPath(path.translated(ShadowOffset));
    pen.setColor(colour);
    p.setPen(pen);
    p.drawPath(path);
}

// Only the shape carries the Outline pen; its shadow stays a plain fill, so the dark edge is drawn
// once, on top.
void outlined(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width = 1.0) {
    p.setPen(Qt::NoPen);
    p.setBrush(Shadow);
    p.drawPath(path.translated(ShadowOffset));
    p.setPen(QPen(Outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPath(path);
}

void thinLine(QPainter& p, QPointF from, QPointF to, const QColor& colour, qreal width = 1.2) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath roundedRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// Because y grows downward, positive QTransform angles turn clockwise on screen: 90 turns the
// right arrow into a down arrow and -90 into an up arrow.
QPainterPath rotated(const QPainterPath& path, qreal degrees) {
    return QTransform().rotate(degrees).map(path);
}

// The shaft runs from x -7.5 to 0.5 and the head from 0.5 to the tip at 8.5, 16 units in all.
QPainterPath rightArrow() {
    return polygon(
        {{-7.5, -2.6}, {0.5, -2.6}, {0.5, -7.5}, {8.5, 0}, {0.5, 7.5}, {0.5, 2.6}, {-7.5, 2.6}});
}

// A small arrow for badges, pointing right, `length` long, centred on the origin.
QPainterPath badgeArrow(qreal length) {
    // Worked example: length 10.5 gives half 5.25, a shaft from -5.25 to 1.05 and a head from 1.05
    // to the tip at 5.25. The head is always 4.2 long, whatever the length.
    const qreal half = length / 2;
    return polygon({{-half, -1.7},
                    {half - 4.2, -1.7},
                    {half - 4.2, -4.3},
                    {half, 0},
                    {half - 4.2, 4.3},
                    {half - 4.2, 1.7},
                    {-half, 1.7}});
}

// The wide dark stroke under the narrow gold one leaves a dark rim of (4.4 − 2.4) / 2 = 1 unit on
// each side, which outlines an open path that outlined cannot edge.
void goldPlus(QPainter& p, QPointF centre) {
    const qreal arm = 3.3;
    QPainterPath plus;
    plus.moveTo(centre + QPointF(-arm, 0));
    plus.lineTo(centre + QPointF(arm, 0));
    plus.moveTo(centre + QPointF(0, -arm));
    plus.lineTo(centre + QPointF(0, arm));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Outline, 4.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(plus);
    p.setPen(QPen(Gold, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(plus);
}

// Only the left page is drawn; mirroring it across x = 0 and uniting the two gives one outline, so
// fill casts a single shadow with no seam at the spine.
QPainterPath openBookPath() {
    QPainterPath left;
    left.moveTo(0, -5);
    left.cubicTo(-3, -7.5, -6.5, -7.5, -9, -6);
    left.lineTo(-9, 6);
    left.cubicTo(-6.5, 4.5, -3, 4.5, 0, 7);
    left.closeSubpath();
    return left.united(QTransform().scale(-1, 1).map(left));
}

// Shared by OpenBook and BookBack. Each page line sits 0.8 higher at the page's outer edge than at
// the spine.
void openBook(QPainter& p) {
    fill(p, openBookPath());
    thinLine(p, {0, -4.5}, {0, 6.5}, PageLine, 1.0);
    for (const qreal y : {-2.5, 0.5, 3.5}) {
        thinLine(p, {-7, y - 0.8}, {-2, y}, PageLine, 1.0);
        thinLine(p, {2, y}, {7, y - 0.8}, PageLine, 1.0);
    }
}

void sheetLines(QPainter& p, qreal left, qreal right, std::initializer_list<qreal> rows) {
    for (const qreal y : rows)
        thinLine(p, {left, y}, {right, y}, PageLine, 1.1);
}

} // namespace

namespace Symbol {

void Tick(QPainter& p) {
    QPainterPath tick;
    tick.moveTo(-6.5, 0.5);
    tick.lineTo(-2.2, 5);
    tick.lineTo(6.8, -5.5);
    stroke(p, tick, 3.8);
}

void Cross(QPainter& p) {
    QPainterPath cross;
    cross.moveTo(-5, -5);
    cross.lineTo(5, 5);
    cross.moveTo(5, -5);
    cross.lineTo(-5, 5);
    stroke(p, cross, 3.6);
}

// The body rectangle reaches y 13.2; intersecting it with the visible box, which ends at 8.5, cuts
// it off flat before it is united with the head.
void PersonPlus(QPainter& p) {
    QPainterPath person;
    person.addEllipse(QPointF(-2.5, -3.8), 3.6, 3.6);
    QPainterPath body;
    body.addRoundedRect(QRectF(-9, 1.2, 13, 12), 5.5, 5.5);
    QPainterPath visible;
    visible.addRect(QRectF(-10, -10, 20, 18.5));
    fill(p, person.united(body.intersected(visible)));
    goldPlus(p, {5.6, -4.2});
}

void Door(QPainter& p) {
    QPainterPath door;
    door.addRoundedRect(QRectF(-8, -8.5, 9.5, 17), 1.2, 1.2);
    fill(p, door);
    p.setPen(Qt::NoPen);
    p.setBrush(Outline);
    p.drawEllipse(QPointF(-1.6, 3.6), 1.1, 1.1);
    outlined(p, badgeArrow(10.5).translated(3.8, -1.5), Gold);
}

void NextExercise(QPainter& p) {
    QPainterPath sheet;
    sheet.addRoundedRect(QRectF(-8.5, -8.5, 11, 14), 1.2, 1.2);
    fill(p, sheet);
    sheetLines(p, -6.5, 0.5, {-5.5, -3, -0.5});
    outlined(p, badgeArrow(11).translated(3.2, 4), Gold);
}

void ArrowLeft(QPainter& p) {
    fill(p, rotated(rightArrow(), 180));
}
void ArrowRight(QPainter& p) {
    fill(p, rightArrow());
}
void ArrowUp(QPainter& p) {
    fill(p, rotated(rightArrow(), -90));
}
void ArrowDown(QPainter& p) {
    fill(p, rotated(rightArrow(), 90));
}

// Back to front: the outlined board, the white sheet, the dark clip straddling the board's top
// edge at -7.5, then three rows of a green tick and a line.
void Clipboard(QPainter& p) {
    QPainterPath board;
    board.addRoundedRect(QRectF(-7.5, -7.5, 15, 17), 2, 2);
    outlined(p, board, QColor(205, 150, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawRect(QRectF(-5.5, -5, 11, 12.5));
    p.setBrush(QColor(90, 95, 110));
    p.drawRoundedRect(QRectF(-3.2, -9.5, 6.4, 4), 1.2, 1.2);
    const QColor tickColour(40, 160, 70);
    for (const qreal y : {-2.2, 1.2, 4.6}) {
        QPainterPath tick;
        tick.moveTo(-4.3, y - 0.2);
        tick.lineTo(-3.3, y + 0.9);
        tick.lineTo(-1.6, y - 1.3);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(tickColour, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(tick);
        thinLine(p, {0, y}, {4, y}, PageLine, 1.1);
    }
}

void PointingHand(QPainter& p) {
    // The pointing hand of a link cursor: the index finger up on the left, the other fingers
    // folded, the thumb out to the side.
    QPainterPath hand;
    // Each part becomes a capsule, its corner radius half its shorter side, and is united into one
    // path so outlined edges the whole hand and not the seams between its parts.
    auto add = [&hand](const QRectF& part) {
        hand = hand.united(roundedRect(part, std::min(part.width(), part.height()) / 2));
    };
    add(QRectF(-5.2, -9.5, 4.2, 11));
    add(QRectF(-5.2, -2.2, 12, 10.5));
    for (const qreal x : {-1.2, 1.9, 4.3})
        add(QRectF(x, -3.6, 3.1, 4.5));
    add(QRectF(-8.8, -0.2, 5.5, 3.8));
    outlined(p, hand, Ink);
    const QColor crease(150, 150, 170);
    for (const qreal x : {1.8, 4.2})
        thinLine(p, {x, -2.6}, {x, -0.4}, crease, 1.0);
}

void OpenBook(QPainter& p) {
    openBook(p);
}

void LightBulb(QPainter& p) {
    // Each ray lies on a 10.2-long line from the globe's centre (0, -2.5), and only the part from
    // 0.78 of the way out, about 7.96 to 10.2, is drawn, leaving a gap around the 5.6 globe.
    // fromPolar counts angles anticlockwise on screen, so negating -160 to -20 fans the rays
    // across the top.
    for (const qreal angle : {-160.0, -125.0, -90.0, -55.0, -20.0}) {
        const QLineF ray = QLineF::fromPolar(10.2, -angle).translated(0, -2.5);
        thinLine(p, ray.pointAt(0.78), ray.p2(), Ink, 1.5);
    }
    QPainterPath bulb;
    bulb.addEllipse(QPointF(0, -2.5), 5.6, 5.6);
    bulb = bulb.united(polygon({{-3.2, 1.5}, {3.2, 1.5}, {2.6, 4.5}, {-2.6, 4.5}}));
    outlined(p, bulb, Gold);
    QPainterPath base;
    base.addRoundedRect(QRectF(-2.8, 4.5, 5.6, 3.8), 1, 1);
    outlined(p, base, QColor(185, 190, 200));
    thinLine(p, {-2.2, 6.4}, {2.2, 6.4}, Outline, 0.8);
    thinLine(p, {-1.8, -3.5}, {-0.6, -5.2}, QColor(255, 250, 215), 1.2);
}

void MagnifierTick(QPainter& p) {
    QPainterPath ring;
    ring.addEllipse(QPointF(-1.8, -1.8), 5.6, 5.6);
    QPainterPath handle;
    handle.moveTo(2.4, 2.4);
    handle.lineTo(7.4, 7.4);
    // The handle is stroked first so the ring's stroke covers its inner end.
    stroke(p, handle, 3.6);
    stroke(p, ring, 2.4);
    QPainterPath tick;
    tick.moveTo(-4.6, -1.9);
    tick.lineTo(-2.6, 0.3);
    tick.lineTo(1.1, -4.2);
    stroke(p, tick, 1.9);
}

void Pencil(QPainter& p) {
    // save and restore keep the -45 degree turn, and the pen and brush, inside this symbol. The
    // parts are laid out along x before the turn, from the tip at -10 to the eraser's end at 10.9.
    p.save();
    p.rotate(-45);
    outlined(p, roundedRect(QRectF(-4.5, -2.7, 11, 5.4), 0), Gold, 0.9);
    outlined(p, polygon({{-4.5, -2.7}, {-10, 0}, {-4.5, 2.7}}), QColor(245, 215, 165), 0.9);
    p.setPen(Qt::NoPen);
    p.setBrush(Outline);
    p.drawPath(polygon({{-8.2, -0.9}, {-10.2, 0}, {-8.2, 0.9}}));
    outlined(
        p,
        [] {
            QPainterPath band;
            band.addRect(QRectF(6.5, -2.7, 1.8, 5.4));
            return band;
        }(),
        QColor(200, 205, 215), 0.9);
    outlined(
        p,
        [] {
            QPainterPath eraser;
            eraser.addRoundedRect(QRectF(8.3, -2.7, 2.6, 5.4), 1, 1);
            return eraser;
        }(),
        QColor(235, 105, 95), 0.9);
    thinLine(p, {-4, -0.9}, {6, -0.9}, QColor(255, 240, 160), 0.9);
    p.restore();
}

void QuestionMark(QPainter& p) {
    QPainterPath glyph;
    // addText puts the baseline at y 0, so the glyph sits above the origin; shifting it by its
    // bounding box centre centres it whatever the font's metrics.
    glyph.addText(0, 0, TitleFont(21), QStringLiteral("?"));
    const QRectF box = glyph.boundingRect();
    fill(p, glyph.translated(-box.center()));
}

void BookQuill(QPainter& p) {
    QPainterPath book;
    book.addRoundedRect(QRectF(-8, -8, 12, 15.5), 1.2, 1.2);
    fill(p, book);
    p.setPen(Qt::NoPen);
    p.setBrush(PageLine);
    p.drawRect(QRectF(-8, -8, 2.4, 15.5));
    sheetLines(p, -4, 1.8, {-4.5, -2, 0.5});
    p.save();
    p.translate(3.6, 0.5);
    p.rotate(-50);
    QPainterPath feather;
    feather.moveTo(-8.5, 0);
    feather.cubicTo(-3, -4.2, 4, -4.2, 8.5, -0.5);
    feather.cubicTo(4, 3, -3, 3, -8.5, 0);
    outlined(p, feather, Gold, 0.9);
    thinLine(p, {-9.5, 0.2}, {7, -0.6}, QColor(150, 105, 30), 0.9);
    p.restore();
}

void FilmNote(QPainter& p) {
    QPainterPath film;
    film.addRoundedRect(QRectF(-9, -8.5, 11, 15), 1, 1);
    fill(p, film, QColor(55, 55, 75));
    p.setBrush(Ink);
    for (const qreal y : {-6.5, -3.5, -0.5, 2.5})
        for (const qreal x : {-8, 0})
            p.drawRect(QRectF(x, y, 1.2, 1.6));
    p.setBrush(QColor(170, 210, 245));
    p.drawRect(QRectF(-6, -6, 5, 10));
    QPainterPath note;
    note.addEllipse(QPointF(2.2, 5.2), 2.9, 2.2);
    note.addRect(QRectF(4.0, -7.5, 1.5, 12.5));
    note.moveTo(5.5, -7.5);
    note.cubicTo(8.5, -6, 9.5, -4, 8.8, -1.5);
    note.cubicTo(8.2, -3.5, 7, -4.2, 5.5, -4.4);
    note.closeSubpath();
    // simplified merges the head ellipse, the stem and the flag into one outline, so outlined
    // edges the note once instead of tracing each piece inside it.
    outlined(p, note.simplified(), Gold, 0.9);
}

void Portrait(QPainter& p) {
    QPainterPath frame;
    frame.addRoundedRect(QRectF(-8, -9, 16, 18), 1.5, 1.5);
    fill(p, frame);
    // The bust's shoulder ellipse reaches y 11.2, below the picture's bottom at 7; intersecting it
    // with the picture cuts it off there.
    const QRectF picture(-6, -7, 12, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 225, 250));
    p.drawRect(picture);
    QPainterPath bust;
    bust.addEllipse(QPointF(0, -2.3), 3.1, 3.1);
    bust.addEllipse(QRectF(-5.5, 2.2, 11, 9));
    QPainterPath inside;
    inside.addRect(picture);
    p.setBrush(QColor(65, 85, 120));
    p.drawPath(bust.simplified().intersected(inside));
}

void DoubleChevronLeft(QPainter& p) {
    QPainterPath chevrons;
    for (const qreal x : {0.0, 6.0}) {
        chevrons.moveTo(x - 0.5, -6);
        chevrons.lineTo(x - 6.5, 0);
        chevrons.lineTo(x - 0.5, 6);
    }
    stroke(p, chevrons.translated(3, 0), 3.2);
}

void DoubleChevronRight(QPainter& p) {
    QPainterPath chevrons;
    for (const qreal x : {-6.0, 0.0}) {
        chevrons.moveTo(x + 0.5, -6);
        chevrons.lineTo(x + 6.5, 0);
        chevrons.lineTo(x + 0.5, 6);
    }
    stroke(p, chevrons.translated(-0.5, 0), 3.2);
}

void Magnifier(QPainter& p) {
    QPainterPath lens;
    lens.addEllipse(QPointF(-1.8, -1.8), 5.6, 5.6);
    QPainterPath handle;
    handle.moveTo(2.4, 2.4);
    handle.lineTo(7.4, 7.4);
    stroke(p, handle, 3.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 232, 255));
    p.drawPath(lens);
    stroke(p, lens, 2.4);
    thinLine(p, {-4.6, -2.5}, {-3, -4.5}, Ink, 1.3);
}

void BookBack(QPainter& p) {
    p.save();
    // The book is shrunk to 0.9 and shifted up and right, leaving its lower left for the backward
    // badge arrow.
    p.translate(1.5, -2);
    p.scale(0.9, 0.9);
    openBook(p);
    p.restore();
    outlined(p, rotated(badgeArrow(10), 180).translated(-3.5, 5.8), Gold);
}

void NewPage(QPainter& p) {
    fill(p, polygon({{-6.5, -8.5}, {1.5, -8.5}, {6.5, -3.5}, {6.5, 8.5}, {-6.5, 8.5}}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 210, 225));
    p.drawPath(polygon({{1.5, -8.5}, {1.5, -3.5}, {6.5, -3.5}}));
    sheetLines(p, -4.5, 0, {-5, -2.5, 0});
    goldPlus(p, {3.2, 4.6});
}

void Play(QPainter& p) {
    fill(p, polygon({{-4.5, -7.5}, {8, 0}, {-4.5, 7.5}}));
}

void Stop(QPainter& p) {
    QPainterPath square;
    square.addRoundedRect(QRectF(-5.5, -5.5, 11, 11), 1.8, 1.8);
    fill(p, square);
}

void Undo(QPainter& p) {
    // The circle has centre (1.5, 0.5) and radius 6.5. Qt arc angles run anticlockwise from three
    // o'clock, so starting at -60 and sweeping 240 ends at 180, the leftmost point (-5, 0.5),
    // where the arrow head is centred and points down.
    const QRectF circle(-5, -6, 13, 13);
    QPainterPath arc;
    arc.arcMoveTo(circle, -60);
    arc.arcTo(circle, -60, 240);
    stroke(p, arc, 3.0);
    fill(p, polygon({{-9.2, -0.3}, {-0.8, -0.3}, {-5, 5.6}}));
}

} // namespace Symbol
