/*
 * Checks UstawianieLayout's pixel arithmetic with FixedWidthMeasure, where every character is W
 * pixels wide and every text is H pixels high. Expected rectangles can therefore be written as
 * sums of W, H and fixed gaps. The tests cover where rows are placed, where the line between a
 * pair is drawn after a check or in a solution, and how layouts past the stage's right or bottom
 * limit are refused.
 */
#include "exercises/ustawianie/UstawianieLayout.h"
#include "support/FixedWidthMeasure.h"
#include "support/Refusals.h"

#include <gtest/gtest.h>

namespace {

using Column = UstawianieColumn;
constexpr int W = FixedWidthMeasure::CharWidth;
constexpr int H = FixedWidthMeasure::TextHeight;

std::vector<UstawianiePair> PairsOf(const std::vector<std::pair<std::string, std::string>>& texts) {
    std::vector<UstawianiePair> pairs;
    for (const auto& [left, right] : texts)
        pairs.push_back({left, right, true, static_cast<int>(pairs.size()) + 2});
    return pairs;
}

const FixedWidthMeasure Measure;
const std::vector<UstawianiePair> Pairs =
    PairsOf({{"kot", "kotek"}, {"dom", "domek"}, {"kwiat", "kwiatek"}});

TEST(UstawianieLayout, RowsStepByTheItemHeightAndTwoPixels) {
    const UstawianieLayout layout(Pairs, Measure, 40, 100);
    // Row 0 of the left column sits at the given corner and is exactly as wide as its text.
    EXPECT_EQ(layout.Item(Column::Left, 0, "kot"), (ScreenRect{40, 100, 3 * W, H}));
    // Row 2 is two steps of H + 2 below the top.
    EXPECT_EQ(layout.Item(Column::Left, 2, "kwiat"), (ScreenRect{40, 100 + 2 * (H + 2), 5 * W, H}));
    // 65 pixels past the widest left item, "kwiat".
    EXPECT_EQ(layout.Item(Column::Right, 1, "kotek"),
              (ScreenRect{40 + 5 * W + 65, 100 + H + 2, 5 * W, H}));
}

// The check's line sits 2 pixels higher and 5 further left than the solution's.
TEST(UstawianieLayout, TheCheckedLineSitsAboveAndLeftOfTheSolutionLine) {
    const UstawianieLayout layout(Pairs, Measure, 40, 100);
    const int rightLeft = 40 + 5 * W + 65;
    const int rowTop = 100 + 2 * (H + 2);
    const struct {
        const char* name;
        PairLine line;
        ScreenRect expected;
    } cases[] = {
        {"checked", PairLine::Checked, {rightLeft - 55, rowTop + 8, 45, 3}},
        {"solution", PairLine::Solution, {rightLeft - 50, rowTop + 10, 45, 3}},
        {"none", PairLine::None, {}},
    };
    // Without a line the layout gives an empty rectangle.
    for (const auto& c : cases)
        EXPECT_EQ(layout.Line(2, c.line), c.expected) << c.name;
}

TEST(UstawianieLayout, RefusesItemsOffTheStage) {
    // "kwiatek" in the right column ends at left + 5W + 65 + 7W = left + 149.
    const int fits = UstawianieLayout::StageRight - 12 * W - 65;
    const struct {
        const char* name;
        int left;
        int top;
        int line; // 0: accepted
        std::string problem;
    } cases[] = {
        {"ends at the buttons", fits, 100, 0, ""},
        {"a pixel under the buttons", fits + 1, 100, 4, "573"},
        {"ends at the bottom edge", 40, 480 - 3 * H - 4, 0, ""},
        {"a pixel below the bottom edge", 40, 480 - 3 * H - 3, 4, "480"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const UstawianieLayout layout(Pairs, Measure, c.left, c.top);
        if (c.line == 0)
            EXPECT_NO_THROW(layout.RequireOnStage(Pairs, "x.ust"));
        else
            ExpectRefusal([&] { layout.RequireOnStage(Pairs, "x.ust"); }, "x.ust", c.line,
                          c.problem);
    }
}

} // namespace
