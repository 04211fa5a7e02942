#include "mkdemo/DropDownPictures.h"

#include "mkdemo/BitmapFile.h"
#include "mkdemo/Painting.h"

#include <QPainterPath>

namespace {

const QColor FaceGround(255, 238, 168);

// The face behind a drop-down's text: a warm yellow field, a little sunken, wide and high
// enough for any cell, which shows its own top-left corner of it.
void paintFace(QPainter& p, QSize size) {
    p.fillRect(QRect(QPoint(0, 0), size), FaceGround);
    p.fillRect(QRect(0, 0, size.width(), 1), QColor(150, 170, 210));
    p.fillRect(QRect(0, 0, 1, size.height()), QColor(150, 170, 210));
}

// The open list: a leafy green sheet, on which the black entries read well and the one under
// the mouse turns a bright yellow, with faint ruled lines under the entries; the panel draws
// its own border around it.
void paintPanel(QPainter& p, QSize size) {
    const QRectF all(QPointF(0, 0), size);
    FillGradient(p, all, QColor(135, 195, 130), QColor(95, 160, 100));
    p.setPen(QPen(QColor(80, 140, 85), 1));
    for (qreal y = 50.5; y < size.height() - 4; y += 20)
        p.drawLine(QPointF(6, y), QPointF(size.width() - 6, y));
}

// A 10×9 arrow pointing down, in a colour that stands out on its family of backgrounds.
QImage arrow(const QColor& fill, const QColor& ground) {
    QImage picture(10, 9, QImage::Format_RGB32);
    picture.fill(ground);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(0.5, 1.5);
    triangle.lineTo(9.5, 1.5);
    triangle.lineTo(5, 8);
    triangle.closeSubpath();
    p.setPen(QPen(fill.darker(150), 1));
    p.setBrush(fill);
    p.drawPath(triangle);
    return picture;
}

struct ArrowRow {
    const char* path;
    QColor fill;
};

const ArrowRow Arrows[] = {
    {"Back/trojkat-01.bmp", QColor(40, 100, 210)}, {"Back/trojkat-02.bmp", QColor(200, 50, 50)},
    {"Back/trojkat-03.bmp", QColor(40, 150, 60)},  {"Back/trojkat-04.bmp", QColor(140, 70, 190)},
    {"Back/trojkat-05.bmp", QColor(230, 120, 20)}, {"Back/_PCb_1.bmp", QColor(40, 100, 210)},
};

} // namespace

std::vector<GeneratedAsset> DropDownAssets() {
    std::vector<GeneratedAsset> assets;
    assets.push_back({AssetTree::Content, QStringLiteral("Back/_PCb_def.bmp"), [] {
                          return BitmapFile(PaintedPicture({260, 24}, paintFace));
                      }});
    assets.push_back({AssetTree::Content, QStringLiteral("Back/_CB_def.bmp"), [] {
                          return BitmapFile(PaintedPicture({260, 260}, paintPanel));
                      }});
    // The cells of the declension table: the same face, wide enough for its longest forms.
    assets.push_back({AssetTree::Content, QStringLiteral("Back/_mdc_def.bmp"), [] {
                          return BitmapFile(PaintedPicture({320, 24}, paintFace));
                      }});
    for (const ArrowRow& row : Arrows) {
        assets.push_back({AssetTree::Content, QLatin1String(row.path),
                          [row] { return BitmapFile(arrow(row.fill, FaceGround)); }});
    }
    return assets;
}
