/*
 * Tests the state of a word-moving exercise: words to move, the slots they belong to, and at most
 * one open slot at a time. Open takes a movable word or a filled slot and returns text to edit.
 * Close stores the edit text under one of two rules for an empty edit. Check judges each slot by
 * its own expected text and gives wrong slots their word back, and ShowSolution fills every slot.
 * The Next… calls give the order that keys step through.
 */
#include "exercises/cofanie/CofanieExercise.h"

#include <gtest/gtest.h>

namespace {

using Empty = CofanieExercise::EmptySlot;

// Words: 0 "Ja", 1 slot for 3, 2 "widze", 3 "go", 4 ".", 5 "Ona", 6 slot for 8, 7 "dala",
// 8 "mu", 9 ".".
CofanieExercise TwoSlots() {
    // Slot distances count words across lines: 1 + 2 reaches word 3, and 6 + 2 reaches word 8.
    return CofanieExercise(ParseCofanieFile(
        {"Szer. okna: 60", "Ja $2 widze go .", "Ona $2 dala mu .", "POPRAWNE:", "go", "mu"},
        "x.cof"));
}

TEST(CofanieExercise, OpeningAWordTakesItToItsSlotForGood) {
    CofanieExercise exercise = TwoSlots();
    EXPECT_TRUE(exercise.Movable(3));
    EXPECT_FALSE(exercise.Movable(1)); // an empty slot waits for its word
    // Opening the word opens its slot, not the word's own place, and empties the word.
    EXPECT_EQ(exercise.Open(3), "go");
    EXPECT_EQ(exercise.OpenSlot(), 1);
    EXPECT_EQ(exercise.Word(3).Text, "");
    EXPECT_FALSE(exercise.Movable(3));
    EXPECT_TRUE(exercise.IsFilledSlot(1));
    EXPECT_THROW(exercise.Open(8), std::logic_error); // close first
    exercise.Close("  ja  ", Empty::GivesBackTheWord);
    EXPECT_EQ(exercise.OpenSlot(), CofanieExercise::NoSlot);
    EXPECT_EQ(exercise.Word(1).Text, "ja");
    // A filled slot reopens itself with what it holds.
    EXPECT_EQ(exercise.Open(1), "ja");
    EXPECT_EQ(exercise.OpenSlot(), 1);
    // Word 2 is neither a movable word nor a slot.
    EXPECT_THROW(TwoSlots().Open(2), std::invalid_argument);
}

struct CloseCase {
    const char* name;
    const char* typed;
    Empty empty;
    const char* stored;
};

// Emptiness is judged after trimming. GivesBackTheWord then stores the word as read from the file
// and ShowsADash stores the dash; either way the slot counts as filled.
const CloseCase CloseCases[] = {
    {"typed text is stored trimmed", " go ", Empty::GivesBackTheWord, "go"},
    {"empty, left for another word: the word as read", "", Empty::GivesBackTheWord, "go"},
    {"blanks only count as empty", "   ", Empty::GivesBackTheWord, "go"},
    {"empty at the check: a dash", "", Empty::ShowsADash, "(-)"},
    {"typed text at the check", "jego", Empty::ShowsADash, "jego"},
};

TEST(CofanieExercise, ClosingASlotStoresTheEditText) {
    for (const CloseCase& c : CloseCases) {
        SCOPED_TRACE(c.name);
        CofanieExercise exercise = TwoSlots();
        exercise.Open(3);
        exercise.Close(c.typed, c.empty);
        EXPECT_EQ(exercise.Word(1).Text, c.stored);
        EXPECT_TRUE(exercise.IsFilledSlot(1));
    }
}

TEST(CofanieExercise, EnterStopsAfterTheLastMovableWordAndTabGoesRound) {
    CofanieExercise exercise = TwoSlots();
    // -1 asks for the first movable; after the last one the answer is NoSlot, while the Round form
    // wraps to 3.
    EXPECT_EQ(exercise.NextMovableAfter(-1), 3);
    EXPECT_EQ(exercise.NextMovableAfter(3), 8);
    EXPECT_EQ(exercise.NextMovableAfter(8), CofanieExercise::NoSlot);
    EXPECT_EQ(exercise.NextMovableRound(8), 3);
    exercise.Open(8);
    exercise.Close("", Empty::GivesBackTheWord);
    // The filled slot is movable again; the moved word is not.
    EXPECT_EQ(exercise.NextMovableAfter(3), 6);
    EXPECT_EQ(exercise.NextMovableRound(6), 3);
    exercise.Open(3);
    exercise.Close("", Empty::GivesBackTheWord);
    EXPECT_EQ(exercise.NextMovableRound(1), 6);
    EXPECT_EQ(exercise.NextMovableRound(6), 1);
}

TEST(CofanieExercise, ACheckKeepsRightSlotsAndGivesWrongOnesTheirWordBack) {
    CofanieExercise exercise = TwoSlots();
    exercise.Open(3);
    exercise.Close("GO.", Empty::ShowsADash); // case of ASCII letters and a final stop do not count
    exercise.Open(8);
    exercise.Close("jemu", Empty::ShowsADash);
    // Slot 1 holds "GO.", which counts as "go"; slot 2 holds "jemu" against the expected "mu".
    EXPECT_FALSE(exercise.Check());
    EXPECT_TRUE(exercise.Right(0));
    EXPECT_EQ(exercise.Word(1).Text, "GO.");
    // Right takes a slot number, 0 or 1 here, not a word number.
    EXPECT_FALSE(exercise.Right(1));
    EXPECT_EQ(exercise.Word(6).Text, "mu"); // the change of form is lost, the word stays
    EXPECT_TRUE(exercise.IsFilledSlot(6));
    // The word given back is the expected "mu", so a second check passes with nothing typed.
    EXPECT_TRUE(exercise.Check());
}

TEST(CofanieExercise, ADashOrAWordNotYetMovedIsWrong) {
    CofanieExercise exercise = TwoSlots();
    exercise.Open(3);
    exercise.Close("", Empty::ShowsADash);
    EXPECT_EQ(exercise.Word(1).Text, "(-)");
    // The dash fails slot 0, and slot 1 fails because word 8 was never moved, so it stays where it
    // was and stays movable.
    EXPECT_FALSE(exercise.Check());
    EXPECT_FALSE(exercise.Right(0));
    EXPECT_EQ(exercise.Word(1).Text, "go");
    EXPECT_FALSE(exercise.Right(1));
    EXPECT_EQ(exercise.Word(8).Text, "mu");
    EXPECT_TRUE(exercise.Movable(8));
}

TEST(CofanieExercise, EachSlotIsJudgedByItsOwnExpectedText) {
    // The second slot's word lies before the first slot's word: filling only the second slot
    // must still compare it with the second expected text.
    CofanieExercise exercise(
        ParseCofanieFile({"Szer. okna: 60", "$4 a $1 b c", "POPRAWNE:", "c", "bb"}, "x.cof"));
    exercise.Open(3);
    exercise.Close("bb", Empty::ShowsADash);
    EXPECT_FALSE(exercise.Check());
    EXPECT_FALSE(exercise.Right(0));
    EXPECT_TRUE(exercise.Right(1));
    EXPECT_EQ(exercise.Word(2).Text, "bb");
}

TEST(CofanieExercise, TheSolutionFillsEverySlotAndEmptiesEveryWordNotMoved) {
    CofanieExercise exercise = TwoSlots();
    exercise.Open(3);
    // The solution also closes the slot left open.
    exercise.ShowSolution();
    EXPECT_EQ(exercise.OpenSlot(), CofanieExercise::NoSlot);
    EXPECT_EQ(exercise.Word(1).Text, "go");
    EXPECT_EQ(exercise.Word(6).Text, "mu");
    EXPECT_TRUE(exercise.IsFilledSlot(6));
    EXPECT_EQ(exercise.Word(8).Text, "");
    EXPECT_FALSE(exercise.Movable(8));
    EXPECT_TRUE(exercise.Check());
}

} // namespace
