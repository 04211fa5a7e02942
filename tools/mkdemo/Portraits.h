#pragma once

#include "mkdemo/GeneratedAsset.h"

#include <vector>

// The writers' portraits beside their biography pages, S_biog/B_<name>.bmp in the content tree:
// 150×190 painted busts in a gilded oval frame with a name plaque, each with the clothes and
// hair of the writer's time, so a pupil sees a painting in a gallery rather than a photograph.
std::vector<GeneratedAsset> PortraitAssets();
