#pragma once

#include "mkdemo/GeneratedAsset.h"

#include <vector>

// The choosers' pictures: their backgrounds (Back/WybCwicz.bmp and, for the handbook's list of
// a page's exercises, Back/WybCwicz2.bmp; Back/WybTest.bmp; Back/WybTLit.bmp, all 555×300) and
// the exercise chooser's area switches, Ikonki/Wybierz2/<area>A.bmp when switched on and
// <area>B.bmp when off.
std::vector<GeneratedAsset> ChooserPictureAssets();
