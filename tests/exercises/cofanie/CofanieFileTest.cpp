/*
 * Tests reading a word-moving exercise file. The file holds a slot-width line, then passage lines
 * cut into words, where $ and a digit make a slot pointing that many words ahead, then a POPRAWNE:
 * line with one expected text per slot. Each word gets two distances, -1 when it has none: a
 * slot's distance forward to its word, and a moved word's distance back to its slot. Refusals name
 * the file and the line at fault.
 */
#include "exercises/cofanie/CofanieFile.h"
#include "support/Refusals.h"

#include <gtest/gtest.h>

namespace {

const std::string Label = "Szer. okna: "; // 12 characters, never read

CofanieFile Parse(std::vector<std::string> lines) {
    return ParseCofanieFile(lines, "x.cof");
}

struct WordCase {
    const char* name;
    std::vector<std::string> passage;
    std::vector<std::string> texts;
    std::vector<int> back; // back distance per word
    std::vector<int> slot; // slot distance per word
};

// Words are numbered across all passage lines; "{}" is the text of a slot.
const WordCase WordCases[] = {
    {"a slot and its word",
     {"Ala $2 ma go kota"},
     {"Ala", "{}", "ma", "go", "kota"},
     {-1, -1, -1, 2, -1},
     {-1, 2, -1, -1, -1}},
    {"the rest of a slot word is not read", {"$1xyz a"}, {"{}", "a"}, {-1, 1}, {1, -1}},
    {"a slot reaches into the next line",
     {"$3 a", "b c"},
     {"{}", "a", "b", "c"},
     {-1, -1, -1, 3},
     {3, -1, -1, -1}},
    {"quotes, indent, line breaks and empty words are words",
     {"\t<Tak> $3  @ si\xea ."},
     {"`\x84Tak\x94", "{}", "", "@", "si\xea", "."},
     {-1, -1, -1, -1, 3, -1},
     {-1, 3, -1, -1, -1, -1}},
    {"two slots in a row", {"$2 $2 a b"}, {"{}", "{}", "a", "b"}, {-1, -1, 2, 2}, {2, 2, -1, -1}},
};

TEST(CofanieFile, CutsThePassageIntoWordsSlotsAndWordsToMove) {
    for (const WordCase& c : WordCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines{Label + "60"};
        lines.insert(lines.end(), c.passage.begin(), c.passage.end());
        lines.emplace_back("POPRAWNE:");
        // One expected line is added per slot, so the file is not refused for having too few.
        for (const int distance : c.slot) {
            if (distance > 0)
                lines.emplace_back("x");
        }
        const CofanieFile file = Parse(lines);
        ASSERT_EQ(file.Words.size(), c.texts.size());
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            EXPECT_EQ(file.Words[i].Text, c.texts[i]) << i;
            EXPECT_EQ(file.Words[i].BackDistance, c.back[i]) << i;
            EXPECT_EQ(file.Words[i].SlotDistance, c.slot[i]) << i;
        }
    }
}

TEST(CofanieFile, ReadsTheSlotWidthAndOneExpectedLinePerSlot) {
    const CofanieFile file =
        Parse({Label + " 80", "$1 a $1 b", "POPRAWNE:", "ma", " Ala kot ", "", ""});
    EXPECT_EQ(file.SlotWidth, 80);
    EXPECT_EQ(file.Expected, (std::vector<std::string>{"ma", " Ala kot "}));
    // These are file lines counted from 1: the label is 1, the passage is 2 and POPRAWNE: is 3.
    EXPECT_EQ(file.ExpectedLines, (std::vector<int>{4, 5}));
    EXPECT_EQ(file.UnusedExpectedLine, 0);

    const CofanieFile extra = Parse({Label + "80", "$1 a", "POPRAWNE:", "a", "", "b", "c"});
    EXPECT_EQ(extra.Expected.size(), 1u);
    // The empty line after "a" is passed over; "b", the sixth line of the file, is the first one
    // beyond what the single slot needs.
    EXPECT_EQ(extra.UnusedExpectedLine, 6);
}

struct RefusalCase {
    const char* name;
    std::vector<std::string> lines;
    int line;
    const char* problem;
};

// Gives count words: a slot pointing at the first "a", followed by count - 1 letters.
std::vector<std::string> WordsLine(int count) {
    std::string line = "$1";
    for (int i = 1; i < count; ++i)
        line += " a";
    return {Label + "60", line, "POPRAWNE:", "a"};
}

// Traces: "b $3 c" is the third line of its file, and its slot is word 3, so 3 + 3 = 6 lies past
// the six words 0..5. With "$3" and then "$2 x a", both slots reach word 3, and the refusal points
// at the second one. Too few expected lines are reported at the last line of the file.
const RefusalCase RefusalCases[] = {
    {"no slot width", {"Szer. okna: x", "$1 a", "POPRAWNE:", "a"}, 1, "szerokość okienka"},
    {"slot width beyond the work area", {Label + "501", "$1 a", "POPRAWNE:", "a"}, 1, "500"},
    {"no slot at all", {Label + "60", "Ala ma kota", "POPRAWNE:"}, 2, "ani jednego miejsca"},
    {"more words than the exercise holds", WordsLine(301), 2, "300"},
    {"a slot without a digit", {Label + "60", "a $x b", "POPRAWNE:", "a"}, 2, "cyfra od 1 do 9"},
    {"a lone dollar", {Label + "60", "a", "$", "POPRAWNE:", "a"}, 3, "cyfra od 1 do 9"},
    {"a slot of distance 0", {Label + "60", "$0 a", "POPRAWNE:", "a"}, 2, "cyfra od 1 do 9"},
    {"a slot pointing past the end",
     {Label + "60", "$1 a", "b $3 c", "d", "POPRAWNE:", "a", "b"},
     3,
     "za końcem tekstu"},
    {"a slot pointing at a slot",
     {Label + "60", "$1 $1 a", "POPRAWNE:", "a", "b"},
     2,
     "inne miejsce"},
    {"two slots claiming one word",
     {Label + "60", "$3", "$2 x a", "POPRAWNE:", "a", "b"},
     3,
     "ten sam wyraz"},
    {"a slot pointing at a line break",
     {Label + "60", "$1 @ a", "POPRAWNE:", "a"},
     2,
     "nowego wiersza"},
    {"a slot pointing at an empty word",
     {Label + "60", "$1  a", "POPRAWNE:", "a"},
     2,
     "pusty wyraz"},
    {"fewer expected lines than slots",
     {Label + "60", "$1 a $1 b", "POPRAWNE:", "a"},
     4,
     "tylko 1 wierszy"},
    {"no expected part at all", {Label + "60", "$1 a"}, 2, "tylko 0 wierszy"},
    {"a blank expected line", {Label + "60", "$1 a $1 b", "POPRAWNE:", "  ", "b"}, 4, "pusty"},
};

TEST(CofanieFile, RefusesWhatWouldTearThePassageApartWithFileLineAndLimit) {
    for (const RefusalCase& c : RefusalCases) {
        SCOPED_TRACE(c.name);
        ExpectRefusal([&] { Parse(c.lines); }, "x.cof", c.line, c.problem);
    }
}

// 300 is accepted while 301 is refused, so the limit includes 300.
TEST(CofanieFile, TakesExactlyThreeHundredWords) {
    EXPECT_EQ(Parse(WordsLine(300)).Words.size(), 300u);
}

} // namespace
