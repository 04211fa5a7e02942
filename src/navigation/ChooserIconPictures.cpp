/*
 * Paints the twelve small pictures the choosers draw before their rows, each as a 16×16 pixmap,
 * into one shared list. PaintChooserIconsOnce appends Icon(index) for each index from 0 up to
 * ChooserIconCount, so a picture's place in the list equals its ChooserIcon value. Icon clears a
 * transparent antialiased image and hands its painter to the drawing for that index. Every drawing
 * starts with PaintTile's bordered gradient tile and then puts a sign over it: four are letters
 * from PaintLetters, and most others are shapes in the white Ink colour.
 */
#include "ChooserIconPictures.h"

#include "navigation/ChooserIcon.h"
#include "platform/Fonts.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

// Side of every picture in pixels; all coordinates in the drawings below assume this 16-pixel
// square.
constexpr int IconSize = 16;

// White, the colour of the letters and of most signs drawn over the tiles.
const QColor Ink(255, 255, 255);

// Draws the rounded tile under every picture: a 13-pixel square inset by 1.5 pixels, so its
// 1-pixel border sits on whole pixels with antialiasing. It is filled top to bottom from a lighter
// to a slightly darker shade of `colour` and outlined in a much darker shade of it.
void PaintTile(QPainter& p, const QColor& colour) {
    QLinearGradient fill(0, 1, 0, 15);
    fill.setColorAt(0, colour.lighter(125));
    fill.setColorAt(1, colour.darker(110));
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
}

// Centres `letters` in Ink in a box from x 1 to 15 and y 0 to 15, one pixel above the tile's
// bottom. Callers choose the pixel size: 8 for the two-letter signs, 12 for the single letters.
void PaintLetters(QPainter& p, const QString& letters, int pixelSize) {
    const QFont font = PixelFont(QStringLiteral("DejaVu Sans"), pixelSize, true);
    p.setFont(font);
    p.setPen(Ink);
    p.drawText(QRectF(1, 0, 14, 15), Qt::AlignCenter, letters);
}

// A yellow circle on a dark blue tile, with two short bars under it, yellow and then grey. This is
// one of the signs not drawn in Ink.
void PaintAdvice(QPainter& p) {
    PaintTile(p, QColor(40, 65, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 225, 70));
    p.drawEllipse(QRectF(4.5, 3, 7, 7));
    p.drawRect(QRectF(6, 9, 4, 2));
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(QRectF(6, 11, 4, 2));
}

void PaintLiteraryTerms(QPainter& p) {
    PaintTile(p, QColor(170, 40, 70));
    QPainterPath feather;
    feather.moveTo(4, 12);
    feather.cubicTo(5, 7, 8, 4, 12, 3);
    feather.cubicTo(11, 7, 8, 10, 4, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawPath(feather);
    // A thin line in a darker shade of the tile colour runs along the white shape's middle.
    p.setPen(QPen(QColor(170, 40, 70).darker(130), 0.8));
    p.drawLine(QPointF(4.5, 11.5), QPointF(10, 5.5));
}

void PaintBiography(QPainter& p) {
    PaintTile(p, QColor(0, 145, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QRectF(5.5, 3, 5, 5));
    p.drawRoundedRect(QRectF(3.5, 9, 9, 5), 2.5, 2.5);
}

void PaintPlus(QPainter& p) {
    PaintTile(p, QColor(60, 165, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawRect(QRectF(7, 4, 2.5, 8));
    p.drawRect(QRectF(4, 7, 8.5, 2.5));
}

void PaintPicturePage(QPainter& p) {
    PaintTile(p, QColor(70, 80, 190));
    p.setPen(QPen(Ink, 1));
    p.setBrush(Qt::NoBrush);
    // The frame is drawn at half-pixel coordinates, so its 1-pixel outline falls on whole pixels.
    p.drawRect(QRectF(3.5, 4.5, 9, 7));
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawPolygon(QPolygonF(
        {QPointF(4, 11), QPointF(7, 7.5), QPointF(9, 9.5), QPointF(10.5, 8), QPointF(12.5, 11)}));
}

// Two stems joined at the top by a thicker bar, with an ellipse at the foot of each stem.
void PaintSoundPage(QPainter& p) {
    PaintTile(p, QColor(70, 80, 190));
    p.setPen(QPen(Ink, 1.3));
    p.drawLine(QPointF(7, 11), QPointF(7, 4));
    p.drawLine(QPointF(11.5, 10), QPointF(11.5, 3.5));
    p.setPen(QPen(Ink, 2));
    p.drawLine(QPointF(7, 4.2), QPointF(11.5, 3.7));
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(QRectF(3.5, 9.5, 4, 3));
    p.drawEllipse(QRectF(8, 8.5, 4, 3));
}

void PaintPencil(QPainter& p) {
    PaintTile(p, QColor(90, 120, 150));
    // The 3-pixel line has a flat cap, so it ends squarely at (6, 10), where the light triangle
    // below meets it.
    p.setPen(QPen(QColor(255, 215, 80), 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(11.5, 4.5), QPointF(6, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 225, 190));
    p.drawPolygon(QPolygonF({QPointF(4.9, 9), QPointF(7, 11.1), QPointF(3.5, 12.5)}));
}

void PaintOpenBook(QPainter& p) {
    const QColor cover(200, 60, 50);
    PaintTile(p, cover);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    QPainterPath pages;
    pages.moveTo(8, 6);
    pages.quadTo(5.5, 4.5, 3, 5);
    pages.lineTo(3, 12);
    pages.quadTo(5.5, 11.5, 8, 13);
    pages.quadTo(10.5, 11.5, 13, 12);
    pages.lineTo(13, 5);
    pages.quadTo(10.5, 4.5, 8, 6);
    p.drawPath(pages);
    // The spine is drawn in the cover colour across the white pages. It makes the pages' middle
    // look like a fold.
    p.setPen(QPen(cover, 0.8));
    p.drawLine(QPointF(8, 6.5), QPointF(8, 12.5));
    p.setPen(QPen(cover.lighter(140), 0.7));
    // Two rules on each page. Each rule sits 0.4 pixel lower at its spine end, on the left page
    // and on the right page alike.
    for (const qreal y : {7.5, 9.5}) {
        p.drawLine(QPointF(4, y), QPointF(7, y + 0.4));
        p.drawLine(QPointF(9, y + 0.4), QPointF(12, y));
    }
}

// An index that matches no case gives a picture that is fully transparent.
QPixmap Icon(int index) {
    QImage picture(IconSize, IconSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    switch (index) {
    case AdviceIcon:
        PaintAdvice(p);
        break;
    case LiteraryTermsIcon:
        PaintLiteraryTerms(p);
        break;
    case GrammarTermsIcon:
        PaintTile(p, QColor(20, 150, 200));
        PaintLetters(p, QStringLiteral("Aa"), 8);
        break;
    case BiographyIcon:
        PaintBiography(p);
        break;
    case FonetykaIcon:
        PaintTile(p, QColor(125, 80, 205));
        PaintLetters(p, QStringLiteral("ó"), 12);
        break;
    case SkladniaIcon:
        PaintTile(p, QColor(35, 115, 215));
        PaintLetters(p, QStringLiteral("Zd"), 8);
        break;
    case SlowotworstwoIcon:
        PaintPlus(p);
        break;
    case FleksjaIcon:
        PaintTile(p, QColor(235, 120, 20));
        PaintLetters(p, QStringLiteral("ę"), 12);
        break;
    case PicturePageIcon:
        PaintPicturePage(p);
        break;
    case SoundPageIcon:
        PaintSoundPage(p);
        break;
    case OtherExerciseIcon:
        PaintPencil(p);
        break;
    case LiteratureTestIcon:
        PaintOpenBook(p);
        break;
    }
    // Painting is ended before the image is turned into the pixmap.
    p.end();
    return QPixmap::fromImage(picture);
}

} // namespace

// Returns at once when the list already holds pictures, so every chooser can call this on each
// listing and only the first call on an empty list paints. A list that is not empty is left as it
// is, whatever it holds.
void PaintChooserIconsOnce(QList<QPixmap>& icons) {
    if (!icons.isEmpty())
        return;
    for (int index = 0; index < ChooserIconCount; ++index)
        icons.append(Icon(index));
}
