/*
 * Builds help-page bitmaps for the content tree, all saved under html/: seven scene pictures from
 * PagePictures and four area emblems from AreaEmblems. Each scene has a size and a paint function
 * that PaintedPicture calls. The emblems are painted directly by paintAreaEmblem at a fixed
 * 160×120. The scene painters draw in pixel coordinates of their own declared size, using local
 * helpers (word cards, arcs, arrows, houses, sky with grass) and the shared primitives from
 * Painting.h. As in the portraits, each asset's lambda copies its row and paints only when called.
 */
#include "mkdemo/ReferencePictures.h"

#include "mkdemo/BitmapFile.h"
#include "mkdemo/Ornaments.h"
#include "mkdemo/Painting.h"

#include <QPainterPath>

#include <cmath>
#include <cstring>

namespace {

// Ink is the text colour. Paper matches the pages' background, so pictures that start with a Paper
// fill blend into the page.
const QColor Ink(30, 42, 68);
const QColor Paper(255, 253, 245); // the pages' own background, so the pictures sit in them

// Round caps and joins, as in the portraits.
QPen Stroke(const QColor& colour, qreal width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QFont TextFont(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Converts UTF-8 literals, so the accented Polish letters in the labels survive.
QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A rounded card holding a word, with a small label under it.
void drawWordCard(QPainter& p, const QRectF& card, const QString& word, const QColor& fill,
                  const QString& label = {}) {
    // The shadow comes first because the card is painted over it.
    DrawSoftShadow(p, card, 4);
    p.setPen(Stroke(fill.darker(150), 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(card, 8, 8);
    p.setFont(TitleFont(17));
    p.setPen(Ink);
    p.drawText(card, Qt::AlignCenter, word);
    // The label sits 3 below the card in a 160-wide box centred on it, wider than most cards, so
    // long labels like "podstawa słowotwórcza" have room.
    if (!label.isEmpty()) {
        p.setFont(TextFont(11));
        p.setPen(fill.darker(220));
        p.drawText(QRectF(card.center().x() - 80, card.bottom() + 3, 160, 16),
                   Qt::AlignHCenter | Qt::AlignTop, label);
    }
}

// `angle` points from the tip back along the line. The wings sit 8 units back at ±0.45 rad. For a
// rightward line the angle is π, giving wings at about (−7.2, ∓3.5) from the tip.
void drawArrowHead(QPainter& p, QPointF tip, qreal angle, const QColor& colour) {
    const QPointF wing1 = tip + QPointF(std::cos(angle + 0.45), std::sin(angle + 0.45)) * 8;
    const QPointF wing2 = tip + QPointF(std::cos(angle - 0.45), std::sin(angle - 0.45)) * 8;
    p.setPen(Stroke(colour, 2));
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({tip, wing1, wing2}));
}

// An arrow bowing up from the top of one card to the top of another, its peak at `peakY`.
void drawArc(QPainter& p, const QRectF& from, const QRectF& to, qreal peakY, const QColor& colour) {
    const QPointF start(from.center().x(), from.top() - 2);
    const QPointF end(to.center().x(), to.top() - 3);
    // The curve's midpoint y is (start + 2·control + end) / 4, so the control point is set to make
    // it equal peakY. For the "Mały" to "kotek" arc: ends at 56 and 55, control at 88 − 55.5 =
    // 32.5, midpoint at 44.
    const QPointF control((start.x() + end.x()) / 2, 2 * peakY - (start.y() + end.y()) / 2);
    QPainterPath arc;
    arc.moveTo(start);
    arc.quadTo(control, end);
    p.setPen(Stroke(colour, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    // The arrowhead points back toward the control point, which is the direction of the curve's
    // tangent at its end.
    drawArrowHead(p, end, std::atan2(control.y() - end.y(), control.x() - end.x()), colour);
}

void drawArrow(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
    p.setPen(Stroke(colour, 2));
    p.drawLine(from, to);
    drawArrowHead(p, to, std::atan2(from.y() - to.y(), from.x() - to.x()), colour);
}

void drawHouse(QPainter& p, QPointF base, qreal width, const QColor& walls) {
    // The walls are 0.7 × width tall. The roof overhangs 12% each side and rises 0.55 × width. The
    // door is 20% wide and half the wall's height, and the windows are squares 0.22 × width on a
    // side.
    const qreal height = width * 0.7;
    const QRectF body(base.x() - width / 2, base.y() - height, width, height);
    p.setPen(Stroke(walls.darker(160), 1.5));
    p.setBrush(walls);
    p.drawRect(body);
    QPolygonF roof({QPointF(body.left() - width * 0.12, body.top()),
                    QPointF(base.x(), body.top() - width * 0.55),
                    QPointF(body.right() + width * 0.12, body.top())});
    p.setBrush(QColor(200, 70, 55));
    p.setPen(Stroke(QColor(130, 40, 30), 1.5));
    p.drawPolygon(roof);
    p.setPen(Stroke(QColor(110, 70, 40), 1));
    p.setBrush(QColor(150, 95, 55));
    p.drawRect(QRectF(base.x() - width * 0.1, base.y() - height * 0.5, width * 0.2, height * 0.5));
    p.setBrush(QColor(180, 225, 255));
    p.drawRect(
        QRectF(body.left() + width * 0.1, body.top() + height * 0.2, width * 0.22, width * 0.22));
    p.drawRect(
        QRectF(body.right() - width * 0.32, body.top() + height * 0.2, width * 0.22, width * 0.22));
}

void paintSkyAndGrass(QPainter& p, QSize size, qreal horizon) {
    // The sky reaches 10 below the horizon, so there is sky under the hills' edges, which sit 2 to
    // 10 below it.
    FillGradient(p, QRectF(0, 0, size.width(), horizon + 10), QColor(140, 205, 250),
                 QColor(225, 243, 255));
    // Two overlapping hills; the right one is drawn second and covers the left one where they
    // meet.
    DrawHill(p, QPointF(-20, horizon + 4), QPointF(size.width() * 0.6, horizon + 8), 18,
             size.height(), QColor(120, 195, 90));
    DrawHill(p, QPointF(size.width() * 0.4, horizon + 10), QPointF(size.width() + 20, horizon + 2),
             22, size.height(), QColor(100, 180, 75));
}

void paintWelcome(QPainter& p, QSize size) {
    paintSkyAndGrass(p, size, 112);
    DrawCloud(p, QPointF(60, 40), 70, Qt::white);
    DrawCloud(p, QPointF(250, 32), 56, Qt::white);
    // An open book on the grass with letters flying out of it.
    const QPointF spine(150, 128);
    // The two pages mirror each other: side −1 is the left page and side 1 is the right, both
    // curving up from the spine.
    for (int side : {-1, 1}) {
        QPainterPath page;
        page.moveTo(spine);
        page.cubicTo(spine + QPointF(side * 25, -16), spine + QPointF(side * 55, -12),
                     spine + QPointF(side * 78, -4));
        page.lineTo(spine + QPointF(side * 78, -46));
        page.cubicTo(spine + QPointF(side * 55, -54), spine + QPointF(side * 25, -58),
                     spine + QPointF(0, -42));
        page.closeSubpath();
        p.setPen(Stroke(QColor(150, 120, 80), 1.5));
        p.setBrush(QColor(255, 250, 232));
        p.drawPath(page);
        p.setPen(Stroke(QColor(170, 180, 200), 1));
        for (int line = 0; line < 4; ++line) {
            const qreal y = -36 + line * 7;
            p.drawLine(spine + QPointF(side * 12, y + 2), spine + QPointF(side * 66, y - 2));
        }
    }
    DrawLetterBlock(p, QPointF(96, 50), 30, -14, Text("ą"), QColor(245, 150, 50));
    DrawLetterBlock(p, QPointF(150, 28), 32, 6, Text("Ż"), QColor(80, 150, 230));
    DrawLetterBlock(p, QPointF(206, 52), 30, 16, Text("ó"), QColor(140, 95, 215));
    DrawStar(p, QPointF(40, 88), 8, QColor(255, 222, 120), QColor(235, 170, 60));
    DrawStar(p, QPointF(262, 84), 10, QColor(255, 222, 120), QColor(235, 170, 60));
    DrawFlower(p, QPointF(30, 135), 7, QColor(240, 110, 150));
    DrawFlower(p, QPointF(272, 138), 7, QColor(250, 200, 60));
}

// One emblem: `file` is the bitmap name, `title` goes on the gradient title and `colour` tints the
// card, block and outline.
struct AreaEmblem {
    const char* file;
    const char* title; // UTF-8
    const char* sign;  // UTF-8, the area's sign as the exercise chooser shows it
    QColor colour;
};

const AreaEmblem AreaEmblems[] = {
    {"Fleksja", "Fleksja", "ę", {235, 120, 20}},
    {"Skladnia", "Składnia", "Zd", {35, 115, 215}},
    {"Slowotw", "Słowotwórstwo", "+", {60, 165, 60}},
    {"Fonetyka", "Fonetyka", "ó", {125, 80, 205}},
};

QImage paintAreaEmblem(const AreaEmblem& area) {
    // A fixed size filled with Paper, so the corners outside the rounded card match the page.
    QImage picture(160, 120, QImage::Format_RGB32);
    picture.fill(Paper);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF card(6, 6, 148, 108);
    DrawSoftShadow(p, card, 5);
    QPainterPath shape;
    shape.addRoundedRect(card, 14, 14);
    QLinearGradient fill(card.topLeft(), card.bottomLeft());
    fill.setColorAt(0, area.colour.lighter(150));
    fill.setColorAt(1, area.colour);
    // fillPath and strokePath take their own brush and pen, so they don't disturb the painter's
    // state.
    p.fillPath(shape, fill);
    p.strokePath(shape, Stroke(area.colour.darker(150), 2));
    DrawStar(p, QPointF(24, 24), 7, QColor(255, 235, 150), QColor(235, 170, 60));
    DrawStar(p, QPointF(136, 30), 5, QColor(255, 235, 150), QColor(235, 170, 60));
    DrawLetterBlock(p, QPointF(80, 48), 44, -6, Text(area.sign), area.colour.lighter(125));
    // strlen counts UTF-8 bytes: "Słowotwórstwo" is 15 bytes and gets 15 px. The others (7, 9 and
    // 8 bytes) get 17 px.
    DrawTitle(p, QRectF(8, 80, 144, 30), Qt::AlignCenter, Text(area.title),
              TitleFont(std::strlen(area.title) > 12 ? 15 : 17), Qt::white, QColor(255, 240, 200),
              area.colour.darker(170), 3);
    return picture;
}

// The two groups of a sentence: the subject's and the predicate's, with the words they hold.
void paintSentence(QPainter& p, QSize size) {
    p.fillRect(QRectF(QPointF(0, 0), size), Paper);
    const QColor subject(200, 225, 255);
    const QColor predicate(255, 222, 180);
    p.setPen(Stroke(QColor(35, 115, 215), 2));
    p.setBrush(QColor(35, 115, 215, 25));
    // Two translucent group boxes, one per group, with their headings in the 18-unit strip above.
    p.drawRoundedRect(QRectF(8, 18, 166, 112), 14, 14);
    p.setPen(Stroke(QColor(225, 120, 20), 2));
    p.setBrush(QColor(235, 120, 20, 25));
    p.drawRoundedRect(QRectF(186, 18, 246, 112), 14, 14);
    p.setFont(TitleFont(13));
    p.setPen(QColor(35, 90, 180));
    p.drawText(QRectF(8, 0, 166, 18), Qt::AlignCenter, Text("grupa podmiotu"));
    p.setPen(QColor(190, 95, 10));
    p.drawText(QRectF(186, 0, 246, 18), Qt::AlignCenter, Text("grupa orzeczenia"));

    // Five cards 34 tall on one row at y 58: two inside the subject box, three inside the
    // predicate box.
    const QRectF maly(18, 58, 66, 34);
    const QRectF kotek(98, 58, 66, 34);
    const QRectF pije(196, 58, 62, 34);
    const QRectF cieple(272, 58, 70, 34);
    const QRectF mleko(354, 58, 70, 34);
    drawWordCard(p, maly, Text("Mały"), subject, Text("przydawka"));
    drawWordCard(p, kotek, Text("kotek"), subject.darker(110), Text("podmiot"));
    drawWordCard(p, pije, Text("pije"), predicate.darker(110), Text("orzeczenie"));
    drawWordCard(p, cieple, Text("ciepłe"), predicate, Text("przydawka"));
    drawWordCard(p, mleko, Text("mleko"), predicate, Text("dopełnienie"));
    // Which word each one tells more about: an arc from the describing word to the described.
    drawArc(p, maly, kotek, 44, QColor(35, 90, 180));
    drawArc(p, cieple, mleko, 44, QColor(190, 95, 10));
    drawArc(p, mleko, pije, 26, QColor(190, 95, 10));
    // A thick line joins the subject and the predicate cards, echoed by the question caption
    // below.
    p.setPen(Stroke(QColor(120, 40, 120), 3));
    p.drawLine(QPointF(kotek.right() + 2, kotek.center().y()),
               QPointF(pije.left() - 2, pije.center().y()));
    p.setFont(TextFont(10, true));
    p.setPen(QColor(120, 40, 120));
    p.drawText(QRectF(150, 134, 140, 14), Qt::AlignCenter, Text("kto pije? – kotek"));
}

// A derived word taken apart: dom + -ek = domek.
void paintWordParts(QPainter& p, QSize size) {
    p.fillRect(QRectF(QPointF(0, 0), size), Paper);
    // Small houses above the "dom" and "domek" cards, the second one smaller.
    drawHouse(p, QPointF(82, 40), 34, QColor(250, 225, 160));
    drawHouse(p, QPointF(303, 40), 22, QColor(250, 225, 160));
    drawWordCard(p, QRectF(44, 50, 76, 36), Text("dom"), QColor(190, 235, 180),
                 Text("podstawa słowotwórcza"));
    drawWordCard(p, QRectF(152, 50, 70, 36), Text("-ek"), QColor(255, 210, 160), Text("formant"));
    drawWordCard(p, QRectF(256, 50, 94, 36), Text("domek"), QColor(255, 240, 170),
                 Text("wyraz pochodny"));
    p.setFont(TitleFont(24));
    p.setPen(Ink);
    p.drawText(QRectF(122, 50, 28, 36), Qt::AlignCenter, QStringLiteral("+"));
    p.drawText(QRectF(224, 50, 30, 36), Qt::AlignCenter, QStringLiteral("="));
}

// A word family as a tree: the root word at the trunk, its relatives on the leaves.
void paintWordFamily(QPainter& p, QSize size) {
    FillGradient(p, QRectF(QPointF(0, 0), size), QColor(225, 243, 255), Paper);
    p.fillRect(QRectF(0, 196, size.width(), 24), QColor(130, 195, 95));
    QPainterPath trunk;
    trunk.moveTo(180, 200);
    trunk.cubicTo(188, 160, 186, 130, 176, 100);
    trunk.lineTo(224, 100);
    trunk.cubicTo(214, 130, 212, 160, 220, 200);
    trunk.closeSubpath();
    p.setPen(Stroke(QColor(100, 60, 30), 1.5));
    p.setBrush(QColor(150, 95, 50));
    p.drawPath(trunk);
    struct Leaf {
        QPointF centre;
        const char* word;
    };
    // The branches are drawn from (200, 110) before the leaves, so each leaf covers the end of its
    // branch.
    const Leaf leaves[] = {{{70, 40}, "lasek"},     {{200, 26}, "leśny"},
                           {{330, 40}, "leśniczy"}, {{62, 104}, "leśniczówka"},
                           {{338, 104}, "zalesić"}, {{200, 74}, "lesisty"}};
    p.setPen(Stroke(QColor(100, 60, 30), 4));
    for (const Leaf& leaf : leaves)
        p.drawLine(QPointF(200, 110), leaf.centre);
    for (const Leaf& leaf : leaves) {
        // Each leaf is a 116×36 ellipse centred on its point, with the word centred inside.
        const QRectF shape(leaf.centre.x() - 58, leaf.centre.y() - 18, 116, 36);
        p.setPen(Stroke(QColor(50, 120, 45), 1.5));
        p.setBrush(QColor(140, 210, 110));
        p.drawEllipse(shape);
        p.setFont(TitleFont(14));
        p.setPen(QColor(25, 70, 25));
        p.drawText(shape, Qt::AlignCenter, Text(leaf.word));
    }
    // The root card sits on the trunk, with its caption and arrow to the right.
    const QRectF root(150, 148, 100, 34);
    p.setPen(Stroke(QColor(170, 110, 30), 2));
    p.setBrush(QColor(255, 225, 130));
    p.drawRoundedRect(root, 10, 10);
    p.setFont(TitleFont(18));
    p.setPen(QColor(110, 60, 10));
    p.drawText(root, Qt::AlignCenter, Text("las"));
    p.setFont(TextFont(11, true));
    p.drawText(QRectF(250, 156, 140, 20), Qt::AlignLeft | Qt::AlignVCenter,
               Text("← wyraz podstawowy"));
}

// Yesterday, today and tomorrow on a line, each with its tense.
void paintTenses(QPainter& p, QSize size) {
    p.fillRect(QRectF(QPointF(0, 0), size), Paper);
    // The time axis runs the width of the picture at y 62, with its arrowhead on the right.
    drawArrow(p, QPointF(16, 62), QPointF(size.width() - 12, 62), QColor(90, 100, 130));
    struct Station {
        qreal x;
        const char* when;
        const char* tense;
        const char* example;
        QColor colour;
    };
    const Station stations[] = {
        {80, "wczoraj", "czas przeszły", "pisałem", {120, 150, 220}},
        {220, "dziś", "czas teraźniejszy", "piszę", {245, 170, 50}},
        {360, "jutro", "czas przyszły", "będę pisać", {110, 190, 100}},
    };
    // Each station is a dot on the axis, with its word above and the tense and an example below,
    // all in 140-wide boxes centred on its x.
    for (const Station& station : stations) {
        p.setPen(Stroke(station.colour.darker(150), 2));
        p.setBrush(station.colour);
        p.drawEllipse(QPointF(station.x, 62), 12, 12);
        p.setFont(TitleFont(15));
        p.setPen(Ink);
        p.drawText(QRectF(station.x - 70, 14, 140, 24), Qt::AlignCenter, Text(station.when));
        p.setFont(TextFont(12, true));
        p.setPen(station.colour.darker(170));
        p.drawText(QRectF(station.x - 70, 78, 140, 18), Qt::AlignCenter, Text(station.tense));
        p.setFont(TextFont(13));
        p.setPen(Ink);
        p.drawText(QRectF(station.x - 70, 96, 140, 20), Qt::AlignCenter, Text(station.example));
    }
    // A star on the middle dot marks the present.
    DrawStar(p, QPointF(220, 62), 7, QColor(255, 245, 180), QColor(235, 170, 60));
}

// Three towers growing from left to right, for the three degrees of an adjective.
void paintDegrees(QPainter& p, QSize size) {
    paintSkyAndGrass(p, size, 118);
    DrawCloud(p, QPointF(300, 34), 60, Qt::white);
    struct Tower {
        qreal x;
        qreal height;
        const char* word;
        QColor colour;
    };
    const Tower towers[] = {{60, 44, "wysoka", {240, 190, 120}},
                            {160, 70, "wyższa", {235, 160, 95}},
                            {260, 96, "najwyższa", {220, 130, 75}}};
    for (const Tower& tower : towers) {
        // Every tower stands on y 124. Three 10-wide merlons at steps of 15 fill the 40-unit top
        // exactly: the last one ends at left + 40.
        const QRectF body(tower.x - 20, 124 - tower.height, 40, tower.height);
        p.setPen(Stroke(tower.colour.darker(150), 1.5));
        p.setBrush(tower.colour);
        p.drawRect(body);
        for (int merlon = 0; merlon < 3; ++merlon)
            p.drawRect(QRectF(body.left() + merlon * 15, body.top() - 8, 10, 8));
        p.setBrush(QColor(90, 70, 60));
        p.drawRoundedRect(QRectF(tower.x - 6, 124 - 18, 12, 18), 5, 5);
        p.setPen(Stroke(QColor(90, 70, 60), 1.5));
        // A 20-unit flagpole above the merlons, with a triangular flag hanging from its top.
        p.drawLine(QPointF(tower.x, body.top() - 8), QPointF(tower.x, body.top() - 28));
        p.setBrush(QColor(225, 60, 60));
        p.setPen(Stroke(QColor(160, 30, 30), 1));
        p.drawPolygon(
            QPolygonF({QPointF(tower.x, body.top() - 28), QPointF(tower.x + 16, body.top() - 23),
                       QPointF(tower.x, body.top() - 18)}));
        p.setFont(TitleFont(13));
        p.setPen(Ink);
        p.drawText(QRectF(tower.x - 50, 128, 100, 18), Qt::AlignCenter, Text(tower.word));
    }
}

// A house, a little house and a tiny one, for dom – domek – domeczek.
void paintDiminutives(QPainter& p, QSize size) {
    paintSkyAndGrass(p, size, 108);
    DrawCloud(p, QPointF(270, 30), 50, Qt::white);
    struct House {
        qreal x;
        qreal width;
        const char* word;
    };
    // The houses shrink from left to right (86, 54 and 34 wide), all standing on y 120.
    const House houses[] = {{70, 86, "dom"}, {180, 54, "domek"}, {262, 34, "domeczek"}};
    for (const House& house : houses) {
        drawHouse(p, QPointF(house.x, 120), house.width, QColor(250, 225, 160));
        p.setFont(TitleFont(13));
        p.setPen(Ink);
        p.drawText(QRectF(house.x - 50, 126, 100, 18), Qt::AlignCenter, Text(house.word));
    }
    DrawFlower(p, QPointF(128, 118), 5, QColor(240, 110, 150));
    DrawFlower(p, QPointF(226, 120), 4, QColor(250, 200, 60));
}

// One scene: `file` is the bitmap name, and `paint` draws it in a canvas of `size`.
struct PagePicture {
    const char* file;
    QSize size;
    void (*paint)(QPainter&, QSize);
};

// Each paint function's coordinates are set for the size given beside it.
const PagePicture PagePictures[] = {
    {"Witaj", {300, 150}, paintWelcome},
    {"Zdanie", {440, 150}, paintSentence},
    {"Wyraz", {360, 130}, paintWordParts},
    {"Rodzina", {400, 220}, paintWordFamily},
    {"Czas", {440, 120}, paintTenses},
    {"Stopnie", {360, 150}, paintDegrees},
    {"Zdrobnienia", {320, 150}, paintDiminutives},
};

} // namespace

// Scenes come first, then emblems; both lists are saved under html/ in the content tree.
std::vector<GeneratedAsset> ReferencePictureAssets() {
    std::vector<GeneratedAsset> assets;
    for (const PagePicture& picture : PagePictures) {
        assets.push_back(
            {AssetTree::Content, QStringLiteral("html/%1.bmp").arg(QLatin1String(picture.file)),
             [picture] { return BitmapFile(PaintedPicture(picture.size, picture.paint)); }});
    }
    for (const AreaEmblem& area : AreaEmblems) {
        assets.push_back({AssetTree::Content,
                          QStringLiteral("html/%1.bmp").arg(QLatin1String(area.file)),
                          [area] { return BitmapFile(paintAreaEmblem(area)); }});
    }
    return assets;
}
