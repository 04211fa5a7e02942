/*
 * Paints the backgrounds of the three closing panels. Each public painter first lays down a card,
 * a vertical gradient with a double rounded frame in the panel's accent colour, and then places
 * ornaments from the shared ornament code at fixed points around the places the program fills. The
 * summary and answer painters use absolute coordinates, so they fit only the sizes named in the
 * header. The praise painter mirrors its ornaments from size.width().
 */
#include "mkdemo/ResultPanels.h"

#include "mkdemo/Ornaments.h"
#include "mkdemo/Painting.h"

namespace {

// Star colours shared by every panel, so the stars look the same on all three.
const QColor StarFill(255, 222, 120);
const QColor StarEdge(235, 170, 60);

// A light card with a double frame in `border`.
void paintCard(QPainter& p, QSize size, const QColor& top, const QColor& bottom,
               const QColor& border) {
    // The gradient fills the whole panel. The frames are then drawn over it with no brush, so the
    // fill stays visible inside them.
    const QRectF area(QPointF(0, 0), size);
    FillGradient(p, area, top, bottom);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(border, 3));
    // A 3 px pen centred 2.5 px in from each edge covers exactly pixels 1 to 4, so the outer frame
    // stays inside the picture and lands on whole pixels.
    p.drawRoundedRect(area.adjusted(2.5, 2.5, -2.5, -2.5), 10, 10);
    p.setPen(QPen(border.lighter(150), 1));
    // The inner 1 px line, centred at 7.5, fills pixel 7 alone. This leaves a 3 px gap of gradient
    // between the two frames.
    p.drawRoundedRect(area.adjusted(7.5, 7.5, -7.5, -7.5), 7, 7);
}

// A ribbon banner behind a heading, with folded tails at both ends.
void paintRibbon(QPainter& p, const QRectF& band, const QColor& colour) {
    // save/restore hands the caller back its pen and brush unchanged.
    p.save();
    // Each tail is 0.7 of the band's height. For the summary's 24 px band that is 16.8.
    const qreal tail = band.height() * 0.7;
    for (const qreal side : {-1.0, 1.0}) {
        const qreal inner = side < 0 ? band.left() + 6 : band.right() - 6;
        // The tail starts 6 px inside the band's end, so the band, drawn afterwards, hides the
        // tail's inner edge. For the summary band (x 158) the left tail runs from 164 out to
        // 141.2.
        const qreal outer = inner + side * (tail + 6);
        // The tail sits 5 px lower than the band. Its third point is pulled back toward the band
        // by 0.45 of the tail length at mid height, which cuts the swallowtail notch: at 148.76
        // for the left tail above.
        const QPolygonF end({QPointF(inner, band.top() + 5), QPointF(outer, band.top() + 5),
                             QPointF(outer - side * tail * 0.45, band.center().y() + 2.5),
                             QPointF(outer, band.bottom() + 5), QPointF(inner, band.bottom() + 5)});
        p.setPen(QPen(QColor(200, 130, 40), 1.2));
        p.setBrush(QColor(250, 190, 80));
        p.drawPolygon(end);
    }
    // The tails always use the same orange whatever `colour` is. Only the band itself and its
    // highlight line take the given colour.
    p.setPen(QPen(colour.darker(150), 1.5));
    p.setBrush(colour);
    p.drawRoundedRect(band, 4, 4);
    p.setPen(QPen(colour.lighter(125), 1));
    p.drawLine(QPointF(band.left() + 5, band.top() + 3), QPointF(band.right() - 5, band.top() + 3));
    p.restore();
}

} // namespace

// Lays out a 444×156 panel.
void PaintSummaryPanel(QPainter& p, QSize size) {
    paintCard(p, size, QColor(255, 252, 236), QColor(255, 240, 205), QColor(240, 150, 40));
    // The band spans x 158 to 286, centred on the 444 px width (158 + 64 = 222), so it sits under
    // the heading at (185,8).
    paintRibbon(p, QRectF(158, 4, 128, 24), QColor(255, 232, 140));
    DrawGrowingBars(p, QPointF(22, 144), 62, 40);
    DrawStar(p, QPointF(104, 128), 7, StarFill, StarEdge);
    DrawStar(p, QPointF(122, 140), 4.5, StarFill, StarEdge);
    DrawMedal(p, QPointF(404, 96), 15);
    DrawStar(p, QPointF(366, 138), 6, StarFill, StarEdge);
    DrawStar(p, QPointF(348, 124), 4, StarFill, StarEdge);
}

// Lays out a 352×115 panel. The bulb and the books sit on the left and right edges, below the
// sentence at the top.
void PaintAnswerPanel(QPainter& p, QSize size) {
    paintCard(p, size, QColor(246, 252, 255), QColor(225, 241, 252), QColor(60, 140, 210));
    // Learning from the answer: a bright idea on one side, the book on the other.
    DrawLightBulb(p, QPointF(30, 104), 38);
    DrawBookStack(p, QPointF(318, 106), 40);
    DrawStar(p, QPointF(52, 90), 4.5, StarFill, StarEdge);
    DrawStar(p, QPointF(292, 94), 4, StarFill, StarEdge);
}

// The only panel that reads size.width(). Each left ornament at x has its twin at width − x, so
// the pairs stay symmetric at any width.
void PaintPraisePanel(QPainter& p, QSize size) {
    paintCard(p, size, QColor(255, 251, 226), QColor(255, 236, 190), QColor(235, 95, 120));
    // The bunting runs across the top edge 14 px in from each side. The confetti strip at y 58–68
    // fills the band below the centred sentence.
    DrawBunting(p, QPointF(14, 9), QPointF(size.width() - 14, 9), 2, 11);
    DrawConfetti(p, QRectF(10, 58, size.width() - 20, 10), 22, 7);
    DrawStar(p, QPointF(25, 40), 11, StarFill, StarEdge);
    DrawStar(p, QPointF(size.width() - 25, 40), 11, StarFill, StarEdge);
    DrawStar(p, QPointF(38, 24), 4, StarFill, StarEdge);
    DrawStar(p, QPointF(size.width() - 38, 24), 4, StarFill, StarEdge);
}
