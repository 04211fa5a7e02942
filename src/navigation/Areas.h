#pragma once

#include <optional>
#include <string>
#include <string_view>

// The five areas of the language each keep their exercises in a folder of their own, below
// both roots. The exercise name tells the area by the marks it contains.

// The folder fragment (such as "\2_SK\") of an exercise name: "_F" Fleksja, "_S" Składnia,
// "_SL" Słowotwórstwo, "_FO" Fonetyka, none of them literature; of several marks the later
// in that list wins, so "_SL" beats "_S" and "_FO" beats "_F".
std::string AreaFolderForName(std::string_view exerciseName);

// The content folder of an exercise's pictures, from the folder names in its descriptor's
// path ("1_FL" … "5_LIT", compared without regard to case, the later one in that order
// winning); nothing when the path names no area.
std::optional<std::string> PictureFolderForPath(std::string_view descriptorPath);

// Whether the descriptor lies in the literature area, which has no handbook pages.
bool IsLiteraturePath(std::string_view descriptorPath);
