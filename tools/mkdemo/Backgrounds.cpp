#include "mkdemo/Backgrounds.h"

#include "mkdemo/BitmapFile.h"
#include "mkdemo/ExercisePages.h"
#include "mkdemo/Painting.h"
#include "mkdemo/ResultPanels.h"

#include <QPainterPath>

#include <tuple>

namespace {

const QColor Navy(30, 55, 120);
const QColor SkyTop(120, 195, 250);
const QColor SkyBottom(205, 236, 255);
const QColor Sunny(255, 225, 70);
const QColor Tangerine(255, 150, 30);
const QColor Meadow(110, 195, 80);
const QColor RainbowColours[] = {{235, 70, 60}, {255, 150, 30}, {255, 210, 40},
                                 {90, 190, 70}, {40, 140, 230}, {130, 90, 210}};

void drawTitle(QPainter& p, const QRectF& box, Qt::Alignment alignment, const QString& text,
               int pixelSize) {
    DrawTitle(p, box, alignment, text, TitleFont(pixelSize), Sunny, Tangerine, Navy,
              pixelSize / 7.0);
}

// The credits page: the page viewer covers the white sheet (14,14, 613×401); the close
// button sits on the meadow at (577,422).
void paintAbout(QPainter& p, QSize size) {
    const QRectF page(14, 14, 613, 401);
    FillGradient(p, QRectF(QPointF(0, 0), size), SkyTop, SkyBottom);

    // Hills rise from the picture's edges, so none shows a cut side.
    DrawHill(p, {-20, 446}, {660, 434}, 22, size.height(), Meadow.darker(112));
    DrawHill(p, {-60, 484}, {390, 484}, 72, size.height(), Meadow);
    for (const auto& [x, y, colour] : {std::tuple{232.0, 466.0, 0},
                                       {350.0, 470.0, 2},
                                       {540.0, 452.0, 4},
                                       {620.0, 466.0, 1},
                                       {16.0, 470.0, 5}}) {
        DrawFlower(p, {x, y}, 6, RainbowColours[colour]);
    }

    // Fairy lights round the sheet.
    int bulb = 0;
    auto light = [&](qreal x, qreal y) {
        p.setPen(QPen(RainbowColours[bulb % 6].darker(150), 1));
        p.setBrush(RainbowColours[bulb % 6]);
        p.drawEllipse(QPointF(x, y), 3.4, 3.4);
        ++bulb;
    };
    for (qreal x = 7; x <= size.width() - 7; x += 18)
        light(x, 7);
    for (qreal y = 25; y <= page.bottom() - 4; y += 18) {
        light(7, y);
        light(size.width() - 7, y);
    }

    DrawSoftShadow(p, page, 4);
    p.setPen(QPen(Navy, 3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(page.adjusted(-1.5, -1.5, 1.5, 1.5), 4, 4);

    drawTitle(p, QRectF(22, 420, 200, 44), Qt::AlignLeft | Qt::AlignVCenter,
              QStringLiteral("Zelmora"), 38);
    DrawTitle(p, QRectF(222, 428, 130, 36), Qt::AlignLeft | Qt::AlignVCenter,
              QStringLiteral("o programie"), TitleFont(18), Qt::white, QColor(225, 240, 255), Navy,
              3);
    DrawLetterBlock(p, {395, 446}, 30, -8, QStringLiteral("A"), RainbowColours[0]);
    DrawLetterBlock(p, {431, 449}, 30, 5, QStringLiteral("Ą"), RainbowColours[4]);
    DrawLetterBlock(p, {467, 445}, 30, -4, QStringLiteral("B"), RainbowColours[3]);
    DrawLetterBlock(p, {503, 450}, 30, 9, QStringLiteral("C"), RainbowColours[5]);
}

// The settings screen (523×261): six switches at left 8 with their captions from left 40, one
// row every 36 pixels from top 20, and the exit button at (467,202). Each row lies on a pale
// band of its own colour, so the eye follows a caption to its switch; the meadow keeps to the
// strip below the last row.
void paintSettings(QPainter& p, QSize size) {
    const QRectF area(QPointF(0, 0), size);
    FillGradient(p, area, QColor(255, 252, 238), QColor(250, 240, 210));
    DrawHill(p, {-20, 246}, {300, 250}, 10, size.height(), Meadow.darker(110));
    DrawHill(p, {180, 256}, {560, 244}, 14, size.height(), Meadow);
    for (const auto& [x, y, colour] : {std::tuple{40.0, 250.0, 0},
                                       {120.0, 252.0, 2},
                                       {230.0, 250.0, 5},
                                       {330.0, 252.0, 4},
                                       {420.0, 249.0, 1}}) {
        DrawFlower(p, {x, y}, 4, RainbowColours[colour]);
    }

    constexpr qreal FirstRow = 20;
    constexpr qreal RowStep = 36;
    for (int row = 0; row < 6; ++row) {
        const qreal top = FirstRow + row * RowStep;
        // The last band stops short of the exit button.
        const qreal right = row == 5 ? 456 : size.width() - 8.0;
        QColor band = RainbowColours[row];
        band.setAlpha(46);
        p.setPen(QPen(RainbowColours[row].lighter(120), 1));
        p.setBrush(band);
        p.drawRoundedRect(QRectF(4.5, top - 4.5, right - 4.5, 31), 9, 9);
    }

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Tangerine, 4));
    p.drawRect(area.adjusted(2, 2, -2, -2));
}

// The sign-in dialog (337×194): the list of pupils covers (19,35, 129×145), the face sits in
// a panel at (167,35, 80×90); the right-hand column stays calm for the buttons.
void paintLogin(QPainter& p, QSize size) {
    FillGradient(p, QRectF(QPointF(0, 0), size), QColor(140, 205, 252), QColor(228, 245, 255));
    DrawCloud(p, {62, 30}, 100, QColor(255, 255, 255, 235));
    DrawHill(p, {-10, 189}, {350, 185}, 9, size.height(), Meadow.darker(110));
    DrawHill(p, {130, 197}, {400, 197}, 20, size.height(), Meadow);
    DrawFlower(p, {175, 188}, 4, RainbowColours[0]);
    DrawFlower(p, {262, 186}, 4, RainbowColours[5]);
    DrawFlower(p, {318, 188}, 4, RainbowColours[2]);

    drawTitle(p, QRectF(160, 3, 170, 28), Qt::AlignRight | Qt::AlignVCenter,
              QStringLiteral("Zelmora"), 25);

    const QRectF card(158, 134, 98, 42);
    p.setPen(QPen(QColor(240, 160, 40), 1.5));
    p.setBrush(QColor(255, 249, 205));
    p.drawRoundedRect(card, 7, 7);
    p.setPen(Navy);
    p.setFont(TitleFont(13));
    p.drawText(card, Qt::AlignCenter, QStringLiteral("Kto dziś\nćwiczy?"));
}

// The question dialogs (399×111): the question is written across the top and the two
// buttons stand in the middle, so the whole picture stays light and the ornaments keep to
// the lower corners.
void paintQuestionFrame(QPainter& p, QSize size, const QColor& border) {
    const QRectF area(QPointF(0, 0), size);
    FillGradient(p, area, QColor(255, 252, 238), QColor(255, 242, 208));
    p.setBrush(Qt::NoBrush);
    // The dialog is a plain rectangle over whatever screen asks: its frame runs along its
    // edges, so no corner of another colour shows outside a rounded one.
    p.setPen(QPen(border, 4));
    p.drawRect(area.adjusted(2, 2, -2, -2));
    p.setPen(QPen(border.lighter(150), 1));
    p.drawRoundedRect(area.adjusted(7.5, 7.5, -7.5, -7.5), 6, 6);
}

void paintQuitQuestion(QPainter& p, QSize size) {
    const QColor border(240, 150, 40);
    paintQuestionFrame(p, size, border);
    const QColor starFill(255, 222, 120);
    const QColor starEdge(235, 170, 60);

    QPainterPath moon;
    moon.addEllipse(QPointF(34, 86), 12, 12);
    QPainterPath bite;
    bite.addEllipse(QPointF(40, 81), 10.5, 10.5);
    p.setPen(QPen(starEdge, 1.2));
    p.setBrush(starFill);
    p.drawPath(moon.subtracted(bite));
    DrawStar(p, {58, 92}, 5, starFill, starEdge);
    DrawStar(p, {52, 76}, 3.5, starFill, starEdge);
    DrawStar(p, {345, 92}, 5, starFill, starEdge);
    DrawStar(p, {362, 80}, 7, starFill, starEdge);
    DrawStar(p, {376, 94}, 3.5, starFill, starEdge);
}

void paintLeaveExerciseQuestion(QPainter& p, QSize size) {
    const QColor border(95, 180, 80);
    paintQuestionFrame(p, size, border);
    DrawPencil(p, {48, 90}, 56, -12, QColor(255, 205, 70));

    const QRectF notebook(336, 74, 46, 26);
    p.setPen(QPen(QColor(120, 160, 200), 1.2));
    p.setBrush(QColor(250, 253, 255));
    p.drawRoundedRect(notebook, 2, 2);
    p.drawLine(notebook.center().x(), notebook.top(), notebook.center().x(), notebook.bottom());
    p.setPen(QPen(QColor(170, 200, 230), 1));
    for (qreal y = notebook.top() + 7; y < notebook.bottom() - 3; y += 5) {
        p.drawLine(QPointF(notebook.left() + 4, y), QPointF(notebook.center().x() - 3, y));
        p.drawLine(QPointF(notebook.center().x() + 3, y), QPointF(notebook.right() - 4, y));
    }
    DrawStar(p, {328, 76}, 5, QColor(255, 222, 120), QColor(235, 170, 60));
}

// The picture behind a typed answer, stretched to each field: a white sheet with a soft blue
// frame, so the pupil sees where to type on any background.
void paintAnswerField(QPainter& p, QSize size) {
    p.fillRect(QRect(QPoint(0, 0), size), QColor(120, 160, 215));
    p.fillRect(QRect(1, 1, size.width() - 2, size.height() - 2), QColor(255, 255, 250));
    p.fillRect(QRect(1, size.height() - 3, size.width() - 2, 2), QColor(225, 235, 250));
}

// The field beside a definition into which a word is dragged, stretched to each field: a pale
// yellow slot with a warm frame, unlike the white boxes one types into.
void paintDropField(QPainter& p, QSize size) {
    p.fillRect(QRect(QPoint(0, 0), size), QColor(225, 160, 60));
    p.fillRect(QRect(1, 1, size.width() - 2, size.height() - 2), QColor(255, 246, 205));
    p.fillRect(QRect(1, 1, size.width() - 2, 2), QColor(240, 222, 170));
}

struct BackgroundRow {
    const char* path;
    QSize size;
    void (*paint)(QPainter&, QSize);
};

const BackgroundRow BackgroundTable[] = {
    {"Back/About.bmp", {640, 480}, paintAbout},
    {"Back/Login.bmp", {337, 194}, paintLogin},
    {"Back/Ustawie.bmp", {523, 261}, paintSettings},
    {"Back/Zapyt.bmp", {399, 111}, paintQuitQuestion},
    {"Back/Zapyt2.bmp", {399, 111}, paintLeaveExerciseQuestion},
    {"Back/Podsum.bmp", {444, 156}, PaintSummaryPanel},
    {"Back/Poprawne.bmp", {352, 115}, PaintAnswerPanel},
    {"Back/Poprawn2.bmp", {280, 76}, PaintPraisePanel},
    {"Back/_wp1_def.bmp", {120, 16}, paintAnswerField},
    {"Back/_Prz_def.bmp", {120, 22}, paintDropField},
    // The exercises of every area name their background "tlo01"; each area has its own.
    {"1_FL/tlo01.bmp", {640, 480}, ExercisePage::PaintInflection},
    {"2_SK/tlo01.bmp", {640, 480}, ExercisePage::PaintSyntax},
    {"3_SL/tlo01.bmp", {640, 480}, ExercisePage::PaintWordFormation},
    {"4_FO/tlo01.bmp", {640, 480}, ExercisePage::PaintSpelling},
    {"5_Lit/tlo01.bmp", {640, 480}, ExercisePage::PaintLiterature},
};

} // namespace

std::vector<GeneratedAsset> BackgroundAssets() {
    std::vector<GeneratedAsset> assets;
    for (const BackgroundRow& row : BackgroundTable) {
        assets.push_back({AssetTree::Content, QLatin1String(row.path),
                          [row] { return BitmapFile(PaintedPicture(row.size, row.paint)); }});
    }
    return assets;
}
