#pragma once

#include "mkdemo/GeneratedAsset.h"

#include <vector>

// The model essays' pictures: the chooser's background (Back/WybWyp.bmp, 555×300) and the
// essay screen's (Back/Wyprac.bmp, 640×480), both on a writing desk's theme.
std::vector<GeneratedAsset> EssayPictureAssets();
