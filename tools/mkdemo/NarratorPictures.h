#pragma once

#include "mkdemo/GeneratedAsset.h"

#include <vector>

// The three narrators: their pictures Back/A_Dziew.bmp (the girl), Back/A_Sher.bmp (Ravozore),
// Back/A_Chlop.bmp (the boy), painted with their eyes and mouth left out for the program to
// draw over them, and every comment's voice in Koment/C, Koment/D and Koment/M.
std::vector<GeneratedAsset> NarratorAssets();
