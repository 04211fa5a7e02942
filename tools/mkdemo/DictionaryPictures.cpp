#include "mkdemo/DictionaryPictures.h"

#include "mkdemo/BitmapFile.h"
#include "mkdemo/ChooserPictures.h"
#include "mkdemo/Ornaments.h"
#include "mkdemo/Painting.h"

namespace {

// The program's places on these screens. The chooser: the list at (16,20) 297×253, the four
// switches 46 pixels square at x 324 from the tops below, their labels to the right, the
// buttons in a column at x 492. The search: its label at (22,22), the edit box at (20,58)
// 186×24, buttons at (222,20), (264,20) and (264,72). The page screen: the page at (16,16)
// 521×277, the buttons in a row at y 310 from x 221 to 521. The handbook: the page at (16,16)
// 607×399, the buttons in a row at y 426 from x 40 to 600. The grammar screen from the
// handbook: the page at (14,48) 468×200, the buttons in a row at y 258.
constexpr int ListWidth = 297;
constexpr int ListHeight = 253;

const QColor Navy(30, 55, 120);
const QColor StarFill(255, 222, 120);
const QColor StarEdge(235, 170, 60);

struct DictionarySwitch {
    const char* file; // below Ikonki/Wybierz/, without "A"/"B"
    int top;
    QColor colour;
    const char* sign; // UTF-8
    int signSize;
};

// Top to bottom as the chooser shows them: biographies, advice, grammar, literature.
const DictionarySwitch Switches[] = {
    {"Biog", 28, {200, 100, 40}, "B", 28},
    {"Rady", 92, {60, 165, 60}, "!", 32},
    {"S_Gram", 152, {35, 115, 215}, "Aa", 22},
    {"S_Lit", 220, {190, 60, 120}, "\xE2\x9C\x8E", 28}, // a pencil
};

const ChooserTheme Mint{{150, 220, 190}, {228, 250, 240}, {255, 255, 255, 70}, {40, 140, 110}};

void paintChooser(QPainter& p, QSize size) {
    PaintChooserWall(p, size, Mint);
    PaintListCard(p, ListWidth, ListHeight, Mint);
    std::vector<SwitchBand> bands;
    for (const DictionarySwitch& entry : Switches)
        bands.push_back({entry.top, entry.colour});
    PaintSwitchPanel(p, Mint, bands);
    PaintButtonRail(p, Mint);
    PaintChooserTitle(p, QRectF(330, 274, 150, 25), QStringLiteral("Słowniki"), 20);
    DrawStar(p, {328, 287}, 5, StarFill, StarEdge);
    DrawStar(p, {478, 287}, 5, StarFill, StarEdge);
}

// A magnifying glass: the search's sign.
void drawMagnifier(QPainter& p, QPointF centre, qreal radius) {
    p.save();
    p.setPen(QPen(QColor(120, 75, 30), radius * 0.45, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(radius * 0.7, radius * 0.7),
               centre + QPointF(radius * 1.7, radius * 1.7));
    p.setPen(QPen(Navy, radius * 0.25));
    p.setBrush(QColor(210, 235, 255, 220));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(Qt::white, radius * 0.15, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(centre - QPointF(radius * 0.6, radius * 0.6), QSizeF(radius, radius) * 1.2),
              100 * 16, 70 * 16);
    p.restore();
}

void paintSearch(QPainter& p, QSize size) {
    PaintSearchCard(p, size, Mint);
}

struct PageScreen {
    const char* file;
    const char* title; // UTF-8
    QColor colour;
    QSize size;
    QRectF page;
    QRectF buttonRail;
    QPointF books;
    QRectF titleBox;
    int titleSize;
};

const QSize DictionarySize(555, 363);
const QRectF DictionaryPage(16, 16, 521, 277);
const QRectF DictionaryRail(210, 302, 333, 50);
const QRectF DictionaryTitle(70, 304, 136, 48);

const PageScreen PageScreens[] = {
    {"Back/Slowniki.bmp",
     "Dobre rady",
     {60, 165, 60},
     DictionarySize,
     DictionaryPage,
     DictionaryRail,
     {34, 352},
     DictionaryTitle,
     21},
    {"Back/Slownik2.bmp",
     "Słownik gramatyczny",
     {35, 115, 215},
     DictionarySize,
     DictionaryPage,
     DictionaryRail,
     {34, 352},
     DictionaryTitle,
     15},
    {"Back/Slownik3.bmp",
     "Słownik literacki",
     {190, 60, 120},
     DictionarySize,
     DictionaryPage,
     DictionaryRail,
     {34, 352},
     DictionaryTitle,
     15},
    {"Back/Slownik4.bmp",
     "Biografie",
     {200, 100, 40},
     DictionarySize,
     DictionaryPage,
     DictionaryRail,
     {34, 352},
     DictionaryTitle,
     21},
    {"Back/Podrecz.bmp",
     "Podręcznik",
     {225, 130, 40},
     {640, 480},
     {16, 16, 607, 399},
     {28, 418, 600, 54},
     {168, 466},
     {170, 420, 124, 50},
     15},
    {"Back/SGram.bmp",
     "Słownik gramatyczny",
     {35, 115, 215},
     {496, 307},
     {14, 48, 468, 200},
     {8, 252, 480, 50},
     {300, 298},
     {14, 6, 468, 34},
     22},
};

QImage paintPageScreen(const PageScreen& screen) {
    QImage picture(screen.size, QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const ChooserTheme theme{screen.colour.lighter(150),
                             SwitchTint(screen.colour),
                             {255, 255, 255, 70},
                             screen.colour.darker(130)};
    PaintChooserWall(p, picture.size(), theme);
    // The page lies on a sheet a little larger than the viewer, with tape at its top.
    const QRectF sheet = screen.page.adjusted(-6, -6, 6, 6);
    DrawSoftShadow(p, sheet, 8);
    p.setPen(QPen(theme.edge, 2.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(sheet, 7, 7);
    DrawTape(p, sheet.topLeft() + QPointF(16, 4), 36, -35, screen.colour.lighter(160));
    DrawTape(p, sheet.topRight() + QPointF(-16, 4), 36, 35, screen.colour.lighter(160));
    p.setPen(QPen(theme.edge.lighter(130), 1.5));
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(screen.buttonRail, 14, 14);
    DrawBookStack(p, screen.books, 30);
    DrawTitle(p, screen.titleBox, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(screen.title),
              TitleFont(screen.titleSize), QColor(255, 225, 70), QColor(255, 150, 30), Navy, 2.5);
    p.end();
    return picture;
}

} // namespace

void PaintSearchCard(QPainter& p, QSize size, const ChooserTheme& theme) {
    PaintChooserWall(p, size, theme);
    const QRectF card(10, 10, 202, 102);
    DrawSoftShadow(p, card, 8);
    p.setPen(QPen(theme.edge, 2));
    p.setBrush(QColor(255, 253, 242));
    p.drawRoundedRect(card, 9, 9);
    // The edit box's white slot.
    p.setPen(QPen(theme.edge.lighter(130), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(18.5, 56.5, 189, 27));
    const QRectF rail(216, 12, 90, 98);
    p.setPen(QPen(theme.edge.lighter(130), 1.5));
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(rail, 12, 12);
    drawMagnifier(p, {160, 32}, 11);
    DrawStar(p, {236, 92}, 6, StarFill, StarEdge);
}

std::vector<GeneratedAsset> DictionaryPictureAssets() {
    std::vector<GeneratedAsset> assets{
        {AssetTree::Content, QStringLiteral("Back/WybSl.bmp"),
         [] { return BitmapFile(PaintedPicture(QSize(555, 300), paintChooser)); }},
        {AssetTree::Content, QStringLiteral("Back/FindSlow.bmp"),
         [] { return BitmapFile(PaintedPicture(QSize(315, 122), paintSearch)); }},
    };
    for (const PageScreen& screen : PageScreens) {
        assets.push_back({AssetTree::Content, QLatin1String(screen.file),
                          [screen] { return BitmapFile(paintPageScreen(screen)); }});
    }
    for (const DictionarySwitch& entry : Switches) {
        for (const bool on : {true, false}) {
            assets.push_back(
                {AssetTree::Content,
                 QStringLiteral("Ikonki/Wybierz/%1%2.bmp")
                     .arg(QLatin1String(entry.file), on ? "A" : "B"),
                 [entry, on] {
                     return BitmapFile(PaintSwitchPicture(
                         entry.colour, QString::fromUtf8(entry.sign), entry.signSize, on));
                 }});
        }
    }
    return assets;
}
