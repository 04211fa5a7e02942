#pragma once

#include "mkdemo/GeneratedAsset.h"

#include <vector>

// The backgrounds of the two pop-up guides: the how-to-solve panel (Back/Info.bmp, 450×164)
// and Ravozore's advice panel (Back/Ravozore.bmp, 496×329). The program draws their texts and
// places their buttons, so each picture keeps those places light and plain.
std::vector<GeneratedAsset> GuidancePanelAssets();
