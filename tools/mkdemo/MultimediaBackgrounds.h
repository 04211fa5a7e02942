#pragma once

#include "mkdemo/GeneratedAsset.h"

#include <vector>

// The multimedia corner's backgrounds: the chooser's background (Back/WybMult.bmp, 555×300), its
// word search (Back/FindMul.bmp, 315×122) and the viewer's background (Back/Multim.bmp,
// 640×480), a quiet stage for the page picture above a band for the captions and buttons.
std::vector<GeneratedAsset> MultimediaBackgroundAssets();
