#include "exercises/wpisywaniewyr2/WpisywanieWyr2File.h"
#include "support/Refusals.h"

#include <gtest/gtest.h>

namespace {

const std::string Label = "Szer. luki:"; // 11 characters, never read

struct WordCase {
    const char* name;
    std::vector<std::string> passage;
    std::vector<std::string> texts;
    std::vector<std::string> gaps; // G = gap, then b/a for no space before/after
};

// "$" makes a plain gap, "+" a gap with no space after, "&" one with no space before, and "_" one
// with neither. Stars become spaces only in a gap's text. Angle brackets become the bytes shown,
// and a leading tab adds a backquote to the first word.
const WordCase WordCases[] = {
    {"plain words and a gap",
     {"Ala $ (mie\xe6) kota"},
     {"Ala", "(mie\xe6)", "kota"},
     {"", "G", ""}},
    {"four markers",
     {"a $ b + c & d _ e"},
     {"a", "b", "c", "d", "e"},
     {"", "G", "Ga", "Gb", "Gba"}},
    {"stars of a gap become spaces",
     {"$ mie*kota to*s\xb3o"},
     {"mie kota", "to*s\xb3o"},
     {"G", ""}},
    {"quotes and indent",
     {"\tNa <dworze> $ <x>"},
     {"`Na",
      "\x84"
      "dworze\x94",
      "\x84x\x94"},
     {"", "", "G"}},
    {"a marker carries to the next line",
     {"Ala $", "ma kota"},
     {"Ala", "ma", "kota"},
     {"", "G", ""}},
    {"two spaces after a marker: empty gap", {"a $  b"}, {"a", "", "b"}, {"", "G", ""}},
    {"a marker after a marker is the gap's text", {"$ $ b"}, {"$", "b"}, {"G", ""}},
    {"layout words are words", {"% $ x @ ^ y"}, {"%", "x", "@", "^", "y"}, {"", "G", "", "", ""}},
};

TEST(WpisywanieWyr2File, CutsThePassageIntoWordsAndGaps) {
    for (const WordCase& c : WordCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines{Label + "60"};
        lines.insert(lines.end(), c.passage.begin(), c.passage.end());
        const Wyr2File file = ParseWpisywanieWyr2File(lines, "x.wp2");
        ASSERT_EQ(file.Words.size(), c.texts.size());
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            const Wyr2Word& word = file.Words[i];
            EXPECT_EQ(word.Text, c.texts[i]) << i;
            const std::string& flags = c.gaps[i];
            EXPECT_EQ(word.Gap, flags.find('G') != flags.npos) << i;
            EXPECT_EQ(word.NoSpaceBefore, flags.find('b') != flags.npos) << i;
            EXPECT_EQ(word.NoSpaceAfter, flags.find('a') != flags.npos) << i;
        }
    }
}

TEST(WpisywanieWyr2File, ReadsTheSlotWidthAndOneAnswerLinePerGap) {
    const Wyr2File file =
        ParseWpisywanieWyr2File({Label + " 80", "$ a $ b $ c $ d", "POPRAWNE:", "ma*mia\xb3*",
                                 " Ala * ola ", "", "x**y*", "", ""},
                                "x.wp2");
    // The slot width is the number read plus 2, so 80 gives 82 here and 500 gives 502 below.
    EXPECT_EQ(file.SlotWidth, 82);
    const std::vector<std::vector<std::string>> answers{
        {"ma", "mia\xb3"}, {"Ala", "ola"}, {}, {"x", "y"}};
    // Answers are trimmed and empty pieces between stars are dropped. An empty line gives its gap
    // no answers but still counts as that gap's line.
    EXPECT_EQ(file.Answers, answers);
    EXPECT_EQ(file.AnswerLines, (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(file.UnusedAnswerLine, 0);

    const Wyr2File short_ = ParseWpisywanieWyr2File({Label + "5", "$ a $ b"}, "x.wp2");
    EXPECT_EQ(short_.Answers, (std::vector<std::vector<std::string>>{{}, {}}));
    EXPECT_EQ(short_.AnswerLines, (std::vector<int>{0, 0}));

    const Wyr2File extra =
        ParseWpisywanieWyr2File({Label + "5", "$ a", "POPRAWNE:", "a", "", "b"}, "x.wp2");
    EXPECT_EQ(extra.UnusedAnswerLine, 6);
}

std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

struct RefusalCase {
    const char* name;
    std::vector<std::string> lines;
    int line;
    const char* problem;
};

const RefusalCase RefusalCases[] = {
    {"empty file", {}, 1, "szerokość luki"},
    {"no number", {Label + "szeroka", "$ a"}, 1, "szerokość luki w pikselach"},
    {"label only", {"Szer. luki", "$ a"}, 1, "szerokość luki w pikselach"},
    {"zero slot", {Label + "0", "$ a"}, 1, "od 1 do 500"},
    {"huge slot", {Label + "99999999999", "$ a"}, 1, "od 1 do 500"},
    {"no gap", {Label + "5", "Ala ma kota"}, 2, "ani jednej luki"},
    {"nothing at all", {Label + "5"}, 2, "ani jednej luki"},
    {"marker at the end", {Label + "5", "$ a", "b $", "POPRAWNE:", "a"}, 3, "po znaku luki"},
    {"301 words", {Label + "5", "$ a", Repeated("w ", 299) + "x y"}, 3, "najwyżej 300"},
    {"101 gaps", {Label + "5", Repeated("$ g ", 100), "$ h"}, 3, "najwyżej 100"},
    {"six answers", {Label + "5", "$ a", "POPRAWNE:", "1*2*3*4*5*6*"}, 4, "najwyżej 5"},
};

TEST(WpisywanieWyr2File, RefusesWhatTheExerciseCannotHold) {
    for (const RefusalCase& c : RefusalCases) {
        SCOPED_TRACE(c.name);
        ExpectRefusal([&] { ParseWpisywanieWyr2File(c.lines, "x.wp2"); }, "x.wp2", c.line,
                      c.problem);
    }
}

TEST(WpisywanieWyr2File, HoldsExactlyItsCapacities) {
    const Wyr2File file = ParseWpisywanieWyr2File(
        {Label + "500", Repeated("$ g ", 100) + Repeated("w ", 200), "POPRAWNE:", "1*2*3*4*5"},
        "x.wp2");
    // 100 one-word gaps plus 200 plain words make exactly 300 words. The single answer line still
    // yields one answer list per gap.
    EXPECT_EQ(file.Words.size(), 300u);
    EXPECT_EQ(file.Answers.size(), 100u);
    EXPECT_EQ(file.Answers[0].size(), 5u);
    EXPECT_EQ(file.SlotWidth, 502);
}

} // namespace
