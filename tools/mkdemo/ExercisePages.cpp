#include "mkdemo/ExercisePages.h"

#include "mkdemo/Ornaments.h"
#include "mkdemo/Painting.h"

#include <QPainterPath>

#include <iterator>

namespace {

const QRectF Banner(10, 8, 546, 80);
const QRectF Sheet(22, 96, 528, 372);
const QRectF Rail(563, 44, 53, 392);
constexpr qreal MarginLineX = 37;

struct Theme {
    QColor top;    // the wall behind everything, at the top
    QColor bottom; // and at the bottom
    QColor dots;   // its pattern
    QColor edge;   // the frames of the banner, the sheet and the rail
    QColor rail;   // the rail's face, kept plain for the buttons
};

void paintWall(QPainter& p, QSize size, const Theme& theme) {
    FillGradient(p, QRectF(QPointF(0, 0), size), theme.top, theme.bottom);
    // A soft polka-dot wallpaper, in staggered rows.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(theme.dots);
    for (int row = 0; row * 18 < size.height() + 18; ++row) {
        for (int column = 0; column * 18 < size.width() + 18; ++column)
            p.drawEllipse(QPointF(column * 18 + (row % 2) * 9, row * 18), 2.2, 2.2);
    }
    p.restore();
}

void paintBanner(QPainter& p, const Theme& theme) {
    DrawSoftShadow(p, Banner, 10);
    QLinearGradient paper(Banner.topLeft(), Banner.bottomLeft());
    paper.setColorAt(0, QColor(255, 255, 250));
    paper.setColorAt(1, QColor(255, 250, 232));
    p.setPen(QPen(theme.edge, 3));
    p.setBrush(paper);
    p.drawRoundedRect(Banner, 10, 10);
    // Fairy lights along the top and bottom edges, clear of the instruction's lines.
    const QColor bulbs[] = {{235, 70, 60}, {255, 150, 30}, {255, 210, 40},
                            {90, 190, 70}, {40, 140, 230}, {130, 90, 210}};
    int bulb = 0;
    for (qreal x = Banner.left() + 18; x <= Banner.right() - 14; x += 22) {
        for (const qreal y : {Banner.top(), Banner.bottom()}) {
            const QColor& colour = bulbs[bulb++ % std::size(bulbs)];
            p.setPen(QPen(colour.darker(150), 1));
            p.setBrush(colour);
            p.drawEllipse(QPointF(x, y), 3.4, 3.4);
        }
    }
}

void paintSheet(QPainter& p, const Theme& theme) {
    DrawSoftShadow(p, Sheet, 6);
    p.setPen(QPen(theme.edge.darker(115), 1.5));
    p.setBrush(QColor(255, 254, 247));
    p.drawRoundedRect(Sheet, 6, 6);
    // The red margin of a school exercise book; the text starts a few pixels right of it.
    p.setPen(QPen(QColor(240, 150, 150), 1.2));
    p.drawLine(QPointF(MarginLineX, Sheet.top() + 14), QPointF(MarginLineX, Sheet.bottom() - 2));
    // A dog-eared corner, folded towards the reader.
    const QPointF corner = Sheet.bottomRight();
    const qreal fold = 18;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 236, 220));
    p.drawPolygon(QPolygonF(
        {corner + QPointF(-fold, 0), corner + QPointF(0, -fold), corner + QPointF(-fold, -fold)}));
    p.setPen(QPen(theme.edge.darker(115), 1));
    p.drawLine(corner + QPointF(-fold, 0), corner + QPointF(0, -fold));
    DrawSpiralBinding(p, Sheet.left() + 22, Sheet.right() - 20, Sheet.top());
    // Strips of coloured tape hold the sheet's lower corners to the wall.
    DrawTape(p, Sheet.bottomLeft() + QPointF(8, -4), 40, -38, theme.edge.lighter(150));
    DrawTape(p, Sheet.bottomRight() + QPointF(-30, 2), 40, 30, theme.edge.lighter(150));
}

void paintRail(QPainter& p, const Theme& theme) {
    DrawSoftShadow(p, Rail, 12);
    p.setPen(QPen(theme.edge, 2.5));
    p.setBrush(theme.rail);
    p.drawRoundedRect(Rail, 14, 14);
    p.setPen(QPen(theme.rail.lighter(112), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(Rail.adjusted(4, 4, -4, -4), 10, 10);
}

void paintPage(QPainter& p, QSize size, const Theme& theme) {
    paintWall(p, size, theme);
    paintBanner(p, theme);
    paintSheet(p, theme);
    paintRail(p, theme);
}

// The two corners right of the banner and below the rail hold each area's ornaments.
const QPointF TopCorner(598, 22);
const QPointF BottomCorner(598, 460);

} // namespace

namespace ExercisePage {

void PaintInflection(QPainter& p, QSize size) {
    paintPage(p, size,
              {.top = QColor(150, 205, 250),
               .bottom = QColor(205, 232, 255),
               .dots = QColor(255, 255, 255, 90),
               .edge = QColor(60, 120, 200),
               .rail = QColor(222, 238, 255)});
    DrawLetterBlock(p, TopCorner + QPointF(-15, 0), 27, -8, QStringLiteral("Ą"),
                    QColor(235, 80, 65));
    DrawLetterBlock(p, TopCorner + QPointF(16, 2), 27, 7, QStringLiteral("Ę"), QColor(60, 160, 80));
    DrawBookStack(p, BottomCorner + QPointF(0, 16), 58);
}

void PaintSyntax(QPainter& p, QSize size) {
    paintPage(p, size,
              {.top = QColor(160, 225, 170),
               .bottom = QColor(220, 245, 215),
               .dots = QColor(255, 255, 255, 90),
               .edge = QColor(55, 150, 80),
               .rail = QColor(228, 246, 226)});
    DrawSpeechBubble(p, QRectF(572, 6, 52, 26), QColor(255, 255, 255), QColor(55, 150, 80));
    DrawPencil(p, BottomCorner + QPointF(-2, 2), 62, -20, QColor(255, 200, 60));
    DrawStar(p, BottomCorner + QPointF(26, -12), 6, QColor(255, 222, 120), QColor(235, 170, 60));
}

void PaintWordFormation(QPainter& p, QSize size) {
    paintPage(p, size,
              {.top = QColor(255, 205, 150),
               .bottom = QColor(255, 236, 205),
               .dots = QColor(255, 255, 255, 100),
               .edge = QColor(225, 120, 40),
               .rail = QColor(255, 240, 220)});
    // Two pieces fitted together: words are built from parts.
    DrawPuzzlePiece(p, TopCorner + QPointF(-13, 1), 24, 0, QColor(80, 160, 225));
    DrawPuzzlePiece(p, TopCorner + QPointF(13, 1), 24, 0, QColor(240, 95, 80));
    DrawLetterBlock(p, BottomCorner + QPointF(-16, 2), 27, 6, QStringLiteral("S"),
                    QColor(130, 90, 210));
    DrawLetterBlock(p, BottomCorner + QPointF(15, 0), 27, -7, QStringLiteral("Ł"),
                    QColor(40, 150, 140));
}

void PaintSpelling(QPainter& p, QSize size) {
    paintPage(p, size,
              {.top = QColor(205, 180, 245),
               .bottom = QColor(236, 225, 255),
               .dots = QColor(255, 255, 255, 90),
               .edge = QColor(125, 85, 200),
               .rail = QColor(242, 236, 255)});
    DrawMusicNotes(p, TopCorner + QPointF(0, 14), 30, QColor(125, 85, 200));
    DrawStar(p, TopCorner + QPointF(24, -8), 5, QColor(255, 222, 120), QColor(235, 170, 60));
    DrawLightBulb(p, BottomCorner + QPointF(-14, 18), 36);
    DrawStar(p, BottomCorner + QPointF(18, -4), 7, QColor(255, 222, 120), QColor(235, 170, 60));
}

void PaintLiterature(QPainter& p, QSize size) {
    paintPage(p, size,
              {.top = QColor(245, 180, 195),
               .bottom = QColor(255, 228, 232),
               .dots = QColor(255, 255, 255, 100),
               .edge = QColor(185, 65, 100),
               .rail = QColor(255, 236, 240)});
    // A quill waiting in its ink pot, and the book the tests are about.
    DrawQuill(p, TopCorner + QPointF(-4, 10), 34, 30, QColor(255, 250, 235));
    DrawInkPot(p, TopCorner + QPointF(-6, 19), 28);
    DrawOpenBook(p, BottomCorner + QPointF(0, 14), 66, QColor(185, 65, 100));
    DrawStar(p, BottomCorner + QPointF(28, -20), 5, QColor(255, 222, 120), QColor(235, 170, 60));
}

} // namespace ExercisePage
