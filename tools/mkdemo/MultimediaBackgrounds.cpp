#include "mkdemo/MultimediaBackgrounds.h"

#include "mkdemo/BitmapFile.h"
#include "mkdemo/ChooserPictures.h"
#include "mkdemo/DictionaryPictures.h"
#include "mkdemo/Ornaments.h"
#include "mkdemo/Painting.h"

#include <QPainterPath>

namespace {

// The program's places on these screens. The chooser: the list at (16,20) 453×253, the
// buttons in a column at x 492. The viewer: the picture centred in the stage above y 400, the
// captions at (138,412) 284 wide, the progress bar at (449,407) 100×8 in a frame the program
// draws, play at (456,428) and rewind at (496,428), the stepping buttons at (16,436) and
// (54,436), the close button at (598,436); all buttons 33 pixels square.
constexpr int ListWidth = 453;
constexpr int ListHeight = 253;

const QColor Navy(30, 55, 120);
const QColor StarFill(255, 222, 120);
const QColor StarEdge(235, 170, 60);
const ChooserTheme Lavender{{190, 170, 235}, {240, 234, 252}, {255, 255, 255, 70}, {95, 75, 170}};

void paintChooser(QPainter& p, QSize size) {
    PaintChooserWall(p, size, Lavender);
    PaintListCard(p, ListWidth, ListHeight, Lavender);
    PaintButtonRail(p, Lavender);
    PaintChooserTitle(p, QRectF(150, 274, 190, 25), QStringLiteral("Multimedia"), 20);
    DrawMusicNotes(p, {372, 297}, 20, QColor(95, 75, 170));
    DrawStar(p, {140, 287}, 5, StarFill, StarEdge);
}

void paintSearch(QPainter& p, QSize size) {
    PaintSearchCard(p, size, Lavender);
}

// A strip of film with its sprocket holes, along a line from `from` to the right.
void drawFilmStrip(QPainter& p, QPointF from, qreal length, qreal height) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 50, 90, 200));
    p.drawRoundedRect(QRectF(from, QSizeF(length, height)), 3, 3);
    p.setBrush(QColor(245, 240, 255, 220));
    const qreal hole = height * 0.22;
    for (qreal x = from.x() + 5; x + hole < from.x() + length - 3; x += hole * 2.2) {
        p.drawRect(QRectF(x, from.y() + 2.5, hole, hole));
        p.drawRect(QRectF(x, from.y() + height - 2.5 - hole, hole, hole));
    }
    p.setBrush(QColor(200, 185, 245, 160));
    for (qreal x = from.x() + 8; x + height < from.x() + length - 4; x += height * 1.35)
        p.drawRect(QRectF(x, from.y() + height * 0.32, height * 1.1, height * 0.36));
    p.restore();
}

void paintViewer(QPainter& p, QSize size) {
    FillGradient(p, QRectF(QPointF(0, 0), size), QColor(70, 60, 125), QColor(35, 30, 70));
    // The stage the picture stands on: a soft, light wall with a thin edge.
    const QRectF stage(10, 8, 620, 392);
    DrawSoftShadow(p, stage, 10);
    QPainterPath rounded;
    rounded.addRoundedRect(stage, 10, 10);
    p.save();
    p.setClipPath(rounded);
    FillGradient(p, stage, QColor(250, 248, 255), QColor(228, 222, 248));
    p.restore();
    p.setPen(QPen(QColor(150, 135, 210), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(stage, 10, 10);
    drawFilmStrip(p, {24, 384}, 96, 12);
    drawFilmStrip(p, {520, 384}, 96, 12);
    // The caption card: the captions run off its lower edge as the screen clips them.
    const QRectF card(130, 406, 300, 80);
    p.setPen(QPen(QColor(150, 135, 210), 2));
    p.setBrush(QColor(255, 253, 242));
    p.drawRoundedRect(card, 8, 8);
    // Rails behind the player's buttons and the close button; the stepping buttons, shown only
    // for a list of pages, stand on the wall itself.
    p.setPen(QPen(QColor(170, 155, 225), 1.5));
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRoundedRect(QRectF(444, 421, 112, 55), 12, 12);
    p.drawRoundedRect(QRectF(591, 429, 47, 47), 12, 12);
    DrawBookStack(p, {112, 474}, 26);
    DrawMusicNotes(p, {548, 470}, 18, QColor(255, 222, 120));
    DrawStar(p, {112, 420}, 5, StarFill, StarEdge);
    DrawStar(p, {576, 448}, 4.5, StarFill, StarEdge);
}

} // namespace

std::vector<GeneratedAsset> MultimediaBackgroundAssets() {
    return {
        {AssetTree::Content, QStringLiteral("Back/WybMult.bmp"),
         [] { return BitmapFile(PaintedPicture(QSize(555, 300), paintChooser)); }},
        {AssetTree::Content, QStringLiteral("Back/FindMul.bmp"),
         [] { return BitmapFile(PaintedPicture(QSize(315, 122), paintSearch)); }},
        {AssetTree::Content, QStringLiteral("Back/Multim.bmp"),
         [] { return BitmapFile(PaintedPicture(QSize(640, 480), paintViewer)); }},
    };
}
