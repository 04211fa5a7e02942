#pragma once

#include "mkdemo/GeneratedAsset.h"

#include <vector>

// The top-ten screen's stage, Back/TopTen.bmp in the content tree, and the faces of the five
// invented players, Facjaty/<name>.bmp in the installation tree. The players take their faces
// from the face list by number (Zorina 1, Welma 2, Tobik 3, Kardian 9, Hesta 10), so the list
// names these pictures at those places.
std::vector<GeneratedAsset> TopTenAssets();
