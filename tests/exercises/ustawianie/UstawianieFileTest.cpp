/*
 * Feeds ParseUstawianieFile lines that are already split, as a file gives them: first a count line
 * whose number starts after an eleven-character label, then one pair per line. The tests check how
 * each pair line is cut at its first star, how many lines are read, and which files are refused
 * with which line and message. Each case passes "x.ust" as the file name that refusals report.
 */
#include "exercises/ustawianie/UstawianieFile.h"
#include "support/Refusals.h"

#include <gtest/gtest.h>

namespace {

// Only the label's length matters, as the digits used in its place below show.
const std::string Label = "Ilosc par: "; // 11 characters, never read

std::vector<std::string> FileOf(std::vector<std::string> pairLines) {
    // The count line says how many pair lines follow.
    pairLines.insert(pairLines.begin(), Label + std::to_string(pairLines.size()));
    return pairLines;
}

struct PairCase {
    const char* name;
    std::string fileLine;
    std::string left;
    std::string right;
    bool hasSeparator;
};

const PairCase PairCases[] = {
    {"plain pair", "du\xbfy*ma\xb3y", "du\xbfy", "ma\xb3y", true},
    {"cut at the first star", "a*b*c", "a", "b*c", true},
    {"blanks kept", " a * b ", " a ", " b ", true},
    {"every quote rewritten", "<Pan> <Tadeusz>*<A>", "\x84Pan\x94 \x84Tadeusz\x94",
     "\x84"
     "A\x94",
     true},
    {"empty right text", "a*", "a", "", true},
    {"empty left text", "*b", "", "b", true},
    {"no star: all left", "bez gwiazdki", "bez gwiazdki", "", false},
    {"empty line", "", "", "", false},
    // The search answers 255 for "absent": a star as the 254th character is not found.
    {"star as the 254th character", std::string(253, 'a') + "*b", std::string(253, 'a') + "*b", "",
     false},
    {"star as the 255th character", std::string(254, 'a') + "*b", std::string(254, 'a'), "b", true},
};

TEST(UstawianieFile, CutsEachPairAtItsFirstStar) {
    for (const PairCase& c : PairCases) {
        SCOPED_TRACE(c.name);
        const std::vector<UstawianiePair> pairs =
            ParseUstawianieFile(FileOf({c.fileLine}), "x.ust");
        ASSERT_EQ(pairs.size(), 1u);
        EXPECT_EQ(pairs[0].Left, c.left);
        EXPECT_EQ(pairs[0].Right, c.right);
        EXPECT_EQ(pairs[0].HasSeparator, c.hasSeparator);
        EXPECT_EQ(pairs[0].Line, 2);
    }
}

TEST(UstawianieFile, ReadsAsManyPairsAsTheCountSays) {
    const std::vector<UstawianiePair> pairs =
        ParseUstawianieFile({"12345678901 2 ", "a*1", "b*2", "not a pair"}, "x.ust");
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[1].Left, "b");
    EXPECT_EQ(pairs[1].Line, 3);
}

TEST(UstawianieFile, TakesTenPairsAtMost) {
    EXPECT_EQ(ParseUstawianieFile(FileOf(std::vector<std::string>(10, "a*b")), "x.ust").size(),
              10u);
}

TEST(UstawianieFile, RefusesWhatCannotBeRun) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
        int line;
        std::string problem;
    } cases[] = {
        {"eleven pairs", FileOf(std::vector<std::string>(11, "a*b")), 1, "od 1 do 10"},
        {"no pairs", {Label + "0"}, 1, "od 1 do 10"},
        {"count not a number", {Label + "dwie", "a*b"}, 1, "liczba par"},
        {"empty file", {}, 1, "liczba par"},
        {"fewer lines than pairs", {Label + "3", "a*b", "c*d"}, 4, "brak wiersza pary"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefusal([&] { ParseUstawianieFile(c.lines, "x.ust"); }, "x.ust", c.line, c.problem);
    }
}

} // namespace
