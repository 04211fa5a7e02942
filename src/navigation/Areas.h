#pragma once

#include <optional>
#include <string>
#include <string_view>

// The five areas of the language each keep their pictures in a folder of their own below
// the content root, named like the descriptor folders.

// The content folder of an exercise's pictures, from the folder names in its descriptor's
// path ("1_FL" … "5_LIT", compared without regard to case, the later one in that order
// winning); nothing when the path names no area.
std::optional<std::string> PictureFolderForPath(std::string_view descriptorPath);

// Whether the descriptor lies in the literature area, which has no handbook pages.
bool IsLiteraturePath(std::string_view descriptorPath);
