#include "mkdemo/GuidancePanels.h"

#include "mkdemo/BitmapFile.h"
#include "mkdemo/Ornaments.h"
#include "mkdemo/Painting.h"

#include <QPainterPath>

namespace {

const QColor Paper(255, 253, 240);
const QColor PaperEdge(215, 190, 140);
const QColor StarFill(255, 222, 120);
const QColor StarEdge(235, 170, 60);
const QColor RavozoreGreen(120, 200, 110);
const QColor HatBlue(70, 90, 190);

// A light sheet for the text, a little larger than the box the text is drawn in.
void paintSheet(QPainter& p, const QRectF& textBox) {
    const QRectF sheet = textBox.adjusted(-6, -5, 6, 5);
    DrawSoftShadow(p, sheet.translated(2, 3), 8);
    p.setPen(QPen(PaperEdge, 1.5));
    p.setBrush(Paper);
    p.drawRoundedRect(sheet, 8, 8);
}

void paintFrame(QPainter& p, QSize size, const QColor& top, const QColor& bottom,
                const QColor& border) {
    const QRectF area(QPointF(0, 0), size);
    FillGradient(p, area, top, bottom);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(border, 3));
    p.drawRoundedRect(area.adjusted(1.5, 1.5, -1.5, -1.5), 10, 10);
}

// The title "Jak rozwiązać ćwiczenie ?" is written by the program at the top left; the text
// goes in (12,36, 373×117) and the exit button sits at (404,120).
void paintInfoPanel(QPainter& p, QSize size) {
    paintFrame(p, size, QColor(215, 240, 255), QColor(170, 215, 250), QColor(50, 120, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(QRectF(8, 7, 250, 24), 10, 10);
    paintSheet(p, QRectF(12, 36, 373, 117));
    DrawLightBulb(p, QPointF(420, 92), 58);
    DrawStar(p, QPointF(398, 24), 5, StarFill, StarEdge);
    DrawStar(p, QPointF(440, 40), 3.5, StarFill, StarEdge);
    DrawPencil(p, QPointF(330, 18), 70, -4, QColor(255, 170, 60));
}

// Ravozore: a round green fellow in a starry pointed hat, with sound waves at his mouth that
// say a click makes him read.
void paintRavozore(QPainter& p, const QRectF& place) {
    const QPointF centre(place.center().x(), place.bottom() - 20);
    p.setPen(QPen(RavozoreGreen.darker(150), 1.5));
    p.setBrush(RavozoreGreen);
    p.drawEllipse(centre, 19, 18);
    QPainterPath hat;
    hat.moveTo(centre + QPointF(-20, -12));
    hat.quadTo(centre + QPointF(-4, -30), centre + QPointF(6, -46));
    hat.quadTo(centre + QPointF(8, -28), centre + QPointF(20, -12));
    hat.closeSubpath();
    p.setPen(QPen(HatBlue.darker(140), 1.5));
    p.setBrush(HatBlue);
    p.drawPath(hat);
    DrawStar(p, centre + QPointF(2, -24), 3.5, StarFill, StarEdge);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (const qreal x : {-7.0, 7.0})
        p.drawEllipse(centre + QPointF(x, -3), 5, 5.5);
    p.setBrush(QColor(40, 40, 60));
    for (const qreal x : {-6.0, 8.0})
        p.drawEllipse(centre + QPointF(x, -2), 2.2, 2.6);
    p.setPen(QPen(QColor(60, 100, 50), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(centre + QPointF(-7, 1), QSizeF(14, 9)), 200 * 16, 140 * 16);
    p.setPen(QPen(QColor(235, 110, 40), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (const qreal r : {6.0, 11.0})
        p.drawArc(QRectF(centre + QPointF(20 - r, 6 - r), QSizeF(2 * r, 2 * r)), -40 * 16, 80 * 16);
}

// The text goes in (19,16, 419×242); the scroll arrows at (448,16) and (448,225), the page
// buttons at (196,278) and (268,278), the exit at (448,284); Ravozore stands in the click
// area (8,266, 49×57) that reads the page again.
void paintAdvicePanel(QPainter& p, QSize size) {
    paintFrame(p, size, QColor(255, 246, 215), QColor(250, 215, 160), QColor(215, 120, 40));
    paintSheet(p, QRectF(19, 16, 419, 242));
    p.setPen(QPen(QColor(215, 120, 40, 120), 1.5, Qt::DashLine));
    p.drawLine(QPointF(464, 58), QPointF(464, 216));
    DrawTitle(p, QRectF(62, 272, 128, 40), Qt::AlignCenter, QString::fromUtf8("Dobre rady"),
              TitleFont(20), QColor(255, 225, 70), QColor(255, 150, 30), QColor(30, 55, 120), 2.8);
    DrawStar(p, QPointF(320, 296), 6, StarFill, StarEdge);
    DrawStar(p, QPointF(340, 310), 4, StarFill, StarEdge);
    DrawBookStack(p, QPointF(392, 318), 34);
    paintRavozore(p, QRectF(8, 266, 49, 57));
}

struct PanelRow {
    const char* path;
    QSize size;
    void (*paint)(QPainter&, QSize);
};

const PanelRow Panels[] = {
    {"Back/Info.bmp", {450, 164}, paintInfoPanel},
    {"Back/Ravozore.bmp", {496, 329}, paintAdvicePanel},
};

} // namespace

std::vector<GeneratedAsset> GuidancePanelAssets() {
    std::vector<GeneratedAsset> assets;
    for (const PanelRow& row : Panels) {
        assets.push_back({AssetTree::Content, QLatin1String(row.path),
                          [row] { return BitmapFile(PaintedPicture(row.size, row.paint)); }});
    }
    return assets;
}
