/*
 * Builds one content-tree asset per row of the Writers table, saved as S_biog/<page>.bmp, each
 * holding a lambda that paints that writer's portrait only when it is called. paintPortrait works
 * on a canvas Detail times larger than PortraitSize and scales the painter to match, so every
 * painter uses the same 150×190 units. It draws the frame first, then clips to Oval and lays down
 * the layers in a fixed order: backdrop, body, collar, back hair, face, front hair, beard, hat,
 * optional pince-nez and varnish. Each layer covers the ones before it, and the coordinates are
 * set by hand against Oval and HeadCentre.
 */
#include "mkdemo/Portraits.h"

#include "mkdemo/BitmapFile.h"
#include "mkdemo/Painting.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

// Painted at twice the size and scaled down, so thin strokes and small features stay smooth.
constexpr QSize PortraitSize(150, 190);
// The whole picture is painted this many times larger, then scaled down; for example a 0.8 stroke
// is 1.6 pixels on the 300×380 canvas.
constexpr int Detail = 2;

// The painting's inside, centred at (75, 86) with half-axes 59 and 74. The frame is drawn around
// it and every later layer is clipped to it.
const QRectF Oval(16, 12, 118, 148);
// The front hair and the hat are placed relative to this head ellipse. The eyes (66, 84) and ears
// (54, 96) are fixed numbers that match it (x 54 to 96), so moving the head means moving them too.
const QPointF HeadCentre(75, 78);
constexpr qreal HeadRadiusX = 21;
constexpr qreal HeadRadiusY = 26;

// Each painter switches on these values for the matching row; every Hair and Collar value has its
// own case.
enum class Hair { Combed, Tousled, Swept, Balding, Powdered, Bun };
enum class Beard { None, Moustache, Goatee, Full };
enum class Hat { None, Beret, SkullCap };
enum class Collar { Fur, Clerical, HighCravat, OpenShirt, Cravat, Tie, BowTie, Lace, Brooch };

// One portrait's choices. `page` names the bitmap file, `plaque` is the text on the name plaque,
// and the colours feed the darker() and lighter() shades the painters derive.
struct WriterLook {
    const char* page;
    const char* plaque; // UTF-8
    QColor backdrop;
    QColor skin;
    QColor hair;
    Hair style;
    Beard beard;
    Hat hat;
    // Only visible when `hat` is not Hat::None. paintHat sets its pen and brush from it in every
    // case.
    QColor hatColour;
    QColor coat;
    Collar collar;
    // When true, paintPortrait adds paintPinceNez as the last layer before the varnish.
    bool pinceNez;
};

// Skin tones. paintFace and paintBody shade them with darker() and lighter() for the neck, ears
// and the lit head.
const QColor Fair(246, 214, 188);
const QColor Warm(236, 196, 160);
const QColor Ruddy(238, 190, 160);

const QColor DarkHair(62, 44, 32);
const QColor BrownHair(112, 74, 44);
const QColor GreyHair(178, 172, 166);
const QColor Powder(226, 222, 214);
const QColor Auburn(120, 62, 36);

const QColor Olive(96, 104, 62);
const QColor Wine(118, 52, 48);
const QColor Slate(62, 78, 96);
const QColor Umber(110, 80, 50);
const QColor Teal(52, 92, 90);

// A default-constructed QColor, which is invalid. It fills the hat colour of rows whose hat is
// Hat::None, where paintHat draws nothing.
const QColor None;

// clang-format off
const WriterLook Writers[] = {
    // page            plaque                   backdrop skin   hair       style           beard           hat            hat colour         coat              collar              pince-nez
    {"B_Kochanowski", "Jan Kochanowski",       Wine,   Ruddy, BrownHair, Hair::Combed,   Beard::Full,     Hat::Beret,    {30, 28, 30},      {120, 30, 36},    Collar::Fur,        false},
    {"B_Krasicki",    "Ignacy Krasicki",       Slate,  Fair,  Powder,    Hair::Powdered, Beard::None,     Hat::SkullCap, {128, 36, 96},     {118, 40, 104},   Collar::Clerical,   false},
    {"B_Mickiewicz",  "Adam Mickiewicz",       Olive,  Warm,  DarkHair,  Hair::Tousled,  Beard::None,     Hat::None,     None,              {34, 34, 42},     Collar::HighCravat, false},
    {"B_Slowacki",    "Juliusz Słowacki",      Teal,   Fair,  DarkHair,  Hair::Swept,    Beard::None,     Hat::None,     None,              {40, 62, 52},     Collar::OpenShirt,  false},
    {"B_Fredro",      "Aleksander Fredro",     Umber,  Ruddy, GreyHair,  Hair::Balding,  Beard::Moustache, Hat::None,    None,              {36, 44, 76},     Collar::Cravat,     false},
    {"B_Sienkiewicz", "Henryk Sienkiewicz",    Olive,  Warm,  DarkHair,  Hair::Combed,   Beard::Goatee,   Hat::None,     None,              {40, 38, 40},     Collar::Tie,        false},
    {"B_Prus",        "Bolesław Prus",         Umber,  Warm,  BrownHair, Hair::Combed,   Beard::Full,     Hat::None,     None,              {46, 46, 54},     Collar::Tie,        true},
    {"B_Konopnicka",  "Maria Konopnicka",      Slate,  Fair,  Auburn,    Hair::Bun,      Beard::None,     Hat::None,     None,              {44, 40, 58},     Collar::Lace,       false},
    {"B_Orzeszkowa",  "Eliza Orzeszkowa",      Wine,   Fair,  DarkHair,  Hair::Bun,      Beard::None,     Hat::None,     None,              {36, 40, 36},     Collar::Brooch,     false},
    {"B_Tuwim",       "Julian Tuwim",          Teal,   Warm,  DarkHair,  Hair::Combed,   Beard::None,     Hat::None,     None,              {58, 62, 78},     Collar::Tie,        false},
    {"B_Brzechwa",    "Jan Brzechwa",          Olive,  Ruddy, GreyHair,  Hair::Combed,   Beard::None,     Hat::None,     None,              {72, 58, 46},     Collar::BowTie,     false},
};
// clang-format on

const QColor GoldLight(255, 226, 140);
// The three gold shades shared by the gilt frame, its beads, the plaque and the brooch.
const QColor Gold(214, 166, 60);
const QColor GoldDark(140, 96, 30);

// Round caps and joins keep short strokes and polygon corners soft at these small sizes.
QPen Stroke(const QColor& colour, qreal width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A wall of dark velvet around a gilded oval with a row of beads, and a plaque below it.
void paintFrame(QPainter& p, const WriterLook& look) {
    // The velvet wall covers the whole 150×190 canvas before anything else is drawn, so every
    // later layer sits on it.
    FillGradient(p, QRectF(0, 0, 150, 190), QColor(92, 30, 36), QColor(58, 18, 24));
    // The gilt runs diagonally across the oval's bounding box, light at the top left and dark at
    // the bottom right.
    QLinearGradient gilt(Oval.topLeft(), Oval.bottomRight());
    gilt.setColorAt(0, GoldLight);
    gilt.setColorAt(0.5, Gold);
    gilt.setColorAt(1, GoldDark);
    p.setPen(Stroke(GoldDark, 1));
    p.setBrush(gilt);
    // The gilt ellipse reaches 9 units past the oval. The clipped painting later covers its
    // middle, leaving a 9-unit gold ring, with a highlight line drawn 5 units out.
    p.drawEllipse(Oval.adjusted(-9, -9, 9, 9));
    p.setBrush(Qt::NoBrush);
    p.setPen(Stroke(GoldLight, 1.2));
    p.drawEllipse(Oval.adjusted(-5, -5, 5, 5));
    // Beads round the gilt, as carved frames have.
    p.setPen(Qt::NoPen);
    p.setBrush(GoldLight);
    const QPointF centre = Oval.center();
    // 36 beads at 10° steps on an ellipse 7 units outside the oval, between the highlight (5) and
    // the gilt's edge (9). For example, bead 0 is at (75 + 66, 86) = (141, 86).
    for (int bead = 0; bead < 36; ++bead) {
        const double angle = bead * 2 * std::numbers::pi / 36;
        p.drawEllipse(QPointF(centre.x() + (Oval.width() / 2 + 7) * std::cos(angle),
                              centre.y() + (Oval.height() / 2 + 7) * std::sin(angle)),
                      1.3, 1.3);
    }
    // The plaque with the writer's name.
    const QRectF plaque(22, 168, 106, 17);
    p.setPen(Stroke(GoldDark, 1));
    QLinearGradient brass(plaque.topLeft(), plaque.bottomLeft());
    brass.setColorAt(0, GoldLight);
    brass.setColorAt(1, Gold);
    p.setBrush(brass);
    p.drawRoundedRect(plaque, 3, 3);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    const QString name = QString::fromUtf8(look.plaque);
    // Tries pixel sizes 10, 9, 8 and 7, and stops at the first whose width fits the plaque less 4
    // units each side (98). If none fits, the last size set, 7, stays.
    for (int size = 10; size > 6; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(name) <= plaque.width() - 8)
            break;
    }
    p.setFont(font);
    p.setPen(QColor(70, 40, 10));
    p.drawText(plaque, Qt::AlignCenter, name);
}

// The painting's own dark background with a warm light behind the sitter.
void paintBackdrop(QPainter& p, const WriterLook& look) {
    // Radial light up and left of the sitter. Beyond its 95-unit radius the gradient pads with the
    // darkest colour, which reaches the oval's far edge.
    QRadialGradient light(QPointF(62, 56), 95);
    light.setColorAt(0, look.backdrop.lighter(165));
    light.setColorAt(0.55, look.backdrop);
    light.setColorAt(1, look.backdrop.darker(170));
    // Filling the whole bounding rectangle is enough because the clip keeps the fill inside the
    // oval.
    p.fillRect(Oval, light);
    // A few soft brush strokes, so it reads as paint.
    p.setPen(Stroke(QColor(255, 255, 255, 18), 5));
    // Seven faint strokes 19 units apart in y, from 28 to 142. Their x offsets cycle by stroke % 3
    // and % 2 so they don't line up: stroke 0 runs (20, 28)–(52, 19) and stroke 1 runs (26,
    // 47)–(62, 38).
    for (int stroke = 0; stroke < 7; ++stroke) {
        const qreal y = 28 + stroke * 19;
        p.drawLine(QPointF(20 + stroke % 3 * 6, y), QPointF(52 + stroke % 2 * 10, y - 9));
    }
}

// Drawn before the collar, which sits on top of it. The coat's bottom at y 170 lies below the oval
// and is cut off by the clip.
void paintBody(QPainter& p, const WriterLook& look) {
    // Neck.
    p.setPen(Qt::NoPen);
    p.setBrush(look.skin.darker(110));
    // The neck runs from y 96, under the head's bottom at 104, so the face covers its top end. Its
    // lower end disappears under the coat, which starts at 116.
    p.drawRect(QRectF(66, 96, 18, 24));
    // Shoulders in the coat, with a fold of light on the left.
    QPainterPath coat;
    coat.moveTo(14, 170);
    coat.cubicTo(18, 134, 40, 120, 62, 116);
    coat.lineTo(88, 116);
    coat.cubicTo(110, 120, 132, 134, 136, 170);
    coat.closeSubpath();
    // A diagonal shade across the shoulders: lit upper left, dark lower right.
    QLinearGradient cloth(QPointF(20, 120), QPointF(130, 170));
    cloth.setColorAt(0, look.coat.lighter(150));
    cloth.setColorAt(0.45, look.coat);
    cloth.setColorAt(1, look.coat.darker(150));
    p.setPen(Stroke(look.coat.darker(180), 1));
    p.setBrush(cloth);
    p.drawPath(coat);
    // Lapels meeting below the collar.
    p.setPen(Stroke(look.coat.darker(200), 1));
    p.drawLine(QPointF(62, 117), QPointF(75, 160));
    p.drawLine(QPointF(88, 117), QPointF(75, 160));
}

// Starts every case with a shade-coloured pen. Cases that change the pen before drawing linen set
// it back (Fur) or draw the linen first. Later painters set their own pen and brush.
void paintCollar(QPainter& p, const WriterLook& look) {
    const QColor linen(248, 244, 232);
    const QColor shade(205, 198, 186);
    p.setPen(Stroke(shade, 0.8));
    switch (look.collar) {
    case Collar::Fur: {
        // A Renaissance robe: a broad collar of brown fur over the shoulders.
        p.setBrush(QColor(120, 84, 50));
        QPainterPath fur;
        fur.moveTo(30, 140);
        fur.cubicTo(40, 118, 60, 114, 75, 122);
        fur.cubicTo(90, 114, 110, 118, 120, 140);
        fur.cubicTo(104, 134, 90, 134, 75, 142);
        fur.cubicTo(60, 134, 46, 134, 30, 140);
        p.setPen(Stroke(QColor(80, 54, 30), 1));
        p.drawPath(fur);
        p.setPen(Stroke(QColor(160, 120, 80), 0.8));
        // Twelve fur tufts 7 units apart, from x 36 to 113; odd tufts start 2 units higher, so the
        // edge looks ragged.
        for (int tuft = 0; tuft < 12; ++tuft)
            p.drawLine(QPointF(36 + tuft * 7, 132 - (tuft % 2) * 2), QPointF(38 + tuft * 7, 127));
        p.setPen(Stroke(shade, 0.8));
        p.setBrush(linen);
        p.drawRect(QRectF(67, 112, 16, 6));
        break;
    }
    case Collar::Clerical:
        // A bishop's short cape over the shoulders and a white band at the throat.
        p.setBrush(look.coat.lighter(115));
        // Chord angles are in sixteenths of a degree. 0 to 180 × 16 is the upper half of the
        // ellipse, a dome over the shoulders.
        p.drawChord(QRectF(38, 112, 74, 40), 0, 180 * 16);
        p.setBrush(linen);
        p.drawRect(QRectF(68, 110, 14, 8));
        p.setBrush(QColor(230, 190, 70));
        // The boss is drawn first and the gold upright of the cross runs down to it from the band.
        p.drawEllipse(QPointF(75, 140), 4, 4); // the pectoral cross's boss
        p.setPen(Stroke(QColor(230, 190, 70), 1.6));
        p.drawLine(QPointF(75, 120), QPointF(75, 136));
        break;
    case Collar::HighCravat: {
        // The Romantic high collar: white points up to the cheeks, a black cravat wound below.
        p.setBrush(linen);
        QPainterPath left;
        left.moveTo(64, 120);
        left.lineTo(58, 100);
        left.lineTo(72, 112);
        left.closeSubpath();
        QPainterPath right;
        right.moveTo(86, 120);
        right.lineTo(92, 100);
        right.lineTo(78, 112);
        right.closeSubpath();
        p.drawPath(left);
        p.drawPath(right);
        // The black cravat is drawn after the white points, so it covers their lower ends.
        p.setPen(Stroke(QColor(10, 10, 14), 1));
        p.setBrush(QColor(22, 22, 28));
        p.drawRoundedRect(QRectF(63, 112, 24, 11), 4, 4);
        p.drawEllipse(QPointF(75, 126), 5, 4);
        break;
    }
    case Collar::OpenShirt: {
        // A wide white shirt collar lying open over the coat.
        p.setBrush(linen);
        QPainterPath collar;
        collar.moveTo(75, 134);
        collar.lineTo(52, 118);
        collar.lineTo(64, 112);
        collar.lineTo(75, 124);
        collar.lineTo(86, 112);
        collar.lineTo(98, 118);
        collar.closeSubpath();
        p.drawPath(collar);
        // The throat triangle is darker skin with no outline, painted into the open V of the
        // collar.
        p.setPen(Qt::NoPen);
        p.setBrush(look.skin.darker(112));
        QPainterPath throat;
        throat.moveTo(68, 114);
        throat.lineTo(75, 128);
        throat.lineTo(82, 114);
        throat.closeSubpath();
        p.drawPath(throat);
        break;
    }
    case Collar::Cravat:
        // A white cravat tied in a soft knot.
        p.setBrush(linen);
        p.drawRoundedRect(QRectF(64, 110, 22, 12), 5, 5);
        p.drawEllipse(QPointF(75, 128), 7, 7);
        p.drawEllipse(QPointF(75, 138), 5, 6);
        break;
    case Collar::Tie:
    case Collar::BowTie: {
        // A white shirt front with a turned-down collar, and a tie or a bow.
        p.setBrush(linen);
        QPainterPath front;
        front.moveTo(63, 116);
        front.lineTo(87, 116);
        front.lineTo(75, 160);
        front.closeSubpath();
        p.drawPath(front);
        p.drawPolygon(QPolygonF({QPointF(64, 110), QPointF(75, 118), QPointF(66, 124)}));
        p.drawPolygon(QPolygonF({QPointF(86, 110), QPointF(75, 118), QPointF(84, 124)}));
        // The colour depends on the style: red for Tie, blue for BowTie. The shape is chosen just
        // below.
        const QColor knot = look.collar == Collar::Tie ? QColor(120, 30, 40) : QColor(30, 50, 110);
        p.setPen(Stroke(knot.darker(150), 0.8));
        p.setBrush(knot);
        // A tie is a knot quad above a five-sided blade down to y 156. A bow is two triangles
        // meeting at (75, 120) with a round knot over their tips.
        if (look.collar == Collar::Tie) {
            p.drawPolygon(QPolygonF(
                {QPointF(72, 118), QPointF(78, 118), QPointF(77, 123), QPointF(73, 123)}));
            p.drawPolygon(QPolygonF({QPointF(73, 123), QPointF(77, 123), QPointF(80, 150),
                                     QPointF(75, 156), QPointF(70, 150)}));
        } else {
            p.drawPolygon(QPolygonF({QPointF(75, 120), QPointF(64, 114), QPointF(64, 126)}));
            p.drawPolygon(QPolygonF({QPointF(75, 120), QPointF(86, 114), QPointF(86, 126)}));
            p.drawEllipse(QPointF(75, 120), 2.5, 2.5);
        }
        break;
    }
    case Collar::Lace:
        // A white lace collar in scallops round a dark dress.
        p.setBrush(linen);
        // Seven scallops on the lower half of an 18×10 ellipse around (75, 114), at angles 0.12π
        // to 0.88π. Scallop 0 sits at about (58.3, 117.7) and scallop 6 mirrors it at about (91.7,
        // 117.7).
        for (int scallop = 0; scallop < 7; ++scallop) {
            const double angle = std::numbers::pi * (0.12 + scallop * 0.76 / 6);
            p.drawEllipse(QPointF(75 - 18 * std::cos(angle), 114 + 10 * std::sin(angle)), 6, 5);
        }
        p.setPen(Stroke(shade, 0.6));
        p.setBrush(Qt::NoBrush);
        // Qt angles run counter-clockwise from 3 o'clock, so 200° to 340° is a 140° arc through
        // the bottom (270°), tracing the dress neckline.
        p.drawArc(QRectF(60, 106, 30, 26), 200 * 16, 140 * 16);
        break;
    case Collar::Brooch:
        // A small white ruffle at the throat, closed by a golden brooch.
        p.setBrush(linen);
        // Five ruffles 4.5 apart, from x 66 to 84, centred on the throat at 75.
        for (int ruffle = 0; ruffle < 5; ++ruffle)
            p.drawEllipse(QPointF(66 + ruffle * 4.5, 114), 3, 4);
        p.setPen(Stroke(GoldDark, 1));
        p.setBrush(QColor(235, 190, 80));
        p.drawEllipse(QPointF(75, 124), 5.5, 4.5);
        p.setBrush(QColor(150, 40, 60));
        p.drawEllipse(QPointF(75, 124), 2.2, 1.8);
        break;
    }
}

// The mass of hair behind the head: drawn before the face.
void paintBackHair(QPainter& p, const WriterLook& look) {
    // Every style shares this hair-coloured fill and its darker outline.
    p.setPen(Stroke(look.hair.darker(140), 0.8));
    p.setBrush(look.hair);
    switch (look.style) {
    case Hair::Tousled:
        // Nine locks on an arc from 1.05π to 1.95π. Negative sines put them above a point 6 units
        // over the head's centre. Lock 0 lands near (53.3, 67.9) and lock 4 at (75, 46).
        for (int lock = 0; lock < 9; ++lock) {
            const double angle = std::numbers::pi * (1.05 + lock * 0.9 / 8);
            p.drawEllipse(QPointF(HeadCentre.x() + 22 * std::cos(angle),
                                  HeadCentre.y() - 6 + 26 * std::sin(angle)),
                          10, 9);
        }
        // Side locks beside the ears, falling past the cheeks.
        p.drawEllipse(QPointF(53, 86), 6, 12);
        p.drawEllipse(QPointF(97, 86), 6, 12);
        break;
    case Hair::Powdered:
        // A wig with rolled curls over the ears.
        p.drawEllipse(QRectF(51, 48, 48, 40));
        for (int curl = 0; curl < 2; ++curl) {
            p.drawEllipse(QPointF(52, 82 + curl * 10), 6, 5);
            p.drawEllipse(QPointF(98, 82 + curl * 10), 6, 5);
        }
        break;
    case Hair::Bun:
        p.drawEllipse(QRectF(52, 50, 46, 44));
        break;
    case Hair::Swept:
    case Hair::Combed:
        p.drawEllipse(QRectF(53, 50, 44, 40));
        break;
    case Hair::Balding:
        // Balding has no crown mass, only tufts at the sides, so the bare head shows.
        p.drawEllipse(QPointF(54, 80), 6, 11);
        p.drawEllipse(QPointF(96, 80), 6, 11);
        break;
    }
}

void paintFace(QPainter& p, const WriterLook& look) {
    // Ears, then the head with a soft light from the upper left.
    p.setPen(Stroke(look.skin.darker(130), 0.8));
    p.setBrush(look.skin.darker(106));
    // Ears only for styles whose back hair leaves them uncovered; see the Powdered and Bun cases
    // in paintBackHair.
    if (look.style != Hair::Bun && look.style != Hair::Powdered) {
        p.drawEllipse(QPointF(54, 82), 4, 7);
        p.drawEllipse(QPointF(96, 82), 4, 7);
    }
    // The light's centre sits 7 left and 9 above the head's centre; its 34-unit radius reaches
    // past the head's edge to the darker skin tone.
    QRadialGradient light(HeadCentre + QPointF(-7, -9), 34);
    light.setColorAt(0, look.skin.lighter(108));
    light.setColorAt(1, look.skin.darker(112));
    p.setBrush(light);
    p.drawEllipse(HeadCentre, HeadRadiusX, HeadRadiusY);
    // Cheeks.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 120, 110, 55));
    p.drawEllipse(QPointF(63, 90), 5, 3.5);
    p.drawEllipse(QPointF(87, 90), 5, 3.5);
    // Eyes with a gleam, brows above them.
    for (const qreal x : {66.0, 84.0}) {
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(QPointF(x, 80), 3.6, 2.4);
        p.setBrush(QColor(70, 50, 35));
        p.drawEllipse(QPointF(x, 80.2), 2, 2);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x + 0.7, 79.4), 0.6, 0.6);
    }
    // The brows take a darker shade of the hair colour, so they match every style.
    p.setPen(Stroke(look.hair.darker(125), 1.4));
    p.drawLine(QPointF(61.5, 74.5), QPointF(70, 73.5));
    p.drawLine(QPointF(80, 73.5), QPointF(88.5, 74.5));
    // Nose and a kind, closed smile.
    p.setPen(Stroke(look.skin.darker(145), 1));
    p.drawLine(QPointF(75.5, 81), QPointF(73.5, 91));
    p.drawLine(QPointF(73.5, 91), QPointF(77, 92));
    // The smile is drawn only without a beard. paintBeard adds a plain mouth line for the
    // Moustache and Goatee styles, and a full beard hides the mouth.
    if (look.beard == Beard::None) {
        QPainterPath smile;
        smile.moveTo(68.5, 97);
        smile.quadTo(75, 101.5, 81.5, 97);
        p.setPen(Stroke(QColor(165, 80, 70), 1.3));
        p.drawPath(smile);
    }
}

void paintFrontHair(QPainter& p, const WriterLook& look) {
    p.setPen(Stroke(look.hair.darker(140), 0.8));
    p.setBrush(look.hair);
    // All front-hair coordinates below are offsets from the head's centre.
    const QPointF c = HeadCentre;
    switch (look.style) {
    case Hair::Combed: {
        // Hair combed back from the forehead, parted on one side.
        QPainterPath cap;
        // The outer curve goes over the crown from temple to temple (±22, +2), and the inner
        // curves come back along the hairline. Their lopsided control points make the side parting
        // that the light line at x − 8 marks.
        cap.moveTo(c.x() - 22, c.y() + 2);
        cap.cubicTo(c.x() - 24, c.y() - 30, c.x() + 24, c.y() - 34, c.x() + 22, c.y() + 2);
        cap.cubicTo(c.x() + 19, c.y() - 14, c.x() + 2, c.y() - 19, c.x() - 8, c.y() - 18);
        cap.cubicTo(c.x() - 16, c.y() - 16, c.x() - 20, c.y() - 8, c.x() - 22, c.y() + 2);
        p.drawPath(cap);
        p.setPen(Stroke(look.hair.lighter(140), 0.8));
        p.drawLine(QPointF(c.x() - 8, c.y() - 20), QPointF(c.x() - 4, c.y() - 28));
        break;
    }
    case Hair::Tousled: {
        // Romantic curls falling on the forehead.
        for (const QPointF& lock : {QPointF(-12, -21), QPointF(-3, -24), QPointF(7, -23),
                                    QPointF(15, -18), QPointF(-18, -12)})
            p.drawEllipse(c + lock, 8, 6.5);
        break;
    }
    case Hair::Swept: {
        // A wave swept to one side.
        QPainterPath wave;
        // The outer curve is a little wider than Combed. The return curve ends at −14, −12,
        // leaving a low fringe on the left for the forelock.
        wave.moveTo(c.x() - 22, c.y());
        wave.cubicTo(c.x() - 26, c.y() - 34, c.x() + 26, c.y() - 36, c.x() + 22, c.y() - 2);
        wave.cubicTo(c.x() + 14, c.y() - 20, c.x() - 2, c.y() - 16, c.x() - 14, c.y() - 12);
        wave.quadTo(c.x() - 19, c.y() - 8, c.x() - 22, c.y());
        p.drawPath(wave);
        // A Romantic forelock falling over the brow, and the sheen of the wave.
        p.drawEllipse(c + QPointF(-9, -17), 7, 5);
        p.setPen(Stroke(look.hair.lighter(170), 0.9));
        p.setBrush(Qt::NoBrush);
        QPainterPath sheen;
        sheen.moveTo(c.x() - 14, c.y() - 26);
        sheen.quadTo(c.x() + 2, c.y() - 33, c.x() + 16, c.y() - 22);
        p.drawPath(sheen);
        break;
    }
    case Hair::Balding:
        // A high forehead with a little grey at the temples.
        p.drawChord(QRectF(c.x() - 23, c.y() - 16, 10, 28), 90 * 16, 180 * 16);
        p.drawChord(QRectF(c.x() + 13, c.y() - 16, 10, 28), 270 * 16, 180 * 16);
        break;
    case Hair::Powdered: {
        QPainterPath wig;
        wig.moveTo(c.x() - 22, c.y() - 2);
        // The wig's front is symmetrical, with its lower curve 16 units below the crown curve's
        // control points.
        wig.cubicTo(c.x() - 24, c.y() - 32, c.x() + 24, c.y() - 32, c.x() + 22, c.y() - 2);
        wig.cubicTo(c.x() + 14, c.y() - 18, c.x() - 14, c.y() - 18, c.x() - 22, c.y() - 2);
        p.drawPath(wig);
        break;
    }
    case Hair::Bun: {
        // Smooth hair parted in the middle, drawn down over the ears, a bun on the crown.
        p.drawEllipse(QPointF(c.x(), c.y() - 31), 11, 8);
        QPainterPath left;
        left.moveTo(c.x(), c.y() - 25);
        // Two mirrored bands from the parting at the crown down past the ears (y + 10), folded
        // back along the temples.
        left.cubicTo(c.x() - 20, c.y() - 25, c.x() - 25, c.y() - 5, c.x() - 21, c.y() + 10);
        left.cubicTo(c.x() - 17, c.y(), c.x() - 12, c.y() - 14, c.x(), c.y() - 19);
        left.closeSubpath();
        QPainterPath right;
        right.moveTo(c.x(), c.y() - 25);
        right.cubicTo(c.x() + 20, c.y() - 25, c.x() + 25, c.y() - 5, c.x() + 21, c.y() + 10);
        right.cubicTo(c.x() + 17, c.y(), c.x() + 12, c.y() - 14, c.x(), c.y() - 19);
        right.closeSubpath();
        p.drawPath(left);
        p.drawPath(right);
        break;
    }
    }
}

void paintBeard(QPainter& p, const WriterLook& look) {
    if (look.beard == Beard::None)
        return;
    // The beard is a shade lighter than the hair, except with Balding, where the hair colour is
    // used as is.
    const QColor colour = look.style == Hair::Balding ? look.hair : look.hair.lighter(110);
    p.setPen(Stroke(colour.darker(140), 0.8));
    p.setBrush(colour);
    // Full and Goatee add their own shape first. Every style except None then gets the moustache
    // on top.
    if (look.beard == Beard::Full) {
        QPainterPath beard;
        beard.moveTo(55, 86);
        beard.cubicTo(56, 110, 66, 118, 75, 118);
        beard.cubicTo(84, 118, 94, 110, 95, 86);
        beard.cubicTo(90, 98, 84, 101, 75, 101);
        beard.cubicTo(66, 101, 60, 98, 55, 86);
        p.drawPath(beard);
    }
    if (look.beard == Beard::Goatee) {
        QPainterPath goatee;
        goatee.moveTo(70, 101);
        goatee.quadTo(75, 118, 80, 101);
        goatee.closeSubpath();
        p.drawPath(goatee);
    }
    // Every beard has its moustache; Fredro's is a grand one.
    const qreal reach = look.beard == Beard::Moustache ? 15 : 10;
    QPainterPath moustache;
    moustache.moveTo(75, 93);
    moustache.cubicTo(70, 92, 75 - reach, 94, 75 - reach - 1, 99);
    moustache.cubicTo(69, 97, 72, 98, 75, 96);
    moustache.cubicTo(78, 98, 81, 97, 75 + reach + 1, 99);
    moustache.cubicTo(75 + reach, 94, 80, 92, 75, 93);
    p.drawPath(moustache);
    // The mouth line under the moustache, because paintFace drew no smile for a bearded face. A
    // full beard covers the mouth, so it gets none.
    if (look.beard != Beard::Full) {
        p.setPen(Stroke(QColor(165, 80, 70), 1.1));
        p.drawLine(QPointF(71, 100), QPointF(79, 100));
    }
}

void paintHat(QPainter& p, const WriterLook& look) {
    // Set for every hat, but nothing is drawn when the hat is Hat::None.
    p.setPen(Stroke(look.hatColour.darker(160), 0.8));
    p.setBrush(look.hatColour);
    if (look.hat == Hat::Beret) {
        // A flat Renaissance cap worn a little aslant.
        p.save();
        // Translating first makes the −8° rotation turn the beret about a point 25 above the
        // head's centre. save() and restore() stop the transform leaking into the pince-nez and
        // varnish.
        p.translate(HeadCentre + QPointF(-2, -25));
        p.rotate(-8);
        p.drawEllipse(QRectF(-28, -9, 56, 16));
        p.setBrush(look.hatColour.lighter(150));
        p.drawRect(QRectF(-20, 2, 40, 4));
        p.restore();
    } else if (look.hat == Hat::SkullCap) {
        // The upper half of a 24×16 ellipse, sitting on the crown between y 45 and 53.
        p.drawChord(QRectF(HeadCentre.x() - 12, HeadCentre.y() - 33, 24, 16), 0, 180 * 16);
    }
}

void paintPinceNez(QPainter& p) {
    p.setPen(Stroke(QColor(60, 50, 40), 0.9));
    p.setBrush(QColor(230, 240, 250, 60));
    // The lenses are centred on the eyes at x 66 and 84, and the bridge spans the gap between
    // them.
    p.drawEllipse(QPointF(66, 80.5), 5, 4);
    p.drawEllipse(QPointF(84, 80.5), 5, 4);
    p.drawLine(QPointF(71, 80), QPointF(79, 80));
    // The cord hanging down to the coat.
    QPainterPath cord;
    cord.moveTo(89, 81);
    cord.quadTo(100, 100, 94, 130);
    // The brush is cleared so the open cord path is only stroked and not filled.
    p.setBrush(Qt::NoBrush);
    p.drawPath(cord);
}

QImage paintPortrait(const WriterLook& look) {
    // The canvas is 300×380. Scaling the painter by Detail lets every painter below keep using
    // portrait units.
    QImage picture(PortraitSize * Detail, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(Detail, Detail);
    // The frame lies outside the oval, so it is drawn before the clip is set.
    paintFrame(p, look);
    QPainterPath inside;
    inside.addEllipse(Oval);
    p.save();
    // The clip keeps the rectangles and shapes that overreach, such as the backdrop, the coat and
    // the fur, inside the painting.
    p.setClipPath(inside);
    paintBackdrop(p, look);
    paintBody(p, look);
    paintCollar(p, look);
    // This order is the stacking order: back hair goes after the collar and before the face, front
    // hair and beard go over the face, and the hat goes over the hair.
    paintBackHair(p, look);
    paintFace(p, look);
    paintFrontHair(p, look);
    paintBeard(p, look);
    paintHat(p, look);
    if (look.pinceNez)
        paintPinceNez(p);
    // A faint varnish glow over the whole painting.
    QRadialGradient varnish(QPointF(55, 40), 120);
    varnish.setColorAt(0, QColor(255, 240, 200, 40));
    varnish.setColorAt(1, QColor(60, 30, 0, 40));
    p.fillRect(Oval, varnish);
    p.restore();
    // The painter is ended before the image is scaled and returned.
    p.end();
    // Scales back to 150×190 with smooth filtering, so thin strokes come out antialiased. The
    // ratio is the same, so ignoring the aspect ratio distorts nothing.
    return picture.scaled(PortraitSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// One asset per row, at S_biog/<page>.bmp. Each lambda holds its own copy of the row, and the
// painting happens only when the lambda is called.
std::vector<GeneratedAsset> PortraitAssets() {
    std::vector<GeneratedAsset> assets;
    for (const WriterLook& look : Writers) {
        assets.push_back({AssetTree::Content,
                          QStringLiteral("S_biog/%1.bmp").arg(QLatin1String(look.page)),
                          [look] { return BitmapFile(paintPortrait(look)); }});
    }
    return assets;
}
