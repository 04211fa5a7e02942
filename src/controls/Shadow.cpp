#include "controls/Shadow.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace {

struct Band {
    int left, right, top, bottom; // inclusive
};

// The two bands of a w × h area for a shadow on the given side, s pixels wide. They run to
// x = w and y = h, one past the area; the caller clips.
std::array<Band, 2> Bands(TShadowPos position, int w, int h, int s) {
    switch (position) {
    case shTopLeft:
        return {{{s + 1, w - s, 0, s}, {0, s, 0, h - s}}};
    case shTopRight:
        return {{{s, w - s - 1, 0, s}, {w - s, w, 0, h - s}}};
    case shBottomLeft:
        return {{{s + 1, w - s, h - s, h}, {0, s, s, h}}};
    case shBottomRight:
        break;
    }
    return {{{s, w - s - 1, h - s, h}, {w - s, w, s, h}}};
}

int Darken(int component, int intensity) {
    const long long value = component - static_cast<long long>(intensity);
    if (value < 0)
        return 1;
    if (value > 255)
        return 254;
    return static_cast<int>(value);
}

} // namespace

void DarkenShadow(QImage& image, int intensity, TQuality quality, TShadowPos position, int width) {
    if (image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB32);
    for (const Band& band : Bands(position, image.width(), image.height(), width)) {
        const int top = std::max(band.top, 0);
        const int bottom = std::min(band.bottom, image.height() - 1);
        const int left = std::max(band.left, 0);
        const int right = std::min(band.right, image.width() - 1);
        for (int y = top; y <= bottom; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = left; x <= right; ++x) {
                if (quality == quLow && (x + y) % 2 != 0)
                    continue;
                row[x] = qRgb(Darken(qRed(row[x]), intensity), Darken(qGreen(row[x]), intensity),
                              Darken(qBlue(row[x]), intensity));
            }
        }
    }
}

TShadow::TShadow(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(105, 105);
}

void TShadow::SetShadowIntensity(int intensity) {
    m_intensity = intensity;
    update();
}

void TShadow::SetShadowQuality(TQuality quality) {
    m_quality = quality;
    update();
}

void TShadow::SetShadowPosition(TShadowPos position) {
    m_position = position;
    update();
}

void TShadow::SetShadowWidth(int width) {
    m_width = width;
    update();
}

// Qt paints a window back to front into one picture, and a widget's painter draws into it
// through a redirection; by the time the shadow paints, its parent and everything beneath it
// are already there to be read back. Painting that does not go into a picture Qt can read back
// (a printer, a painter shared by a caller of render) shows no shadow.
QImage TShadow::Beneath() const {
    QPoint offset;
    const QPaintDevice* device = redirected(&offset);
    if (device == nullptr)
        return {};
    const qreal ratio = device->devicePixelRatioF();
    const QRect area = QRectF(QPointF(-offset) * ratio, QSizeF(size()) * ratio).toRect();
    QImage beneath;
    if (device->devType() == QInternal::Image)
        beneath = static_cast<const QImage*>(device)->copy(area);
    else if (device->devType() == QInternal::Pixmap)
        beneath = static_cast<const QPixmap*>(device)->copy(area).toImage();
    // The bands are measured in the screen's pixels, which a high-density display multiplies.
    if (!beneath.isNull() && beneath.size() != size())
        beneath = beneath.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return beneath;
}

void TShadow::paintEvent(QPaintEvent*) {
    QImage image = Beneath();
    if (image.isNull())
        return;
    DarkenShadow(image, m_intensity, m_quality, m_position, m_width);
    QPainter painter(this);
    painter.drawImage(rect(), image);
}
