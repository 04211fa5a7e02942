/*
 * Helpers for painting demo pictures. PaintedPicture makes a white image, switches on antialiasing
 * and passes a painter to a paint callback. The other functions draw shapes onto whatever painter
 * they are given. DrawTitle turns text into a path so it can be outlined, shaded and placed by its
 * inked bounds; DrawLetterBlock builds on it, and the ornaments reuse DrawStar. FillGradient,
 * DrawTitle and DrawHill paint through fillRect, fillPath and strokePath, which carry their own
 * brush and pen, so they leave the painter's pen and brush unchanged. The other shapes save and
 * restore state around their changes.
 */
#include "mkdemo/Painting.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>
#include <numbers>

// The callback is called unconditionally, so `paint` must point to a function. It draws on a
// white, opaque background of exactly `size` pixels.
QImage PaintedPicture(QSize size, void (*paint)(QPainter&, QSize)) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint(painter, size);
    return picture;
}

// The size is set in pixels rather than points, so the text's height does not depend on the
// screen's resolution.
QFont TitleFont(int pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(pixelSize);
    return font;
}

// The gradient runs from the top-left to the bottom-left corner, so the colour changes only
// vertically.
void FillGradient(QPainter& p, const QRectF& area, const QColor& top, const QColor& bottom) {
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    p.fillRect(area, gradient);
}

void DrawTitle(QPainter& p, const QRectF& box, Qt::Alignment alignment, const QString& text,
               const QFont& font, const QColor& top, const QColor& bottom, const QColor& outline,
               qreal outlineWidth) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    QPointF offset(box.center().x() - ink.center().x(), box.center().y() - ink.center().y());
    if (alignment & Qt::AlignLeft)
        offset.setX(box.left() - ink.left() + outlineWidth / 2);
    else if (alignment & Qt::AlignRight)
        offset.setX(box.right() - ink.right() - outlineWidth / 2);
    path.translate(offset);

    const QRectF placed = path.boundingRect();
    // The gradient spans the placed text's own bounds, so `top` always lies at the top of the
    // tallest letter, whatever the box size.
    QLinearGradient gradient(placed.topLeft(), placed.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    // The outline is stroked first and the fill laid over it, so the ring grows outwards and
    // thin letters keep their shape.
    const QPen shadowPen(QColor(0, 0, 0, 70), outlineWidth, Qt::SolidLine, Qt::RoundCap,
                         Qt::RoundJoin);
    // The shadow is the same path moved by (1.5, 2), stroked and filled in translucent black
    // before anything else, so the outline and fill cover all but its lower-right edge.
    p.strokePath(path.translated(1.5, 2), shadowPen);
    p.fillPath(path.translated(1.5, 2), QColor(0, 0, 0, 70));
    p.strokePath(path, QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, gradient);
}

// The width is split into 10 units: a flat rounded base 2.4 units tall topped by three ellipses.
// WindingFill fills the overlapping parts; the even-odd rule would leave them as holes. The shadow
// is the same outline moved 0.35 unit down and drawn first.
void DrawCloud(QPainter& p, QPointF base, qreal width, const QColor& colour) {
    const qreal unit = width / 10;
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill);
    cloud.addRoundedRect(QRectF(base.x() - 5 * unit, base.y() - 2.4 * unit, 10 * unit, 2.4 * unit),
                         1.2 * unit, 1.2 * unit);
    cloud.addEllipse(QPointF(base.x() - 2.3 * unit, base.y() - 2.4 * unit), 2.2 * unit, 2 * unit);
    cloud.addEllipse(QPointF(base.x() + 0.6 * unit, base.y() - 3.2 * unit), 2.8 * unit, 2.7 * unit);
    cloud.addEllipse(QPointF(base.x() + 3.1 * unit, base.y() - 2.2 * unit), 1.8 * unit, 1.7 * unit);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 130, 180, 45));
    p.drawPath(cloud.simplified().translated(0, 0.35 * unit));
    p.setBrush(colour);
    p.drawPath(cloud.simplified());
    p.restore();
}

// The ten points alternate between the full radius and 45% of it, 36° apart, starting straight up.
// The pen is radius / 7 wide but at least 1, so a radius of 21 gives 3.
void DrawStar(QPainter& p, QPointF centre, qreal radius, const QColor& fill,
              const QColor& outline) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const qreal r = i % 2 == 0 ? radius : radius * 0.45;
        star << centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
    }
    p.save();
    p.setPen(QPen(outline, std::max(1.0, radius / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPolygon(star);
    p.restore();
}

// The control points sit a third in from each end and `height` above them. The curve itself peaks
// lower: for ends at equal heights its middle rises by 0.75 × height. The gradient starts at the
// control height, above the peak, and runs down to `bottom`.
void DrawHill(QPainter& p, QPointF left, QPointF right, qreal height, qreal bottom,
              const QColor& colour) {
    const qreal third = (right.x() - left.x()) / 3;
    QPainterPath ridge;
    ridge.moveTo(left);
    ridge.cubicTo(left.x() + third, left.y() - height, right.x() - third, right.y() - height,
                  right.x(), right.y());
    QPainterPath hill = ridge;
    hill.lineTo(right.x(), bottom);
    hill.lineTo(left.x(), bottom);
    hill.closeSubpath();
    QLinearGradient gradient(0, std::min(left.y(), right.y()) - height, 0, bottom);
    gradient.setColorAt(0, colour.lighter(115));
    gradient.setColorAt(1, colour.darker(110));
    p.fillPath(hill, gradient);
    // Only the ridge is outlined: a hill's sides run into its neighbours or off the picture.
    p.strokePath(ridge, QPen(colour.darker(140), 1.5));
}

// Five petals with radius 0.45 × radius are centred 0.55 × radius from the middle, so each reaches
// exactly `radius`. The first petal points right.
void DrawFlower(QPainter& p, QPointF centre, qreal radius, const QColor& petals) {
    p.save();
    p.setPen(QPen(petals.darker(140), 0.8));
    p.setBrush(petals);
    for (int i = 0; i < 5; ++i) {
        const qreal angle = i * 2 * std::numbers::pi / 5;
        p.drawEllipse(centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.55,
                      radius * 0.45, radius * 0.45);
    }
    p.setBrush(QColor(255, 215, 40));
    p.setPen(QPen(QColor(210, 150, 20), 0.8));
    p.drawEllipse(centre, radius * 0.35, radius * 0.35);
    p.restore();
}

// The block and the letter each get their own save, translate and rotate. Because DrawTitle is
// called in the block's turned frame, the letter tilts with the block. The font's pixel size
// truncates, so size 50 gives 31.
void DrawLetterBlock(QPainter& p, QPointF centre, qreal size, qreal angle, const QString& letter,
                     const QColor& colour) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF face(-size / 2, -size / 2, size, size);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(face.translated(2.5, 3), size / 8, size / 8);
    p.setPen(QPen(colour.darker(150), 2));
    p.setBrush(colour);
    p.drawRoundedRect(face, size / 8, size / 8);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(face.adjusted(4, 4, -4, -4), size / 12, size / 12);
    p.restore();
    p.save();
    p.translate(centre);
    p.rotate(angle);
    DrawTitle(p, QRectF(-size / 2, -size / 2, size, size), Qt::AlignCenter, letter,
              TitleFont(static_cast<int>(size * 0.62)), Qt::white, QColor(255, 245, 210),
              colour.darker(170), 2.5);
    p.restore();
}

// The pencil is built lying along x, with its point at −half and its eraser at +half. With length
// 70 the width is 10 and the point 14, so the body runs from −21 to 25 and the eraser from 25 to
// 35. The lead covers the first 35% of the point.
void DrawPencil(QPainter& p, QPointF centre, qreal length, qreal angle, const QColor& body) {
    const qreal half = length / 2;
    const qreal width = length / 7;
    const qreal point = length * 0.2;
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QPen edge(body.darker(160), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(edge);
    p.setBrush(body);
    p.drawRect(QRectF(-half + point, -width / 2, length - point - width, width));
    p.setBrush(QColor(245, 215, 165));
    p.drawPolygon(QPolygonF({QPointF(-half + point, -width / 2), QPointF(-half, 0),
                             QPointF(-half + point, width / 2)}));
    p.setBrush(QColor(70, 70, 80));
    p.drawPolygon(QPolygonF({QPointF(-half + point * 0.35, -width * 0.17), QPointF(-half, 0),
                             QPointF(-half + point * 0.35, width * 0.17)}));
    p.setBrush(QColor(235, 110, 100));
    p.drawRoundedRect(QRectF(half - width, -width / 2, width, width), width / 4, width / 4);
    p.setPen(QPen(body.lighter(140), width / 5));
    p.drawLine(QPointF(-half + point + 2, -width / 6), QPointF(half - width - 2, -width / 6));
    p.restore();
}

// Four translucent rounded rectangles are drawn from 4 units wider down to 1, all offset by (2,
// 3). Near the middle all four overlap, so the shadow is darkest there and fades towards its edge.
void DrawSoftShadow(QPainter& p, const QRectF& area, qreal radius) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int ring = 4; ring >= 1; --ring) {
        p.setBrush(QColor(20, 50, 90, 14));
        p.drawRoundedRect(area.translated(2, 3).adjusted(-ring, -ring, ring, ring), radius + ring,
                          radius + ring);
    }
    p.restore();
}
