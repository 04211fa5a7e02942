/*
 * Tests WpisywanieCBExercise, where each row asks for a typed word and a choice from the file's
 * list, and mode 2 adds a second phase in which letters of the word are marked. The tests type,
 * pick and check, then read back what each row keeps or loses. The layout test places the columns
 * of the same kind of file with FixedWidthMeasure and checks the arithmetic of their positions.
 */
#include "exercises/wpisywaniecb/WpisywanieCBExercise.h"
#include "WcbTestFiles.h"
#include "exercises/wpisywaniecb/WpisywanieCBLayout.h"
#include "support/FixedWidthMeasure.h"

#include <gtest/gtest.h>

namespace {

// Row 2's right choice, 7, names nothing on the two-entry list, so this table can never be solved.
// The "$" in each answer is left out of the word to type, so "czyta$j" accepts "czytaj".
WpisywanieCBExercise Table(int mode) {
    return WpisywanieCBExercise(ParseWpisywanieCBFile(
        WcbLines(mode, 2, "dokonany*niedokonany",
                 {"$ czyta\xe6*czyta$j*2", "$ przeczyta\xe6*przeczyta$j*1", "$ pisa\xe6*pisz*7"}),
        "a.wcb"));
}

TEST(WpisywanieCBExercise, JudgesTheWordAndTheChoiceApart) {
    WpisywanieCBExercise table = Table(1);
    table.SetTyped(0, "czytaj");
    table.Pick(0, 1); // wrong choice, right word
    table.SetTyped(1, "przeczytam");
    table.Pick(1, 1); // right choice, wrong word
    // A check empties only the wrong half of a row: row 0 loses its shown choice and row 1 loses
    // its word.
    EXPECT_EQ(table.Check(), WpisywanieCBCheck::SomeWrong);
    EXPECT_EQ(table.Typed(0), "czytaj");
    EXPECT_EQ(table.ShownChoice(0), "");
    // The wrong pick stays behind the emptied cell, so it fails again.
    EXPECT_EQ(table.Picked(0), 1);
    EXPECT_EQ(table.Typed(1), "");
    EXPECT_EQ(table.ShownChoice(1), "dokonany");
    // With nothing picked again, row 0 still holds choice 1 and fails again.
    EXPECT_EQ(table.Check(), WpisywanieCBCheck::SomeWrong);
    EXPECT_EQ(table.Picked(0), 1);
}

TEST(WpisywanieCBExercise, ARightChoiceOutsideTheListIsNeverMatched) {
    WpisywanieCBExercise table = Table(1);
    table.SetTyped(0, "czytaj");
    table.Pick(0, 2);
    table.SetTyped(1, "przeczytaj");
    table.Pick(1, 1);
    table.SetTyped(2, "pisz");
    table.Pick(2, 7); // not on the list: nothing is picked
    EXPECT_EQ(table.Picked(2), 0);
    EXPECT_EQ(table.Check(), WpisywanieCBCheck::SomeWrong);
    // The solution leaves row 2's choice blank because 7 has no entry to show, and row 1 reads the
    // answer's word with the "$" dropped.
    table.ShowSolution();
    EXPECT_EQ(table.ShownChoice(2), "");
    EXPECT_EQ(table.Typed(1), "przeczytaj");
}

struct MarkCase {
    const char* name;
    std::string typed;
    int markedLetter;
    WpisywanieCBCheck result;
};

// Letter 5, counting from 0, is the "j" of "czytaj", the letter that the "$" in "czyta$j" stands
// before; letter 4 is the "a".
const MarkCase MarkCases[] = {
    {"ending marked", "czytaj", 5, WpisywanieCBCheck::Solved},
    {"another letter marked", "czytaj", 4, WpisywanieCBCheck::SomeWrong},
    // Letter case passes the words but never the exact comparison of the marks.
    {"other letter case", "CZYTAJ", 5, WpisywanieCBCheck::SomeWrong},
};

TEST(WpisywanieCBExercise, JudgesTheMarksExactly) {
    for (const MarkCase& c : MarkCases) {
        SCOPED_TRACE(c.name);
        WpisywanieCBExercise table(ParseWpisywanieCBFile(
            WcbLines(2, 2, "dokonany*niedokonany", {"$ czyta\xe6*czyta$j*2"}), "a.wcb"));
        table.SetTyped(0, c.typed);
        table.Pick(0, 2);
        // A right word and choice in mode 2 do not solve the row yet; they open the marking phase.
        ASSERT_EQ(table.Check(), WpisywanieCBCheck::PhaseTwoBegins);
        table.ToggleLetter(0, c.markedLetter);
        EXPECT_EQ(table.Check(), c.result);
        // A failed marking check clears the marks, so Any() is true only when the table is solved.
        EXPECT_EQ(table.Marks(0).Any(), c.result == WpisywanieCBCheck::Solved);
    }
}

TEST(WpisywanieCBExercise, RowsCycleBothWays) {
    WpisywanieCBExercise table = Table(1);
    // -1 means no row is selected yet.
    EXPECT_EQ(table.CurrentRow(), -1);
    table.SelectRow(2);
    // Next from the last row wraps to row 0, and Previous from row 0 goes back to row 2.
    table.NextRow();
    EXPECT_EQ(table.CurrentRow(), 0);
    table.PreviousRow();
    EXPECT_EQ(table.CurrentRow(), 2);
}

TEST(WpisywanieCBLayout, PlacesTheColumnsInTheOrderTheFileSets) {
    const FixedWidthMeasure m;
    const auto file = [](int layout) {
        return ParseWpisywanieCBFile(WcbLines(1, 2, "tak*nie", {"ab*abcd*1", "abcdef*a*2"}, layout),
                                     "a.wcb");
    };
    // PW = 6 × 7 + 10 = 52; TW = 4 × 7 + 20 = 48; CW = 4 × 7 ("czas") = 28; G = 10.
    const WpisywanieCBLayout typingFirst(file(0), {m, m, m}, 100, 200);
    // Layout 0 puts the typing column first, so TypingCellX = PW + G + 8 = 70.
    EXPECT_EQ(typingFirst.TypingCellX(), 52 + 10 + 8);
    // The choice column follows the typing cell: 100 + 52 + 48 + 20 + 16 = 236 from the left, 44
    // wide, with row 1 at 221.
    EXPECT_EQ(typingFirst.DropDownFace(1, 19), (ScreenRect{100 + 52 + 48 + 20 + 16, 221, 44, 19}));
    EXPECT_EQ(typingFirst.EditBox(1), (ScreenRect{100 + 70 - 8, 221, 64, 20}));
    const WpisywanieCBLayout choiceFirst(file(1), {m, m, m}, 100, 200);
    // Layout 1 puts the choice column first, so typing starts at 52 + 28 + 20 + 24 = 124.
    EXPECT_EQ(choiceFirst.TypingCellX(), 52 + 28 + 20 + 24);
    EXPECT_EQ(choiceFirst.DropDownFace(0, 19).Left, 100 + 52 + 10);
    // 124 is choiceFirst's TypingCellX, so that x lands in row 1, while one pixel to its left
    // lands in no row.
    EXPECT_EQ(choiceFirst.TypingRowAt(124, 22, 2, 13), 1);
    EXPECT_EQ(choiceFirst.TypingRowAt(123, 22, 2, 13), std::nullopt);
}

} // namespace
