/*
 * Checks how SpacjeLayout places each exercise line's three segments and its gap, and which line a
 * click hits, using a fixed-width measure so every expected coordinate is a multiple of W or H.
 * The fixture parses a three-line file once. Each test builds a layout from the exercise's current
 * state, so SelectLine and SetCurrentText must come before the layout is constructed.
 */
#include "exercises/spacje/SpacjeLayout.h"
#include "support/FixedWidthMeasure.h"

#include <gtest/gtest.h>

namespace {

constexpr int W = FixedWidthMeasure::CharWidth;
constexpr int H = FixedWidthMeasure::TextHeight;

// Two lines whose gaps lie one under the other, from x = 2W to x = 4W.
class SpacjeLayoutTest : public testing::Test {
protected:
    SpacjeExercise m_exercise{
        ParseSpacjeFile({"Liczba lin:3", "Al*$ma*kota*ma*", "ma*$ps*a*psa*", "$*$*$*"}, "x.spc")};
    FixedWidthMeasure m_measure;
};

TEST_F(SpacjeLayoutTest, SegmentsSitSideBySideAndLinesStepByTheTextHeight) {
    const SpacjeLayout layout(m_exercise, m_measure);
    ASSERT_EQ(layout.Lines().size(), 3u);
    EXPECT_EQ(layout.LineHeight(), H);
    // "Al" ends at 2W, the two-character gap text spans 2W to 4W, and the segment after it starts
    // at 4W.
    EXPECT_EQ(layout.Lines()[0].SegmentLeft, (std::array<int, 3>{0, 2 * W, 4 * W}));
    EXPECT_EQ(layout.Lines()[0].Gap, (ScreenRect{2 * W, 0, 2 * W, H}));
    EXPECT_EQ(layout.Lines()[1].Gap, (ScreenRect{2 * W, H, 2 * W, H}));
    // The third line's gap text is empty, so its rectangle has zero width at x = 0 on the third
    // row, whose top is 2H.
    EXPECT_EQ(layout.Lines()[2].Gap, (ScreenRect{0, 2 * H, 0, H}));
}

TEST_F(SpacjeLayoutTest, AClickHitsAGapWithItsEdgesAndTheUpperLineWins) {
    const SpacjeLayout layout(m_exercise, m_measure);
    const struct {
        const char* name;
        int x, y;
        std::optional<int> line;
    } cases[] = {
        {"inside", 3 * W, H / 2, 0},
        {"left edge", 2 * W, 1, 0},
        {"right edge", 4 * W, 1, 0},
        {"right of the gap", 4 * W + 1, 1, std::nullopt},
        {"left of the gap", 2 * W - 1, 1, std::nullopt},
        {"top edge", 3 * W, 0, 0},
        {"above", 3 * W, -1, std::nullopt},
        {"border of lines 1 and 2", 3 * W, H, 0},
        {"just below the border", 3 * W, H + 1, 1},
        {"zero-width gap at its x", 0, 2 * H + 2, 2},
        {"beside the zero-width gap", 1, 2 * H + 2, std::nullopt},
        {"below the last line", 0, 3 * H + 1, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layout.LineAt(c.x, c.y), c.line) << c.name;
}

TEST_F(SpacjeLayoutTest, TheEditBoxFollowsTheTypedText) {
    m_exercise.SelectLine(2);
    // With an empty gap the box has zero width. It sits at the given origin (30, 100), moved down
    // by the selected line's top of 2H.
    EXPECT_EQ(SpacjeLayout(m_exercise, m_measure).EditBox(2, 30, 100),
              (ScreenRect{30, 100 + 2 * H, 0, SpacjeLayout::EditBoxHeight}));

    m_exercise.SelectLine(0);
    m_exercise.SetCurrentText("ma kota");
    // The text is set before this layout is built, so the layout measures "ma kota" instead of the
    // file's gap text.
    const SpacjeLayout typed(m_exercise, m_measure);
    // "ma kota" is 7 characters, so the box is 7W wide at the gap's left of 2W. The segment after
    // the gap moves from 4W to 2W + 7W = 9W.
    EXPECT_EQ(typed.EditBox(0, 30, 100),
              (ScreenRect{30 + 2 * W, 100, 7 * W, SpacjeLayout::EditBoxHeight}));
    EXPECT_EQ(typed.Lines()[0].SegmentLeft[2], 9 * W);
}

} // namespace
