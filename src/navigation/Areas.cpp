/*
 * Maps the area marks found in an upper-cased descriptor path to the areas' picture folders.
 */
#include "Areas.h"

#include "shell/TextServices.h"

#include <array>

namespace {

struct PathArea {
    const char* mark; // as it stands in an upper-cased path
    const char* folder;
};

constexpr std::array<PathArea, 5> PathAreas{{
    {"1_FL", "\\1_FL\\"},
    {"2_SK", "\\2_SK\\"},
    {"3_SL", "\\3_SL\\"},
    {"4_FO", "\\4_FO\\"},
    {"5_LIT", "\\5_Lit\\"},
}};

} // namespace

std::optional<std::string> PictureFolderForPath(std::string_view descriptorPath) {
    const std::string upper = UpperAscii(descriptorPath);
    std::optional<std::string> folder;
    // The loop does not stop at a match, so the table's later area wins: "\1_fl\5_lit\x" gives
    // "\5_Lit\".
    for (const PathArea& area : PathAreas) {
        if (upper.find(area.mark) != std::string::npos)
            folder = area.folder;
    }
    return folder;
}

bool IsLiteraturePath(std::string_view descriptorPath) {
    // The path is upper-cased first, so the mark matches in any letter case.
    return UpperAscii(descriptorPath).find("5_LIT") != std::string::npos;
}
