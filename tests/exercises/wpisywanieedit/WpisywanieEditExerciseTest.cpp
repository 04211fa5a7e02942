/*
 * Exercises the grid model behind the typed-answer table without any screen. A selected cell moves
 * down each column and on into the next. Check empties wrong boxes and keeps right ones, and
 * ShowSolution fills the boxes that are still wrong. Cells are addressed as {column, row}, and
 * every test builds a fresh exercise from Grid().
 */
#include "exercises/wpisywanieedit/WpisywanieEditExercise.h"

#include <gtest/gtest.h>

namespace {

// Three rows, two columns; every box accepts what its answers say.
WpisywanieEditGrid Grid() {
    // Each column lists its accepted answers row by row. The middle row of the second column
    // accepts two spellings.
    WpisywanieEditGrid grid;
    grid.RowLabels = {"ja", "ty", "on"};
    grid.Columns.push_back({"pojedyncza", 100, 6, {{"czytam"}, {"czytasz"}, {"czyta"}}, {}});
    grid.Columns.push_back(
        {"mnoga", 100, 11, {{"czytamy"}, {"czytacie", "wy czytacie"}, {"czytaj\xb9"}}, {}});
    return grid;
}

TEST(WpisywanieEditExercise, KeysWalkDownTheColumnsAndWrapAtTheEnds) {
    const struct {
        const char* name;
        GridCell from;
        bool forward;
        GridCell to;
    } cases[] = {
        {"down inside a column", {0, 0}, true, {0, 1}},
        {"down from the last row starts the next column", {0, 2}, true, {1, 0}},
        {"down from the last box goes to the first", {1, 2}, true, {0, 0}},
        {"up inside a column", {1, 2}, false, {1, 1}},
        {"up from the first row ends the column before", {1, 0}, false, {0, 2}},
        {"up from the first box goes to the last", {0, 0}, false, {1, 2}},
    };
    // Next and Previous wrap across column ends and around the whole grid. With 3 rows and 2
    // columns, going backwards from {0,0} reaches {1,2}.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WpisywanieEditExercise exercise(Grid());
        exercise.Select(c.from);
        if (c.forward)
            exercise.Next();
        else
            exercise.Previous();
        EXPECT_EQ(exercise.Current(), c.to);
    }
}

TEST(WpisywanieEditExercise, SelectingOutsideTheGridIsRefused) {
    WpisywanieEditExercise exercise(Grid());
    // Column 2 and row 3 lie just past the grid. A refused Select leaves the current cell at
    // {0,0}.
    EXPECT_THROW(exercise.Select({2, 0}), std::out_of_range);
    EXPECT_THROW(exercise.Select({0, 3}), std::out_of_range);
    EXPECT_THROW(exercise.Select({-1, 0}), std::out_of_range);
    EXPECT_EQ(exercise.Current(), (GridCell{0, 0}));
}

TEST(WpisywanieEditExercise, TheCheckEmptiesWrongBoxesAndKeepsRightOnes) {
    WpisywanieEditExercise exercise(Grid());
    // Typing turns a box blue. Check then returns false, because {0,1} holds a wrong word and the
    // other boxes are empty.
    exercise.SetText({0, 0}, "czytam");
    exercise.SetText({0, 1}, "czytam");
    exercise.SetText({1, 1}, "wy czytacie");
    EXPECT_EQ(exercise.Colour({0, 1}), BoxColour::Blue);
    EXPECT_FALSE(exercise.Check());

    EXPECT_TRUE(exercise.Right({0, 0}));
    EXPECT_EQ(exercise.Text({0, 0}), "czytam");
    EXPECT_EQ(exercise.Colour({0, 0}), BoxColour::Blue);
    EXPECT_TRUE(exercise.Right({1, 1})) << "a second accepted answer counts";
    EXPECT_FALSE(exercise.Right({0, 1}));
    EXPECT_EQ(exercise.Text({0, 1}), "");
    EXPECT_EQ(exercise.Colour({0, 1}), BoxColour::Black);

    // Typing into an emptied box turns it blue again.
    exercise.SetText({0, 1}, "c");
    EXPECT_EQ(exercise.Colour({0, 1}), BoxColour::Blue);

    // ShowSolution writes the first accepted answer into each wrong box and leaves right ones
    // alone.
    exercise.ShowSolution();
    EXPECT_EQ(exercise.Text({0, 1}), "czytasz");
    EXPECT_EQ(exercise.Text({1, 2}), "czytaj\xb9");
    EXPECT_EQ(exercise.Text({1, 1}), "wy czytacie") << "a right box keeps the pupil's answer";
}

TEST(WpisywanieEditExercise, EveryBoxRightSolves) {
    WpisywanieEditExercise exercise(Grid());
    // Case, spaces inside the word and one trailing full stop make no difference to the
    // comparison.
    const char* const typed[] = {"czytam",   "Czytasz",  " czytA.",
                                 "czy tamy", "czytacie", "czytaj\xb9"};
    int k = 0;
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < 3; ++row)
            exercise.SetText({column, row}, typed[k++]);
    EXPECT_TRUE(exercise.Check());
}

TEST(WpisywanieEditExercise, ABoxWithoutAnswersIsNeverRightAndShowsNoSolution) {
    WpisywanieEditGrid grid = Grid();
    // With the answer list of {0,0} cleared, Check does not empty that box, and ShowSolution has
    // nothing to put there.
    grid.Columns[0].Answers[0].clear();
    WpisywanieEditExercise exercise(std::move(grid));
    exercise.SetText({0, 0}, "czytam");
    EXPECT_FALSE(exercise.Check());
    EXPECT_FALSE(exercise.Right({0, 0}));
    EXPECT_EQ(exercise.Text({0, 0}), "czytam");
    exercise.ShowSolution();
    EXPECT_EQ(exercise.Text({0, 0}), "czytam");
}

TEST(WpisywanieEditExercise, TextBeyondABoxIsCut) {
    WpisywanieEditExercise exercise(Grid());
    // SetText keeps only the first WpisywanieEditMaxLetters characters.
    exercise.SetText({0, 0}, std::string(WpisywanieEditMaxLetters + 50, 'a'));
    EXPECT_EQ(exercise.Text({0, 0}).size(), static_cast<std::size_t>(WpisywanieEditMaxLetters));
}

} // namespace
