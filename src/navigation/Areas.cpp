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

std::string AreaFolderForName(std::string_view exerciseName) {
    std::string folder = "\\5_Lit\\";
    const auto contains = [exerciseName](const char* mark) {
        return exerciseName.find(mark) != std::string_view::npos;
    };
    if (contains("_F"))
        folder = "\\1_FL\\";
    if (contains("_S"))
        folder = "\\2_SK\\";
    if (contains("_SL"))
        folder = "\\3_SL\\";
    if (contains("_FO"))
        folder = "\\4_FO\\";
    return folder;
}

std::optional<std::string> PictureFolderForPath(std::string_view descriptorPath) {
    const std::string upper = UpperAscii(descriptorPath);
    std::optional<std::string> folder;
    for (const PathArea& area : PathAreas) {
        if (upper.find(area.mark) != std::string::npos)
            folder = area.folder;
    }
    return folder;
}

bool IsLiteraturePath(std::string_view descriptorPath) {
    return UpperAscii(descriptorPath).find("5_LIT") != std::string::npos;
}
