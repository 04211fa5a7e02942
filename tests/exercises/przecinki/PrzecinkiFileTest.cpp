/*
 * Checks how ParsePrzecinkiFile splits the lines of a comma exercise into words and how it refuses
 * files. Lines run on as one text cut at every single space, and each word loses its first comma,
 * which becomes CommaExpected. Line keeps the 1-based file line the word came from. Refusals
 * arrive as ContentError, carrying the file name, a line number and a problem text.
 */
#include "exercises/przecinki/PrzecinkiFile.h"
#include "shell/ContentError.h"

#include <gtest/gtest.h>

namespace {

struct Expected {
    std::string text;
    bool comma;
    int line;
};

struct ReadCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<Expected> words;
};

const ReadCase ReadCases[] = {
    {"the first comma of a word is taken out and expected",
     {"Wiem, \xbf"
      "e to prawda."},
     {{"Wiem", true, 1},
      {"\xbf"
       "e",
       false, 1},
      {"to", false, 1},
      {"prawda.", false, 1}}},
    {"a second comma stays in the word", {"tak,, jak"}, {{"tak,", true, 1}, {"jak", false, 1}}},
    {"a comma inside a word is taken out too",
     {"tak,\xbf"
      "e"},
     {{"tak\xbf"
       "e",
       true, 1}}},
    {"a lone comma is an empty word that expects one",
     {"a , b"},
     {{"a", false, 1}, {"", true, 1}, {"b", false, 1}}},
    {"two spaces give an empty word", {"a  b"}, {{"a", false, 1}, {"", false, 1}, {"b", false, 1}}},
    {"a trailing space gives nothing more", {"a b "}, {{"a", false, 1}, {"b", false, 1}}},
    {"line ends do not break the text",
     {"Kot,", "", "pies i"},
     {{"Kot", true, 1}, {"pies", false, 3}, {"i", false, 3}}},
    {"quotation signs stay as written", {"<Ala>,"}, {{"<Ala>", true, 1}}},
};

TEST(PrzecinkiFile, WordsAreCutAtSingleSpacesAndLoseTheirFirstComma) {
    for (const ReadCase& c : ReadCases) {
        SCOPED_TRACE(c.name);
        const std::vector<PrzecinkiWord> words = ParsePrzecinkiFile(c.lines, "x.znk");
        ASSERT_EQ(words.size(), c.words.size());
        for (std::size_t i = 0; i < words.size(); ++i) {
            EXPECT_EQ(words[i].Text, c.words[i].text) << "word " << i;
            EXPECT_EQ(words[i].CommaExpected, c.words[i].comma) << "word " << i;
            EXPECT_EQ(words[i].Line, c.words[i].line) << "word " << i;
        }
    }
}

// Joins count words "w" with single spaces and no trailing space, so the parser sees exactly count
// words.
std::string Words(int count) {
    std::string line;
    for (int i = 0; i < count; ++i)
        line += (i ? " w" : "w");
    return line;
}

struct RefusalCase {
    const char* name;
    std::vector<std::string> lines;
    int line;
    const char* problem; // part of the message
};

const RefusalCase RefusalCases[] = {
    {"an empty file", {}, 1, "co najmniej 1 wyraz"},
    {"only empty lines", {"", "", ""}, 1, "co najmniej 1 wyraz"},
    {"one word too many, on the second line", {Words(299), "w w"}, 2, "więcej niż 300 wyrazów"},
    {"a line of a million words", {Words(1'000'000)}, 1, "więcej niż 300 wyrazów"},
};

TEST(PrzecinkiFile, TooManyWordsOrNoneAreRefusedNamingLineAndLimit) {
    for (const RefusalCase& c : RefusalCases) {
        SCOPED_TRACE(c.name);
        try {
            ParsePrzecinkiFile(c.lines, "x.znk");
            ADD_FAILURE() << "read without complaint";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), "x.znk");
            EXPECT_EQ(error.line(), c.line);
            EXPECT_NE(error.problem().find(c.problem), std::string::npos) << error.problem();
        }
    }
    // Exactly 300 words across two lines are accepted, so the limit is inclusive.
    EXPECT_EQ(ParsePrzecinkiFile({Words(150), Words(150)}, "x.znk").size(), 300u);
}

} // namespace
