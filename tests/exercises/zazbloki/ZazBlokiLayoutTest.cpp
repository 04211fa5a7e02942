/*
 * Tests ZazBlokiLayout, which flows an exercise's words through a given width using three
 * measures, one per style. It records each word's place and whether the word is drawn, and finds
 * which word a point hits. The bold and italic measures use wider letters than the fixed plain
 * one, so a drawn width shows which measure was used.
 */
#include "exercises/zazbloki/ZazBlokiLayout.h"
#include "support/FixedWidthMeasure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int Plain = FixedWidthMeasure::CharWidth; // 7
constexpr int Line = FixedWidthMeasure::TextHeight; // 13

// Bold and italic letters wider than plain ones, so a test sees which style measured a word.
class StyledMeasure final : public TextMeasure {
public:
    explicit StyledMeasure(int charWidth)
        : m_charWidth(charWidth) {}
    // Width scales with the letter count, so five characters in the bold measure come to 45.
    int Width(std::string_view text) const override {
        return m_charWidth * static_cast<int>(text.size());
    }
    int Height(std::string_view) const override { return Line; }

private:
    int m_charWidth;
};

const FixedWidthMeasure normal;
const StyledMeasure bold(9);
const StyledMeasure italic(8);
const PanelFonts fonts{normal, bold, italic};

ZazBlokiExercise ExerciseOf(const std::string& line) {
    return ZazBlokiExercise(ParseZazBlokiFile({line}, "ZB001_S.zab"));
}

struct Place {
    int x, y, width;
    bool operator==(const Place&) const = default;
};

TEST(ZazBlokiLayout, FlowsWordsThroughTheWidth) {
    const struct {
        const char* name;
        const char* file;
        int width;
        std::vector<Place> places; // of the drawn words, in order
    } cases[] = {
        {"words side by side, a word that just fits stays",
         "aaaa bbbb cccc",
         70,
         {{0, 0, 5 * Plain}, {35, 0, 5 * Plain}, {0, Line, 5 * Plain}}},
        {"the wrap measures the indent marks, the indent comes after it",
         "aaaa \tbb",
         60,
         {{0, 0, 35}, {30, Line, 3 * Plain}}},
        {"an indent that fits stays on the line",
         "aaaa \tbb",
         63,
         {{0, 0, 35}, {35 + 30, 0, 3 * Plain}}},
        {"the wrap measures bold words plain, they are drawn bold",
         "aaaa % bbbb",
         70,
         {{0, 0, 35}, {35, 0, 5 * 9}}},
        {"italic wins over bold", "% ^ aa", 100, {{0, 0, 3 * 8}}},
        {"\"@\" breaks the line and is not drawn", "a @ b", 100, {{0, 0, 14}, {0, Line, 14}}},
        {"\"@\" at the end of a full line breaks once",
         "aaaa @ b",
         35,
         {{0, 0, 35}, {0, Line, 14}}},
        {"a word too wide for any line does not leave an empty one",
         "aaaaaa bb",
         20,
         {{0, 0, 7 * Plain}, {0, Line, 3 * Plain}}},
        {"an empty word is a space", "a  b", 100, {{0, 0, 14}, {14, 0, 7}, {21, 0, 14}}},
    };
    // At width 70, 'aaaa' and 'bbbb' each take 35, filling the line exactly, so 'cccc' wraps to y
    // 13. With an indent, 35 plus the indented word fits in 63 but not in 60, and on the new line
    // the word starts at x 30.
    for (const auto& c : cases) {
        const ZazBlokiExercise exercise = ExerciseOf(c.file);
        const ZazBlokiLayout layout(exercise, fonts, c.width);
        std::vector<Place> places;
        for (const PlacedBlockWord& word : layout.Words()) {
            if (word.Drawn)
                places.push_back({word.X, word.Y, word.Width});
        }
        EXPECT_EQ(places, c.places) << c.name;
        EXPECT_EQ(layout.LineHeight(), Line) << c.name;
    }
}

TEST(ZazBlokiLayout, OnlyPlainWordsTakeClicks) {
    // Words: aa, bb (bold), cc (italic), dd (barrier), "@", ee.
    const ZazBlokiExercise exercise = ExerciseOf("aa % bb ^ cc | dd @ ee");
    // Width 1000 keeps every word up to '@' on the first line, so only the break puts ee on the
    // second line.
    const ZazBlokiLayout layout(exercise, fonts, 1000);
    const auto& w = layout.Words();
    const struct {
        const char* name;
        int x, y;
        std::optional<int> word;
    } cases[] = {
        {"a plain word", w[0].X + 3, 5, 0},
        {"its top left corner", w[0].X, w[0].Y, 0},
        {"the border of two words belongs to the first", w[0].X + w[0].Width, 0, 0},
        {"a bold word", w[1].X + 3, 5, std::nullopt},
        {"an italic word", w[2].X + 3, 5, std::nullopt},
        {"a barrier word", w[3].X + 3, 5, std::nullopt},
        {"where the line break would be", 0, Line + 2, 5},
        {"the bottom edge of the second line", w[5].X, 2 * Line, 5},
        {"below the text", w[5].X, 2 * Line + 1, std::nullopt},
        {"right of the text", w[3].X + w[3].Width + 1, 5, std::nullopt},
    };
    ASSERT_FALSE(w[4].Drawn);
    // Hits include a word's right and bottom edges, and x 0 on the second line resolves to ee.
    // Only plain words answer; bold, italic and barrier words give nothing.
    for (const auto& c : cases)
        EXPECT_EQ(layout.WordAt(c.x, c.y), c.word) << c.name;
}

} // namespace
