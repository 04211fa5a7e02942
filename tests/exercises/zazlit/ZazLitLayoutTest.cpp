/*
 * Tests ZazLitLayout, which gives each drawn letter of a passage a box measured by a measure
 * object. It flows the words left to right and wraps them at the area width. LetterAt maps a point
 * to the index of a letter. FixedWidthMeasure gives every character the same width W and height H,
 * so every expected position is a small multiple of W and H.
 */
#include "exercises/zazlit/ZazLitLayout.h"
#include "support/FixedWidthMeasure.h"

#include <gtest/gtest.h>

namespace {

constexpr int W = FixedWidthMeasure::CharWidth;
constexpr int H = FixedWidthMeasure::TextHeight;

struct Placed {
    char letter;
    int left;
    int top;
};

// Checks that each box is exactly one character cell, then keeps only the letter and the top-left
// corner for comparison.
std::vector<Placed> PlacedLetters(const ZazLitLayout& layout) {
    std::vector<Placed> placed;
    for (const ZazLitBox& box : layout.Letters()) {
        EXPECT_EQ(box.Width, W);
        EXPECT_EQ(box.Height, H);
        placed.push_back({box.Letter, box.Left, box.Top});
    }
    return placed;
}

TEST(ZazLitLayout, LettersFlowWordByWordAndWrap) {
    const struct {
        const char* name;
        std::string passage;
        int areaWidth;
        std::vector<Placed> letters;
    } cases[] = {
        {"a space after each word", "ab c", 100, {{'a', 0, 0}, {'b', W, 0}, {'c', 3 * W, 0}}},
        {"a marker takes no room", "a$b", 100, {{'a', 0, 0}, {'b', W, 0}}},
        {"two spaces: an empty word and its space", "a  b", 100, {{'a', 0, 0}, {'b', 3 * W, 0}}},
        {"a line break, no space before the next word", "a @ b", 100, {{'a', 0, 0}, {'b', 0, H}}},
        {"\"$@\" is drawn", "$@", 100, {{'@', 0, 0}}},
        {"a word that does not fit starts a new line",
         "ab cd",
         4 * W,
         {{'a', 0, 0}, {'b', W, 0}, {'c', 0, H}, {'d', W, H}}},
        {"a word fitting exactly stays",
         "ab cd",
         5 * W,
         {{'a', 0, 0}, {'b', W, 0}, {'c', 3 * W, 0}, {'d', 4 * W, 0}}},
        {"markers count when a word is measured",
         "ab c$d",
         5 * W,
         {{'a', 0, 0}, {'b', W, 0}, {'c', 0, H}, {'d', W, H}}},
        {"a word wider than the area leaves an empty line",
         "abc",
         2 * W,
         {{'a', 0, H}, {'b', W, H}, {'c', 2 * W, H}}},
    };
    FixedWidthMeasure measure;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Placed> placed =
            PlacedLetters(ZazLitLayout(c.passage, measure, c.areaWidth));
        ASSERT_EQ(placed.size(), c.letters.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(placed[i].letter, c.letters[i].letter) << "letter " << i;
            EXPECT_EQ(placed[i].left, c.letters[i].left) << "letter " << i;
            EXPECT_EQ(placed[i].top, c.letters[i].top) << "letter " << i;
        }
    }
}

TEST(ZazLitLayout, AClickHitsTheFirstLetterWhoseBoxHoldsItEdgesIncluded) {
    // "ab" and "c" on the first line, "d" on the second.
    const ZazLitLayout layout("ab c @ d", FixedWidthMeasure(), 100);
    const struct {
        const char* name;
        int x, y;
        std::optional<int> letter;
    } cases[] = {
        {"inside", W / 2, H / 2, 0},
        {"left edge", 0, 0, 0},
        {"border of two letters: the first", W, 1, 0},
        {"just past it", W + 1, 1, 1},
        {"the space after a word", 2 * W + 2, 1, std::nullopt},
        {"right edge of the last letter of a line", 4 * W, H, 2},
        {"border of two lines: the upper", 0, H, 0},
        {"the next line", 0, H + 1, 3},
        {"left of every letter", -1, 1, std::nullopt},
        {"below every letter", 0, 2 * H + 1, std::nullopt},
    };
    // Boxes include both edges, so x == W lies in letters 0 and 1, and y == H lies on both lines;
    // the earlier letter wins. Letter 2, "c", spans 3W to 4W, so (4W, H) is its bottom-right
    // corner. Nothing is hit on the space between 2W and 3W.
    for (const auto& c : cases)
        EXPECT_EQ(layout.LetterAt(c.x, c.y), c.letter) << c.name;
}

} // namespace
