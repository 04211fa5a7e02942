/*
 * Exercises PrzecinkiExercise, where each word has one comma slot behind it and a cursor moves
 * between the slots. SetLineStarts gives the first slot of each displayed line, and the cursor's
 * line is derived from those starts. The cursor's text is edited on its own and written into its
 * slot only when the cursor leaves. Check compares the slots with the commas the file expects, and
 * ShowSolution sets exactly those.
 */
#include "exercises/przecinki/PrzecinkiExercise.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// Six words on three lines of two: a, b | c, d | e, f — commas expected behind a and d.
PrzecinkiExercise ThreeLines() {
    PrzecinkiExercise exercise(ParsePrzecinkiFile({"a, b c d, e f"}, "x.znk"));
    exercise.SetLineStarts({0, 2, 4});
    return exercise;
}

using Move = std::function<void(PrzecinkiExercise&)>;
// Member function pointers are wrapped in std::function so each case can name its move as data.
const Move Next = &PrzecinkiExercise::NextSlot;
const Move Previous = &PrzecinkiExercise::PreviousSlot;
const Move Down = &PrzecinkiExercise::LineDown;
const Move Up = &PrzecinkiExercise::LineUp;

struct MoveCase {
    const char* name;
    int from;
    Move move;
    int slot;
    int line;
};

const MoveCase MoveCases[] = {
    {"next within a line", 0, Next, 1, 0},
    {"next onto the next line", 1, Next, 2, 1},
    {"next after the last slot wraps to the first", 5, Next, 0, 0},
    {"previous from a line's first slot goes to the line above", 2, Previous, 1, 0},
    {"previous before the first slot wraps to the last", 0, Previous, 5, 2},
    {"down goes to the next line's first slot", 1, Down, 2, 1},
    {"down from the last line wraps to the first", 5, Down, 0, 0},
    {"up goes to the line above's first slot", 3, Up, 0, 0},
    {"up from the first line wraps to the last", 1, Up, 4, 2},
};

TEST(PrzecinkiExercise, TheCursorMovesAndWrapsAtBothEnds) {
    for (const MoveCase& c : MoveCases) {
        SCOPED_TRACE(c.name);
        PrzecinkiExercise exercise = ThreeLines();
        exercise.SelectSlot(c.from);
        c.move(exercise);
        EXPECT_EQ(exercise.CurrentSlot(), c.slot);
        EXPECT_EQ(exercise.CurrentLine(), c.line);
    }
}

struct StoreCase {
    const char* name;
    bool commaBefore;
    const char* cursorText;
    bool commaAfter;
};

const StoreCase StoreCases[] = {
    {"a comma is set", false, ",", true},
    {"a deleted comma clears the slot", true, "", false},
    {"a blank clears the slot", true, " ", false},
    {"anything else leaves a comma", true, "x", true},
    {"anything else leaves an empty slot", false, ".", false},
};

// StoreCursorText only changes the cursor text, and NextSlot commits it to slot 2. A ',' sets the
// comma, an empty or single-blank text clears it, and any other text leaves the slot as it was.
TEST(PrzecinkiExercise, TheSlotTakesTheCursorsTextWhenTheCursorLeaves) {
    for (const StoreCase& c : StoreCases) {
        SCOPED_TRACE(c.name);
        PrzecinkiExercise exercise = ThreeLines();
        exercise.SelectSlot(2);
        exercise.StoreCursorText(c.commaBefore ? "," : "");
        EXPECT_EQ(exercise.CursorText(), c.commaBefore ? "," : "");
        exercise.StoreCursorText(c.cursorText);
        exercise.NextSlot();
        EXPECT_EQ(exercise.HasComma(2), c.commaAfter);
        EXPECT_EQ(exercise.CurrentSlot(), 3);
    }
}

// TypeComma stores the comma at once and moves on; from the last slot, 5, the cursor wraps to 0
// with an empty cursor text.
TEST(PrzecinkiExercise, ATypedCommaIsStoredAndTheCursorMovesOnAtOnce) {
    PrzecinkiExercise exercise = ThreeLines();
    exercise.SelectSlot(5);
    exercise.TypeComma();
    EXPECT_TRUE(exercise.HasComma(5));
    EXPECT_EQ(exercise.CurrentSlot(), 0);
    EXPECT_EQ(exercise.CursorText(), "");
}

// TypeComma advances the cursor, so typing twice from slot 0 sets slots 0 and 1. Check removes the
// extra comma at slot 1 but adds nothing at slot 3. Once slot 3 is set the answer passes, and one
// more comma at slot 5 fails it again.
TEST(PrzecinkiExercise, ACheckClearsExtraCommasAndLeavesMissingOnesMissing) {
    PrzecinkiExercise exercise = ThreeLines();
    EXPECT_EQ(exercise.ExpectedCommaCount(), 2);
    exercise.SelectSlot(0);
    exercise.TypeComma(); // right
    exercise.TypeComma(); // extra, behind b; the one behind d stays missing
    EXPECT_FALSE(exercise.Check());
    EXPECT_EQ(exercise.Commas(), (std::vector<bool>{true, false, false, false, false, false}));

    exercise.SelectSlot(3);
    exercise.TypeComma();
    EXPECT_TRUE(exercise.Check());
    exercise.SelectSlot(5);
    exercise.TypeComma();
    EXPECT_FALSE(exercise.Check()) << "one comma too many spoils a complete answer";

    exercise.ShowSolution();
    EXPECT_EQ(exercise.Commas(), (std::vector<bool>{true, false, false, true, false, false}));
}

TEST(PrzecinkiExercise, LinesFollowTheLayoutAndNonsenseIsRefused) {
    PrzecinkiExercise exercise = ThreeLines();
    exercise.SelectSlot(3);
    exercise.SetLineStarts({0, 3});
    EXPECT_EQ(exercise.CurrentLine(), 1);
    EXPECT_EQ(exercise.LineCount(), 2);
    for (const std::vector<int>& starts : {std::vector<int>{}, std::vector<int>{1},
                                           std::vector<int>{0, 2, 2}, std::vector<int>{0, 6}})
        EXPECT_THROW(exercise.SetLineStarts(starts), std::invalid_argument);
    EXPECT_THROW(exercise.SelectSlot(6), std::out_of_range);
    EXPECT_THROW(PrzecinkiExercise(std::vector<PrzecinkiWord>{}), std::invalid_argument);
}

} // namespace
