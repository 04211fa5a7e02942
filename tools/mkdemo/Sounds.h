#pragma once

#include "mkdemo/GeneratedAsset.h"

#include <vector>

// The short sound effects, Sound/<name>.wav in the content tree, synthesised.
std::vector<GeneratedAsset> SoundAssets();
