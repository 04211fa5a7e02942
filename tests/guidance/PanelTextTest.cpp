/*
 * Tests the text pipelines behind the guidance panels. PanelWords and ForEachPanelWord cut a line
 * into words. InstructionText loads file lines into a capped word list and lays them out as
 * PlacedWords with style, indent and wrapping. AdvicePage lays words into a capped list of lines
 * that can scroll. The plain measure is fixed-width, so every expected x is a multiple of W.
 * WideMeasure is passed as the bold font, which moves later words by one pixel per bold letter.
 */
#include "guidance/AdvicePage.h"
#include "guidance/InstructionText.h"
#include "support/FixedWidthMeasure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Width of every character in the plain measure; every expected x position below is built from it.
constexpr int W = FixedWidthMeasure::CharWidth;
// The line pitch passed to layout and painting, so a word on the n-th line (counting from 0) sits
// at y = n * LineHeight.
constexpr int LineHeight = 16;

// Emphasis shows in the measures as well: bold letters are one pixel wider.
struct WideMeasure : TextMeasure {
    int Width(std::string_view text) const override {
        // For example, "ab " measures 3 * (W + 1).
        return (W + 1) * static_cast<int>(text.size());
    }
    int Height(std::string_view) const override { return FixedWidthMeasure::TextHeight; }
};

const FixedWidthMeasure plain;
const WideMeasure wide;
// The second font is the one used for Bold words: in the bold case, the word after a bold "ab "
// starts at 3 * (W + 1).
const PanelFonts fonts{plain, wide, plain};

using Lines = std::vector<std::string>;

TEST(PanelWords, CutAtSingleSpacesAndRewriteEachWordByItself) {
    const struct {
        const char* name;
        std::string line;
        std::vector<std::string> words;
    } cases[] = {
        {"plain", "Ala ma kota", {"Ala", "ma", "kota"}},
        {"two spaces give an empty word", "a  b", {"a", "", "b"}},
        {"two quoted words both get their marks", "<tak> <nie>", {"\x84tak\x94", "\x84nie\x94"}},
        {"only the first of each mark in a word",
         "<a><b>",
         {"\x84"
          "a\x94<b>"}},
        {"leading tabs become indent marks", "\t\tSlowo", {"``Slowo"}},
        {"a tab inside a word stays", "a\tb", {"a\tb"}},
        {"a space far into a long line still cuts it",
         std::string(300, 'x') + " y",
         {std::string(300, 'x'), "y"}},
        {"an empty line holds no word", "", {}},
    };
    // The whole word vector is compared, so the number of words (including the empty word that two
    // spaces produce) matters as much as their text.
    for (const auto& c : cases)
        EXPECT_EQ(PanelWords(c.line), c.words) << c.name;
}

TEST(InstructionText, LaysWordsOutWithMarkersIndentsAndWrapping) {
    const struct {
        const char* name;
        Lines file;
        int boxWidth;
        // Each PlacedWord holds the word with a trailing space, its x and y, and optionally a
        // style. x advances by the measured width of that text: "ab " is followed by "cd " at 3 *
        // W. In the wrap case, "abcd " and "efgh " together need 10 * W, which is more than 9 * W,
        // so "efgh " moves to y = LineHeight. A first word wider than the box still leaves its own
        // line empty.
        std::vector<PlacedWord> placed;
    } cases[] = {
        {"lines of the file flow together", {"ab", "cd"}, 100, {{"ab ", 0, 0}, {"cd ", 3 * W, 0}}},
        {"@ breaks the line and is not shown",
         {"ab @ cd"},
         100,
         {{"ab ", 0, 0}, {"cd ", 0, LineHeight}}},
        {"@ @ leaves one empty line",
         {"ab @ @ cd"},
         100,
         {{"ab ", 0, 0}, {"cd ", 0, 2 * LineHeight}}},
        {"% makes only the next word bold",
         {"% ab cd"},
         100,
         {{"ab ", 0, 0, WordStyle::Bold}, {"cd ", 3 * (W + 1), 0}}},
        {"% then ^ gives italic only", {"% ^ ab"}, 100, {{"ab ", 0, 0, WordStyle::Italic}}},
        {"% as the last word changes nothing", {"ab %"}, 100, {{"ab ", 0, 0}}},
        {"two leading tabs indent by 60",
         {"\t\tab cd"},
         200,
         {{"ab ", 60, 0}, {"cd ", 60 + 3 * W, 0}}},
        {"a word that does not fit wraps",
         {"abcd efgh"},
         9 * W,
         {{"abcd ", 0, 0}, {"efgh ", 0, LineHeight}}},
        {"a too-wide first word leaves its line empty",
         {"abcdefgh"},
         5 * W,
         {{"abcdefgh ", 0, LineHeight}}},
    };
    for (const auto& c : cases) {
        InstructionText text;
        text.Load(c.file);
        EXPECT_EQ(text.LayOut(fonts, c.boxWidth, LineHeight), c.placed) << c.name;
    }
}

TEST(InstructionText, KeepsThreeHundredWords) {
    InstructionText text;
    // 301 one-word lines give one word too many, so the list stops at WordCapacity and Truncated
    // is set.
    text.Load(Lines(301, "slowo"));
    EXPECT_EQ(text.Words().size(), InstructionText::WordCapacity);
    EXPECT_TRUE(text.Truncated());
    // Exactly 300 words fill the list without setting Truncated.
    text.Load(Lines(300, "slowo"));
    EXPECT_FALSE(text.Truncated());
}

// One line of ten megabytes once became five million words before the capacity was applied.
TEST(PanelText, AVeryLongLineIsCutOnlyAsFarAsThePanelTakes) {
    std::string line;
    // 10u << 20 is 10,485,760 bytes, made of repeats of "ab ".
    while (line.size() < (10u << 20))
        line += "ab ";
    int offered = 0;
    ForEachPanelWord(line, [&offered](std::string&& word) {
        EXPECT_EQ(word, "ab");
        // Returning false stops the cutting: the callback returns true for calls 1 to 4 and false
        // on call 5, so exactly five words are offered.
        return ++offered < 5;
    });
    EXPECT_EQ(offered, 5);

    InstructionText text;
    // The second line, "slowo", is never reached, because the first line alone fills the capacity.
    text.Load({line, "slowo"});
    EXPECT_EQ(text.Words().size(), InstructionText::WordCapacity);
    EXPECT_TRUE(text.Truncated());

    AdvicePage page;
    page.LayOut({line, "slowo"}, plain, 10 * W);
    EXPECT_EQ(page.LastLine(), static_cast<int>(AdvicePage::LineCapacity));
    EXPECT_TRUE(page.Truncated());
    // In a 10 * W box each kept line holds three "ab" words.
    EXPECT_EQ(page.Lines().back(), (std::vector<std::string>{"ab", "ab", "ab"}));
}

// A page of n one-word lines, each forced by "@".
Lines PageOf(int lines, int emptyAt = 0) {
    Lines file;
    for (int line = 1; line <= lines; ++line) {
        // The line numbered emptyAt gets no word, but the "@" after it still ends it, so it stays
        // empty. emptyAt 0 never matches, because lines start at 1.
        if (line != emptyAt)
            file.push_back("w" + std::to_string(line));
        // The last line gets no "@", so no empty line follows it.
        if (line < lines)
            file.push_back("@");
    }
    return file;
}

TEST(AdvicePage, LaysTheTextIntoLinesMarkersKept) {
    const struct {
        const char* name;
        Lines file;
        int boxWidth;
        std::vector<std::vector<std::string>> lines;
    } cases[] = {
        {"words of the file's lines flow together", {"ab", "cd"}, 100, {{"ab", "cd"}}},
        {"a first @ leaves line 1 empty", {"@ ab"}, 100, {{}, {"ab"}}},
        {"@ @ gives one empty line", {"ab @ @ cd"}, 100, {{"ab"}, {}, {"cd"}}},
        {"markers are measured like words", {"% ab cd"}, 7 * W, {{"%", "ab"}, {"cd"}}},
        {"a too-wide first word leaves its line empty", {"abcdefgh"}, 5 * W, {{}, {"abcdefgh"}}},
    };
    for (const auto& c : cases) {
        AdvicePage page;
        page.LayOut(c.file, plain, c.boxWidth);
        EXPECT_EQ(page.Lines(), c.lines) << c.name;
    }
}

TEST(AdvicePage, PaintsTheVisibleLinesWithOneWordOfEmphasis) {
    AdvicePage page;
    // "%" makes "ab" bold and "^" makes "ef" italic. Paint drops the markers and moves each later
    // word by the width of the bold text before it.
    page.LayOut({"% ab cd @ ^ ef"}, plain, 100);
    const std::vector<PlacedWord> expected{{"ab ", 0, 0, WordStyle::Bold},
                                           {"cd ", 3 * (W + 1), 0},
                                           {"ef ", 0, LineHeight, WordStyle::Italic}};
    EXPECT_EQ(page.Paint(fonts, LineHeight), expected);
}

TEST(AdvicePage, KeepsOneHundredLines) {
    AdvicePage page;
    // 120 lines are cut to 100; the kept lines end with "w100" and Truncated is set.
    page.LayOut(PageOf(120), plain, 100);
    EXPECT_EQ(page.LastLine(), 100);
    EXPECT_TRUE(page.Truncated());
    EXPECT_EQ(page.Lines().back(), std::vector<std::string>{"w100"});
}

// Describes one scrolling case: the page to build, the clicks to apply, and the expected top line
// and arrow states.
struct Scroll {
    const char* name;
    int lines;
    int emptyAt; // 0: none
    // Each 'd' is a ScrollDown, and any other character is a ScrollUp.
    std::string clicks;
    // Index of the first visible line after the clicks, counting from 0.
    int top;
    bool up;
    bool down;
};

class AdviceScrolling : public ::testing::TestWithParam<Scroll> {};

TEST_P(AdviceScrolling, StaysWithinThePage) {
    const Scroll& s = GetParam();
    AdvicePage page;
    page.LayOut(PageOf(s.lines, s.emptyAt), plain, 100);
    for (const char click : s.clicks)
        click == 'd' ? page.ScrollDown() : page.ScrollUp();
    EXPECT_EQ(page.Top(), s.top);
    EXPECT_EQ(page.CanScrollUp(), s.up);
    EXPECT_EQ(page.CanScrollDown(), s.down);
}

// The cases fit a view of 14 lines: 14 lines never scroll, and 15 lines scroll once to top 1. With
// an empty line at 2, one scroll down lands on top 2, skipping it. For 16 lines that top already
// shows the end, so down turns off and a second down changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdviceScrolling,
    ::testing::Values(Scroll{"fourteen_lines_do_not_scroll", 14, 0, "", 0, false, false},
                      Scroll{"fourteen_lines_ignore_a_down", 14, 0, "d", 0, false, false},
                      Scroll{"fifteen_lines_show_down", 15, 0, "", 0, false, true},
                      Scroll{"fifteen_lines_scroll_once", 15, 0, "d", 1, true, false},
                      Scroll{"and_back_up", 15, 0, "du", 0, false, true},
                      Scroll{"an_empty_line_is_skipped_down", 20, 2, "d", 2, true, true},
                      Scroll{"the_skip_hides_down_when_it_passes_the_end", 16, 2, "d", 2, true,
                             false},
                      Scroll{"the_skip_stops_scrolling_at_the_end", 16, 2, "dd", 2, true, false},
                      Scroll{"an_empty_first_line_stops_at_the_top", 16, 1, "du", 0, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
