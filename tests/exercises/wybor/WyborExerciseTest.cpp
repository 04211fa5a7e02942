/*
 * Tests the choice exercise's rules without a screen. Answers are shuffled through a random
 * source, so InFileOrder scripts swaps that leave file order intact, and the narrator's comments
 * are picked from scripted draws as well. In mode 1 every answer click is judged as an attempt. In
 * mode 2 (and mode 7, which also counts as drop-down mode) finding the right answer is free, and
 * only the later picks from the choice list are judged.
 */
#include "exercises/wybor/WyborExercise.h"
#include "users/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace {

// `count` answers named a, b, c, … of which the one at `right` is right.
WyborFile FileWith(int count, int right, int mode) {
    // RightChoice is counted from 1: 2 means the second entry, "biernik", which is Pick(1) and
    // what ShowSolution picks.
    WyborFile file;
    file.Mode = mode;
    for (int i = 0; i < count; ++i)
        file.Answers.push_back({std::string(1, static_cast<char>('a' + i)), i == right});
    file.Choices = {"mianownik", "biernik", "narzednik"};
    file.RightChoice = 2;
    return file;
}

// The answers in file order: an even number of swaps of the same two answers undoes itself,
// and a single answer is not shuffled at all.
WyborExercise InFileOrder(WyborFile file) {
    const int count = static_cast<int>(file.Answers.size());
    EXPECT_TRUE(count == 1 || count % 2 == 0);
    ScriptedRandom random;
    // Each scripted swap exchanges the same two places, so count swaps, with count even, bring the
    // order back. Exhausted then confirms the constructor used exactly that many draws.
    for (int swap = 0; count > 1 && swap < count; ++swap)
        random.Script({1, 2});
    WyborExercise exercise(std::move(file), random);
    EXPECT_TRUE(random.Exhausted());
    return exercise;
}

// Tries left fall as 4 minus the attempt number, e.g. the tenth click gives 4 - 10 = -6.
TEST(WyborExerciseTest, Mode1SetsTheAttemptNumberByTheClicksItTook) {
    const struct {
        const char* name;
        int wrongClicks;
        int attemptNumber;
        int triesLeft;
    } cases[] = {
        {"right at once", 0, 1, 3},
        {"right at the second click", 1, 2, 2},
        {"right at the fourth click", 3, 4, 0},
        {"right at the tenth click, past any comment", 9, 10, -6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WyborExercise exercise = InFileOrder(FileWith(10, 9, 1));
        ASSERT_EQ(exercise.Answer(9).Text, "j");
        for (int click = 0; click < c.wrongClicks; ++click) {
            const AnswerClick wrong = exercise.ClickAnswer(click);
            EXPECT_FALSE(wrong.Right);
            EXPECT_EQ(wrong.AttemptNumber, click + 1);
            // A wrong answer clicked in mode 1 is not left shown.
            EXPECT_FALSE(exercise.Shown(click));
        }
        const AnswerClick right = exercise.ClickAnswer(9);
        EXPECT_TRUE(right.Right);
        EXPECT_TRUE(right.Solved);
        EXPECT_EQ(right.AttemptNumber, c.attemptNumber);
        EXPECT_EQ(exercise.TriesLeft(), c.triesLeft);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(exercise.Shown(i), i == 9) << i;
        // Once found, nothing more is judged.
        EXPECT_FALSE(exercise.ClickAnswer(9).AttemptNumber);
        EXPECT_EQ(exercise.TriesLeft(), c.triesLeft);
    }
}

TEST(WyborExerciseTest, Mode2CountsOnlyThePicksAndFailsAtTheThirdWrongOne) {
    WyborExercise exercise = InFileOrder(FileWith(2, 1, 2));
    ASSERT_EQ(exercise.Answer(1).Text, "b");
    const AnswerClick wrong = exercise.ClickAnswer(0);
    EXPECT_FALSE(wrong.Right);
    // Answer clicks in mode 2 cost no attempt, right or wrong.
    EXPECT_FALSE(wrong.AttemptNumber);
    const AnswerClick right = exercise.ClickAnswer(1);
    EXPECT_TRUE(right.Right);
    EXPECT_FALSE(right.Solved);
    EXPECT_FALSE(right.AttemptNumber);
    EXPECT_EQ(exercise.Found(), 1);
    EXPECT_EQ(exercise.WrongChoices(), 0);
    EXPECT_EQ(exercise.TriesLeft(), 2);

    EXPECT_EQ(exercise.Pick(0), PickOutcome::Wrong);
    EXPECT_EQ(exercise.Picked(), "mianownik");
    EXPECT_EQ(exercise.Pick(2), PickOutcome::Wrong);
    EXPECT_EQ(exercise.Pick(0), PickOutcome::Failed);
    EXPECT_EQ(exercise.WrongChoices(), 3);
    // Tries left in mode 2 are 2 minus the wrong picks: 2 - 3 = -1, and the third wrong pick is
    // the one that fails.
    EXPECT_EQ(exercise.TriesLeft(), -1);

    // ShowSolution sets the pick to the right choice and shows the right answer.
    exercise.ShowSolution();
    EXPECT_EQ(exercise.Picked(), "biernik");
    EXPECT_TRUE(exercise.Shown(1));
}

TEST(WyborExerciseTest, Mode2RightPick) {
    // Even with one answer and mode 7 the exercise counts as drop-down mode, with picks indexed
    // from 0.
    WyborExercise exercise = InFileOrder(FileWith(1, 0, 7));
    EXPECT_TRUE(exercise.DropDownMode());
    exercise.ClickAnswer(0);
    EXPECT_EQ(exercise.Pick(0), PickOutcome::Wrong);
    EXPECT_EQ(exercise.Pick(1), PickOutcome::Right);
    EXPECT_EQ(exercise.WrongChoices(), 1);
}

// The first draw decides whether any comment is made (17 gives none), and later draws pick the
// speaker and then the recording. With no tries left, or fewer, nothing is drawn, which the empty
// scripts confirm.
TEST(WyborExerciseTest, WrongAnswerCommentsByTriesLeft) {
    const struct {
        const char* name;
        int triesLeft;
        std::vector<int> draws;
        std::optional<NarratorComment> comment;
    } cases[] = {
        {"most clicks bring nothing", 3, {17}, std::nullopt},
        {"three left: the girl", 3, {18, 6}, NarratorComment{'D', "D_T_o01"}},
        {"three left: Ravozore", 3, {20, 5}, NarratorComment{'M', "M_T_o01"}},
        {"two left: the girl's third", 2, {19, 10, 3}, NarratorComment{'D', "D_T_o03"}},
        {"two left: Ravozore", 2, {19, 1}, NarratorComment{'M', "M_T_o01"}},
        {"one left: the boy", 1, {18, 2}, NarratorComment{'C', "C_kt_o01"}},
        {"one left: Ravozore", 1, {18, 1}, NarratorComment{'M', "M_t_o02"}},
        {"none left: silence, no draw", 0, {}, std::nullopt},
        {"below zero: silence", -2, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random;
        random.Script(c.draws);
        EXPECT_EQ(ChooseWrongAnswerComment(c.triesLeft, random), c.comment);
        EXPECT_TRUE(random.Exhausted());
    }
}

// With no tries left, a draw of 4 gives the boy's comment and 5 gives none. With one try left no
// draw is made, since the two scripted draws are already used up.
TEST(WyborExerciseTest, TheBoyMayCommentARightAnswerFoundAtTheFourthClick) {
    ScriptedRandom random;
    random.Script({4, 5});
    EXPECT_EQ(ChooseLateRightComment(0, random), (NarratorComment{'C', "C_kt_o02"}));
    EXPECT_EQ(ChooseLateRightComment(0, random), std::nullopt);
    EXPECT_EQ(ChooseLateRightComment(1, random), std::nullopt);
    EXPECT_TRUE(random.Exhausted());
}

} // namespace
