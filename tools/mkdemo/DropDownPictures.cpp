#include "mkdemo/DropDownPictures.h"

#include "mkdemo/BitmapFile.h"
#include "mkdemo/Painting.h"

#include <QPainterPath>

namespace {

// The face behind a drop-down's text: a cream field with a soft blue frame, wide and high
// enough for any cell, which shows its own corner of it.
void paintFace(QPainter& p, QSize size) {
    const QRectF all(QPointF(0, 0), size);
    p.fillRect(all, QColor(120, 160, 215));
    FillGradient(p, all.adjusted(1, 1, -1, -1), QColor(255, 253, 235), QColor(255, 243, 200));
}

// The open list: a warm sheet with a rounded blue border and faint ruled lines.
void paintPanel(QPainter& p, QSize size) {
    const QRectF all(QPointF(0, 0), size);
    FillGradient(p, all, QColor(255, 250, 225), QColor(255, 236, 190));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(225, 210, 170), 1));
    for (qreal y = 51.5; y < size.height() - 4; y += 20)
        p.drawLine(QPointF(6, y), QPointF(size.width() - 6, y));
    p.setPen(QPen(QColor(60, 110, 190), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(all.adjusted(1, 1, -1, -1));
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

const QColor FaceGround(255, 248, 218);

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
    for (const ArrowRow& row : Arrows) {
        assets.push_back({AssetTree::Content, QLatin1String(row.path),
                          [row] { return BitmapFile(arrow(row.fill, FaceGround)); }});
    }
    return assets;
}
