#pragma once

#include "mkdemo/GeneratedAsset.h"

#include <vector>

// The pictures of the multimedia pages, Extras/<page>.bmp in the content tree: 340×260 painted
// scenes that sit centred above each page's heading and text. A page with a film shows the
// film's first frame as its picture until "Graj" is pressed.
std::vector<GeneratedAsset> MultimediaPictureAssets();
