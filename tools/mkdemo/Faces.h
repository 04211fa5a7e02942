#pragma once

#include "mkdemo/GeneratedAsset.h"

#include <vector>

// The faces pupils choose from, Facjaty/<name>.bmp in the installation tree: cheerful painted
// children's portraits of 80×90, each with a look of its own. Facjaty/spis.txt lists them.
std::vector<GeneratedAsset> FaceAssets();
