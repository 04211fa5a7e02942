/*
 * Tests the typed-answer model without a screen: first the turning of typed double quotes into
 * marks, then a WpisywanieExercise built from three hand-made questions and driven by clicks, key
 * notices, box text, Enter, leaving and checks. Each test reads back Right, BoxText, LabelText,
 * LabelBlue and Current to see how a check, the solution and moving between boxes change them. A
 * box's text reaches its label on leaving only after KeyPressed, so the Type helper sends that
 * between the click and the text.
 */
#include "exercises/wpisywanie/WpisywanieExercise.h"
#include "exercises/wpisywanie/TypedQuotes.h"

#include <gtest/gtest.h>

namespace {

// Quotes alternate between opening and closing, and the character right after a closing quote is
// copied as typed without counting: in "\"x\"\"y\"" the third quote stays as it is, so the fourth
// one opens again, giving "<x>\"y<".
TEST(TypedQuotes, TurnAlternatelyIntoMarksAndSkipTheCharacterAfterAClosingOne) {
    const struct {
        const char* name;
        std::string typed;
        std::string expected;
    } cases[] = {
        {"no quotes", "Pan Tadeusz", "Pan Tadeusz"},
        {"a title", "\"Pan Tadeusz\"", "<Pan Tadeusz>"},
        {"two titles", "\"a\" i \"b\"", "<a> i <b>"},
        {"an empty pair", "a\"\"b", "a<>b"},
        {"a quote right after a closing one stays", "\"x\"\"y\"", "<x>\"y<"},
        {"a lone quote opens", "x\"", "x<"},
        {"nothing", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypedQuotesToMarks(c.typed), c.expected) << c.name;
}

// Question 1 lists "<Pan Tadeusz>" first, so typing it with double quotes is an exact match, while
// "Pan Tadeusz" is only its second answer.
WpisywanieContents ThreeQuestions() {
    WpisywanieContents contents;
    contents.QuestionWidth = 300;
    contents.Questions = {
        {3, 0, "pies", {"psy"}},
        {4, 0, "tytu\xb3", {"<Pan Tadeusz>", "Pan Tadeusz"}},
        {5, 1, "oko", {"oczy"}},
    };
    return contents;
}

// Types into the box of `question`, reached the way a pupil would: a click on its answer.
void Type(WpisywanieExercise& exercise, int question, const std::string& text) {
    exercise.ClickAnswer(question);
    exercise.KeyPressed();
    exercise.SetBoxText(text);
}

TEST(WpisywanieExercise, AFailedCheckEmptiesEveryAnswerThatIsNotExact) {
    WpisywanieExercise exercise(ThreeQuestions());
    Type(exercise, 0, "PSY.");            // right by AnswersEqual only
    Type(exercise, 1, "\"Pan Tadeusz\""); // exactly the first answer, once the quotes turn
    Type(exercise, 2, "oka");             // wrong
    EXPECT_FALSE(exercise.Check());

    // A failed check keeps only text that equals an answer exactly; question 0's loose match still
    // counts as right, but its box and label are emptied.
    const struct {
        int question;
        bool right;
        std::string kept;
    } expected[] = {{0, true, ""}, {1, true, "\"Pan Tadeusz\""}, {2, false, ""}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.question);
        EXPECT_EQ(exercise.Right(e.question), e.right);
        EXPECT_EQ(exercise.BoxText(e.question), e.kept);
        EXPECT_EQ(exercise.LabelText(e.question), e.kept);
    }
}

TEST(WpisywanieExercise, AllRightUpToCaseAndFullStopSolvesAndKeepsTheAnswers) {
    WpisywanieExercise exercise(ThreeQuestions());
    // " Psy. " passes with its outer blanks and full stop dropped, and "pan  tadeusz" passes
    // against the second answer despite its letter case and doubled blank.
    Type(exercise, 0, " Psy. ");
    Type(exercise, 1, "pan  tadeusz");
    Type(exercise, 2, "OCZY");
    EXPECT_TRUE(exercise.Check());
    // On success the label keeps what the pupil typed, not the listed answer, and turns blue.
    EXPECT_EQ(exercise.LabelText(2), "OCZY");
    EXPECT_TRUE(exercise.LabelBlue(2));
}

// The third failed check empties a right answer typed in another letter case, and the solution
// is shown right after it: that line must not stay blank.
TEST(WpisywanieExercise, TheSolutionFillsEveryLineLeftWithoutAnAnswer) {
    WpisywanieExercise exercise(ThreeQuestions());
    Type(exercise, 0, "PSY");
    Type(exercise, 2, "oczy");
    EXPECT_FALSE(exercise.Check());
    exercise.ShowSolution();
    // The solution uses each question's first answer, with < and > written as the bytes \x84 and
    // \x94, and it fills question 1 even though that question was never typed.
    const std::string expected[] = {"psy", "\x84Pan Tadeusz\x94", "oczy"};
    for (int question = 0; question < 3; ++question) {
        EXPECT_EQ(exercise.LabelText(question), expected[question]) << question;
        EXPECT_TRUE(exercise.LabelBlue(question)) << question;
    }
}

TEST(WpisywanieExercise, EnterMovesOnAndTheLastClosesEveryBox) {
    WpisywanieExercise exercise(ThreeQuestions());
    // No click is needed for question 0, because its box is current from the start, and Enter
    // copies the text even though KeyPressed was never sent.
    exercise.SetBoxText("psy");
    exercise.Enter();
    EXPECT_EQ(exercise.LabelText(0), "psy");
    EXPECT_TRUE(exercise.LabelBlue(0));
    EXPECT_EQ(exercise.Current(), 1);
    // Enter on the blank box of question 1 still moves on to question 2.
    exercise.Enter();
    exercise.SetBoxText("oczy");
    exercise.Enter();
    // Enter on the last question closes the box and sends Current back to 0.
    EXPECT_FALSE(exercise.BoxOpen());
    EXPECT_EQ(exercise.Current(), 0);
    EXPECT_EQ(exercise.LabelText(2), "oczy");
    // A blank answer goes to its label but does not turn it blue.
    EXPECT_FALSE(exercise.LabelBlue(1));

    exercise.ClickAnswer(2);
    EXPECT_TRUE(exercise.BoxOpen());
    EXPECT_EQ(exercise.BoxText(2), "oczy");
    // Moves wrap round: from 2, +1 gives 0, and from 0, -1 gives 2.
    exercise.Move(1);
    EXPECT_EQ(exercise.Current(), 0);
    exercise.Move(-1);
    EXPECT_EQ(exercise.Current(), 2);
}

TEST(WpisywanieExercise, BeforeAnyKeyLeavingABoxCopiesNothing) {
    WpisywanieExercise exercise(ThreeQuestions());
    exercise.SetBoxText("psy");
    // Without KeyPressed, LeaveBox neither copies the text nor moves on, and a click moves to
    // another question without copying.
    exercise.LeaveBox();
    EXPECT_EQ(exercise.LabelText(0), "");
    EXPECT_EQ(exercise.Current(), 0);
    exercise.ClickAnswer(1);
    EXPECT_EQ(exercise.LabelText(0), "");
    EXPECT_EQ(exercise.Current(), 1);

    exercise.KeyPressed();
    exercise.SetBoxText("Pan Tadeusz");
    // After a key, leaving copies the text to label 1 and moves Current on to 2.
    exercise.LeaveBox();
    EXPECT_EQ(exercise.LabelText(1), "Pan Tadeusz");
    EXPECT_EQ(exercise.Current(), 2);
}

TEST(WpisywanieExercise, TypedTextIsCutAtItsLimit) {
    WpisywanieExercise exercise(ThreeQuestions());
    // The forty characters past MaxTypedLength are dropped, not refused.
    exercise.SetBoxText(std::string(WpisywanieExercise::MaxTypedLength + 40, 'a'));
    EXPECT_EQ(exercise.BoxText(0).size(),
              static_cast<std::size_t>(WpisywanieExercise::MaxTypedLength));
}

} // namespace
