/*
 * Paints the four chooser backgrounds and the exercise chooser's area switch pictures, and lists
 * them as generated content files. Each background is a paint function that PaintedPicture runs at
 * 555×300. It layers the dotted wall, the list card, an optional switch panel, the button rail,
 * the statistics card and the title, in that order, so later parts cover earlier ones. The public
 * Paint functions are shared with other chooser pictures, while the lower-case wrappers bind them
 * to this file's layout constants. AreaSwitches feeds both the panel's bands and the switch
 * pictures, so each switch's top and colour match its band.
 */
#include "mkdemo/ChooserPictures.h"

#include "mkdemo/BitmapFile.h"
#include "mkdemo/Ornaments.h"
#include "mkdemo/Painting.h"

#include <QPainterPath>

namespace {

// Where the program puts things on every chooser (555×300): the list from (16,20), 221 high,
// the statistics line at (24,252) and (24,272), the buttons in a column at x 492 (y 27 to
// 271). The pictures keep those places plain and light.
constexpr int ListTop = 20;
constexpr int ListHeight = 221;
constexpr int NarrowList = 297; // the exercise chooser, with its area switches beside the list
// This width is used where there is no switch panel. The list runs from 16 to 469, and the card's
// 6-pixel margin ends at 475, short of the rail at 487.
constexpr int WideList = 453;
const QRectF NoteCard(12, 248, 300, 42);
const QRectF ButtonRail(487, 14, 43, 272);

// The exercise chooser's area switches: 46 pixels square at x 324 and the tops below, their
// labels to the right up to x 480, on a panel with a band of the area's tint behind each
// switch. A switch picture takes that tint at its corners, so it sits in its band seamlessly.
const QRectF AreaPanel(316, 14, 170, 258);
constexpr int SwitchLeft = 324;
constexpr int SwitchSize = 46;

struct AreaSwitchPicture {
    const char* file;
    int top;
    QColor colour;
    const char* sign; // UTF-8, the same sign as the chooser rows of the area
    int signSize;
};

const AreaSwitchPicture AreaSwitches[] = {
    {"Fleks", 28, {235, 120, 20}, "ę", 30},
    {"Sklad", 92, {35, 115, 215}, "Zd", 22},
    {"Slowo", 152, {60, 165, 60}, "+", 34},
    {"Fonet", 220, {125, 80, 205}, "ó", 30},
};

QColor Tint(const QColor& colour) {
    // This keeps 14% of each channel's distance below white, with integer arithmetic truncating.
    // For example, 235 gives 255 - 20×14/100 = 253, and 20 gives 255 - 235×14/100 = 223.
    const auto mix = [](int part) { return 255 - (255 - part) * 14 / 100; };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

const QColor Navy(30, 55, 120);
const QColor StarFill(255, 222, 120);
const QColor StarEdge(235, 170, 60);

} // namespace

// Sky lies outside the anonymous namespace because the header declares it extern for other
// pictures; the other themes stay local.
const ChooserTheme Sky{{125, 200, 250}, {215, 240, 255}, {255, 255, 255, 70}, {55, 120, 200}};
namespace {

const ChooserTheme Lilac{{190, 165, 240}, {238, 228, 255}, {255, 255, 255, 70}, {120, 80, 200}};
const ChooserTheme Rose{{240, 160, 170}, {255, 232, 222}, {255, 255, 255, 70}, {175, 60, 80}};
const ChooserTheme Wheat{{245, 205, 130}, {255, 243, 215}, {255, 255, 255, 80}, {170, 110, 45}};

} // namespace

void PaintChooserWall(QPainter& p, QSize size, const ChooserTheme& theme) {
    FillGradient(p, QRectF(QPointF(0, 0), size), theme.top, theme.bottom);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(theme.dots);
    // The dots are spaced 16 pixels apart, and odd rows are shifted 8 to stagger them. Both loops
    // run one step past the edge so the last row and column still reach the borders.
    for (int row = 0; row * 16 < size.height() + 16; ++row) {
        for (int column = 0; column * 16 < size.width() + 16; ++column)
            p.drawEllipse(QPointF(column * 16 + (row % 2) * 8, row * 16), 1.8, 1.8);
    }
    p.restore();
}

void PaintListCard(QPainter& p, int listWidth, int listHeight, const ChooserTheme& theme) {
    const QRectF list(16, ListTop, listWidth, listHeight);
    // The card extends 6 pixels beyond the list on every side. The shadow, border and tape are
    // placed from the card, while the thin frame is placed from the list.
    const QRectF card = list.adjusted(-6, -6, 6, 6);
    DrawSoftShadow(p, card, 7);
    p.setPen(QPen(theme.edge, 2.5));
    p.setBrush(QColor(255, 253, 242));
    p.drawRoundedRect(card, 7, 7);
    p.setPen(QPen(theme.edge.lighter(140), 1));
    p.setBrush(Qt::NoBrush);
    // The frame sits 1.5 pixels outside the list, so the program's list covers the cream card but
    // not this line.
    p.drawRect(list.adjusted(-1.5, -1.5, 1.5, 1.5));
    // Two pieces of tape, tilted -35 and 35, sit 13 pixels in from the card's top corners.
    DrawTape(p, card.topLeft() + QPointF(13, 5), 34, -35, theme.edge.lighter(160));
    DrawTape(p, card.topRight() + QPointF(-13, 5), 34, 35, theme.edge.lighter(160));
}

namespace {

void paintListCard(QPainter& p, int listWidth, const ChooserTheme& theme) {
    PaintListCard(p, listWidth, ListHeight, theme);
}

// The little card the statistics line is written on.
void paintNoteCard(QPainter& p, const ChooserTheme& theme) {
    DrawSoftShadow(p, NoteCard, 6);
    p.setPen(QPen(theme.edge.lighter(120), 1.5));
    p.setBrush(QColor(255, 250, 222));
    p.drawRoundedRect(NoteCard, 6, 6);
    p.setPen(QPen(QColor(240, 150, 150), 1));
    // A red margin line, 7 pixels from the card's left edge, runs nearly the card's full height.
    p.drawLine(QPointF(NoteCard.left() + 7, NoteCard.top() + 4),
               QPointF(NoteCard.left() + 7, NoteCard.bottom() - 4));
    // The line is a result, so the card carries a little chart at its free right end.
    DrawGrowingBars(p, QPointF(NoteCard.right() - 36, NoteCard.bottom() - 7), 28, 26);
}

} // namespace

void PaintButtonRail(QPainter& p, const ChooserTheme& theme) {
    p.setPen(QPen(theme.edge.lighter(130), 1.5));
    p.setBrush(QColor(255, 255, 255, 150));
    // The rail spans x 487 to 530 and y 14 to 286, around the button column at x 492.
    p.drawRoundedRect(ButtonRail, 14, 14);
    // Stars in the gaps between the buttons.
    DrawStar(p, {508, 86}, 6, StarFill, StarEdge);
    DrawStar(p, {504, 174}, 4.5, StarFill, StarEdge);
    DrawStar(p, {513, 203}, 6, StarFill, StarEdge);
}

void PaintChooserTitle(QPainter& p, const QRectF& box, const QString& text, int pixelSize) {
    // The outline width grows with the size; for example, pixel size 21 gives 3.
    DrawTitle(p, box, Qt::AlignCenter, text, TitleFont(pixelSize), QColor(255, 225, 70),
              QColor(255, 150, 30), Navy, pixelSize / 7.0);
}

void PaintSwitchPanel(QPainter& p, const ChooserTheme& theme,
                      const std::vector<SwitchBand>& bands) {
    DrawSoftShadow(p, AreaPanel, 10);
    p.setPen(QPen(theme.edge, 2));
    p.setBrush(QColor(255, 253, 245));
    p.drawRoundedRect(AreaPanel, 10, 10);
    for (const SwitchBand& switchBand : bands) {
        // Each band starts 4 pixels left of and above its switch and is 8 pixels taller than it.
        // Top 92 gives a band from (320,88), 54 high and 162 wide (486 - 324), ending at 482.
        const QRectF band(SwitchLeft - 4, switchBand.top - 4, AreaPanel.right() - SwitchLeft,
                          SwitchSize + 8);
        p.setPen(QPen(switchBand.colour.lighter(150), 1));
        p.setBrush(Tint(switchBand.colour));
        p.drawRoundedRect(band, 8, 8);
    }
}

namespace {

void paintButtonRail(QPainter& p, const ChooserTheme& theme) {
    PaintButtonRail(p, theme);
}

void paintTitle(QPainter& p, const QRectF& box, const QString& text, int pixelSize) {
    PaintChooserTitle(p, box, text, pixelSize);
}

void paintAreaPanel(QPainter& p, const ChooserTheme& theme) {
    // The bands are built from the same table as the switch pictures, so each band stays aligned
    // with its switch.
    std::vector<SwitchBand> bands;
    for (const AreaSwitchPicture& area : AreaSwitches)
        bands.push_back({area.top, area.colour});
    PaintSwitchPanel(p, theme, bands);
}

void paintExerciseChooser(QPainter& p, QSize size) {
    // Every chooser paints its wall first, because it fills the whole picture and would hide
    // anything drawn before it.
    PaintChooserWall(p, size, Sky);
    paintListCard(p, NarrowList, Sky);
    paintAreaPanel(p, Sky);
    paintButtonRail(p, Sky);
    paintNoteCard(p, Sky);
    // The title sits below the switch panel, which ends at y 272, and is flanked by two stars.
    paintTitle(p, QRectF(340, 274, 120, 25), QStringLiteral("Ćwiczenia"), 18);
    DrawStar(p, {333, 287}, 5, StarFill, StarEdge);
    DrawStar(p, {468, 287}, 5, StarFill, StarEdge);
}

// The handbook's exercises of one page: the wide list alone, no area switches.
void paintPageExercises(QPainter& p, QSize size) {
    PaintChooserWall(p, size, Wheat);
    paintListCard(p, WideList, Wheat);
    paintButtonRail(p, Wheat);
    paintNoteCard(p, Wheat);
    DrawBookStack(p, {338, 292}, 32);
    paintTitle(p, QRectF(358, 252, 124, 42), QStringLiteral("Ćwiczenia"), 21);
}

void paintTestChooser(QPainter& p, QSize size) {
    PaintChooserWall(p, size, Lilac);
    paintListCard(p, WideList, Lilac);
    paintButtonRail(p, Lilac);
    paintNoteCard(p, Lilac);
    DrawMedal(p, {340, 250}, 10);
    paintTitle(p, QRectF(358, 252, 104, 42), QStringLiteral("Testy"), 28);
    DrawStar(p, {469, 260}, 6, StarFill, StarEdge);
    DrawStar(p, {474, 284}, 4, StarFill, StarEdge);
}

void paintLiteratureTestChooser(QPainter& p, QSize size) {
    PaintChooserWall(p, size, Rose);
    paintListCard(p, WideList, Rose);
    paintButtonRail(p, Rose);
    paintNoteCard(p, Rose);
    DrawBookStack(p, {336, 293}, 28);
    paintTitle(p, QRectF(354, 249, 128, 25), QStringLiteral("Testy"), 22);
    paintTitle(p, QRectF(354, 273, 128, 23), QStringLiteral("z literatury"), 16);
}

} // namespace

QColor SwitchTint(const QColor& colour) {
    return Tint(colour);
}

QImage PaintSwitchPicture(const QColor& areaColour, const QString& sign, int signSize, bool on) {
    // The picture is opaque RGB with no key colour. The tint fill shows at the corners outside the
    // rounded face.
    QImage picture(SwitchSize, SwitchSize, QImage::Format_RGB32);
    picture.fill(Tint(areaColour));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // A switch that is off uses grey, and its drop shadow is fainter (alpha 25 instead of 55).
    const QColor colour = on ? areaColour : QColor(200, 200, 205);
    const QRectF face(3, 3, 38, 38);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, on ? 55 : 25));
    // The drop shadow is the face's rounded rectangle shifted by (2, 2.5), drawn before the face
    // so the face covers all but its lower-right edge.
    p.drawRoundedRect(face.translated(2, 2.5), 6, 6);
    QLinearGradient gloss(face.topLeft(), face.bottomLeft());
    gloss.setColorAt(0, colour.lighter(130));
    gloss.setColorAt(1, colour.darker(108));
    p.setPen(QPen(colour.darker(150), 1.5));
    p.setBrush(gloss);
    p.drawRoundedRect(face, 6, 6);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.2));
    p.setBrush(Qt::NoBrush);
    // A white inner line, inset 3.5 pixels, gives the block its raised look.
    p.drawRoundedRect(face.adjusted(3.5, 3.5, -3.5, -3.5), 4, 4);

    if (on) {
        DrawTitle(p, face, Qt::AlignCenter, sign, TitleFont(signSize), Qt::white,
                  QColor(255, 245, 215), colour.darker(170), 2.5);
        // The tick badge in the lower right corner.
        const QPointF badge(37, 37);
        p.setPen(QPen(QColor(20, 110, 40), 1.5));
        p.setBrush(QColor(70, 190, 80));
        p.drawEllipse(badge, 7.5, 7.5);
        p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The tick is a three-point white polyline across the badge centre, with round caps and
        // joins.
        p.drawPolyline(QPolygonF(
            {badge + QPointF(-3.6, 0.2), badge + QPointF(-1, 2.8), badge + QPointF(3.8, -2.8)}));
    } else {
        // When off, the sign is plain grey text with no outline, so it looks faded beside the
        // outlined white sign of the on state.
        p.setFont(TitleFont(signSize));
        p.setPen(QColor(160, 160, 168));
        p.drawText(face, Qt::AlignCenter, sign);
    }
    p.end();
    return picture;
}

namespace {

struct BackgroundRow {
    const char* path;
    void (*paint)(QPainter&, QSize);
};

// Each row pairs a background file with its paint function; ChooserPictureAssets turns every row
// into one asset.
const BackgroundRow Backgrounds[] = {
    {"Back/WybCwicz.bmp", paintExerciseChooser},
    {"Back/WybCwicz2.bmp", paintPageExercises},
    {"Back/WybTest.bmp", paintTestChooser},
    {"Back/WybTLit.bmp", paintLiteratureTestChooser},
};

} // namespace

std::vector<GeneratedAsset> ChooserPictureAssets() {
    std::vector<GeneratedAsset> assets;
    for (const BackgroundRow& row : Backgrounds) {
        // The row is captured by value so the lambda outlives the loop. Painting happens only when
        // the lambda is called.
        assets.push_back({AssetTree::Content, QLatin1String(row.path), [row] {
                              return BitmapFile(PaintedPicture(QSize(555, 300), row.paint));
                          }});
    }
    for (const AreaSwitchPicture& area : AreaSwitches) {
        // Two pictures are made for each area, the on state named A and the off state named B.
        for (const bool on : {true, false}) {
            assets.push_back({AssetTree::Content,
                              QStringLiteral("Ikonki/Wybierz2/%1%2.bmp")
                                  .arg(QLatin1String(area.file), on ? "A" : "B"),
                              [area, on] {
                                  return BitmapFile(PaintSwitchPicture(area.colour,
                                                                       QString::fromUtf8(area.sign),
                                                                       area.signSize, on));
                              }});
        }
    }
    return assets;
}
