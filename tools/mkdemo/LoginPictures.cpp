#include "mkdemo/LoginPictures.h"

#include "mkdemo/BitmapFile.h"
#include "mkdemo/Painting.h"
#include "mkdemo/Speech.h"

#include <QPainterPath>

namespace {

const QColor Navy(30, 55, 120);
const QColor Sunny(255, 225, 70);
const QColor Tangerine(255, 150, 30);
const QColor Meadow(110, 195, 80);
const QColor StarFill(255, 222, 120);
const QColor StarEdge(235, 170, 60);

// The sky and meadow every login screen shares, with the right-hand column left calm for the
// buttons.
void paintSkyAndMeadow(QPainter& p, QSize size, const QColor& top, const QColor& bottom) {
    FillGradient(p, QRectF(QPointF(0, 0), size), top, bottom);
    DrawHill(p, {-10, 189}, {350, 186}, 8, size.height(), Meadow.darker(110));
    DrawHill(p, {150, 197}, {400, 197}, 16, size.height(), Meadow);
}

// A light plate under the painted labels, so that the black text reads on any sky.
void paintLabelPlate(QPainter& p, const QRectF& area) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(area, 5, 5);
}

// A tile of the sex choice: a round-cornered card with a child's head on it.
void paintChildTile(QPainter& p, const QRectF& tile, const QColor& card, const QColor& hair,
                    bool girl) {
    p.save();
    p.setPen(QPen(card.darker(135), 1.2));
    p.setBrush(card);
    p.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);

    const QPointF head(tile.center().x(), tile.center().y() + tile.height() * 0.06);
    const qreal r = tile.height() * 0.27;
    const QColor skin(255, 222, 196);
    p.setPen(QPen(hair.darker(130), 1));
    p.setBrush(hair);
    if (girl) {
        // Two pigtails with bows, behind the head.
        p.drawEllipse(head + QPointF(-r * 1.25, r * 0.2), r * 0.45, r * 0.6);
        p.drawEllipse(head + QPointF(r * 1.25, r * 0.2), r * 0.45, r * 0.6);
    }
    p.setPen(QPen(skin.darker(135), 1));
    p.setBrush(skin);
    p.drawEllipse(head, r, r);
    // The hair on top: a fringe for the girl, a short cut with a tuft for the boy.
    QPainterPath top;
    top.moveTo(head + QPointF(-r, r * 0.05));
    top.cubicTo(head + QPointF(-r * 1.1, -r * 1.35), head + QPointF(r * 1.1, -r * 1.35),
                head + QPointF(r, r * 0.05));
    top.cubicTo(head + QPointF(r * 0.6, -r * 0.45), head + QPointF(-r * 0.6, -r * 0.45),
                head + QPointF(-r, r * 0.05));
    if (!girl) {
        top.moveTo(head + QPointF(-r * 0.1, -r * 0.95));
        top.quadTo(head + QPointF(r * 0.2, -r * 1.6), head + QPointF(r * 0.5, -r * 1.25));
        top.quadTo(head + QPointF(r * 0.2, -r * 1.05), head + QPointF(-r * 0.1, -r * 0.95));
    }
    p.setPen(QPen(hair.darker(130), 1));
    p.setBrush(hair);
    p.drawPath(top);
    if (girl) {
        const QColor bow(235, 60, 110);
        p.setBrush(bow);
        p.setPen(QPen(bow.darker(140), 0.8));
        for (const qreal side : {-1.0, 1.0}) {
            const QPointF knot = head + QPointF(side * r * 1.05, -r * 0.35);
            p.drawPolygon(QPolygonF(
                {knot, knot + QPointF(-r * 0.35, -r * 0.25), knot + QPointF(-r * 0.35, r * 0.25)}));
            p.drawPolygon(QPolygonF(
                {knot, knot + QPointF(r * 0.35, -r * 0.25), knot + QPointF(r * 0.35, r * 0.25)}));
        }
    }
    // Eyes and a smile.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 40, 40));
    p.drawEllipse(head + QPointF(-r * 0.38, r * 0.15), r * 0.12, r * 0.15);
    p.drawEllipse(head + QPointF(r * 0.38, r * 0.15), r * 0.12, r * 0.15);
    p.setPen(QPen(QColor(190, 60, 70), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(head.x() - r * 0.4, head.y() + r * 0.2, r * 0.8, r * 0.5), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 130, 90));
    p.drawEllipse(head + QPointF(-r * 0.6, r * 0.45), r * 0.18, r * 0.12);
    p.drawEllipse(head + QPointF(r * 0.6, r * 0.45), r * 0.18, r * 0.12);
    p.restore();
}

// The new pupil's screen (337×194): the name field (19,32, 129×21) under its label, the face
// panel (59,82, 82×92) with the arrows to its left at (19,90) and (19,130) and "Z dysku" at
// (149,141), the two sex areas (193,32, 41×41) and (192,78, 41×36) under "Płeć", O.K. at
// (268,40) and "Anuluj" at (268,93).
void paintNewLogin(QPainter& p, QSize size) {
    paintSkyAndMeadow(p, size, QColor(255, 214, 170), QColor(255, 244, 214));
    DrawCloud(p, {110, 20}, 70, QColor(255, 255, 255, 200));

    paintLabelPlate(p, QRectF(15, 10, 128, 21));
    paintLabelPlate(p, QRectF(15, 59, 140, 21));
    paintLabelPlate(p, QRectF(189, 10, 48, 21));

    paintChildTile(p, QRectF(193, 32, 41, 41), QColor(255, 205, 225), QColor(240, 190, 80), true);
    paintChildTile(p, QRectF(192, 78, 41, 36), QColor(200, 225, 255), QColor(140, 85, 45), false);

    // A welcome sign in the calm corner, with a rainbow over it.
    const QPointF rainbowCentre(296, 198);
    const QColor bands[] = {{235, 70, 60}, {255, 150, 30}, {255, 210, 40},
                            {90, 190, 70}, {40, 140, 230}, {130, 90, 210}};
    qreal radius = 62;
    for (const QColor& band : bands) {
        p.setPen(QPen(band, 4.5, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(
            QRectF(rainbowCentre.x() - radius, rainbowCentre.y() - radius, 2 * radius, 2 * radius),
            0, 180 * 16);
        radius -= 4.5;
    }
    DrawTitle(p, QRectF(250, 150, 84, 30), Qt::AlignCenter, QStringLiteral("Witaj!"), TitleFont(21),
              Sunny, Tangerine, Navy, 3);
    DrawStar(p, {160, 120}, 5, StarFill, StarEdge);
    DrawStar(p, {176, 104}, 3.5, StarFill, StarEdge);
    DrawFlower(p, {18, 186}, 4, QColor(235, 70, 60));
    DrawFlower(p, {170, 189}, 4, QColor(130, 90, 210));
}

// The face change (337×194): "Dotychczas:" over the face panel at (24,34, 82×92), "Zmień na:"
// over the one at (172,34), the arrows between them at (123,44) and (123,90), O.K. at (268,40)
// and "Anuluj" at (268,93).
void paintChangeFace(QPainter& p, QSize size) {
    paintSkyAndMeadow(p, size, QColor(200, 180, 250), QColor(240, 232, 255));
    paintLabelPlate(p, QRectF(20, 11, 94, 21));
    paintLabelPlate(p, QRectF(168, 11, 80, 21));

    // A soft arrow from the old face to the new one, under the buttons.
    QPainterPath arrow;
    arrow.moveTo(108, 136);
    arrow.quadTo(139, 152, 170, 136);
    p.setPen(QPen(QColor(255, 255, 255, 210), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arrow);
    p.setBrush(QColor(255, 255, 255, 210));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(174, 133), QPointF(163, 134), QPointF(169, 143)}));

    DrawTitle(p, QRectF(20, 146, 230, 30), Qt::AlignCenter, QStringLiteral("Nowa podobizna"),
              TitleFont(18), Sunny, Tangerine, Navy, 3);
    DrawStar(p, {290, 150}, 8, StarFill, StarEdge);
    DrawStar(p, {312, 136}, 5, StarFill, StarEdge);
    DrawStar(p, {318, 164}, 4, StarFill, StarEdge);
    DrawFlower(p, {262, 187}, 4, QColor(235, 70, 60));
    DrawFlower(p, {300, 189}, 4, QColor(40, 140, 230));
}

struct PictureRow {
    const char* path;
    void (*paint)(QPainter&, QSize);
};

const PictureRow Pictures[] = {
    {"Back/NewLog.bmp", paintNewLogin},
    {"Back/ChangeF.bmp", paintChangeFace},
};

struct ThanksRow {
    const char* path;
    const char* text;
};

// Ravozore thanks the new pupil, a boy ("C") or a girl ("D"), in the words that fit them.
const ThanksRow Thanks[] = {
    {"Koment/M/Dziekuje_C.wav", "Dziękuję, że do nas dołączyłeś! Miło cię poznać."},
    {"Koment/M/Dziekuje_D.wav", "Dziękuję, że do nas dołączyłaś! Miło cię poznać."},
};

} // namespace

std::vector<GeneratedAsset> LoginAssets() {
    std::vector<GeneratedAsset> assets;
    for (const PictureRow& row : Pictures) {
        assets.push_back({AssetTree::Content, QLatin1String(row.path), [row] {
                              return BitmapFile(PaintedPicture({337, 194}, row.paint));
                          }});
    }
    for (const ThanksRow& row : Thanks) {
        assets.push_back(
            {AssetTree::Content, QLatin1String(row.path),
             [row] { return SpokenPolish(QString::fromUtf8(row.text), row.path, RavozoreVoice); }});
    }
    return assets;
}
