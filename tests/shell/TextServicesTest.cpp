/*
 * Tests the text helpers PosFrom, AnswersEqual, FirstWord, RewriteWordQuotes and UpperAscii, each
 * with literal inputs that pin down their edge cases.
 */
#include "shell/TextServices.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PosFromCase {
    const char* name;
    int from;
    std::string text;
    std::string pattern;
    int expected;
};

TEST(PosFrom, AnswersAsTheReadersExpect) {
    // Strings with the "=" placed at 1-based positions 253, 254 and 255, to probe the answer
    // around 255.
    const std::string separatorAt254 = std::string(253, 'a') + "=b";
    const std::string separatorAt253 = std::string(252, 'a') + "=b";
    const std::string separatorAt255 = std::string(254, 'a') + "=b";
    // From a start of 1 or more, the answer is the match's 1-based position plus one. For "a=b"
    // from 1, "=" is at 2, so the answer is 3, while a start of 0 gives 2. No match gives 255, and
    // a start outside the text, an empty text or an empty pattern gives -1. A match at 254 gives
    // 255, the same value as no match.
    const PosFromCase cases[] = {
        {"one past the match from the start", 1, "a=b", "=", 3},
        {"search begins at from", 3, "a=b=c", "=", 5},
        {"from zero searches the whole text", 0, "a=b", "=", 2},
        {"absent pattern", 1, "abc", "=", 255},
        {"absent after from", 3, "a=bcd", "=", 255},
        {"start beyond the text", 4, "abc", "=", -1},
        {"start at the last character", 3, "ab=", "=", 4},
        {"empty text", 1, "", "=", -1},
        {"empty pattern", 1, "abc", "", -1},
        {"negative start", -1, "a=b", "=", -1},
        {"longer pattern", 1, "xx.B yy", ".B ", 4},
        {"separator at 253 is found", 1, separatorAt253, "=", 254},
        {"separator at 254 reads as absent", 1, separatorAt254, "=", 255},
        {"separator at 255 reads as present", 1, separatorAt255, "=", 256},
    };
    for (const PosFromCase& c : cases)
        EXPECT_EQ(PosFrom(c.from, c.text, c.pattern), c.expected) << c.name;
}

struct AnswersCase {
    const char* name;
    std::string a;
    std::string b;
    bool equal;
};

// Blanks are ignored wholly, ASCII letters are compared without case, and a single final full stop
// is dropped, even before trailing blanks. Two stops or a stop inside still differ, and bytes
// above ASCII are compared exactly.
TEST(AnswersEqual, IgnoresBlanksAsciiCaseAndOneFullStop) {
    const std::string lowerZ = "\xbf"
                               "aba"; // żaba
    const std::string upperZ = "\xaf"
                               "aba"; // Żaba
    const AnswersCase cases[] = {
        {"identical", "ala ma kota", "ala ma kota", true},
        {"leading and trailing blanks", "  ala ma kota ", "ala ma kota", true},
        {"doubled blank", "ala  ma kota", "ala ma kota", true},
        {"missing blank", "alama kota", "ala ma kota", true},
        {"tab next to a space", "ala \tma", "ala ma", true},
        {"ascii case", "ALA Ma KOTA", "ala ma kota", true},
        {"one final full stop", "ala ma kota.", "ala ma kota", true},
        {"full stop before a trailing blank", "ala ma kota. ", "ala ma kota", true},
        {"two final full stops", "ala ma kota..", "ala ma kota", false},
        {"full stop inside", "ala. ma kota", "ala ma kota", false},
        {"polish letter case matters", upperZ, lowerZ, false},
        {"polish letter equal", lowerZ, lowerZ, true},
        {"different word", "ala ma psa", "ala ma kota", false},
        {"both empty", "", "  ", true},
        {"a long answer differing at its 255th character",
         std::string(254, 'a') + "b" + std::string(10, 'a'), std::string(265, 'a'), false},
    };
    for (const AnswersCase& c : cases) {
        EXPECT_EQ(AnswersEqual(c.a, c.b), c.equal) << c.name;
        // Each case is also run with its arguments swapped, so the comparison must be symmetric.
        EXPECT_EQ(AnswersEqual(c.b, c.a), c.equal) << c.name << " (swapped)";
    }
}

// The result is the text before the first space. A leading space therefore gives an empty word,
// and text with no space comes back whole.
TEST(FirstWord, StopsAtTheFirstSpace) {
    EXPECT_EQ(FirstWord("ala ma kota"), "ala");
    EXPECT_EQ(FirstWord("kot"), "kot");
    EXPECT_EQ(FirstWord(" ma"), "");
    EXPECT_EQ(FirstWord(""), "");
}

TEST(RewriteWordQuotes, ChangesOnlyTheFirstOfEachMark) {
    // Only the first "<" and the first ">" are replaced, so in "<<a>>" the inner marks are kept.
    EXPECT_EQ(RewriteWordQuotes("<Pan>"), "\x84Pan\x94");
    EXPECT_EQ(RewriteWordQuotes("<<a>>"), "\x84<a\x94>");
    EXPECT_EQ(RewriteWordQuotes("zwykłe"), "zwykłe");
}

TEST(UpperAscii, LeavesPolishLettersAlone) {
    // Only a to z are raised; bytes above 127 pass through unchanged.
    EXPECT_EQ(UpperAscii("\xbf"
                         "ab\xea"),
              "\xbf"
              "AB\xea");
}

} // namespace
