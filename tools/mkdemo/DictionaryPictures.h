#pragma once

#include "mkdemo/GeneratedAsset.h"

#include <vector>

// The dictionaries' pictures: the chooser's background (Back/WybSl.bmp, 555×300) and its four
// switches (Ikonki/Wybierz/<dictionary>A.bmp when on, <dictionary>B.bmp when off), the word
// search (Back/FindSlow.bmp, 315×122), and the page screen's background of each dictionary
// (Back/Slowniki.bmp for the advice, Slownik2.bmp grammar, Slownik3.bmp literature,
// Slownik4.bmp biographies; 555×363), and the pages of the handbook (Back/Podrecz.bmp,
// 640×480) and of the grammar dictionary reached from its history (Back/SGram.bmp, 496×307).
std::vector<GeneratedAsset> DictionaryPictureAssets();

struct ChooserTheme;
class QPainter;
class QSize;

// The word search's card in a chooser's colours: the "Szukaj" card with its edit slot and a
// magnifier, and the rail of its three buttons (315×122, as the searches are).
void PaintSearchCard(QPainter& p, QSize size, const ChooserTheme& theme);
