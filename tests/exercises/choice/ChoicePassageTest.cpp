/*
 * Tests the text passage of the choice exercise: reading its line of box numbers and words,
 * refusing lines that cannot be shown, and flowing the words into placed words with text of fixed
 * width. The flow reads the markers @, % and ^ and the leading indent marks, but never places them
 * as words.
 */
#include "exercises/choice/ChoicePassage.h"
#include "support/FixedWidthMeasure.h"
#include "support/Refusals.h"

#include <gtest/gtest.h>

namespace {

constexpr int W = FixedWidthMeasure::CharWidth;
constexpr int LineHeight = 16;

// Bold and italic as wide as normal text: the style shows in the placed words alone.
std::vector<PlacedWord> LayOut(const std::vector<std::string>& words, int boxWidth) {
    const FixedWidthMeasure measure;
    return LayOutChoicePassage(words, boxWidth, LineHeight, PanelFonts{measure, measure, measure});
}

// The fields are left, top, width, two more that the test does not look at, and then the words;
// the 9 equals the length of the label "Tekst:   ".
TEST(ChoicePassageTest, ReadsThePaintBoxAndCutsThePassage) {
    const ChoicePassage passage =
        ReadChoicePassage("Tekst:   40,60,450,x,y,Ala  ma <kota> \tte\tn", 9, "W.wyb", 2);
    EXPECT_EQ(passage.Left, 40);
    EXPECT_EQ(passage.Top, 60);
    EXPECT_EQ(passage.Width, 450);
    // Two spaces give an empty word; only the first quotation marks of a word are rewritten;
    // a word starting with a tab has all its tabs as indent marks.
    EXPECT_EQ(passage.Words, (std::vector<std::string>{"Ala", "", "ma", "\x84kota\x94", "`te`n"}));
}

TEST(ChoicePassageTest, RefusesWhatCannotBeShown) {
    // MaxWords + 1 words of one letter, each followed by a space.
    const std::string tooManyWords = [] {
        std::string text;
        for (int i = 0; i < ChoicePassage::MaxWords + 1; ++i)
            text += "s ";
        return text;
    }();
    const struct {
        const char* name;
        std::string line;
        std::string problem;
    } cases[] = {
        {"four commas", "Tekst:   40,60,450,x Ala", "pięć pól"},
        {"left not a number", "Tekst:   a,60,450,x,y,Ala", "Lewy brzeg"},
        {"width zero", "Tekst:   40,60,0,x,y,Ala", "Szerokość"},
        {"top far off the screen", "Tekst:   40,99999,450,x,y,Ala", "Górny brzeg"},
        {"301 words", "Tekst:   40,60,450,x,y," + tooManyWords, "więcej niż 300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefusal([&] { ReadChoicePassage(c.line, 9, "W.wyb", 2); }, "W.wyb", 2, c.problem);
    }
    // Exactly as many words as the passage holds are taken.
    EXPECT_EQ(
        ReadChoicePassage("Tekst:   0,0,9,,," + tooManyWords.substr(2), 9, "W.wyb", 2).Words.size(),
        static_cast<std::size_t>(ChoicePassage::MaxWords));
}

// Traces with W per character: "abc " takes 4W, and "def " would reach 8W, past the 7W box;
// "abcdef " fills 7W exactly, so @ lands two lines down; in the 8W box "abcd " reaches 5W, and two
// indents push past the edge, so "x" starts the next line, still indented.
TEST(ChoicePassageTest, FlowsTheWordsWithTheirMarkers) {
    const struct {
        const char* name;
        std::vector<std::string> words;
        int boxWidth;
        std::vector<PlacedWord> expected;
    } cases[] = {
        {"a word that does not fit goes to the next line",
         {"abc", "def"},
         7 * W,
         {{"abc ", 0, 0}, {"def ", 0, LineHeight}}},
        {"@ after a word that filled the line moves down two lines",
         {"abcdef", "@", "x"},
         7 * W,
         {{"abcdef ", 0, 0}, {"x ", 0, 2 * LineHeight}}},
        {"two indent marks move a word 60 pixels; a tab inside a word stays",
         {"``ab", "c\td"},
         100 * W,
         {{"ab ", 2 * IndentWidth, 0}, {"c\td ", 2 * IndentWidth + 3 * W, 0}}},
        {"% makes only the next word bold",
         {"%", "ab", "cd"},
         100 * W,
         {{"ab ", 0, 0, WordStyle::Bold}, {"cd ", 3 * W, 0}}},
        {"% followed by ^ gives italic only",
         {"%", "^", "ab"},
         100 * W,
         {{"ab ", 0, 0, WordStyle::Italic}}},
        {"markers and indent marks ask for room as they are written",
         {"abcd", "``x"},
         8 * W,
         {{"abcd ", 0, 0}, {"x ", 2 * IndentWidth, LineHeight}}},
        {"a word wider than the box stays on the first line",
         {"abcdefghij", "k"},
         5 * W,
         {{"abcdefghij ", 0, 0}, {"k ", 0, LineHeight}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LayOut(c.words, c.boxWidth), c.expected);
    }
}

} // namespace
