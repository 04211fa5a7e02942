#pragma once

#include "mkdemo/GeneratedAsset.h"

#include <vector>

// The main room: its picture Back/Main.bmp and its button pictures Ikonki/Main/<name>.bmp in
// the content tree, and its ten animation clips anims/<name>.avi in the installation tree.
std::vector<GeneratedAsset> MainRoomAssets();
