/*
 * Tests ParseSpacjeFile on lines built by FileOf: a count line of an 11-character label and a
 * number, then that many exercise lines. Each exercise line is split at stars into three segments,
 * where the one marked with "$" is editable, followed by up to five answers. The cases pin down
 * doubled stars, repeated segments, quotes and text after the last star. Refusals name the file
 * line at fault.
 */
#include "exercises/spacje/SpacjeFile.h"
#include "support/Refusals.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Only the characters after the first 11 are read as the count, so any label of that length works,
// as "12345678901" shows below.
const std::string Label = "Liczba lin:"; // 11 characters, never read

std::vector<std::string> FileOf(std::vector<std::string> exerciseLines) {
    exerciseLines.insert(exerciseLines.begin(), Label + std::to_string(exerciseLines.size()));
    return exerciseLines;
}

struct LineCase {
    const char* name;
    const char* fileLine;
    std::array<std::string, 3> segments;
    int editable;
    std::string given;
    std::vector<std::string> answers;
};

// Angle brackets in a line turn into these two bytes around the quoted text.
const std::string QuotedOla = "\x84Ola\x94";
const std::string QuotedMa = "\x84ma\x94";

// The cases show that a field equal to the one before it, "$" included, is dropped: "a*$b*$b*"
// yields "a" and "b" with the third segment empty, while "$ab*ab*ab*" keeps two "ab". Among the
// segments, a star right after a separator stays as text, as in "*b", but among the answers "**"
// gives an empty answer. With several "$", the last one decides which segment is editable.
const LineCase LineCases[] = {
    {"third repeats the second", "a*$b*$b*b c*", {"a", "b", ""}, 1, "b", {"b c"}},
    {"one segment three times", "$ala*$ala*$ala*ala*", {"ala", "", ""}, 0, "ala", {"ala"}},
    {"repeats compared with the $", "$ab*ab*ab*ab*", {"ab", "ab", ""}, 0, "ab", {"ab"}},
    {"doubled star is text", "a**b*$c*c d*", {"a", "*b", "c"}, 2, "c", {"c d"}},
    {"empty first segment", "*$b*$b*b*", {"", "b", ""}, 1, "b", {"b"}},
    {"last $ wins, all hidden", "$a*$b*c*b*", {"a", "b", "c"}, 1, "b", {"b"}},
    {"lone $: empty and editable", "a*$*$*x*", {"a", "", ""}, 1, "", {"x"}},
    {"quotes", "<Ola>*$<ma>*$<ma>*<ma>*", {QuotedOla, QuotedMa, ""}, 1, QuotedMa, {QuotedMa}},
    {"tail after last star", "a*$b*$b*b*c", {"a", "b", ""}, 1, "b", {"b", "c"}},
    {"tail of one space", "a*$b*$b*b* ", {"a", "b", ""}, 1, "b", {"b", " "}},
    {"empty answer", "a*$b*$b*b**c*", {"a", "b", ""}, 1, "b", {"b", "", "c"}},
    {"five answers", "a*$b*$b*1*2*3*4*5*", {"a", "b", ""}, 1, "b", {"1", "2", "3", "4", "5"}},
    {"no answers", "a*$b*$b*", {"a", "b", ""}, 1, "b", {}},
};

TEST(SpacjeFile, SplitsALineIntoSegmentsAndAnswers) {
    for (const LineCase& c : LineCases) {
        SCOPED_TRACE(c.name);
        const std::vector<SpacjeLine> lines = ParseSpacjeFile(FileOf({c.fileLine}), "x.spc");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].Segments, c.segments);
        EXPECT_EQ(lines[0].Editable, c.editable);
        EXPECT_EQ(lines[0].Given, c.given);
        EXPECT_EQ(lines[0].Answers, c.answers);
    }
}

// The count "2 " with its trailing space reads as 2, so the third exercise line is never looked
// at. Twenty lines, the most allowed, are all read.
TEST(SpacjeFile, ReadsAsManyLinesAsTheCountAfterTheLabel) {
    const std::vector<SpacjeLine> lines = ParseSpacjeFile(
        {"12345678901 2 ", "a*$b*$b*b*", "$c*$c*$c*c*", "not an exercise line"}, "x.spc");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].Segments[0], "c");

    const std::vector<std::string> twenty(20, "a*$b*$b*b*");
    EXPECT_EQ(ParseSpacjeFile(FileOf(twenty), "x.spc").size(), 20u);
}

struct ErrorCase {
    const char* name;
    std::vector<std::string> lines;
    int line;
    const char* problemPart;
};

const ErrorCase ErrorCases[] = {
    {"empty file", {}, 1, "brak wiersza, w którym ma stać liczba wierszy"},
    {"no count after the label", {Label, "a*$b*$b*b*"}, 1, "ma stać liczba"},
    {"count not decimal", {Label + "3x", "a*$b*$b*b*"}, 1, "ma stać liczba"},
    {"count 0", {Label + "0"}, 1, "od 1 do 20"},
    {"count negative", {Label + "-1"}, 1, "od 1 do 20"},
    {"count above 20", FileOf(std::vector<std::string>(21, "a*$b*$b*b*")), 1, "od 1 do 20"},
    {"count beyond int", {Label + "99999999999"}, 1, "od 1 do 20"},
    {"fewer lines than the count", {Label + "3", "a*$b*$b*b*", "a*$b*$b*b*"}, 4, "nr 3"},
    {"only two separators", FileOf({"a*$b*$b*b*", "a*$b*"}), 3, "gwiazdką"},
    {"empty exercise line", FileOf({""}), 2, "gwiazdką"},
    {"no $ in the line", FileOf({"a*b*c*b*"}), 2, "„$”"},
    {"six answers", FileOf({"a*$b*$b*b*", "a*$b*$b*1*2*3*4*5* "}), 3, "więcej niż 5"},
};

TEST(SpacjeFile, RefusesWhatCannotBeRunNamingTheLine) {
    for (const ErrorCase& c : ErrorCases) {
        SCOPED_TRACE(c.name);
        ExpectRefusal([&c] { ParseSpacjeFile(c.lines, "C:/cw/SPACJE1.spc"); }, "C:/cw/SPACJE1.spc",
                      c.line, c.problemPart);
    }
}

} // namespace
