/*
 * Paints the narrators' eye and mouth pictures with QPainter onto transparent pixmaps the size of
 * the narrator's face boxes. A picture number is turned into an openness from 0 to 1 across the
 * narrator's picture count. Both eyes share one openness and the palette chosen by the narrator's
 * letter.
 */
#include "NarratorArtwork.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The colours that differ by narrator; the eyelid takes the skin colour so that it blends into the
// face.
struct Palette {
    QColor skin;
    QColor iris;
    QColor lips;
};

// 'D' and 'M' have palettes of their own; any other letter, 'C' included, gets the last one.
Palette PaletteOf(const NarratorKind& narrator) {
    switch (narrator.letter) {
    case 'D':
        return {QColor(255, 214, 186), QColor(64, 140, 70), QColor(214, 84, 104)};
    case 'M':
        return {QColor(236, 200, 170), QColor(90, 70, 180), QColor(170, 80, 80)};
    default:
        return {QColor(246, 204, 170), QColor(96, 66, 36), QColor(190, 90, 80)};
    }
}

// Each picture starts fully transparent, so only what is painted covers the character's picture
// beneath.
QPixmap Transparent(const FaceBox& box) {
    QPixmap picture(box.width, box.height);
    picture.fill(Qt::transparent);
    return picture;
}

// One eye in `area`, its upper lid lowered until `open` (0 shut, 1 wide open) of it shows.
void PaintEye(QPainter& p, const QRectF& area, qreal open, const Palette& colours) {
    const QPointF centre = area.center();
    // A shut eye is only a downward-curved lash line across its middle, with no white or iris.
    if (open <= 0.0) {
        QPainterPath lid;
        lid.moveTo(area.left(), centre.y());
        lid.quadTo(centre.x(), centre.y() + area.height() * 0.35, area.right(), centre.y());
        p.setPen(QPen(QColor(60, 40, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(lid);
        return;
    }
    p.setPen(QPen(QColor(60, 40, 30), 2));
    p.setBrush(Qt::white);
    p.drawEllipse(area);
    // The iris, pupil and highlight all scale with the eye's height, and the highlight sits up and
    // to the left of the centre.
    const qreal irisRadius = area.height() * 0.36;
    p.setPen(Qt::NoPen);
    p.setBrush(colours.iris);
    p.drawEllipse(centre, irisRadius, irisRadius);
    p.setBrush(QColor(20, 20, 30));
    p.drawEllipse(centre, irisRadius * 0.5, irisRadius * 0.5);
    p.setBrush(Qt::white);
    p.drawEllipse(centre + QPointF(-irisRadius * 0.35, -irisRadius * 0.4), irisRadius * 0.22,
                  irisRadius * 0.22);
    // The lid comes down from the top and covers what is not open.
    const qreal lidBottom = area.top() + area.height() * (1.0 - open);
    // At open 1 nothing is covered. With open 0.5 on an eye 20 high, the lid edge lies 10 below
    // the top.
    if (open < 1.0) {
        // Inside the eye only, so the lid never shows as a patch on the face.
        QPainterPath eye;
        eye.addEllipse(area);
        // save and restore keep the clip from reaching the outline drawn next and the second eye.
        p.save();
        p.setClipPath(eye);
        p.setBrush(colours.skin);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(area.left(), area.top(), area.width(), lidBottom - area.top()));
        p.setPen(QPen(QColor(60, 40, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(area.left(), lidBottom), QPointF(area.right(), lidBottom));
        p.restore();
        // The outline is drawn again over the lid so that its upper half still shows.
        p.setPen(QPen(QColor(60, 40, 30), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(area);
    }
}

} // namespace

QPixmap PaintNarratorEyes(const NarratorKind& narrator, int picture) {
    QPixmap eyes = Transparent(narrator.eyes);
    QPainter p(&eyes);
    p.setRenderHint(QPainter::Antialiasing);
    // Picture 1 is shut and the last is wide open: with 3 pictures, picture 2 gives (2−1)/(3−1) =
    // 0.5. A narrator with one picture shows it wide open.
    const qreal open =
        narrator.eyePictures > 1 ? qreal(picture - 1) / qreal(narrator.eyePictures - 1) : 1.0;
    // Each eye takes 34% of the box width and is inset 8% from its own side. It has a 2-pixel
    // margin above and below.
    const qreal eyeWidth = narrator.eyes.width * 0.34;
    const qreal eyeHeight = narrator.eyes.height - 4.0;
    const Palette colours = PaletteOf(narrator);
    PaintEye(p, QRectF(narrator.eyes.width * 0.08, 2, eyeWidth, eyeHeight), open, colours);
    PaintEye(p, QRectF(narrator.eyes.width * 0.92 - eyeWidth, 2, eyeWidth, eyeHeight), open,
             colours);
    return eyes;
}

QPixmap PaintNarratorMouth(const NarratorKind& narrator, int picture) {
    QPixmap mouth = Transparent(narrator.mouthBox);
    QPainter p(&mouth);
    p.setRenderHint(QPainter::Antialiasing);
    const Palette colours = PaletteOf(narrator);
    const qreal w = narrator.mouthBox.width;
    const qreal h = narrator.mouthBox.height;
    // Here a single picture means closed, unlike the eyes. With 5 pictures, picture 3 gives open
    // 0.5 and a mouth 0.725 of the box wide and 0.625 tall.
    const qreal open =
        narrator.mouthPictures > 1 ? qreal(picture - 1) / qreal(narrator.mouthPictures - 1) : 0.0;
    // A closed mouth is a smile line in a darker shade of the lips.
    if (open <= 0.0) {
        QPainterPath smile;
        smile.moveTo(w * 0.12, h * 0.35);
        smile.quadTo(w * 0.5, h * 0.8, w * 0.88, h * 0.35);
        p.setPen(QPen(colours.lips.darker(130), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(smile);
        return mouth;
    }
    // Wider and taller as it opens, a friendly half-moon with a tongue.
    const qreal width = w * (0.55 + 0.35 * open);
    const qreal height = h * (0.3 + 0.65 * open);
    // Centred in the mouth box whatever its size.
    const QRectF area((w - width) / 2, (h - height) / 2, width, height);
    // The upper lip arches above the top; two lower curves swing below the bottom and meet at its
    // centre.
    QPainterPath shape;
    shape.moveTo(area.left(), area.top() + height * 0.2);
    shape.quadTo(area.center().x(), area.top() - height * 0.1, area.right(),
                 area.top() + height * 0.2);
    shape.quadTo(area.right(), area.bottom() + height * 0.1, area.center().x(), area.bottom());
    shape.quadTo(area.left(), area.bottom() + height * 0.1, area.left(), area.top() + height * 0.2);
    p.setPen(QPen(colours.lips.darker(140), 2));
    p.setBrush(QColor(110, 30, 40));
    p.drawPath(shape);
    // Clipped to the mouth so the tongue and the strip of teeth never spill over the lips.
    p.setClipPath(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 120, 130));
    p.drawEllipse(QPointF(area.center().x(), area.bottom()), width * 0.3, height * 0.4);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(area.left() + width * 0.2, area.top(), width * 0.6, height * 0.18));
    return mouth;
}
