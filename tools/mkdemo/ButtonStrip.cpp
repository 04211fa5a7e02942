/*
 * Builds the three-frame button pictures, either from a round face painted here or from a ready
 * picture of a thing. Both paths draw onto a transparent premultiplied 99×33 strip in the same
 * way. The plain copy goes at x 0. A brighter copy over a golden glow goes at x 33. A darker copy
 * goes at x 67, one pixel lower. withKeyColour then flattens the strip to opaque RGB, setting each
 * mostly see-through pixel to the key colour. Every step reads raw pixels as QRgb, so the strip
 * and the pictures stay in premultiplied ARGB until that last step.
 */
#include "mkdemo/ButtonStrip.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// The face sits around (16,16), so the rim of radius 14 spans 2 to 30 in a 33-pixel frame, and the
// glow of radius 15.9 reaches about 0.1 to 31.9, just inside the frame.
constexpr QPointF FaceCentre(16.0, 16.0);
constexpr qreal RimRadius = 14.0;
constexpr qreal FaceRadius = 12.6;
constexpr qreal GlowRadius = 15.9;
const QColor GlowColour(255, 212, 60);

// Coverage below half becomes the key colour, the rest fully opaque: what the button shows
// where the program copies it without blending.
constexpr int OpaqueFrom = 128;

// shaded, glowAround and withKeyColour all assume this premultiplied format when they reinterpret
// scan lines as QRgb.
QImage transparentImage(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The layers are drawn in order: a dark rim disc, the gradient face, a white gloss ellipse over
// the face's upper part, then the symbol. The painter stays translated to the face centre, so the
// symbol's origin is there.
QImage paintButton(const QColor& colour, SymbolPainter symbol) {
    QImage image = transparentImage(ButtonFrameSize, ButtonFrameSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(FaceCentre);
    painter.setPen(Qt::NoPen);

    painter.setBrush(colour.darker(175));
    painter.drawEllipse(QPointF(), RimRadius, RimRadius);

    // The gradient's centre lies up and left of the face centre, and its radius is 1.6 times the
    // face's, so the face is lightest towards the upper left and darkest towards the lower right.
    QRadialGradient face(QPointF(-4, -5), FaceRadius * 1.6);
    face.setColorAt(0.0, colour.lighter(140));
    face.setColorAt(0.55, colour);
    face.setColorAt(1.0, colour.darker(125));
    painter.setBrush(face);
    painter.drawEllipse(QPointF(), FaceRadius, FaceRadius);

    QLinearGradient gloss(0, -12, 0, -3);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(gloss);
    painter.drawEllipse(QRectF(-8.5, -11.5, 17, 9));

    symbol(painter);
    return image;
}

// Moves every colour a share of the way towards white (share > 0) or black (share < 0),
// keeping coverage; works on premultiplied pixels.
QImage shaded(QImage image, double share) {
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            // In premultiplied form a pixel's white is its alpha, not 255, so lightening aims at
            // alpha and keeps the result valid. For example, alpha 200, channel 100 and share 0.22
            // give 100 + 100×0.22 + 0.5, truncated to 122.
            auto shade = [&](int channel) {
                const double target = share > 0 ? alpha : 0;
                return static_cast<int>(channel + (target - channel) * std::abs(share) + 0.5);
            };
            line[x] = qRgba(shade(qRed(pixel)), shade(qGreen(pixel)), shade(qBlue(pixel)), alpha);
        }
    }
    return image;
}

// Pixels are unpremultiplied before the alpha is dropped; otherwise a pixel of alpha 200 would
// come out darker than its true colour. Nothing is blended with the key colour, so no magenta
// fringe can appear.
QImage withKeyColour(const QImage& strip) {
    QImage keyed(strip.size(), QImage::Format_RGB32);
    for (int y = 0; y < strip.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(strip.constScanLine(y));
        auto* target = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < strip.width(); ++x) {
            const QRgb colour = qUnpremultiply(source[x]);
            target[x] = qAlpha(source[x]) < OpaqueFrom
                            ? ButtonKeyColour
                            : qRgb(qRed(colour), qGreen(colour), qBlue(colour));
        }
    }
    return keyed;
}

// The glow behind a thing of any shape: its outline grown by two pixels.
QImage glowAround(const QImage& picture) {
    // A pixel takes the largest alpha within the offsets where dx²+dy² ≤ Reach²+1 = 5. That is the
    // 5×5 square without its four corners. Offsets outside the picture are skipped.
    constexpr int Reach = 2;
    QImage glow = transparentImage(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            int alpha = 0;
            for (int dy = -Reach; dy <= Reach; ++dy) {
                for (int dx = -Reach; dx <= Reach; ++dx) {
                    if (dx * dx + dy * dy > Reach * Reach + 1 || !picture.valid(x + dx, y + dy))
                        continue;
                    alpha = std::max(alpha, qAlpha(picture.pixel(x + dx, y + dy)));
                }
            }
            // Only the alpha varies; the colour is always the glow colour, premultiplied to match
            // the strip.
            glow.setPixel(x, y,
                          qPremultiply(qRgba(GlowColour.red(), GlowColour.green(),
                                             GlowColour.blue(), alpha)));
        }
    }
    return glow;
}

} // namespace

QImage ButtonStripFromPicture(const QImage& picture) {
    // Conversion lets callers pass any format, since shaded and glowAround read premultiplied
    // pixels.
    const QImage button = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage strip = transparentImage(ButtonFrameSize * ButtonFrameCount, ButtonFrameSize);
    QPainter painter(&strip);
    painter.drawImage(0, 0, button);
    // The glow goes down first and the brightened thing over it, so only the grown two-pixel rim
    // shows gold.
    painter.drawImage(ButtonFrameSize, 0, glowAround(button));
    painter.drawImage(ButtonFrameSize, 0, shaded(button, 0.22));
    // The pressed frame starts at x 2×33+1 = 67 and y 1, so the button's last column and row fall
    // outside the 99×33 strip and are cut off.
    painter.drawImage(2 * ButtonFrameSize + 1, 1, shaded(button, -0.2));
    painter.end();
    return withKeyColour(strip);
}

QImage ButtonStrip(const QColor& colour, SymbolPainter symbol) {
    const QImage button = paintButton(colour, symbol);
    QImage strip = transparentImage(ButtonFrameSize * ButtonFrameCount, ButtonFrameSize);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.drawImage(0, 0, button);

    painter.setPen(Qt::NoPen);
    painter.setBrush(GlowColour);
    // For the painted button the glow is a plain disc of radius 15.9 around the second frame's
    // face centre (49,16), which fits the round face.
    painter.drawEllipse(FaceCentre + QPointF(ButtonFrameSize, 0), GlowRadius, GlowRadius);
    painter.drawImage(ButtonFrameSize, 0, shaded(button, 0.22));

    painter.drawImage(2 * ButtonFrameSize + 1, 1, shaded(button, -0.2));
    painter.end();
    return withKeyColour(strip);
}
