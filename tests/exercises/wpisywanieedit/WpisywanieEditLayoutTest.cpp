/*
 * Checks the pixel geometry of the typed-answer grid using a measure in which every character is W
 * wide and H high, so expected positions can be written as sums. Boxes are 24 high on a 28-pixel
 * pitch, and titles sit 20 above them. GridOverflow reports any grid that leaves the 573-by-480
 * stage.
 */
#include "exercises/wpisywanieedit/WpisywanieEditLayout.h"
#include "support/FixedWidthMeasure.h"

#include <gtest/gtest.h>

namespace {

constexpr int W = FixedWidthMeasure::CharWidth;
constexpr int H = FixedWidthMeasure::TextHeight;
constexpr int Left = 40;
constexpr int Top = 100;

// Builds a grid with one column per width, all titled alike and with no answers.
WpisywanieEditGrid GridOf(std::vector<std::string> labels, std::vector<int> widths) {
    WpisywanieEditGrid grid;
    grid.RowLabels = std::move(labels);
    for (const int width : widths)
        grid.Columns.push_back({"tytu\xb3", width, 0, {}, {}});
    return grid;
}

TEST(WpisywanieEditLayout, TheLabelColumnWidensOnlyForALabelWiderThanItIs) {
    const FixedWidthMeasure measure;
    const struct {
        const char* name;
        std::vector<std::string> labels;
        int width;
    } cases[] = {
        {"one label", {"abcd"}, 4 * W + 20},
        {"a later label within the first's 20 pixels", {"abcd", "abcdef"}, 4 * W + 20},
        {"a later label wider than that", {"ab", "abcdefgh"}, 8 * W + 20},
        {"empty labels", {"", ""}, 0},
    };
    // The label column takes the first label's width plus 20 and grows only for a later label
    // wider than that. So "abcdef" keeps 4*W+20, while "abcdefgh" after "ab" gives 8*W+20.
    // All-empty labels give 0. The boxes begin 15 pixels to the right of the label column.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WpisywanieEditLayout layout(GridOf(c.labels, {50}), measure, measure, Left, Top);
        EXPECT_EQ(layout.RowLabelWidth(), c.width);
        EXPECT_EQ(layout.Box(0, 0).Left, Left + c.width + 15);
    }
}

TEST(WpisywanieEditLayout, ColumnsFollowTheirWidthsAndLabelsDriftBelowTheBoxes) {
    const FixedWidthMeasure measure;
    std::vector<std::string> labels(10, "ab");
    const WpisywanieEditLayout layout(GridOf(labels, {60, 70, 80, 90}), measure, measure, Left,
                                      Top);
    const int rw = 2 * W + 20;
    const int x1 = Left + rw + 15;
    EXPECT_EQ(layout.Box(0, 0), (ScreenRect{x1, Top, 60, 24}));
    // Each column starts 15 pixels after the previous one ends, so column 1 begins at Left + rw +
    // 60 + 30.
    EXPECT_EQ(layout.Box(1, 0).Left, Left + rw + 60 + 30);
    EXPECT_EQ(layout.Box(2, 0).Left, Left + rw + 60 + 70 + 45);
    EXPECT_EQ(layout.Box(3, 9), (ScreenRect{Left + rw + 60 + 70 + 80 + 60, Top + 9 * 28, 90, 24}));
    EXPECT_EQ(layout.Title(2), (ScreenRect{Left + rw + 60 + 70 + 45, Top - 20, 80, H}));
    EXPECT_EQ(layout.Label(0), (ScreenRect{Left, Top, 2 * W, H}));
    // Labels step by 29 while boxes step by 28, so by row 9 the label is 9 pixels lower than its
    // box.
    EXPECT_EQ(layout.Label(9).Top, Top + 9 * 29);
    EXPECT_EQ(layout.Label(9).Top - layout.Box(0, 9).Top, 9);
    // Bounds run from the label column's left and the titles' top to the last box's bottom-right
    // corner.
    EXPECT_EQ(layout.Bounds(), (ScreenRect{Left, Top - 20, layout.Box(3, 9).Right() - Left,
                                           layout.Box(3, 9).Bottom() - (Top - 20)}));
}

TEST(WpisywanieEditLayout, AGridOffTheStageIsNamed) {
    const FixedWidthMeasure measure;
    const struct {
        const char* name;
        int areaLeft, areaTop, rows, width;
        const char* problem; // empty: it fits
    } cases[] = {
        {"fits", 10, 40, 10, 100, ""},
        {"right edge on the buttons' edge", 0, 40, 1, 573 - (2 * W + 20 + 15), ""},
        {"a pixel into the buttons", 0, 40, 1, 574 - (2 * W + 20 + 15), "przyciski"},
        {"titles above the stage", 10, 19, 1, 100, "poza ekranem"},
        {"left of the stage", -1, 40, 1, 100, "poza ekranem"},
        {"ten rows below the stage", 10, 480 - 9 * 28 - 23, 10, 100, "w pionie"},
        {"ten rows ending on the stage's edge", 10, 480 - 9 * 28 - 24, 10, 100, ""},
    };
    // With areaLeft 0, a box whose right edge lands exactly on 573 fits, and one more pixel
    // reaches the buttons. Ten boxes starting at 480 - 9*28 - 24 end at 480 and fit, and one pixel
    // lower does not. An areaTop of 19 puts the titles at -1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WpisywanieEditLayout layout(
            GridOf(std::vector<std::string>(static_cast<std::size_t>(c.rows), "ab"), {c.width}),
            measure, measure, c.areaLeft, c.areaTop);
        const std::optional<std::string> overflow = GridOverflow(layout, 573, 480);
        if (std::string(c.problem).empty()) {
            EXPECT_FALSE(overflow) << *overflow;
        } else {
            ASSERT_TRUE(overflow);
            EXPECT_NE(overflow->find(c.problem), std::string::npos) << *overflow;
        }
    }
}

} // namespace
