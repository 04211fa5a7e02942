/*
 * Paints seven story scenes, each a free function that fills a whole picture through the given
 * QPainter from shared drawing helpers and three local ones for a mirrored fox, a mushroom and a
 * goose. Every scene paints back to front: sky or gradient first, then land, buildings and
 * figures, then captions and DrawPictureFrame last, so each later shape covers the earlier ones.
 * Most coordinates are fixed numbers for a picture about 340 by 260, and only a few spans follow
 * size.width() or size.height(). Pen and brush carry over from one shape to the next, and only the
 * fox and goose helpers save and restore the painter.
 */
#include "mkdemo/MultimediaStoryScenes.h"

#include "mkdemo/MultimediaScenery.h"
#include "mkdemo/Ornaments.h"
#include "mkdemo/Painting.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <utility>

namespace {

// Turns a UTF-8 literal into a QString for the captions that carry Polish letters, such as
// "Paweł".
QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

void drawMirroredFox(QPainter& p, QPointF feet, qreal size, const QColor& fur) {
    p.save();
    p.translate(feet.x(), 0);
    p.scale(-1, 1);
    DrawFox(p, QPointF(0, feet.y()), size, fur);
    p.restore();
}

// The stem is 0.36·size wide and 0.6·size tall. The cap is the upper half of an ellipse; Qt chord
// angles are in 1/16 degree, so 0 to 180·16 is the top half. Its flat edge sits at 0.55·size above
// the base, just under the stem's top, which hides the stem. For size 34 the stem is about 12 by
// 20 px and the cap reaches about 32 px above the base. The function leaves the pen at NoPen and
// the brush white.
void drawMushroom(QPainter& p, QPointF base, qreal size) {
    p.setPen(ScenePen(QColor(150, 130, 110), 1.2));
    p.setBrush(QColor(250, 245, 230));
    p.drawRoundedRect(
        QRectF(base.x() - size * 0.18, base.y() - size * 0.6, size * 0.36, size * 0.6), 3, 3);
    p.setPen(ScenePen(QColor(140, 20, 20), 1.2));
    p.setBrush(QColor(220, 40, 40));
    p.drawChord(QRectF(base.x() - size * 0.5, base.y() - size * 0.95, size, size * 0.8), 0,
                180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(base.x() - size * 0.2, base.y() - size * 0.75), size * 0.07, size * 0.07);
    p.drawEllipse(QPointF(base.x() + size * 0.15, base.y() - size * 0.8), size * 0.06, size * 0.06);
    p.drawEllipse(QPointF(base.x() + size * 0.02, base.y() - size * 0.66), size * 0.05,
                  size * 0.05);
}

// The goose is drawn in a 100-unit space with its feet at the origin and is scaled by size/100.
// With size 52, the outline, 108 units tall, comes out about 56 px. The head and beak lie at
// negative x, so the goose faces left. The legs are drawn first so the body covers their tops.
void drawGoose(QPainter& p, QPointF feet, qreal size) {
    p.save();
    p.translate(feet);
    p.scale(size / 100, size / 100);
    p.setPen(ScenePen(QColor(230, 130, 30), 3));
    p.drawLine(QPointF(-6, -18), QPointF(-8, 0));
    p.drawLine(QPointF(6, -18), QPointF(6, 0));
    p.setPen(ScenePen(QColor(150, 150, 160), 1.8));
    p.setBrush(QColor(252, 252, 250));
    QPainterPath body;
    body.moveTo(-40, -50);
    body.cubicTo(-30, -20, 30, -10, 36, -40);
    body.cubicTo(30, -60, 0, -55, -10, -60);
    body.cubicTo(-14, -90, -6, -105, -22, -108);
    body.cubicTo(-36, -108, -36, -92, -30, -80);
    body.cubicTo(-26, -70, -34, -60, -40, -50);
    p.drawPath(body);
    p.setBrush(QColor(245, 150, 40));
    p.drawPolygon(QPolygonF({QPointF(-34, -104), QPointF(-52, -98), QPointF(-34, -96)}));
    p.setPen(Qt::NoPen);
    p.setBrush(SceneInk);
    p.drawEllipse(QPointF(-26, -101), 2.5, 2.5);
    p.restore();
}

} // namespace

// The manor of Soplicowo: a white house with a columned porch among birches.
void PaintManor(QPainter& p, QSize size) {
    PaintMeadow(p, 170, QColor(110, 180, 245), QColor(220, 240, 255), QColor(120, 190, 80));
    DrawCloud(p, QPointF(70, 55), 70, Qt::white);
    DrawCloud(p, QPointF(270, 40), 55, Qt::white);
    DrawBirch(p, QPointF(40, 215), 170);
    DrawBirch(p, QPointF(305, 212), 150);
    // The walls go down before the roof, so the roof's lower edge at y 142 covers the top of the
    // walls at 140.
    const QRectF walls(80, 140, 180, 70);
    p.setPen(ScenePen(QColor(150, 140, 120)));
    p.setBrush(QColor(252, 250, 240));
    p.drawRect(walls);
    // A tall shingled roof.
    QPolygonF roof({QPointF(66, 142), QPointF(104, 88), QPointF(236, 88), QPointF(274, 142)});
    p.setPen(ScenePen(QColor(90, 60, 45)));
    p.setBrush(QColor(150, 95, 70));
    p.drawPolygon(roof);
    p.setPen(ScenePen(QColor(120, 75, 55), 1));
    // Each shingle row moves 9.5 in and 13.5 up. That is the roof's own slope: 38 in over 54 up,
    // from (66, 142) to (104, 88). So rows 1 to 3, at y 128.5, 115 and 101.5, end exactly on the
    // slanted edges.
    for (int row = 1; row < 4; ++row)
        p.drawLine(QPointF(66 + row * 9.5, 142 - row * 13.5),
                   QPointF(274 - row * 9.5, 142 - row * 13.5));
    p.setPen(ScenePen(QColor(90, 60, 45)));
    p.setBrush(QColor(200, 190, 180));
    // The chimney is painted after the roof, so it stands over the ridge line at y 88.
    p.drawRect(QRectF(200, 72, 14, 24));
    // Windows with green shutters.
    for (qreal x : {92.0, 120.0, 206.0, 234.0}) {
        p.setPen(ScenePen(QColor(90, 80, 70), 1.2));
        p.setBrush(QColor(170, 215, 245));
        p.drawRect(QRectF(x, 158, 16, 22));
        p.drawLine(QPointF(x + 8, 158), QPointF(x + 8, 180));
        p.setBrush(QColor(70, 140, 80));
        p.drawRect(QRectF(x - 5, 158, 5, 22));
        p.drawRect(QRectF(x + 16, 158, 5, 22));
    }
    // The porch: a pediment on four white columns, the door in its shade.
    p.setPen(ScenePen(QColor(150, 140, 120)));
    p.setBrush(QColor(235, 228, 210));
    // The porch spans x 140 to 200, and the 20-px door is centred in it at 160 to 180.
    p.drawRect(QRectF(140, 135, 60, 75));
    p.setBrush(QColor(140, 90, 55));
    p.drawRoundedRect(QRectF(160, 170, 20, 40), 3, 3);
    p.setBrush(Qt::white);
    // Columns at x 140, 158.5, 177 and 195.5; the last one ends at 200.5, on the porch's right
    // edge.
    for (int column = 0; column < 4; ++column)
        p.drawRect(QRectF(140 + column * 18.5, 136, 5, 74));
    // The pediment runs from 134 to 206 with its peak at x 170, the centre of both the porch and
    // the house.
    p.drawPolygon(QPolygonF({QPointF(134, 136), QPointF(170, 108), QPointF(206, 136)}));
    p.setBrush(QColor(200, 190, 175));
    p.drawRect(QRectF(132, 208, 76, 6));
    // A path from the porch to the gate.
    QPainterPath path;
    // The path is 20 px wide at the porch step (160 to 180) and widens to 110 to 200 at the
    // picture's lower edge.
    path.moveTo(160, 214);
    path.cubicTo(150, 230, 120, 240, 110, 262);
    path.lineTo(200, 262);
    path.cubicTo(195, 240, 185, 230, 180, 214);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 200, 150));
    p.drawPath(path);
    for (const QPointF flower : {QPointF(95, 225), QPointF(230, 230), QPointF(250, 222),
                                 QPointF(75, 240), QPointF(265, 245)})
        DrawFlower(p, flower, 5, QColor(240, 90, 110));
    // The ribbon's centre, 110 + 120/2 = 170, matches the centre of the walls, 80 + 180/2.
    DrawCaptionRibbon(p, QRectF(110, 12, 120, 24), Text("Soplicowo"));
    DrawPictureFrame(p, size);
}

// Lake Świteź at night: the moon on the water, and the girl of the ballad on the shore.
void PaintLakeAtNight(QPainter& p, QSize size) {
    FillGradient(p, QRectF(0, 0, size.width(), 150), QColor(15, 25, 70), QColor(60, 80, 150));
    // The moduli spread the 18 stars over a 320 by 100 band without a table. Star 0 sits at (12,
    // 10) with size 2.5, star 1 at (65, 41) with size 3.5, and sizes cycle 2.5, 3.5, 4.5.
    for (int star = 0; star < 18; ++star)
        DrawStar(p, QPointF(12 + (star * 53) % 320, 10 + (star * 31) % 100), 2.5 + star % 3,
                 QColor(255, 245, 190), QColor(230, 210, 140));
    // The glow is drawn first and the moon disc on the same centre, so the glow shows only as a
    // halo.
    DrawGlow(p, QPointF(285, 55), 60, QColor(255, 250, 210, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 215));
    p.drawEllipse(QPointF(285, 55), 26, 26);
    // The forest across the lake.
    p.setBrush(QColor(20, 50, 45));
    QPolygonF forest;
    forest << QPointF(0, 150);
    // Odd trees are peaks and even trees are dips to 146. Peak heights follow tree % 3: tree 1
    // reaches 116, tree 3 reaches 122 and tree 5 reaches 110. The last point, at x 348, runs past
    // the right edge before the outline closes down to 150.
    for (int tree = 0; tree <= 24; ++tree)
        forest << QPointF(tree * 14.5, tree % 2 ? 122 - (tree % 3) * 6 : 146);
    forest << QPointF(size.width(), 150);
    p.drawPolygon(forest);
    // The water starts at y 148, so, being painted after the forest, it covers the forest's base.
    FillGradient(p, QRectF(0, 148, size.width(), 70), QColor(40, 70, 140), QColor(20, 40, 90));
    p.setBrush(QColor(255, 250, 215, 150));
    // The moon's reflection: each bar is 6 px narrower and 10 px lower than the one before. The
    // left edge 255 + 3r plus half the width (30 − 3r) always gives the centre 285, under the
    // moon. Ripple 0 is 60 px wide at y 156; ripple 5 is 30 px wide at y 206.
    for (int ripple = 0; ripple < 6; ++ripple)
        p.drawRoundedRect(QRectF(285 - 30 + ripple * 3, 156 + ripple * 10, 60 - ripple * 6, 3), 1.5,
                          1.5);
    // The near shore with reeds.
    p.setBrush(QColor(30, 80, 50));
    QPainterPath shore;
    shore.moveTo(0, 212);
    shore.cubicTo(100, 200, 220, 220, 340, 206);
    shore.lineTo(340, 260);
    shore.lineTo(0, 260);
    shore.closeSubpath();
    p.drawPath(shore);
    p.setPen(ScenePen(QColor(70, 130, 70), 2));
    // Nine stems rise from y 232 at x 8 to 64. (reed % 3 − 1)·5 leans the tips −5, 0 or +5 px, and
    // the tip height cycles 175, 183, 191, 199.
    for (int reed = 0; reed < 9; ++reed) {
        const qreal x = 8 + reed * 7;
        p.drawLine(QPointF(x, 232), QPointF(x + (reed % 3 - 1) * 5, 175 + (reed % 4) * 8));
    }
    p.setPen(ScenePen(QColor(110, 70, 40), 5));
    p.drawLine(QPointF(18, 188), QPointF(18, 176));
    // The girl in white with a pale glow, and the young hunter.
    DrawGlow(p, QPointF(130, 190), 55, QColor(220, 240, 255, 150));
    DrawPerson(p, QPointF(130, 238), 92,
               {.hair = {235, 215, 140},
                .top = {240, 245, 255},
                .bottom = {225, 235, 250},
                .dress = true,
                .longHair = true},
               0.35);
    DrawPerson(p, QPointF(212, 240), 96,
               {.hair = {60, 40, 30}, .top = {60, 120, 70}, .bottom = {90, 70, 50}});
    DrawPictureFrame(p, size);
}

// A puppet stage for Krasicki's fables: a fox, a lamb and a wolf under the word "Bajki".
void PaintFableStage(QPainter& p, QSize size) {
    FillGradient(p, QRectF(0, 0, size.width(), size.height()), QColor(170, 215, 240),
                 QColor(225, 240, 210));
    DrawLeafyTree(p, QPointF(70, 200), 120, QColor(100, 170, 80));
    DrawLeafyTree(p, QPointF(270, 200), 110, QColor(80, 155, 70));
    // The stage's boards.
    p.setPen(ScenePen(QColor(110, 70, 40)));
    p.setBrush(QColor(190, 135, 80));
    // The boards stick out 2 px past each side, so their outline stroke falls outside the picture
    // rather than along its edges.
    p.drawRect(QRectF(-2, 222, size.width() + 4, 40));
    p.setPen(ScenePen(QColor(150, 100, 60), 1));
    // Two plank seams, at y 234 and 246.
    for (int board = 1; board < 3; ++board)
        p.drawLine(QPointF(0, 222 + board * 12), QPointF(size.width(), 222 + board * 12));
    // This fox faces the other way from the grey DrawFox figure at x 258. All the animals are
    // drawn before the curtains, which may overlap them.
    drawMirroredFox(p, QPointF(72, 226), 72, QColor(235, 130, 45));
    DrawLamb(p, QPointF(160, 228), 62);
    DrawFox(p, QPointF(258, 226), 82, QColor(140, 145, 155));
    // Red curtains and a scalloped valance.
    p.setPen(ScenePen(QColor(110, 20, 30), 1.5));
    // Side 0 is the left curtain and side 1 mirrors it from size.width(). The inner edge starts 48
    // px in at the top, bows through the control points at 40 and 26, and ends 32 px in at the
    // boards' y 222.
    for (int side : {0, 1}) {
        QPainterPath curtain;
        const qreal edge = side ? size.width() : 0;
        const qreal inner = side ? size.width() - 40 : 40;
        curtain.moveTo(edge, 0);
        curtain.lineTo(inner + (side ? -8 : 8), 0);
        curtain.cubicTo(inner, 90, inner + (side ? 14 : -14), 160, inner + (side ? 8 : -8), 222);
        curtain.lineTo(edge, 222);
        curtain.closeSubpath();
        // The gradient is only 12 px long. ReflectSpread repeats it light–dark–light across the
        // whole width, which gives the stripes of the folds. The gradient lives in painter
        // coordinates, so both curtains share the same bands.
        QLinearGradient folds(QPointF(0, 0), QPointF(12, 0));
        folds.setSpread(QGradient::ReflectSpread);
        folds.setColorAt(0, QColor(200, 40, 50));
        folds.setColorAt(1, QColor(150, 25, 35));
        p.setBrush(folds);
        p.drawPath(curtain);
    }
    QPainterPath valance;
    valance.moveTo(0, 0);
    valance.lineTo(size.width(), 0);
    valance.lineTo(size.width(), 34);
    // After the right side drops to y 34, the scallops run right to left. Each one goes from x
    // (s+1)·42.5 to s·42.5, with its control point dipping to y 54. Eight of them span 340 px and
    // end at x 0, and closeSubpath returns from there to the start.
    for (int scallop = 7; scallop >= 0; --scallop)
        valance.quadTo(QPointF(scallop * 42.5 + 21, 54), QPointF(scallop * 42.5, 34));
    valance.closeSubpath();
    p.setBrush(QColor(175, 30, 45));
    p.drawPath(valance);
    // The title fills the band at y 2 to 36, over the valance, which is drawn just before it.
    DrawTitle(p, QRectF(0, 2, size.width(), 34), Qt::AlignCenter, Text("Bajki"), TitleFont(26),
              QColor(255, 235, 130), QColor(230, 170, 40), QColor(110, 20, 30), 3);
    DrawPictureFrame(p, size);
}

// Czarnolas: the poet's linden with a bench, a book and a quill in its shade.
void PaintLinden(QPainter& p, QSize size) {
    PaintMeadow(p, 165, QColor(110, 185, 245), QColor(225, 243, 255), QColor(125, 195, 85));
    DrawSun(p, QPointF(300, 38), 16);
    // The manor far away on the right.
    p.setPen(ScenePen(QColor(150, 140, 120), 1));
    p.setBrush(QColor(250, 248, 238));
    p.drawRect(QRectF(250, 150, 56, 22));
    p.setBrush(QColor(150, 95, 70));
    p.drawPolygon(
        QPolygonF({QPointF(244, 151), QPointF(260, 134), QPointF(296, 134), QPointF(312, 151)}));
    // The ribbon's centre, 226 + 52 = 278, matches the distant house's centre, 250 + 28.
    DrawCaptionRibbon(p, QRectF(226, 102, 104, 22), Text("Czarnolas"));
    DrawLeafyTree(p, QPointF(120, 232), 230, QColor(95, 170, 70));
    // Heart-shaped leaves that tell a linden.
    p.setPen(ScenePen(QColor(50, 110, 40), 1));
    p.setBrush(QColor(150, 210, 100));
    // Fourteen hearts are scattered by modulo over x 50–199 and y 40–129, on top of the crown
    // already painted. Leaf 1 sits at (97, 69). Each heart runs from its bottom tip through two
    // mirrored cubics that meet at the notch 3 px above the anchor.
    for (int leaf = 0; leaf < 14; ++leaf) {
        const QPointF at(50 + (leaf * 47) % 150, 40 + (leaf * 29) % 90);
        QPainterPath heart;
        heart.moveTo(at + QPointF(0, 6));
        heart.cubicTo(at + QPointF(-8, 0), at + QPointF(-4, -7), at + QPointF(0, -3));
        heart.cubicTo(at + QPointF(4, -7), at + QPointF(8, 0), at + QPointF(0, 6));
        p.drawPath(heart);
    }
    // The bench.
    p.setPen(ScenePen(QColor(100, 65, 35)));
    p.setBrush(QColor(185, 130, 75));
    // The seat is at y 212, with its legs at x 156 and 228. The book and the quill below are
    // anchored on the seat's top edge.
    p.drawRect(QRectF(150, 212, 90, 8));
    p.drawRect(QRectF(156, 220, 6, 20));
    p.drawRect(QRectF(228, 220, 6, 20));
    DrawOpenBook(p, QPointF(186, 212), 50, QColor(60, 90, 170));
    DrawQuill(p, QPointF(226, 212), 34, 25, QColor(250, 250, 250));
    DrawFlower(p, QPointF(30, 240), 6, QColor(250, 200, 60));
    DrawFlower(p, QPointF(280, 238), 6, QColor(240, 110, 150));
    DrawPictureFrame(p, size);
}

// Paweł and Gaweł's house cut open: quiet reading upstairs, a noisy hunt downstairs.
void PaintTwoFloors(QPainter& p, QSize size) {
    FillGradient(p, QRectF(0, 0, size.width(), size.height()), QColor(150, 205, 245),
                 QColor(220, 240, 255));
    p.fillRect(QRectF(0, 236, size.width(), 24), QColor(110, 180, 80));
    p.setPen(ScenePen(QColor(120, 40, 30), 2));
    p.setBrush(QColor(200, 75, 55));
    p.drawPolygon(QPolygonF({QPointF(40, 62), QPointF(170, 10), QPointF(300, 62)}));
    p.setPen(ScenePen(QColor(110, 80, 50), 2));
    p.setBrush(QColor(190, 215, 245));
    // Upstairs fills y 62–148 and downstairs 148–236, the top of the grass strip. The floor beam
    // at 144–152 is drawn after both rooms so it hides the seam.
    p.drawRect(QRectF(52, 62, 236, 86));
    p.setBrush(QColor(250, 220, 170));
    p.drawRect(QRectF(52, 148, 236, 88));
    p.setBrush(QColor(160, 110, 65));
    p.drawRect(QRectF(52, 144, 236, 8));
    // Upstairs: Paweł reads by his lamp.
    DrawPerson(p, QPointF(130, 144), 70, {.top = {70, 110, 200}, .bottom = {50, 60, 100}}, 0.45);
    DrawOpenBook(p, QPointF(150, 112), 30, QColor(200, 70, 60));
    DrawLightBulb(p, QPointF(230, 144), 44);
    // Downstairs: Gaweł blows a horn and his dog barks.
    DrawPerson(p, QPointF(120, 234), 74,
               {.hair = {200, 120, 40}, .top = {220, 90, 40}, .bottom = {90, 70, 50}}, 0.55);
    p.setPen(ScenePen(QColor(170, 120, 20), 1.5));
    p.setBrush(QColor(250, 200, 60));
    // The horn runs from near Gaweł's face at (146, 184) and flares out to an open end between
    // (186, 160) and (196, 176).
    QPainterPath horn;
    horn.moveTo(146, 184);
    horn.quadTo(170, 172, 186, 160);
    horn.lineTo(196, 176);
    horn.quadTo(172, 182, 148, 190);
    horn.closeSubpath();
    p.drawPath(horn);
    drawMirroredFox(p, QPointF(230, 234), 46, QColor(160, 110, 60));
    DrawTitle(p, QRectF(196, 152, 90, 26), Qt::AlignCenter, Text("BUM!"), TitleFont(20),
              QColor(255, 240, 120), QColor(250, 150, 40), QColor(150, 40, 20), 2.5);
    DrawMusicNotes(p, QPointF(70, 196), 26, QColor(200, 60, 60));
    p.setPen(QPen(QColor(90, 60, 40)));
    QFont label(QStringLiteral("DejaVu Sans"));
    label.setPixelSize(13);
    label.setBold(true);
    p.setFont(label);
    // The outline pen is set again on each pass because the previous pass left the text colour as
    // the pen.
    for (const auto& [box, name] : {std::pair{QRectF(56, 66, 64, 18), Text("Paweł")},
                                    std::pair{QRectF(56, 154, 64, 18), Text("Gaweł")}}) {
        p.setPen(ScenePen(QColor(150, 110, 60), 1));
        p.setBrush(QColor(255, 248, 225));
        p.drawRoundedRect(box, 5, 5);
        p.setPen(QColor(110, 60, 30));
        p.drawText(box, Qt::AlignCenter, name);
    }
    DrawPictureFrame(p, size);
}

// A forest clearing: a dwarf in a red cap meets Marysia and her geese.
void PaintDwarfAndGirl(QPainter& p, QSize size) {
    PaintMeadow(p, 150, QColor(150, 205, 240), QColor(230, 245, 230), QColor(110, 180, 80));
    // Six trees stand 62 px apart, from x 20 to 330. Their heights cycle 110, 130, 150, their red
    // channel grows by 8 from tree to tree, and their green alternates 140 and 160.
    for (int tree = 0; tree < 6; ++tree)
        DrawLeafyTree(p, QPointF(20 + tree * 62, 162), 110 + (tree % 3) * 20,
                      QColor(60 + tree * 8, 140 + (tree % 2) * 20, 60));
    drawMushroom(p, QPointF(40, 240), 34);
    drawMushroom(p, QPointF(70, 248), 22);
    drawMushroom(p, QPointF(168, 246), 18);
    DrawPerson(p, QPointF(118, 244), 62,
               {.hair = {235, 235, 235},
                .top = {70, 120, 60},
                .bottom = {120, 80, 40},
                .hat = {215, 40, 40}},
               0.7);
    // The beard is drawn after the dwarf so it lies on his face. It is a crescent from x 108 to
    // 128, centred on his x of 118. The outer curve's midpoint falls at y 215 (198/4 + 232/2 +
    // 198/4) and the inner one's at y 202.
    p.setPen(ScenePen(QColor(190, 190, 190), 1));
    p.setBrush(QColor(250, 250, 250));
    QPainterPath beard;
    beard.moveTo(108, 198);
    beard.quadTo(118, 232, 128, 198);
    beard.quadTo(118, 206, 108, 198);
    p.drawPath(beard);
    DrawPerson(p, QPointF(210, 246), 112,
               {.hair = {200, 150, 70},
                .top = {240, 240, 250},
                .bottom = {60, 130, 210},
                .dress = true,
                .longHair = true});
    drawGoose(p, QPointF(282, 236), 52);
    drawGoose(p, QPointF(318, 250), 44);
    DrawPictureFrame(p, size);
}

// Africa: a baobab at sunset, the elephant King and the two children.
void PaintElephant(QPainter& p, QSize size) {
    FillGradient(p, QRectF(0, 0, size.width(), 180), QColor(250, 170, 90), QColor(255, 230, 160));
    DrawShadedDisc(p, QPointF(250, 120), 36, QColor(255, 240, 170), QColor(250, 160, 70));
    DrawHill(p, QPointF(-20, 170), QPointF(360, 166), 10, size.height(), QColor(215, 185, 100));
    // The baobab: a thick trunk and a flat crown.
    p.setPen(ScenePen(QColor(110, 75, 50)));
    p.setBrush(QColor(160, 120, 85));
    // The trunk is 30 px wide at the crown (x 40–70) and widens to 66 px at the ground (x 22–88).
    // The two ellipses painted next form the flat crown over its top.
    QPainterPath trunk;
    trunk.moveTo(22, 200);
    trunk.cubicTo(34, 150, 30, 110, 40, 80);
    trunk.lineTo(70, 80);
    trunk.cubicTo(80, 110, 76, 150, 88, 200);
    trunk.closeSubpath();
    p.drawPath(trunk);
    p.setBrush(QColor(100, 150, 60));
    p.drawEllipse(QRectF(0, 46, 110, 40));
    p.drawEllipse(QRectF(30, 36, 80, 30));
    // The elephant, facing left.
    const QColor grey(150, 150, 160);
    p.setPen(ScenePen(QColor(80, 80, 90), 1.8));
    p.setBrush(grey.darker(110));
    // The legs are drawn first, in a darker grey, so the body ellipse (y 128–212) covers their
    // tops and leaves only y 212–238 showing.
    for (qreal leg : {196.0, 222.0, 262.0, 288.0})
        p.drawRoundedRect(QRectF(leg, 190, 20, 48), 6, 6);
    p.setBrush(grey);
    p.drawEllipse(QRectF(180, 128, 134, 84));
    QPainterPath trunkOfElephant;
    trunkOfElephant.moveTo(160, 160);
    trunkOfElephant.cubicTo(140, 190, 140, 215, 128, 226);
    trunkOfElephant.lineTo(140, 230);
    trunkOfElephant.cubicTo(156, 212, 160, 195, 178, 176);
    trunkOfElephant.closeSubpath();
    p.drawPath(trunkOfElephant);
    // The head is drawn after the trunk, so it covers the trunk's root at (160, 160).
    p.drawEllipse(QPointF(176, 150), 30, 28);
    // A big flapping ear over the back of the head.
    QPainterPath ear;
    ear.moveTo(188, 132);
    ear.cubicTo(204, 116, 236, 118, 240, 140);
    ear.cubicTo(244, 164, 232, 190, 212, 188);
    ear.cubicTo(200, 186, 196, 172, 190, 166);
    ear.closeSubpath();
    p.setBrush(grey.lighter(108));
    p.drawPath(ear);
    p.setPen(ScenePen(QColor(200, 150, 160), 1.5));
    // drawArc angles are in 1/16 degree. This pink line starts at 200° and sweeps 200°, tracing
    // the inner edge of the ear.
    p.drawArc(QRectF(198, 134, 32, 42), 200 * 16, 200 * 16);
    p.setPen(ScenePen(QColor(80, 80, 90), 1.8));
    p.setBrush(QColor(250, 248, 235));
    QPainterPath tusk;
    tusk.moveTo(164, 172);
    tusk.quadTo(150, 190, 136, 186);
    tusk.quadTo(152, 184, 160, 168);
    // The tusk path is left open, and the fill closes it with a straight edge back to (164, 172).
    p.drawPath(tusk);
    p.setPen(Qt::NoPen);
    p.setBrush(SceneInk);
    p.drawEllipse(QPointF(164, 146), 3, 3.5);
    // Staś in his explorer's clothes and little Nel in white.
    DrawPerson(p, QPointF(92, 244), 96,
               {.hair = {90, 60, 35}, .top = {200, 180, 120}, .bottom = {150, 120, 80}}, 0.8);
    DrawPerson(p, QPointF(124, 248), 70,
               {.hair = {230, 190, 90},
                .top = {255, 255, 255},
                .bottom = {250, 245, 240},
                .dress = true,
                .longHair = true});
    DrawPictureFrame(p, size);
}
