/*
 * Parses the typed-answer grid file from its lines and checks the grid it yields and how answer
 * lines are split. It also checks that each refusal names the file, the 1-based line and the limit
 * that was broken. The file holds the row and column counts, a line of column titles, a line of
 * row labels, then for each column a heading, a width and one answer line per row.
 */
#include "exercises/wpisywanieedit/WpisywanieEditFile.h"
#include "support/Refusals.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// Two rows, two columns: the labels are never read, only skipped by their length.
Lines TwoByTwo() {
    return {"Ile wierszy2",
            "Ile kolumn2",
            "Kolumny: liczba pojedyncza*mnoga*",
            "ja*ty*",
            "--- kolumna 1 ---",
            "Szerok.: 90",
            "1 czytam*",
            "2 czytasz*czytasz tak*",
            "--- kolumna 2 ---",
            "Szerok.:120",
            "1;czytamy*",
            "1 czytacie*"};
}

TEST(WpisywanieEditFile, ReadsTitlesLabelsWidthsAndAnswers) {
    const WpisywanieEditGrid grid = ParseWpisywanieEditFile(TwoByTwo(), "x.wpe");
    EXPECT_EQ(grid.RowLabels, (Lines{"ja", "ty"}));
    ASSERT_EQ(grid.ColumnCount(), 2);
    EXPECT_EQ(grid.Columns[0].Title, "liczba pojedyncza");
    EXPECT_EQ(grid.Columns[1].Title, "mnoga");
    EXPECT_EQ(grid.Columns[0].Width, 90);
    EXPECT_EQ(grid.Columns[1].Width, 120);
    // Line numbers are stored with each column; the file checker's warnings point at them.
    EXPECT_EQ(grid.Columns[1].WidthLine, 10);
    EXPECT_EQ(grid.Columns[0].Answers[1], (Lines{"czytasz", "czytasz tak"}));
    EXPECT_EQ(grid.Columns[1].Answers[0], (Lines{"czytamy"}));
    EXPECT_EQ(grid.Columns[1].AnswerLines, (std::vector<int>{11, 12}));
}

// An answer line begins with its count digit and one separator character, followed by that many
// answers, each closed by a star.
TEST(WpisywanieEditFile, AnswerLinesAsTheyAreWritten) {
    const struct {
        const char* name;
        std::string line;
        Lines answers;
    } cases[] = {
        {"any separator after the digit", "2|a*b*", {"a", "b"}},
        {"text after the last counted answer is not read", "1 a*b*c", {"a"}},
        {"an empty answer", "2 *b*", {"", "b"}},
        {"no answers at all", "0", {}},
        {"five answers", "5 a*b*c*d*e*", {"a", "b", "c", "d", "e"}},
        {"answer of the longest length",
         "1 " + std::string(WpisywanieEditMaxLetters, 'x') + "*",
         {std::string(WpisywanieEditMaxLetters, 'x')}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lines file = TwoByTwo();
        file[6] = c.line;
        EXPECT_EQ(ParseWpisywanieEditFile(file, "x.wpe").Columns[0].Answers[0], c.answers);
    }
}

TEST(WpisywanieEditFile, RefusesWhatTheGridCannotHoldNamingLineAndLimit) {
    const struct {
        const char* name;
        std::size_t line; // 1-based, the line replaced
        std::string text;
        std::string problem;
    } cases[] = {
        {"rows not a number", 1, "Ile wierszydwa", "liczba wierszy"},
        {"no rows", 1, "Ile wierszy0", "od 1 do 10"},
        {"eleven rows", 1, "Ile wierszy11", "od 1 do 10, a wynosi 11"},
        {"five columns", 2, "Ile kolumn5", "od 1 do 4, a wynosi 5"},
        {"a title without its star", 3, "Kolumny: pojedyncza*mnoga", "po tytule kolumny nr 2"},
        {"a label without its star", 4, "ja ty", "po opisie wiersza nr 1"},
        {"width not a number", 6, "Szerok.:ok", "szerokość kolumny 1"},
        {"width zero", 10, "Szerok.:0", "od 1 do 640, a wynosi 0"},
        {"width too large", 10, "Szerok.:641", "od 1 do 640"},
        {"six answers", 7, "6 a*b*c*d*e*f*", "najwyżej 5 poprawnych odpowiedzi, a ma 6"},
        {"count not a digit", 8, "x czytasz*", "cyfrą"},
        {"an empty answer line", 12, "", "cyfrą"},
        {"fewer answers than counted", 8, "3 a*b*", "po odpowiedzi nr 3 (ma ich być 3)"},
        {"an answer longer than a box holds", 11,
         "1 " + std::string(WpisywanieEditMaxLetters + 1, 'x') + "*", "więcej niż 200 znaków"},
    };
    // Each case replaces one line of the good file. A missing star after a title or label is named
    // by that title's or label's number. An empty answer line fails because its count digit is
    // missing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lines file = TwoByTwo();
        file[c.line - 1] = c.text;
        ExpectRefusal([&] { ParseWpisywanieEditFile(file, "x.wpe"); }, "x.wpe",
                      static_cast<int>(c.line), c.problem);
    }
}

TEST(WpisywanieEditFile, AShortFileNamesTheFirstMissingLine) {
    // Cutting the file after any number of lines, from none up to all but the last, must name line
    // kept+1 as missing.
    for (std::size_t kept = 0; kept < TwoByTwo().size(); ++kept) {
        SCOPED_TRACE(kept);
        Lines file = TwoByTwo();
        file.resize(kept);
        ExpectRefusal([&] { ParseWpisywanieEditFile(file, "x.wpe"); }, "x.wpe",
                      static_cast<int>(kept) + 1, "brak wiersza");
    }
}

} // namespace
