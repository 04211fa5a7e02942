/*
 * Paints the table of children's portraits and hands each one out as a bitmap asset named after
 * its entry. FaceAssets turns every FaceLook row into a deferred job; the job calls paintPortrait,
 * which draws on a canvas Detail times larger than the 80×90 frame and scales it down at the end.
 * The painter is scaled by Detail, so every helper works in 80×90 coordinates. The helpers run
 * back to front (background, hair behind the head, shirt, head, then cap or front hair, then the
 * face), so each layer covers the ones before it. The shared head and eye positions keep ears,
 * eyebrows and glasses lined up.
 */
#include "mkdemo/Faces.h"

#include "mkdemo/BitmapFile.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

// Every portrait is drawn in an 80×90 frame, four times larger, then scaled down smoothly.
constexpr QSize FaceSize(80, 90);
// The painter's scale and the canvas size both use this factor, so changing it alters only the
// smoothness of the result, not the layout. At 4 the canvas is 320×360.
constexpr int Detail = 4;

// The head spans x 20.5 to 59.5 and y 24.5 to 69.5. paintHead puts the ears on its side edges (40
// − 19.5 = 20.5, 40 + 19.5 = 59.5), and the glasses' temples end at those same points.
const QPointF HeadCentre(40, 47);
constexpr qreal HeadRadiusX = 19.5;
constexpr qreal HeadRadiusY = 22.5;
const QPointF LeftEye(32.5, 47.5);
const QPointF RightEye(47.5, 47.5);

// Cap is never drawn by hairCap: paintPortrait sends it to paintCap instead. Curly is drawn only
// as curls.
enum class Hair { Short, Spiky, Curly, Long, Pigtails, Bun, Ponytail, Bob, Cap, Puffs };

// For Hair::Cap the accessory colour is the cap itself, so a Cap look needs a valid accessory.
struct FaceLook {
    const char* name;
    QColor background;
    QColor skin;
    QColor hair;
    Hair style;
    QColor eyes;
    QColor shirt;
    QColor accessory; // bow, hairband or cap; invalid for none
    QColor glasses;   // the frame's colour; invalid for none
    bool freckles;
    bool openSmile;
};

const QColor Blonde(240, 200, 90);
const QColor Platinum(250, 232, 160);
const QColor Ginger(225, 110, 40);
const QColor Chestnut(140, 80, 40);
const QColor DarkBrown(85, 50, 30);
const QColor Black(45, 35, 35);

const QColor Fair(255, 224, 200);
const QColor Rosy(250, 210, 185);
const QColor Tan(225, 175, 130);
const QColor Olive(205, 155, 110);
const QColor Brown(160, 105, 70);
const QColor Deep(115, 72, 48);

const QColor BlueEyes(70, 140, 220);
const QColor GreenEyes(80, 160, 90);
const QColor BrownEyes(110, 70, 35);
const QColor HazelEyes(150, 110, 50);

// A default-constructed QColor is invalid, which is how accessory and glasses say "none" to the
// isValid checks.
const QColor None;

// The order is the face list's: the top-ten list's invented players wear faces 1, 2, 3, 9
// and 10, so those five look the most different from one another.
// clang-format off
const FaceLook Faces[] = {
    // name      background       skin   hair       style            eyes       shirt            accessory        glasses          freckles open smile
    {"Ola",    {255, 240, 170}, Fair,  Blonde,    Hair::Pigtails, BlueEyes,  {240, 110, 160}, {230, 50, 70},   None,            true,  true},
    {"Kuba",   {195, 235, 175}, Tan,   Chestnut,  Hair::Spiky,    BrownEyes, {60, 130, 220},  None,            None,            false, true},
    {"Zosia",  {220, 205, 250}, Rosy,  Ginger,    Hair::Long,     GreenEyes, {70, 175, 90},   None,            None,            true,  false},
    {"Antek",  {185, 225, 250}, Deep,  Black,     Hair::Curly,    BrownEyes, {245, 140, 40},  None,            {255, 190, 40},  false, true},
    {"Hania",  {255, 215, 190}, Olive, Black,     Hair::Bob,      BrownEyes, {140, 90, 200},  {255, 205, 60},  None,            false, true},
    {"Franek", {190, 240, 220}, Fair,  Ginger,    Hair::Short,    GreenEyes, {220, 60, 60},   None,            {40, 90, 200},   true,  false},
    {"Lena",   {255, 210, 225}, Brown, Black,     Hair::Bun,      BrownEyes, {250, 200, 50},  {60, 170, 220},  None,            false, true},
    {"Tymek",  {255, 240, 170}, Rosy,  Blonde,    Hair::Cap,      BlueEyes,  {0, 160, 150},   {225, 50, 50},   None,            true,  true},
    {"Maja",   {200, 240, 180}, Tan,   DarkBrown, Hair::Ponytail, HazelEyes, {40, 190, 200},  {250, 120, 170}, {150, 70, 190},  false, true},
    {"Igor",   {255, 220, 190}, Fair,  DarkBrown, Hair::Short,    BlueEyes,  {50, 70, 160},   None,            None,            false, true},
    {"Nina",   {190, 225, 255}, Fair,  Platinum,  Hair::Long,     BlueEyes,  {245, 120, 100}, {150, 100, 220}, None,            false, true},
    {"Bartek", {225, 210, 250}, Olive, Black,     Hair::Spiky,    BrownEyes, {140, 200, 40},  None,            {225, 50, 50},   false, true},
    {"Julka",  {195, 240, 225}, Deep,  Black,     Hair::Puffs,    BrownEyes, {240, 100, 170}, {255, 210, 60},  None,            false, true},
    {"Olek",   {255, 235, 180}, Rosy,  Chestnut,  Hair::Curly,    HazelEyes, {255, 200, 40},  None,            None,            true,  true},
};
// clang-format on

QPen Outline(const QColor& colour, qreal width = 0.9) {
    // Widths are in frame units, so the default 0.9 becomes 3.6 canvas pixels and returns to about
    // 0.9 pixels after the downscale.
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The default pad spread paints every point beyond radius 60 in the darker end colour. From centre
// (40,40) the far corners at (0,90) and (80,90) are about 64 away, so they get that colour.
void paintBackground(QPainter& p, const FaceLook& look) {
    QRadialGradient glow(QPointF(40, 40), 60);
    glow.setColorAt(0, look.background.lighter(112));
    glow.setColorAt(1, look.background.darker(108));
    p.fillRect(QRectF(0, 0, 80, 90), glow);
    // A few soft confetti dots in the corners.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    for (const QPointF& dot : {QPointF(8, 10), QPointF(71, 14), QPointF(12, 70), QPointF(68, 64),
                               QPointF(5, 40), QPointF(75, 38)})
        p.drawEllipse(dot, 2.2, 2.2);
}

// The neck comes first, so the shirt (from y 73) covers its lower end and the head later covers
// its top. The shirt path ends at y 91, one below the frame, so no gap shows at the bottom edge.
void paintShirt(QPainter& p, const FaceLook& look) {
    // Neck, then shoulders rising from the bottom edge.
    p.setPen(Qt::NoPen);
    p.setBrush(look.skin.darker(112));
    p.drawRoundedRect(QRectF(33.5, 62, 13, 16), 4, 4);
    QPainterPath shirt;
    shirt.moveTo(4, 91);
    shirt.cubicTo(5, 80, 16, 74, 31, 73);
    shirt.lineTo(49, 73);
    shirt.cubicTo(64, 74, 75, 80, 76, 91);
    shirt.closeSubpath();
    p.setPen(Outline(look.shirt.darker(140), 1));
    p.setBrush(look.shirt);
    p.drawPath(shirt);
    // A round collar.
    QPainterPath collar;
    collar.moveTo(31, 73.5);
    collar.quadTo(40, 84, 49, 73.5);
    p.setPen(Outline(look.shirt.lighter(150), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(collar);
    // A little star on the chest.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    // The star has ten points 36° apart, alternating between radius 3.2 and 1.4, starting straight
    // up. For i = 0 the angle is −π/2 and the point is (56, 79.8).
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const qreal r = i % 2 == 0 ? 3.2 : 1.4;
        star << QPointF(56 + std::cos(angle) * r, 83 + std::sin(angle) * r);
    }
    p.drawPolygon(star);
}

// Hair that lies behind the head: long hair, a ponytail, pigtails and bunches.
void paintHairBehind(QPainter& p, const FaceLook& look) {
    p.setPen(Outline(look.hair.darker(135)));
    p.setBrush(look.hair);
    switch (look.style) {
    case Hair::Long: {
        QPainterPath hair;
        hair.moveTo(19, 44);
        hair.cubicTo(15, 60, 16, 72, 13, 80);
        hair.cubicTo(24, 84, 56, 84, 67, 80);
        hair.cubicTo(64, 72, 65, 60, 61, 44);
        hair.closeSubpath();
        p.drawPath(hair);
        break;
    }
    case Hair::Pigtails:
        // One path serves both sides: every horizontal offset is multiplied by side. For side −1,
        // x is 18 and the tail starts at (19, 42) and bulges left to x 5.
        for (const qreal side : {-1.0, 1.0}) {
            QPainterPath tail;
            const qreal x = 40 + side * 22;
            tail.moveTo(x - side * 1, 42);
            tail.cubicTo(x + side * 12, 44, x + side * 13, 62, x + side * 6, 70);
            tail.cubicTo(x + side * 2, 62, x - side * 1, 54, x - side * 2, 48);
            tail.closeSubpath();
            p.drawPath(tail);
        }
        break;
    case Hair::Ponytail: {
        QPainterPath tail;
        tail.moveTo(54, 26);
        tail.cubicTo(72, 24, 74, 46, 66, 62);
        tail.cubicTo(68, 46, 63, 36, 56, 34);
        tail.closeSubpath();
        p.drawPath(tail);
        break;
    }
    case Hair::Bob: {
        QPainterPath hair;
        hair.moveTo(19, 40);
        hair.cubicTo(16, 52, 17, 62, 22, 66);
        hair.lineTo(58, 66);
        hair.cubicTo(63, 62, 64, 52, 61, 40);
        hair.closeSubpath();
        p.drawPath(hair);
        break;
    }
    case Hair::Puffs:
        p.drawEllipse(QPointF(19, 26), 10, 10);
        p.drawEllipse(QPointF(61, 26), 10, 10);
        break;
    default:
        break;
    }
}

// The ears are drawn before the head, so the head ellipse covers their inner halves.
void paintHead(QPainter& p, const FaceLook& look) {
    p.setPen(Outline(look.skin.darker(135)));
    p.setBrush(look.skin);
    p.drawEllipse(QPointF(20.5, 49), 4, 5.5);
    p.drawEllipse(QPointF(59.5, 49), 4, 5.5);
    p.drawEllipse(HeadCentre, HeadRadiusX, HeadRadiusY);
}

// The top of the head's hair: a cap of hair with a fringe, shaped by the style.
QPainterPath hairCap(Hair style) {
    QPainterPath cap;
    switch (style) {
    // The outer edge zigzags up to peaks between y 10 and 16. The lower edge then zigzags back as
    // a jagged fringe between y 29 and 35.
    case Hair::Spiky:
        cap.moveTo(19, 44);
        cap.cubicTo(17, 30, 22, 22, 26, 21);
        cap.lineTo(25, 14);
        cap.lineTo(31, 19);
        cap.lineTo(33, 11);
        cap.lineTo(38, 18);
        cap.lineTo(42, 10);
        cap.lineTo(45, 18);
        cap.lineTo(51, 12);
        cap.lineTo(51, 20);
        cap.lineTo(57, 16);
        cap.cubicTo(60, 24, 62, 32, 61, 44);
        cap.cubicTo(59, 36, 56, 32, 52, 31);
        cap.lineTo(48, 35);
        cap.lineTo(45, 30);
        cap.lineTo(40, 34);
        cap.lineTo(36, 29);
        cap.lineTo(32, 34);
        cap.lineTo(29, 30);
        cap.cubicTo(24, 32, 21, 36, 19, 44);
        break;
    case Hair::Bob:
    case Hair::Long:
    case Hair::Pigtails:
    case Hair::Bun:
    case Hair::Ponytail:
    case Hair::Puffs:
        // Parted in the middle, swept to both sides.
        cap.moveTo(19, 46);
        // The fringe edge dips to (40, 25) in the middle, which forms the parting.
        cap.cubicTo(15, 22, 30, 20, 40, 21);
        cap.cubicTo(50, 20, 65, 22, 61, 46);
        cap.cubicTo(59, 38, 55, 33, 48, 32);
        cap.cubicTo(44, 31, 41, 28, 40, 25);
        cap.cubicTo(39, 28, 36, 31, 32, 32);
        cap.cubicTo(25, 33, 21, 38, 19, 46);
        break;
    default:
        // A short cut with a side fringe.
        cap.moveTo(19, 44);
        cap.cubicTo(16, 24, 30, 20, 40, 20);
        cap.cubicTo(52, 20, 64, 24, 61, 44);
        cap.cubicTo(59, 37, 57, 34, 54, 33);
        cap.cubicTo(46, 35, 36, 34, 30, 30);
        cap.cubicTo(28, 34, 23, 37, 19, 44);
        break;
    }
    cap.closeSubpath();
    return cap;
}

// The fourteen overlapping 6×5.5 ellipses ring the crown and then fill its middle. Later ones
// overlap earlier ones.
void paintCurls(QPainter& p, const FaceLook& look) {
    p.setPen(Outline(look.hair.darker(135)));
    p.setBrush(look.hair);
    const QPointF curls[] = {{21, 40}, {20, 32}, {25, 25}, {32, 21}, {40, 19}, {48, 21}, {55, 25},
                             {60, 32}, {59, 40}, {30, 29}, {38, 27}, {46, 28}, {52, 31}, {26, 34}};
    for (const QPointF& curl : curls)
        p.drawEllipse(curl, 6, 5.5);
    // The curls' own shine.
    p.setPen(Outline(look.hair.lighter(135), 0.8));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, measured counter-clockwise from three o'clock.
    // Start 60° with span 90° puts each shine on the curl's upper left.
    for (const QPointF& curl : curls)
        p.drawArc(QRectF(curl.x() - 3, curl.y() - 3, 6, 6), 60 * 16, 90 * 16);
}

// Each wing is a triangle from the centre out to ±size, ±0.6·size high. The knot is drawn last
// over both. For size 4.5 the wings reach 4.5 out and 2.7 up and down, and the knot's radius is
// 1.35.
void paintBow(QPainter& p, QPointF centre, qreal size, const QColor& colour) {
    p.setPen(Outline(colour.darker(140)));
    p.setBrush(colour);
    for (const qreal side : {-1.0, 1.0}) {
        QPolygonF wing({centre, centre + QPointF(side * size, -size * 0.6),
                        centre + QPointF(side * size, size * 0.6)});
        p.drawPolygon(wing);
    }
    p.drawEllipse(centre, size * 0.3, size * 0.3);
}

void paintHairFront(QPainter& p, const FaceLook& look) {
    // Curly hair returns here, so it gets no cap shape, shine streak or accessory.
    if (look.style == Hair::Curly) {
        paintCurls(p, look);
        return;
    }
    p.setPen(Outline(look.hair.darker(135)));
    p.setBrush(look.hair);
    // The bun is drawn before the cap path so the cap hides its lower part.
    if (look.style == Hair::Bun)
        p.drawEllipse(QPointF(40, 17), 8, 7);
    p.drawPath(hairCap(look.style));
    // A streak of shine.
    p.setPen(Outline(look.hair.lighter(130), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(25, 22, 18, 14), 100 * 16, 60 * 16);

    // Only Pigtails, Bun, Ponytail, Puffs, Bob and Long show an accessory. Short and Spiky ignore
    // it.
    if (!look.accessory.isValid())
        return;
    switch (look.style) {
    case Hair::Pigtails:
        paintBow(p, QPointF(19, 42), 4.5, look.accessory);
        paintBow(p, QPointF(61, 42), 4.5, look.accessory);
        break;
    case Hair::Bun:
        paintBow(p, QPointF(40, 24), 5, look.accessory);
        break;
    case Hair::Ponytail:
        paintBow(p, QPointF(58, 29), 4.5, look.accessory);
        break;
    case Hair::Puffs:
        p.setPen(Outline(look.accessory.darker(140)));
        p.setBrush(look.accessory);
        p.drawRoundedRect(QRectF(25, 25, 4, 7), 1.5, 1.5);
        p.drawRoundedRect(QRectF(51, 25, 4, 7), 1.5, 1.5);
        break;
    case Hair::Bob:
    case Hair::Long: {
        // A hairband over the crown.
        QPainterPath band;
        band.moveTo(21, 38);
        band.cubicTo(22, 22, 58, 22, 59, 38);
        // The brush is still NoBrush from the shine step, so the open band path is only stroked, 3
        // units wide, and not filled.
        p.setPen(Outline(look.accessory, 3));
        p.drawPath(band);
        break;
    }
    default:
        break;
    }
}

void paintCap(QPainter& p, const FaceLook& look) {
    // Hair peeking out at the sides, then the cap and its peak.
    p.setPen(Outline(look.hair.darker(135)));
    p.setBrush(look.hair);
    // The side tufts come before the crown, so the crown covers their tops and only their lower
    // halves show.
    p.drawEllipse(QPointF(22, 37), 5, 6);
    p.drawEllipse(QPointF(58, 37), 5, 6);
    QPainterPath crown;
    crown.moveTo(19, 36);
    crown.cubicTo(18, 16, 62, 16, 61, 36);
    crown.closeSubpath();
    p.setPen(Outline(look.accessory.darker(140)));
    p.setBrush(look.accessory);
    p.drawPath(crown);
    QPainterPath peak;
    peak.moveTo(18, 35);
    peak.cubicTo(26, 31, 44, 31, 52, 34);
    peak.cubicTo(44, 39, 26, 39, 18, 35);
    p.setBrush(look.accessory.darker(115));
    p.drawPath(peak);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(40, 18.5), 2, 1.5);
}

// The layers are: white, the iris shifted 0.6 down, the pupil, then a highlight up and to the
// left. Each covers the last.
void paintEye(QPainter& p, QPointF centre, const QColor& iris) {
    p.setPen(Outline(QColor(90, 60, 50), 0.7));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, 4.2, 4.8);
    p.setPen(Qt::NoPen);
    p.setBrush(iris);
    p.drawEllipse(centre + QPointF(0, 0.6), 2.9, 3.1);
    p.setBrush(QColor(25, 20, 30));
    p.drawEllipse(centre + QPointF(0, 0.7), 1.5, 1.6);
    p.setBrush(Qt::white);
    p.drawEllipse(centre + QPointF(-1.1, -0.8), 0.9, 0.9);
}

void paintFace(QPainter& p, const FaceLook& look) {
    paintEye(p, LeftEye, look.eyes);
    paintEye(p, RightEye, look.eyes);
    // Raised, happy eyebrows.
    p.setPen(Outline(look.hair.darker(150), 1.3));
    p.setBrush(Qt::NoBrush);
    // The span from 30° to 150° is the top of each 9×5 ellipse, so the brows arch upward. The nose
    // arc from 200° to 340° is the bottom of its ellipse.
    p.drawArc(QRectF(28, 38.5, 9, 5), 30 * 16, 120 * 16);
    p.drawArc(QRectF(43, 38.5, 9, 5), 30 * 16, 120 * 16);
    // Nose.
    p.setPen(Outline(look.skin.darker(150), 1));
    p.drawArc(QRectF(37.5, 51, 5, 4), 200 * 16, 140 * 16);
    // Rosy cheeks.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 110, 120, 80));
    p.drawEllipse(QPointF(27, 56.5), 4, 2.6);
    p.drawEllipse(QPointF(53, 56.5), 4, 2.6);
    if (look.freckles) {
        p.setBrush(look.skin.darker(150));
        for (const QPointF& dot :
             {QPointF(25, 54.5), QPointF(27.5, 56), QPointF(29, 54), QPointF(51, 54),
              QPointF(52.5, 56), QPointF(55, 54.5), QPointF(38, 51.5), QPointF(42, 51.5)})
            p.drawEllipse(dot, 0.55, 0.55);
    }
    // A big smile.
    QPainterPath smile;
    smile.moveTo(32.5, 58.5);
    // The open smile closes the curve against its start into a filled mouth, then adds a strip of
    // teeth along the top and a tongue. The other smile is only a stroked curve.
    if (look.openSmile) {
        smile.cubicTo(34, 67.5, 46, 67.5, 47.5, 58.5);
        smile.closeSubpath();
        p.setPen(Outline(QColor(150, 40, 50), 0.9));
        p.setBrush(QColor(175, 45, 60));
        p.drawPath(smile);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(34.5, 58.7, 11, 2));
        p.setBrush(QColor(245, 120, 130));
        p.drawEllipse(QPointF(40, 63.6), 3.2, 1.6);
    } else {
        smile.cubicTo(35, 64.5, 45, 64.5, 47.5, 58.5);
        p.setPen(Outline(QColor(160, 50, 60), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(smile);
    }
    // The glasses come last, over the eyes. Each 6.4×6 lens surrounds the 4.2×4.8 eye. The temple
    // lines run from the lens edge (32.5 − 6.4 = 26.1) to the ear at x 20.5, and mirrored on the
    // right.
    if (look.glasses.isValid()) {
        p.setPen(Outline(look.glasses, 1.4));
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawEllipse(LeftEye, 6.4, 6);
        p.drawEllipse(RightEye, 6.4, 6);
        p.drawArc(QRectF(37.5, 44.5, 5, 4), 20 * 16, 140 * 16);
        p.drawLine(QPointF(26.1, 46), QPointF(20.5, 44.5));
        p.drawLine(QPointF(53.9, 46), QPointF(59.5, 44.5));
    }
}

QImage paintPortrait(const FaceLook& look) {
    QImage picture(FaceSize * Detail, QImage::Format_RGB32);
    picture.fill(look.background);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(Detail, Detail);
    paintBackground(p, look);
    paintHairBehind(p, look);
    paintShirt(p, look);
    paintHead(p, look);
    if (look.style == Hair::Cap)
        paintCap(p, look);
    else
        paintHairFront(p, look);
    paintFace(p, look);
    // The painter has to be ended before the image is scaled, so every stroke is in the image that
    // gets copied.
    p.end();
    // 320×360 and 80×90 have the same aspect ratio, so IgnoreAspectRatio does not distort. Smooth
    // scaling averages each 4×4 block into one pixel.
    return picture.scaled(FaceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// The assets follow Faces' order, one per row, each at Facjaty/<name>.bmp in the install tree.
// Each lambda captures its FaceLook by value, so the painting can run after the loop has ended.
std::vector<GeneratedAsset> FaceAssets() {
    std::vector<GeneratedAsset> assets;
    for (const FaceLook& look : Faces) {
        assets.push_back({AssetTree::Install,
                          QStringLiteral("Facjaty/%1.bmp").arg(QLatin1String(look.name)),
                          [look] { return BitmapFile(paintPortrait(look)); }});
    }
    return assets;
}
