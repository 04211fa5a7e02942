#pragma once

#include "mkdemo/GeneratedAsset.h"

#include <vector>

// The pictures of the handbook pages, html/<name>.bmp in the content tree: the welcome picture
// of the start page, one emblem per area, and the small diagrams the chapters explain with (a
// sentence's two groups, a derived word's parts, a word family's tree, the three tenses, the
// three degrees, a house and its diminutives). Their sizes are the ones the pages ask for.
std::vector<GeneratedAsset> ReferencePictureAssets();
