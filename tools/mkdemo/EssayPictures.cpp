#include "mkdemo/EssayPictures.h"

#include "mkdemo/BitmapFile.h"
#include "mkdemo/ChooserPictures.h"
#include "mkdemo/Ornaments.h"
#include "mkdemo/Painting.h"

namespace {

// The program's places on these screens. The chooser: the list at (16,20) 453×253, the
// essay's description on the line below it (from y 278), the buttons in a column at x 492
// (y 27 and 238). The essay screen: the page at (14,14) 613×401, the buttons in a row at y 426
// (x 40, 104, 300 and 560).
const QRectF ChooserList(16, 20, 453, 253);
const QRectF EssayPage(14, 14, 613, 401);

const QColor Navy(30, 55, 120);
const QColor Cream(255, 253, 242);
const QColor StarFill(255, 222, 120);
const QColor StarEdge(235, 170, 60);
// The warm wood of a writing desk.
const ChooserTheme Desk{{236, 214, 170}, {250, 238, 208}, {255, 255, 255, 80}, {140, 95, 45}};

// A sheet of paper with its shadow.
void DrawPaper(QPainter& p, const QRectF& sheet, const QColor& fill) {
    DrawSoftShadow(p, sheet, 8);
    p.setPen(QPen(Desk.edge, 2.5));
    p.setBrush(fill);
    p.drawRoundedRect(sheet, 7, 7);
}

// Ruled lines and a margin on the part of a sheet the program leaves free.
void DrawRuling(QPainter& p, const QRectF& area, qreal step) {
    p.save();
    p.setPen(QPen(QColor(150, 185, 225), 1));
    for (qreal y = area.top() + step; y < area.bottom() - 2; y += step)
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    p.setPen(QPen(QColor(225, 110, 110), 1.2));
    p.drawLine(QPointF(area.left() + 22, area.top()), QPointF(area.left() + 22, area.bottom()));
    p.restore();
}

void paintChooser(QPainter& p, QSize size) {
    PaintChooserWall(p, size, Desk);
    // One card holds the list and, on its lower edge, the essay's description.
    const QRectF card = ChooserList.adjusted(-7, -7, 7, 24);
    DrawPaper(p, card, Cream);
    p.setPen(QPen(Desk.edge.lighter(140), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(ChooserList.adjusted(-1.5, -1.5, 1.5, 1.5));
    DrawTape(p, card.topLeft() + QPointF(13, 5), 34, -35, QColor(250, 215, 140));
    DrawTape(p, card.topRight() + QPointF(-13, 5), 34, 35, QColor(250, 215, 140));
    PaintButtonRail(p, Desk);
    // Between the stars of the rail: a pen beside its ink.
    DrawInkPot(p, {511, 166}, 30);
    DrawQuill(p, {514, 150}, 56, 18, QColor(245, 245, 250));
}

void paintEssayScreen(QPainter& p, QSize size) {
    PaintChooserWall(p, size, Desk);
    const QRectF sheet = EssayPage.adjusted(-6, -6, 6, 6);
    DrawPaper(p, sheet, Qt::white);
    DrawTape(p, sheet.topLeft() + QPointF(16, 4), 36, -35, QColor(250, 215, 140));
    DrawTape(p, sheet.topRight() + QPointF(-16, 4), 36, 35, QColor(250, 215, 140));
    // The desk below the page: a rail behind the buttons, a notebook's ruled corner, the pen.
    p.setPen(QPen(Desk.edge.lighter(130), 1.5));
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(QRectF(28, 420, 592, 52), 14, 14);
    const QRectF note(156, 426, 132, 40);
    DrawPaper(p, note, Cream);
    DrawRuling(p, note.adjusted(2, 2, -2, -2), 9);
    DrawPencil(p, {222, 448}, 96, -8, QColor(250, 200, 60));
    DrawTitle(p, QRectF(362, 420, 186, 50), Qt::AlignCenter, QStringLiteral("Wypracowania"),
              TitleFont(22), QColor(255, 225, 70), QColor(255, 150, 30), Navy, 2.5);
    DrawStar(p, {350, 436}, 5, StarFill, StarEdge);
    DrawStar(p, {552, 458}, 5, StarFill, StarEdge);
}

} // namespace

std::vector<GeneratedAsset> EssayPictureAssets() {
    return {
        {AssetTree::Content, QStringLiteral("Back/WybWyp.bmp"),
         [] { return BitmapFile(PaintedPicture(QSize(555, 300), paintChooser)); }},
        {AssetTree::Content, QStringLiteral("Back/Wyprac.bmp"),
         [] { return BitmapFile(PaintedPicture(QSize(640, 480), paintEssayScreen)); }},
    };
}
