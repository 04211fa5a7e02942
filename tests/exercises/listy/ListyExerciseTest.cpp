/*
 * Drives ListyExercise through its public calls on a two-row, two-column table. Choose records
 * option numbers, Check judges them and empties the wrong cells, and ShowSolution fills cells from
 * each row's Correct digits and marks the ones it filled. Options are numbered from 1, and Chosen
 * reports 0 for an empty cell, so most checks compare raw option numbers rather than texts.
 */
#include "exercises/listy/ListyExercise.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Two rows, two columns: "kot" is m/poj (1,1), "książki" ż/mn (2,2).
ListyExercise TwoByTwo() {
    ListyFile file;
    file.Columns = {{"rodzaj", {"m", "\xbf", "n"}}, {"liczba", {"poj", "mn"}}};
    file.Rows = {{"kot", {1, 1}}, {"ksi\xb9\xbfki", {2, 2}}};
    return ListyExercise(std::move(file));
}

struct Cell {
    int row;
    int column;
    int chosen;
};

struct CheckCase {
    const char* name;
    std::vector<Cell> choices;
    bool solved;
    std::vector<Cell> after; // every cell, row by row
};

// Each case starts from a fresh exercise, so no choices carry over. In "one wrong, one empty",
// cell (0,1) chose 2 where 1 is right and (1,1) was never chosen, so both read 0 after Check while
// the right cells stay. In the last case the later Choose of 1 replaces the earlier 3. No cell is
// ever flagged as filled by the solution, since only ShowSolution sets that flag.
TEST(ListyExercise, CheckEmptiesOnlyTheWrongCells) {
    const CheckCase cases[] = {
        {"nothing chosen", {}, false, {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}}},
        {"all right",
         {{0, 0, 1}, {0, 1, 1}, {1, 0, 2}, {1, 1, 2}},
         true,
         {{0, 0, 1}, {0, 1, 1}, {1, 0, 2}, {1, 1, 2}}},
        {"one wrong, one empty",
         {{0, 0, 1}, {0, 1, 2}, {1, 0, 2}},
         false,
         {{0, 0, 1}, {0, 1, 0}, {1, 0, 2}, {1, 1, 0}}},
        {"changed to the right one",
         {{0, 0, 3}, {0, 0, 1}, {0, 1, 1}, {1, 0, 2}, {1, 1, 2}},
         true,
         {{0, 0, 1}, {0, 1, 1}, {1, 0, 2}, {1, 1, 2}}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        ListyExercise exercise = TwoByTwo();
        for (const Cell& choice : c.choices)
            exercise.Choose(choice.row, choice.column, choice.chosen);
        EXPECT_EQ(exercise.Check(), c.solved);
        for (const Cell& cell : c.after) {
            EXPECT_EQ(exercise.Chosen(cell.row, cell.column), cell.chosen)
                << cell.row << "," << cell.column;
            EXPECT_FALSE(exercise.FilledBySolution(cell.row, cell.column));
        }
    }
}

// Cell (0,0) already holds the right option 1, so the solution keeps it as the pupil's. Cell (1,1)
// held the wrong 1 and is overwritten with option 2, "mn", and flagged, as are the two cells left
// empty.
TEST(ListyExercise, SolutionFillsWhatIsNotRightAndKeepsThePupilsRightChoices) {
    ListyExercise exercise = TwoByTwo();
    exercise.Choose(0, 0, 1); // right
    exercise.Choose(1, 1, 1); // wrong
    exercise.ShowSolution();
    EXPECT_EQ(exercise.CellText(0, 0), "m");
    EXPECT_FALSE(exercise.FilledBySolution(0, 0));
    EXPECT_EQ(exercise.CellText(0, 1), "poj");
    EXPECT_TRUE(exercise.FilledBySolution(0, 1));
    EXPECT_EQ(exercise.CellText(1, 0), "\xbf");
    EXPECT_TRUE(exercise.FilledBySolution(1, 0));
    EXPECT_EQ(exercise.CellText(1, 1), "mn");
    EXPECT_TRUE(exercise.FilledBySolution(1, 1));
}

// Row digit 5 exceeds the column's two options, so no choice can match it. The pupil's 2 still
// shows as "y" after ShowSolution, Check fails, and the failed check then empties the cell.
TEST(ListyExercise, AnAnswerPastTheOptionsIsNeverRightAndLeavesTheCellInTheSolution) {
    ListyFile file;
    file.Columns = {{"a", {"x", "y"}}};
    file.Rows = {{"r", {5}}};
    ListyExercise exercise(std::move(file));
    exercise.Choose(0, 0, 2);
    exercise.ShowSolution();
    EXPECT_EQ(exercise.CellText(0, 0), "y");
    EXPECT_FALSE(exercise.Check());
    EXPECT_EQ(exercise.CellText(0, 0), "");
}

// Options run from 1 to the column's option count: 3 is past column 1's two options, and 0 is
// below the range. Row 2 is past the two rows. Each refusal throws std::out_of_range and leaves
// the cell unchosen.
TEST(ListyExercise, RefusesOptionsOutsideTheColumn) {
    ListyExercise exercise = TwoByTwo();
    EXPECT_THROW(exercise.Choose(0, 1, 3), std::out_of_range);
    EXPECT_THROW(exercise.Choose(0, 0, 0), std::out_of_range);
    EXPECT_THROW(exercise.Choose(2, 0, 1), std::out_of_range);
    EXPECT_EQ(exercise.Chosen(0, 1), 0);
}

} // namespace
