#pragma once

#include "mkdemo/GeneratedAsset.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <vector>

// The choosers' pictures: their backgrounds (Back/WybCwicz.bmp and, for the handbook's list of
// a page's exercises, Back/WybCwicz2.bmp; Back/WybTest.bmp; Back/WybTLit.bmp, all 555×300) and
// the exercise chooser's area switches, Ikonki/Wybierz2/<area>A.bmp when switched on and
// <area>B.bmp when off.
std::vector<GeneratedAsset> ChooserPictureAssets();

// What every chooser picture is painted with, shared with the dictionary chooser's.
struct ChooserTheme {
    QColor top;
    QColor bottom;
    QColor dots;
    QColor edge;
};
extern const ChooserTheme Sky;

// A wall of the theme's colours, dotted.
void PaintChooserWall(QPainter& p, QSize size, const ChooserTheme& theme);
// The white card the list (from (16,20)) lies on, with coloured tape at its top corners.
void PaintListCard(QPainter& p, int listWidth, int listHeight, const ChooserTheme& theme);
// The rounded rail behind the column of buttons at x 492.
void PaintButtonRail(QPainter& p, const ChooserTheme& theme);
// The chooser's name, painted as a title.
void PaintChooserTitle(QPainter& p, const QRectF& box, const QString& text, int pixelSize);
// The panel beside a chooser's list (316,14 170×258) with a band of each switch's tint behind
// the switch standing at x 324 and the band's top.
struct SwitchBand {
    int top;
    QColor colour;
};
void PaintSwitchPanel(QPainter& p, const ChooserTheme& theme, const std::vector<SwitchBand>& bands);
// A switch (46 pixels square): a toy block in its colour carrying its sign, with a green tick
// while on; grey and faded while off. Its corners take SwitchTint of the colour.
QImage PaintSwitchPicture(const QColor& colour, const QString& sign, int signSize, bool on);
QColor SwitchTint(const QColor& colour);
