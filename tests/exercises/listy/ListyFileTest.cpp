/*
 * Checks ParseListyFile, which turns the lines of a table file into a ListyFile, and
 * UnreachableAnswers, which lists row answers that point past their column's options. FileOf
 * builds lines in a fixed order: row count, row spacing, column count, titles, the single row line
 * and the first column's left edge. For each column it then adds an options-count line followed by
 * that column's comma-ended options. Refusals are checked through ExpectRefusal against the file
 * name, a 1-based line number and part of the problem text.
 */
#include "exercises/listy/ListyFile.h"
#include "support/Refusals.h"

#include <gtest/gtest.h>

namespace {

// Labels of 11, 14, 12, 9, 12 and 13 characters, never read.
std::vector<std::string> FileOf(int rows, int columns, const std::string& titles,
                                const std::string& rowLine,
                                const std::vector<std::string>& optionLines) {
    std::vector<std::string> lines = {"Ile wierszy" + std::to_string(rows),
                                      "Odstep wierszy4",
                                      "Ile kolumn: " + std::to_string(columns),
                                      "Tytuly:  " + titles,
                                      rowLine,
                                      "Lewa kolumny150"};
    for (const std::string& line : optionLines)
        lines.push_back(line);
    return lines;
}

// Two columns with three and two options, each option ending in a comma; a count larger than the
// options that follow it is refused.
const std::vector<std::string> TwoColumns = {"Ile mozliwosc3", "m,\xbf,n,", "Ile mozliwosc2",
                                             "poj,mn,"};

// The row line packs each row as text, '*', one digit per column, then ';'. So "kot*11" gives
// Correct {1, 1}. Both rows' answers fall within their columns' 3 and 2 options, so nothing is
// unreachable.
TEST(ListyFile, ReadsTitlesRowsAndOptions) {
    const ListyFile file = ParseListyFile(
        FileOf(2, 2, "rodzaj,liczba,", "kot*11;ksi\xb9\xbfki*22;", TwoColumns), "x.lst");
    EXPECT_EQ(file.RowSpacing, 4);
    EXPECT_EQ(file.FirstColumnLeft, 150);
    ASSERT_EQ(file.Columns.size(), 2u);
    EXPECT_EQ(file.Columns[0].Title, "rodzaj");
    EXPECT_EQ(file.Columns[1].Title, "liczba");
    EXPECT_EQ(file.Columns[0].Options, (std::vector<std::string>{"m", "\xbf", "n"}));
    EXPECT_EQ(file.Columns[1].Options, (std::vector<std::string>{"poj", "mn"}));
    ASSERT_EQ(file.Rows.size(), 2u);
    EXPECT_EQ(file.Rows[0].Text, "kot");
    EXPECT_EQ(file.Rows[0].Correct, (std::vector<int>{1, 1}));
    EXPECT_EQ(file.Rows[1].Text, "ksi\xb9\xbfki");
    EXPECT_EQ(file.Rows[1].Correct, (std::vector<int>{2, 2}));
    EXPECT_TRUE(UnreachableAnswers(file).empty());
}

TEST(ListyFile, ReadsTheWholeOfLinesLongerThanTheUsualSearchReaches) {
    // Twenty rows of eight columns make a row line of far more than 255 characters; the last
    // row must still be found, and the last column's options too.
    std::string rowLine;
    // Each row carries the digits 1 to 8, one per column, so the last row's Correct must come out
    // as {1, ..., 8}.
    for (int row = 1; row <= 20; ++row)
        rowLine += "wiersz numer " + std::to_string(row) + "*12345678;";
    std::vector<std::string> options;
    std::string manyOptions;
    for (int option = 1; option <= 9; ++option)
        manyOptions +=
            "mo\xbfliwo\x9c\xe6 wyra\x9fnie d\xb3u\xbfsza numer " + std::to_string(option) + ",";
    // Every column gets the same nine long options, so the check on Columns[7].Options[8] reaches
    // the final option of the final column.
    for (int column = 0; column < 8; ++column) {
        options.push_back("Ile mozliwosc9");
        options.push_back(manyOptions);
    }
    // These asserts guard the premise: if the generated lines were 255 characters or shorter, the
    // test would no longer reach past that length.
    ASSERT_GT(rowLine.size(), 255u);
    ASSERT_GT(manyOptions.size(), 255u);
    const ListyFile file = ParseListyFile(FileOf(20, 8, "a,b,c,d,e,f,g,h,", rowLine, options), "x");
    ASSERT_EQ(file.Rows.size(), 20u);
    EXPECT_EQ(file.Rows[19].Text, "wiersz numer 20");
    EXPECT_EQ(file.Rows[19].Correct, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(file.Columns[7].Options[8], "mo\xbfliwo\x9c\xe6 wyra\x9fnie d\xb3u\xbfsza numer 9");
}

// The final row "y*2" ends the line right after its digit, and it must still be read with Correct
// {2}.
TEST(ListyFile, TheLastRowNeedsNoSeparatorAfterItsDigits) {
    const ListyFile file =
        ParseListyFile(FileOf(2, 1, "a,", "x*1;y*2", {"Ile mozliwosc2", "p,q,"}), "x");
    EXPECT_EQ(file.Rows[1].Text, "y");
    EXPECT_EQ(file.Rows[1].Correct, std::vector<int>{2});
}

// "x*13" asks for option 3 in column 2, which has two options, and "y*41" asks for option 4 in
// column 1, which has three. Results come row by row with 0-based Row and Column.
TEST(ListyFile, FindsAnswersPastTheirColumnsOptions) {
    const ListyFile file = ParseListyFile(FileOf(2, 2, "a,b,", "x*13;y*41;", TwoColumns), "x.lst");
    const std::vector<ListyUnreachableAnswer> found = UnreachableAnswers(file);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].Row, 0);
    EXPECT_EQ(found[0].Column, 1);
    EXPECT_EQ(found[1].Row, 1);
    EXPECT_EQ(found[1].Column, 0);
}

struct Refusal {
    const char* name;
    std::vector<std::string> lines;
    int line;
    const char* problem;
};

TEST(ListyFile, RefusesWhatTheTableCannotHold) {
    const std::string nineOptions = "a,b,c,d,e,f,g,h,i,";
    const Refusal refusals[] = {
        {"21 rows", FileOf(21, 2, "a,b,", "x*11;", TwoColumns), 1, "od 1 do 20, a wynosi 21"},
        {"no rows", FileOf(0, 2, "a,b,", "x*11;", TwoColumns), 1, "od 1 do 20"},
        {"9 columns", FileOf(1, 9, "a,b,", "x*11;", TwoColumns), 3, "od 1 do 8, a wynosi 9"},
        {"10 options", FileOf(1, 1, "a,", "x*1;", {"Ile mozliwosc10", nineOptions + "j,"}), 7,
         "od 1 do 9, a wynosi 10"},
        {"second column's options",
         FileOf(1, 2, "a,b,", "x*11;", {"Ile mozliwosc1", "a,", "Ile mozliwosc12", "b,"}), 9,
         "w kolumnie nr 2 ma wynosić od 1 do 9"},
        {"spacing not a number", {"Ile wierszy1", "Odstep wierszyx"}, 2, "odstęp"},
        {"title without comma", FileOf(1, 2, "a,b", "x*11;", TwoColumns), 4, "tytułu kolumny nr 2"},
        {"row missing", FileOf(2, 2, "a,b,", "x*11;", TwoColumns), 5, "wiersza tabeli nr 2"},
        {"too few digits", FileOf(1, 2, "a,b,", "x*1", TwoColumns), 5, "2 cyfr od 1 do 9"},
        {"digit 0", FileOf(1, 2, "a,b,", "x*10;", TwoColumns), 5, "cyfr od 1 do 9"},
        {"letter for digit", FileOf(1, 2, "a,b,", "x*1a;", TwoColumns), 5, "cyfr od 1 do 9"},
        {"options fewer than count",
         FileOf(1, 2, "a,b,", "x*11;", {"Ile mozliwosc3", "m,f,", "Ile mozliwosc2", "p,m,"}), 8,
         "możliwości do wyboru nr 3"},
        {"options line missing",
         FileOf(1, 2, "a,b,", "x*11;", {"Ile mozliwosc3", "m,f,n,", "Ile mozliwosc2"}), 10,
         "brak wiersza"},
        {"left missing",
         {"Ile wierszy1", "Odstep wierszy4", "Ile kolumn: 1", "Tytuly:  a,", "x*1;"},
         6,
         "położenie pierwszej kolumny"},
    };
    // The parse result is discarded; only the refusal matters, and it is checked for the file
    // name, the line and the message fragment.
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        ExpectRefusal([&] { ParseListyFile(r.lines, "zle.lst"); }, "zle.lst", r.line, r.problem);
    }
}

} // namespace
