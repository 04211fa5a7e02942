/*
 * Tests the file side of the ZazLit exercise, taking lines already split and without line endings.
 * ParseZazLitFile joins the lines into one passage and rewrites "<" and ">" as other single bytes.
 * It refuses a passage with more than ZazLitMaxLetters letters by throwing a ContentError that
 * carries the file, the line and the problem. ZazLitWarnings lists, line by line, problems that
 * still parse.
 */
#include "exercises/zazlit/ZazLitFile.h"
#include "shell/ContentError.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

TEST(ZazLitFile, JoinsTheLinesWholeWithNothingBetween) {
    const struct {
        const char* name;
        Lines lines;
        std::string passage;
    } cases[] = {
        {"a line ending with a space ends its word", {"Ala ma ", "kota"}, "Ala ma kota"},
        {"a line without one runs into the next", {"Ala ma", "kota"}, "Ala makota"},
        {"every quotation mark of a line",
         {"<a> <b>>"},
         "\x84"
         "a\x94 \x84"
         "b\x94\x94"},
        {"spaces kept as they stand", {"  a  ", " b"}, "  a   b"},
        {"an empty line adds nothing", {"a ", "", "b"}, "a b"},
        {"an empty file", {}, ""},
    };
    // Lines are concatenated with no separator, so only a trailing space decides whether a word
    // ends at a line's end. Every "<" and every ">" is rewritten, including the doubled ">" at the
    // end of "<b>>".
    for (const auto& c : cases)
        EXPECT_EQ(ParseZazLitFile(c.lines, "x.zal"), c.passage) << c.name;
}

// Ten thousand letters in lines of a hundred, with room left for what is not a letter.
Lines LettersInLines(int letters, const std::string& extra = "") {
    // Each line holds up to 100 'a' followed by `extra`. A count that is not a multiple of 100
    // leaves a short last line; for example, 10001 letters give 100 full lines and a 101st line
    // with one 'a'.
    Lines lines;
    for (int i = 0; i < letters; i += 100)
        lines.push_back(std::string(static_cast<std::size_t>(std::min(100, letters - i)), 'a') +
                        extra);
    return lines;
}

TEST(ZazLitFile, RefusesMoreLettersThanTheLimitNamingTheLine) {
    const struct {
        const char* name;
        Lines lines;
        int refusedLine; // 0: accepted
    } cases[] = {
        {"exactly the limit", LettersInLines(ZazLitMaxLetters), 0},
        {"markers, spaces and line breaks are no letters",
         LettersInLines(ZazLitMaxLetters, " $ @ $"), 0},
        {"one letter over", LettersInLines(ZazLitMaxLetters + 1), 101},
        {"a \"@\" inside a word is a letter", LettersInLines(ZazLitMaxLetters, "@ "), 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.refusedLine == 0) {
            EXPECT_NO_THROW(ParseZazLitFile(c.lines, "x.zal"));
            continue;
        }
        try {
            ParseZazLitFile(c.lines, "x.zal");
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), "x.zal");
            EXPECT_EQ(error.line(), c.refusedLine);
            // The problem text must state the limit as the number 10000.
            EXPECT_NE(error.problem().find("10000"), std::string::npos) << error.problem();
        }
    }
}

TEST(ZazLitFile, WarnsOfWhatTheTeacherCannotSee) {
    struct Expected {
        int line;
        const char* part;
    };
    const struct {
        const char* name;
        Lines lines;
        std::vector<Expected> warnings;
    } cases[] = {
        {"a sound file",
         {"Z\xb9$b i r\xf3$g. ", "@ ",
          "$\xa3y\xbf"
          "ka."},
         {}},
        {"no marker at all", {"Ala ma kota."}, {{1, "nie ma żadnego"}}},
        {"an empty file", {}, {{1, "nie ma żadnego"}}},
        {"two markers on one letter", {"a$$b"}, {{1, "dwa znaki"}}},
        {"a marker at a word's end and the next word's start",
         {"a$ ", "$b"},
         {{1, "przed spacją"}, {2, "dwa znaki"}}},
        {"a marker before a space", {"ab$ cd"}, {{1, "przed spacją"}}},
        {"a marker at the very end", {"a$b ", "c$"}, {{2, "nie ma już żadnej litery"}}},
        {"a marker with only a line break after it",
         {"$a b$ ", "@"},
         {{1, "przed spacją"}, {1, "nie ma już żadnej litery"}}},
        {"\"@\" glued to a word", {"$a ", "kot.@ pies"}, {{2, "sklejony"}}},
        {"a marked \"@\"", {"a $@ b"}, {{1, "sklejony"}}},
        {"a line without a final space", {"$ala", "ma"}, {{1, "nie kończy się spacją"}}},
        {"an empty line", {"$ala ", "", "ma"}, {{2, "pusty wiersz"}}},
        {"the last line may end anyhow", {"$ala ", "ma"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ExerciseFileWarning> warnings = ZazLitWarnings(c.lines);
        ASSERT_EQ(warnings.size(), c.warnings.size());
        for (std::size_t i = 0; i < warnings.size(); ++i) {
            EXPECT_EQ(warnings[i].Line, c.warnings[i].line) << warnings[i].Message;
            EXPECT_NE(warnings[i].Message.find(c.warnings[i].part), std::string::npos)
                << warnings[i].Message;
        }
    }
}

} // namespace
