#pragma once

#include "mkdemo/GeneratedAsset.h"

#include <vector>

// The pictures of the exercises' drop-down cells in Back/ of the content tree: the cell's
// face, the open list's background and the small arrow markers, one for each family of
// exercise backgrounds.
std::vector<GeneratedAsset> DropDownAssets();
