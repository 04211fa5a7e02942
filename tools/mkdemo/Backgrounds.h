#pragma once

#include "mkdemo/GeneratedAsset.h"

#include <vector>

// The screen and dialog backgrounds, Back/<name>.bmp in the content tree.
std::vector<GeneratedAsset> BackgroundAssets();
