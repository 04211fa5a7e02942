/*
 * Tests how ParsePrzypadkiFile turns a case-table file's lines into headings, the word label's
 * text and place, and a grid of cells, each cell a list of accepted answers split at "*". It also
 * covers which files it refuses, naming the line at fault.
 */
#include "exercises/przypadki/PrzypadkiFile.h"
#include "PrzypadkiTestFiles.h"
#include "support/Refusals.h"

#include <gtest/gtest.h>

namespace {

// The trailing comma after the seventh form is allowed and adds no eighth cell.
const std::string Kot = "kot,kot$a,kot$u,kot$a,kot$em,kot$e,kot$e,";

TEST(PrzypadkiFile, ReadsHeadingsLabelAndCells) {
    const PrzypadkiFile file = ParsePrzypadkiFile(
        MdcLines(2, {"kot", "oko"}, {Kot, "oko,ok$a,ok$u,oko,okiem*ok$iem,ok$u,oko"}), "a.mdc");
    EXPECT_EQ(file.Mode, 2);
    EXPECT_EQ(file.Headings, (std::vector<std::string>{"kot", "oko"}));
    EXPECT_EQ(file.WordLeft, 40);
    EXPECT_EQ(file.WordTop, 60);
    EXPECT_EQ(file.Word, "odmiana");
    ASSERT_EQ(file.Columns.size(), 2u);
    EXPECT_EQ(file.Columns[0][4].Answers, (std::vector<std::string>{"kot$em"}));
    // Two accepted forms; the seventh cell without its closing comma.
    EXPECT_EQ(file.Columns[1][4].Answers, (std::vector<std::string>{"okiem", "ok$iem"}));
    EXPECT_EQ(file.Columns[1][6].Answers, (std::vector<std::string>{"oko"}));
    // With two headings the forms lines are the ninth and tenth: command, mode, count, two
    // headings and three word lines come first.
    EXPECT_EQ(file.ColumnLines, (std::vector<int>{9, 10}));
}

// A column line with only two forms still gives seven cells, the rest each holding one empty
// answer.
TEST(PrzypadkiFile, MissingCellsAtTheEndAreEmpty) {
    const PrzypadkiFile file = ParsePrzypadkiFile(MdcLines(1, {"kot"}, {"kot,kota"}), "a.mdc");
    EXPECT_EQ(file.Columns[0][1].Answers, (std::vector<std::string>{"kota"}));
    EXPECT_EQ(file.Columns[0][6].Answers, (std::vector<std::string>{""}));
}

TEST(PrzypadkiFile, RefusesWhatTheTableCannotHold) {
    const std::string longForm(201, 'a');
    const struct {
        const char* name;
        std::vector<std::string> lines;
        int line;
        const char* problem;
    } cases[] = {
        {"six columns", MdcLines(1, {"a", "b", "c", "d", "e", "f"}, {}), 3, "od 1 do 5"},
        {"no columns", MdcLines(1, {}, {}), 3, "od 1 do 5"},
        {"mode 3", MdcLines(3, {"kot"}, {Kot}), 2, "od 1 do 2"},
        {"eight forms", MdcLines(1, {"kot"}, {Kot + "kotek,"}), 8, "więcej niż 7"},
        {"form of 201 letters", MdcLines(1, {"kot"}, {"a," + longForm}), 8, "200"},
        {"column line missing", MdcLines(1, {"kot", "pies"}, {Kot}), 10, "kolumny 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefusal([&] { ParsePrzypadkiFile(c.lines, "a.mdc"); }, "a.mdc", c.line, c.problem);
    }
}

} // namespace
