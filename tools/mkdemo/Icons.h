#pragma once

#include "mkdemo/GeneratedAsset.h"

#include <vector>

// The button pictures of the shared icon list, Ikonki/<name>.bmp in the content tree.
std::vector<GeneratedAsset> IconAssets();
