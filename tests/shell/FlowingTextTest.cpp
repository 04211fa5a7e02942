/*
 * Checks how flowing text is cut into words. Each word takes the one character after it, so only
 * runs of spaces make empty words, and a reader callback that returns false stops the cutting. A
 * word that starts with a backtick loses every backtick it holds, and those are counted as indent
 * marks.
 */
#include "shell/FlowingText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(FlowingText, RawWordsTakeOneCharacterAfterEachWord) {
    const struct {
        const char* name;
        std::string line;
        std::vector<std::string> words;
    } cases[] = {
        {"a final space gives no empty word", "Ala ma ", {"Ala", "ma"}},
        {"a leading space gives an empty first word", " Ala", {"", "Ala"}},
        {"three spaces give two empty words", "a   b", {"a", "", "", "b"}},
        {"a line of one space is one empty word", " ", {""}},
        {"markers and quotes stay raw", "$<tak> |", {"$<tak>", "|"}},
        {"a tab is no separator", "\ta\tb c", {"\ta\tb", "c"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RawWords(c.line), c.words) << c.name;
}

TEST(FlowingText, AReaderFullAtItsCapacityStopsTheCutting) {
    int offered = 0;
    // The reader returns false on the second word, so "c" and "d" are never offered.
    ForEachRawWord("a b c d", [&offered](std::string_view) { return ++offered < 2; });
    EXPECT_EQ(offered, 2);
}

TEST(FlowingText, IndentMarksCountOnlyAtAWordsStart) {
    const struct {
        std::string word;
        int marks;
        std::string rest;
    } cases[] = {
        {"``Ala", 2, "Ala"}, {"`A`la", 2, "Ala"}, {"A`la", 0, "A`la"}, {"", 0, ""}, {"`", 1, ""},
    };
    // Each case is taken by copy because TakeIndentMarks rewrites the word in place.
    for (auto c : cases) {
        const std::string original = c.word;
        EXPECT_EQ(TakeIndentMarks(c.word), c.marks) << original;
        EXPECT_EQ(c.word, c.rest) << original;
    }
}
