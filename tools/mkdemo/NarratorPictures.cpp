/*
 * Builds the narrator assets: three portrait bitmaps and a spoken WAV for each comment name. Each
 * portrait's canvas size and its eye and mouth boxes come from the NarratorKind that NarratorFor
 * returns. The brows, cheeks, nose, freckles and the wizard's mouth hole are placed from those
 * boxes, so they line up with the eyes and mouth drawn over the picture. NarratorAssets wraps
 * painting and speech in lambdas rather than doing them while it builds the list. A missing
 * comment sentence, however, is looked up at once and throws immediately.
 */
#include "mkdemo/NarratorPictures.h"

#include "guidance/Narrators.h"
#include "mkdemo/BitmapFile.h"
#include "mkdemo/NarratorTexts.h"
#include "mkdemo/Painting.h"
#include "mkdemo/Speech.h"
#include "shell/ContentError.h"

#include <QPainterPath>
#include <QRadialGradient>

namespace {

// One dark brown shared by the outlines of every face, ear, body and hat.
const QColor Outline(70, 45, 35);

// The centres of the two eyes and of the mouth the program draws on this narrator.
QPointF LeftEye(const NarratorKind& n) {
    // The left eye sits a quarter of the way across the eyes box and the right eye three quarters,
    // both at its vertical middle. For a box at x 100 that is 120 wide, that gives x 130 and 190.
    return {n.eyes.x + n.eyes.width * 0.25, n.eyes.y + n.eyes.height / 2.0};
}
QPointF RightEye(const NarratorKind& n) {
    return {n.eyes.x + n.eyes.width * 0.75, n.eyes.y + n.eyes.height / 2.0};
}
QPointF Mouth(const NarratorKind& n) {
    return {n.mouthBox.x + n.mouthBox.width / 2.0, n.mouthBox.y + n.mouthBox.height / 2.0};
}

// The border is inset 3 px and drawn with a 6-px pen, so the stroke runs from the canvas edge to 6
// px in. The clouds sit at fixed fractions of the size.
void Backdrop(QPainter& p, QSize size, const QColor& top, const QColor& bottom) {
    FillGradient(p, QRectF(QPointF(0, 0), size), top, bottom);
    DrawCloud(p, {size.width() * 0.18, size.height() * 0.16}, 70, QColor(255, 255, 255, 190));
    DrawCloud(p, {size.width() * 0.86, size.height() * 0.26}, 56, QColor(255, 255, 255, 170));
    p.setPen(QPen(QColor(255, 255, 255, 220), 6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3, 3, size.width() - 6, size.height() - 6), 18, 18);
}

void Face(QPainter& p, QPointF centre, qreal rx, qreal ry, const QColor& skin) {
    // The gradient's centre is moved up and left by 30% of the radii, and its radius is 1.4·rx.
    // That lights the upper left of the face and shades its far edges, within a small
    // lighter(106)/darker(108) range.
    QRadialGradient shade(centre - QPointF(rx * 0.3, ry * 0.3), rx * 1.4);
    shade.setColorAt(0, skin.lighter(106));
    shade.setColorAt(1, skin.darker(108));
    p.setPen(QPen(Outline, 2.5));
    p.setBrush(shade);
    p.drawEllipse(centre, rx, ry);
}

void Ear(QPainter& p, QPointF centre, qreal size, const QColor& skin) {
    p.setPen(QPen(Outline, 2.5));
    p.setBrush(skin);
    // Ears are drawn before Face, so the face covers their inner half.
    p.drawEllipse(centre, size * 0.55, size);
}

void Cheeks(QPainter& p, const NarratorKind& n, const QColor& blush) {
    p.setPen(Qt::NoPen);
    p.setBrush(blush);
    // Each blush sits 1.2 eye heights below its eye's centre, pushed 8 px outward from the face's
    // middle.
    const QPointF below(0, n.eyes.height * 1.2);
    p.drawEllipse(LeftEye(n) + below - QPointF(8, 0), 13, 8);
    p.drawEllipse(RightEye(n) + below + QPointF(8, 0), 13, 8);
}

void Nose(QPainter& p, const NarratorKind& n, qreal size) {
    // The nose starts halfway between the eyes, 0.9 eye heights down. For size 8 the stroke begins
    // 8 px above that point, 1.6 px to the left, bows right, and ends 3.2 px below it.
    const QPointF at = (LeftEye(n) + RightEye(n)) / 2 + QPointF(0, n.eyes.height * 0.9);
    p.setPen(QPen(Outline.lighter(140), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath nose;
    nose.moveTo(at + QPointF(-size * 0.2, -size));
    nose.quadTo(at + QPointF(size * 0.6, size * 0.2), at + QPointF(-size * 0.3, size * 0.4));
    p.drawPath(nose);
}

void Brows(QPainter& p, const NarratorKind& n, const QColor& colour, qreal width) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (const QPointF& eye : {LeftEye(n), RightEye(n)}) {
        // Each brow sits 0.75 eye heights above its eye and spans 32 px. The quadratic's midpoint
        // comes out 1 px above the anchor, 5 px above the brow's ends.
        const QPointF at = eye - QPointF(0, n.eyes.height * 0.75);
        QPainterPath brow;
        brow.moveTo(at + QPointF(-16, 4));
        brow.quadTo(at + QPointF(0, -6), at + QPointF(16, 4));
        p.drawPath(brow);
    }
}

// The outline leaves the neck 30 px to each side and flares to 1.1·shoulders at the bottom. It
// ends at bottom + 5, so when bottom is the canvas height the stroke falls off the edge rather
// than drawing a line across it.
void Body(QPainter& p, QPointF neck, qreal shoulders, qreal bottom, const QColor& cloth) {
    QPainterPath body;
    body.moveTo(neck + QPointF(-30, 0));
    body.cubicTo(neck + QPointF(-shoulders, 10), neck + QPointF(-shoulders, 40),
                 QPointF(neck.x() - shoulders * 1.1, bottom + 5));
    body.lineTo(neck.x() + shoulders * 1.1, bottom + 5);
    body.cubicTo(neck + QPointF(shoulders, 40), neck + QPointF(shoulders, 10),
                 neck + QPointF(30, 0));
    body.closeSubpath();
    QLinearGradient fill(neck, QPointF(neck.x(), bottom));
    fill.setColorAt(0, cloth.lighter(115));
    fill.setColorAt(1, cloth.darker(115));
    p.setPen(QPen(Outline, 2.5));
    p.setBrush(fill);
    p.drawPath(body);
}

// Paints back to front: the hair mass and plaits, the body, the collar and neck, the ears, the
// face, then the fringe and bow. Brows, cheeks and nose come last so they lie on top of the face.
void PaintGirl(QPainter& p, QSize size) {
    const NarratorKind& n = *NarratorFor('D');
    const QColor skin(255, 214, 186);
    const QColor hair(150, 80, 40);
    Backdrop(p, size, QColor(255, 226, 240), QColor(255, 190, 210));
    const QPointF centre(size.width() / 2.0, 180);
    // Long hair behind the head and two plaits.
    p.setPen(QPen(Outline, 2.5));
    p.setBrush(hair);
    p.drawRoundedRect(QRectF(centre.x() - 100, centre.y() - 80, 200, 190), 80, 80);
    // For each side, four knots hang 104 px out from the centre, 26 px apart, starting 70 px below
    // the centre, with a blue tie at 182.
    for (const int side : {-1, 1}) {
        for (int knot = 0; knot < 4; ++knot)
            p.drawEllipse(centre + QPointF(side * 104, 70 + knot * 26), 17, 15);
        p.setBrush(QColor(90, 170, 240));
        p.drawEllipse(centre + QPointF(side * 104, 182), 10, 7);
        // The brush goes back to the hair colour, or the other side's knots would come out blue.
        p.setBrush(hair);
    }
    Body(p, {centre.x(), 270}, 95, size.height(), QColor(240, 90, 120));
    // A white collar and a flower on the dress.
    p.setBrush(Qt::white);
    p.drawChord(QRectF(centre.x() - 45, 250, 90, 50), 180 * 16, 180 * 16);
    DrawFlower(p, {centre.x() - 50, 350}, 14, QColor(255, 240, 120));
    DrawFlower(p, {centre.x() + 55, 390}, 11, QColor(150, 220, 255));
    p.setBrush(skin);
    p.setPen(QPen(Outline, 2.5));
    // The neck is painted over the collar, and the face drawn next covers the neck's top.
    p.drawRect(QRectF(centre.x() - 18, 245, 36, 22));
    Ear(p, centre + QPointF(-86, 10), 16, skin);
    Ear(p, centre + QPointF(86, 10), 16, skin);
    Face(p, centre, 86, 92, skin);
    // A fringe over the forehead and a big bow.
    p.setBrush(hair);
    QPainterPath fringe;
    fringe.moveTo(centre + QPointF(-86, -10));
    fringe.cubicTo(centre + QPointF(-90, -110), centre + QPointF(90, -110),
                   centre + QPointF(86, -10));
    fringe.quadTo(centre + QPointF(40, -60), centre + QPointF(0, -50));
    fringe.quadTo(centre + QPointF(-40, -60), centre + QPointF(-86, -10));
    p.drawPath(fringe);
    p.setBrush(QColor(90, 170, 240));
    // Two triangles meet at the knot, which is drawn last over their points.
    const QPointF bow = centre + QPointF(55, -85);
    p.drawPolygon(QPolygonF({bow, bow + QPointF(-32, -20), bow + QPointF(-32, 20)}));
    p.drawPolygon(QPolygonF({bow, bow + QPointF(32, -20), bow + QPointF(32, 20)}));
    p.drawEllipse(bow, 9, 9);
    Brows(p, n, hair.darker(130), 3);
    Cheeks(p, n, QColor(255, 140, 160, 120));
    Nose(p, n, 8);
}

void PaintRavozore(QPainter& p, QSize size) {
    const NarratorKind& n = *NarratorFor('M');
    const QColor skin(236, 200, 170);
    const QColor robe(90, 70, 180);
    Backdrop(p, size, QColor(40, 50, 120), QColor(110, 90, 190));
    for (const QPointF star :
         {QPointF(30, 40), QPointF(285, 60), QPointF(40, 150), QPointF(280, 170), QPointF(60, 240)})
        DrawStar(p, star, 8, QColor(255, 230, 120), QColor(200, 160, 40));
    const QPointF centre(size.width() / 2.0, 160);
    Body(p, {centre.x(), 225}, 110, size.height(), robe);
    Ear(p, centre + QPointF(-68, 8), 15, skin);
    Ear(p, centre + QPointF(68, 8), 15, skin);
    Face(p, centre, 68, 72, skin);
    // A long white beard round the mouth, with room for it to talk.
    p.setPen(QPen(QColor(170, 170, 190), 2.5));
    p.setBrush(QColor(248, 248, 252));
    QPainterPath beard;
    beard.moveTo(centre + QPointF(-66, 10));
    beard.cubicTo(centre + QPointF(-75, 110), centre + QPointF(-20, 140),
                  QPointF(centre.x(), size.height() - 12));
    beard.cubicTo(centre + QPointF(20, 140), centre + QPointF(75, 110), centre + QPointF(66, 10));
    beard.cubicTo(centre + QPointF(50, 30), centre + QPointF(35, 25), centre + QPointF(20, 25));
    beard.lineTo(centre + QPointF(-20, 25));
    beard.cubicTo(centre + QPointF(-35, 25), centre + QPointF(-50, 30), centre + QPointF(-66, 10));
    p.drawPath(beard);
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    const QPointF mouth = Mouth(n);
    // With radii of 0.62 of the box's size, this skin-coloured ellipse is 1.24 times the mouth box
    // across. It clears the beard over the whole box with a margin, so the mouth drawn there shows
    // on skin.
    p.drawEllipse(mouth, n.mouthBox.width * 0.62, n.mouthBox.height * 0.62);
    // The moustache above the mouth.
    p.setPen(QPen(QColor(170, 170, 190), 2));
    p.setBrush(QColor(240, 240, 248));
    // side is −1 or +1 and mirrors the same tuft to each side of the mouth.
    for (const int side : {-1, 1}) {
        QPainterPath tuft;
        tuft.moveTo(mouth + QPointF(0, -14));
        tuft.cubicTo(mouth + QPointF(side * 20, -26), mouth + QPointF(side * 40, -14),
                     mouth + QPointF(side * 44, -2));
        tuft.cubicTo(mouth + QPointF(side * 30, -12), mouth + QPointF(side * 12, -8),
                     mouth + QPointF(0, -14));
        p.drawPath(tuft);
    }
    // The pointed hat with its stars and moon.
    p.setPen(QPen(Outline, 2.5));
    p.setBrush(robe.darker(110));
    // The brim is 58 px above the face's centre. The cone's tip at (centre + 20, 8) leans it to
    // the right, and the brim ellipse is 184 px wide.
    const qreal brim = centre.y() - 58;
    p.drawPolygon(QPolygonF({QPointF(centre.x() - 62, brim), QPointF(centre.x() + 20, 8),
                             QPointF(centre.x() + 62, brim)}));
    p.drawEllipse(QPointF(centre.x(), brim), 92, 14);
    DrawStar(p, {centre.x() - 12, brim - 40}, 9, QColor(255, 230, 120), QColor(200, 160, 40));
    DrawStar(p, {centre.x() + 16, brim - 72}, 7, QColor(255, 230, 120), QColor(200, 160, 40));
    p.setBrush(QColor(255, 230, 120));
    p.setPen(Qt::NoPen);
    // A yellow disc with a robe-coloured disc offset 4 px right and 3 px up over it leaves a
    // crescent moon.
    p.drawEllipse(QPointF(centre.x() + 22, brim - 22), 8, 8);
    p.setBrush(robe.darker(110));
    p.drawEllipse(QPointF(centre.x() + 26, brim - 25), 7, 7);
    Brows(p, n, QColor(235, 235, 245), 6);
    Cheeks(p, n, QColor(240, 130, 130, 100));
    Nose(p, n, 11);
}

void PaintBoy(QPainter& p, QSize size) {
    const NarratorKind& n = *NarratorFor('C');
    const QColor skin(246, 204, 170);
    const QColor hair(200, 110, 40);
    Backdrop(p, size, QColor(200, 235, 255), QColor(140, 200, 250));
    DrawHill(p, {0, size.height() - 70.0}, {double(size.width()), size.height() - 90.0}, 25,
             size.height(), QColor(120, 200, 110));
    const QPointF centre(size.width() / 2.0, 170);
    Body(p, {centre.x(), 255}, 95, size.height(), QColor(60, 170, 90));
    DrawStar(p, {centre.x(), 320}, 22, QColor(255, 220, 80), QColor(200, 150, 30));
    p.setBrush(skin);
    p.setPen(QPen(Outline, 2.5));
    p.drawRect(QRectF(centre.x() - 18, 235, 36, 22));
    Ear(p, centre + QPointF(-84, 8), 17, skin);
    Ear(p, centre + QPointF(84, 8), 17, skin);
    Face(p, centre, 84, 86, skin);
    // Tousled hair and a cap worn a little askew.
    p.setBrush(hair);
    QPainterPath tufts;
    tufts.moveTo(centre + QPointF(-84, -20));
    // Nine teeth, each 21 px wide, with peaks alternately 44 and 54 px above the centre and
    // valleys at 34.
    for (int tuft = 0; tuft <= 8; ++tuft) {
        const qreal x = -84 + tuft * 21;
        tufts.lineTo(centre + QPointF(x + 10, -44 - (tuft % 2) * 10));
        tufts.lineTo(centre + QPointF(x + 21, -34));
    }
    tufts.lineTo(centre + QPointF(84, -20));
    tufts.lineTo(centre + QPointF(70, -70));
    tufts.lineTo(centre + QPointF(-70, -70));
    tufts.closeSubpath();
    p.drawPath(tufts);
    p.setBrush(QColor(220, 50, 50));
    // The cap is the upper half of a box from 125 to 5 px above the centre, so its flat edge lies
    // 65 px up. The 115-px peak runs from 10 px left of the centre off to the right, which makes
    // the cap sit askew.
    p.drawChord(QRectF(centre.x() - 80, centre.y() - 125, 160, 120), 0, 180 * 16);
    p.setBrush(QColor(40, 90, 200));
    p.drawRoundedRect(QRectF(centre.x() - 10, centre.y() - 72, 115, 16), 8, 8);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(centre.x(), centre.y() - 125), 9, 9);
    // Freckles.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 120, 80, 160));
    // Three freckles under each eye, 29 to 34 px below its centre.
    for (const QPointF& eye : {LeftEye(n), RightEye(n)})
        for (const QPointF spot : {QPointF(-8, 30), QPointF(2, 34), QPointF(10, 29)})
            p.drawEllipse(eye + spot, 2.2, 2.2);
    Brows(p, n, hair.darker(140), 4);
    Cheeks(p, n, QColor(255, 130, 120, 90));
    Nose(p, n, 9);
}

// Links a narrator letter, passed to NarratorFor, to the bitmap's path in the content tree and the
// function that paints it.
struct PictureRow {
    char narrator;
    const char* path;
    void (*paint)(QPainter&, QSize);
};

const PictureRow Pictures[] = {
    {'D', "Back/A_Dziew.bmp", PaintGirl},
    {'M', "Back/A_Sher.bmp", PaintRavozore},
    {'C', "Back/A_Chlop.bmp", PaintBoy},
};

// The girl and the boy sound like children; Ravozore has a deeper voice of his own.
QString VoiceOf(char narrator) {
    switch (narrator) {
    case 'D':
        return QStringLiteral("pl+f4");
    case 'C':
        return QStringLiteral("pl+m1");
    default:
        return RavozoreVoice;
    }
}

} // namespace

std::vector<GeneratedAsset> NarratorAssets() {
    std::vector<GeneratedAsset> assets;
    for (const PictureRow& row : Pictures) {
        const NarratorKind& narrator = *NarratorFor(row.narrator);
        assets.push_back(
            {AssetTree::Content, QLatin1String(row.path), [row, &narrator] {
                 // Each canvas takes the narrator's own width and height, so the eye and mouth
                 // boxes used by the painters fall inside it.
                 return BitmapFile(PaintedPicture({narrator.width, narrator.height}, row.paint));
             }});
    }
    // A name such as "Cxyz" gives "Koment/C/Cxyz.wav". "Koment/" is 7 characters, so path[7] is
    // the name's first letter, and VoiceOf picks the voice from it; that letter gives "pl+m1".
    for (const std::string& comment : AllCommentNames()) {
        const std::string path =
            "Koment/" + std::string(1, comment.front()) + "/" + comment + ".wav";
        const char* text = NarratorText(comment);
        if (!text)
            throw ContentError(path, 0, "the demo has no sentence for this comment");
        assets.push_back({AssetTree::Content, QString::fromStdString(path), [path, text] {
                              return SpokenPolish(QString::fromUtf8(text), path, VoiceOf(path[7]));
                          }});
    }
    return assets;
}
