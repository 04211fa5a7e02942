#pragma once

#include "mkdemo/GeneratedAsset.h"

#include <vector>

// The readings the multimedia pages play, Extras/N<name>.wav in the content tree: a short talk
// about a writer or a work spoken by the Polish voice, longer than the page's own caption, with
// the lines of old poems only where they are quoted word for word.
std::vector<GeneratedAsset> MultimediaSoundAssets();
