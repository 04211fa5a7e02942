#pragma once

#include "mkdemo/GeneratedAsset.h"

#include <vector>

// The screen and dialog backgrounds, Back/<name>.bmp in the content tree, and the exercise
// backgrounds in its area folders.
std::vector<GeneratedAsset> BackgroundAssets();
