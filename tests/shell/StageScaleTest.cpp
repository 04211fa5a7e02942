/*
 * Tests how the stage's whole-number scale factor is chosen from the display size, and when a hand
 * setting may override it.
 */
#include "shell/StageScale.h"

#include <gtest/gtest.h>

namespace {

TEST(StageScale, TheLargestWholeFactorThatFitsTheDisplay) {
    const struct {
        int width, height, factor;
    } cases[] = {
        {639, 479, 1},   {640, 480, 1},   {1279, 959, 1}, {1280, 960, 2},
        {1920, 1080, 2}, {3840, 2160, 4}, {2560, 960, 2}, {0, 0, 1},
    };
    // The factor is the largest n with 640n ≤ width and 480n ≤ height, and at least 1. For
    // example, 1920 by 1080 gives min(3, 2) = 2, 2560 by 960 gives 2, and 0 by 0 gives 1.
    for (const auto& c : cases)
        EXPECT_EQ(StageScaleFactor(c.width, c.height), c.factor) << c.width << "x" << c.height;
}

TEST(StageScale, OnlyAWholeNumberFromOneUpSetsTheFactorByHand) {
    const struct {
        const char* setting;
        std::optional<int> factor;
    } cases[] = {
        {nullptr, std::nullopt},
        {"", std::nullopt},
        {"1", 1},
        {"3", 3},
        {"0", std::nullopt},
        {"-2", std::nullopt},
        {"1.5", std::nullopt},
        {" 2", std::nullopt},
        {"99", std::nullopt},
    };
    // A null or empty setting, zero, negatives, fractions, leading blanks and a large value such
    // as 99 all give no forced factor.
    for (const auto& c : cases)
        EXPECT_EQ(ForcedStageScale(c.setting), c.factor) << (c.setting ? c.setting : "(none)");
}

} // namespace
