/*
 * Tests ParseZaznaczanieFile, which splits each line at single spaces into items. Each item keeps
 * its text, a to-mark flag, a locked flag and its line number. A standalone "$" makes the next
 * word one to mark and is itself dropped. A standalone "%", "^" or "|" locks the next item, and
 * "@" locks itself. Leading tabs become backquotes. Refusals are checked with ExpectRefusal
 * against the file name, the line and a fragment of the problem.
 */
#include "exercises/zaznaczanie/ZaznaczanieFile.h"
#include "support/Refusals.h"

#include <gtest/gtest.h>

namespace {

// Each item as text with its flags: "!" to be marked, "#" locked.
std::vector<std::string> Describe(const std::vector<ZaznaczanieItem>& items) {
    // Appends "!" and then "#", so a marked and locked item would read "x!#". Line numbers are
    // checked separately.
    std::vector<std::string> described;
    for (const ZaznaczanieItem& item : items)
        described.push_back(item.Text + (item.ToMark ? "!" : "") + (item.Locked ? "#" : ""));
    return described;
}

struct ReadCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> items;
};

// Traces: in "$ $ kot $ a $ b" the first "$" takes the second as its word, so "kot" is left
// unmarked. In "% $ kot" the marked word is not locked. Only the first "<" and the first ">" of a
// word are rewritten. Only tabs at the start of a line become backquotes, and "\t@" then locks
// nothing.
const ReadCase ReadCases[] = {
    {"words at single spaces", {"Ala ma kota"}, {"Ala", "ma", "kota"}},
    {"two spaces give an empty word", {"a  b"}, {"a", "", "b"}},
    {"a space at the end gives no word", {"a "}, {"a"}},
    {"an empty line gives no word", {"", "a"}, {"a"}},
    {"first quotes of a word",
     {"<Ala> <<b>>"},
     {"\x84"
      "Ala\x94",
      "\x84<b\x94>"}},
    {"$ makes the next word the one to mark", {"Ala $ ma kota"}, {"Ala", "ma!", "kota"}},
    {"$ takes quotes but no tab rule", {"$ <ma> $ \tkot"}, {"\x84ma\x94!", "\tkot!"}},
    {"$ run: the second $ is the word", {"$ $ kot $ a $ b"}, {"$!", "kot", "a!", "b!"}},
    {"$ before a marker marks the marker", {"$ % kot"}, {"%!", "kot"}},
    {"$ before words joined by *", {"$ kot*i*pies"}, {"kot*i*pies!"}},
    {"markers glued to words are words", {"$ma %kot ^a |b @c"}, {"$ma", "%kot", "^a", "|b", "@c"}},
    {"% ^ | lock the next item", {"% a ^ b | c d"}, {"%", "a#", "^", "b#", "|", "c#", "d"}},
    {"@ locks itself only", {"a @ b"}, {"a", "@#", "b"}},
    {"a lock reaches the next line", {"a %", "b c"}, {"a", "%", "b#", "c"}},
    {"a marker before $ leaves the word markable", {"% $ kot pies"}, {"%", "kot!", "pies"}},
    {"leading tabs become indent marks", {"\t\tkot a\tb"}, {"``kot", "a\tb"}},
    {"indented style marker locks the next",
     {"\t% a \tx^y b \tz c"},
     {"`%", "a#", "`x^y", "b#", "`z", "c"}},
    {"an indented @ is no line break", {"\t@ a"}, {"`@", "a"}},
};

TEST(ZaznaczanieFile, BuildsOneItemPerWordWithItsFlags) {
    for (const ReadCase& c : ReadCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Describe(ParseZaznaczanieFile(c.lines, "x.zaz")), c.items);
    }
}

TEST(ZaznaczanieFile, RemembersTheLineOfEachItem) {
    // Line numbers start at 1, and empty lines still count.
    const std::vector<ZaznaczanieItem> items = ParseZaznaczanieFile({"a", "", "$ b"}, "x.zaz");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Line, 1);
    EXPECT_EQ(items[1].Line, 3);
}

std::string Words(int count) {
    // Builds `count` one-letter words joined by single spaces; zero gives an empty line.
    std::string line;
    for (int i = 0; i < count; ++i)
        line += i == 0 ? "w" : " w";
    return line;
}

TEST(ZaznaczanieFile, TakesThreeHundredItems) {
    // 299 words and the word after "$" make exactly 300 items, the most accepted.
    EXPECT_EQ(ParseZaznaczanieFile({Words(299), "$ w"}, "x.zaz").size(), 300u);
}

struct ErrorCase {
    const char* name;
    std::vector<std::string> lines;
    int line;
    const char* problemPart;
};

// Across lines, the refusal names the line that holds the 301st item. Within a single line, a
// different message is expected.
const ErrorCase ErrorCases[] = {
    {"$ ends the line", {"Ala ma", "kota $"}, 2, "na końcu wiersza"},
    {"$ and a space end the line", {"kota $ "}, 1, "na końcu wiersza"},
    {"$ alone on its line", {"$", "kot"}, 1, "na końcu wiersza"},
    {"two spaces after $", {"a $  kot"}, 1, "dwie spacje"},
    {"301 items", {Words(150), Words(150), "$ w"}, 3, "najwyżej 300"},
    {"301 items in one line", {Words(301)}, 1, "więcej niż 300"},
};

TEST(ZaznaczanieFile, RefusesWhatCannotBeSolvedNamingTheLine) {
    for (const ErrorCase& c : ErrorCases) {
        SCOPED_TRACE(c.name);
        ExpectRefusal([&c] { ParseZaznaczanieFile(c.lines, "C:/cw/ZAZ1.zaz"); }, "C:/cw/ZAZ1.zaz",
                      c.line, c.problemPart);
    }
}

} // namespace
