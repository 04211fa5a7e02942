/*
 * Computes the whole-number factor at which the 640×480 stage is drawn, either from the display
 * size or from a hand-set value that must lie between 1 and 16.
 */
#include "StageScale.h"

#include "shell/Numbers.h"

#include <algorithm>
#include <string_view>

namespace {
constexpr int StageWidth = 640;
constexpr int StageHeight = 480;
// Beyond this a factor is a typing slip, not a display.
constexpr int LargestFactor = 16;
} // namespace

int StageScaleFactor(int displayWidth, int displayHeight) {
    // Integer division rounds each axis down and the smaller axis wins, so a 1920×1080 display
    // gives min(3, 2) = 2, and a display smaller than the stage still gets 1.
    return std::max(1, std::min(displayWidth / StageWidth, displayHeight / StageHeight));
}

std::optional<int> ForcedStageScale(const char* setting) {
    if (!setting)
        return std::nullopt;
    const std::optional<int> factor = ParseDecimalInteger(std::string_view(setting));
    if (!factor || *factor < 1 || *factor > LargestFactor)
        return std::nullopt;
    return factor;
}
