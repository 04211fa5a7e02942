/*
 * Tests the spaces exercise model, which is built straight from parsed file lines. ExerciseOf
 * prepends the count line the parser needs. Type replays what the edit box does: a backspace and
 * the typed characters go through CharacterTyped, which marks the line edited, and SetCurrentText
 * then stores the text. Check compares each line's editable segment exactly with its answers, and
 * a wrong line that has answers goes back to its given text.
 */
#include "exercises/spacje/SpacjeExercise.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

SpacjeExercise ExerciseOf(std::vector<std::string> exerciseLines) {
    // The count is the number of exercise lines, read by the parser after the 11-character label.
    exerciseLines.insert(exerciseLines.begin(),
                         "Liczba lin:" + std::to_string(exerciseLines.size()));
    return SpacjeExercise(ParseSpacjeFile(exerciseLines, "x.spc"));
}

// What the pupil does through the edit box: backspace over the old text, type the new one.
void Type(SpacjeExercise& exercise, const std::string& text) {
    // The backspace alone marks the line edited, so typing an empty text still counts as editing.
    exercise.CharacterTyped(U'\b');
    for (const char c : text)
        exercise.CharacterTyped(static_cast<unsigned char>(c));
    exercise.SetCurrentText(text);
}

// textAfter is the current text after Check, and editedAfter is whether the line still counts as
// edited.
struct CheckCase {
    const char* name;
    const char* fileLine;
    std::optional<std::string> typed; // nothing: the pupil never touched the line
    bool right;
    std::string textAfter;
    bool editedAfter;
};

// A wrong line that has answers is reset to its given text and loses its edited state. With no
// answers it is never right but keeps what was typed. Letter case and a doubled space both fail
// the comparison.
const CheckCase CheckCases[] = {
    {"given text already accepted", "Ala*$ma*$ma*ma*", std::nullopt, true, "ma", false},
    {"given text not accepted", "Ala*$mak*ota*ma kota*", std::nullopt, false, "mak", false},
    {"typed the answer", "a*$b*$b*b c*", "b c", true, "b c", true},
    {"typed the second answer", "a*$bc*$bc*b c*bc *", "bc ", true, "bc ", true},
    {"case matters", "a*$b*$b*B c*", "b c", false, "b", false},
    {"spaces count", "a*$b*$b*b c*", "b  c", false, "b", false},
    {"emptied segment matches an empty answer", "a*$b*$b*b**", "", true, "", true},
    {"no answers: never right, text kept", "a*$b*$b*", "b c", false, "b c", true},
};

TEST(SpacjeExercise, CheckJudgesByExactComparisonAndResetsWrongLines) {
    for (const CheckCase& c : CheckCases) {
        SCOPED_TRACE(c.name);
        SpacjeExercise exercise = ExerciseOf({c.fileLine});
        if (c.typed)
            Type(exercise, *c.typed);
        EXPECT_EQ(exercise.Check(), c.right);
        EXPECT_EQ(exercise.Right(0), c.right);
        EXPECT_EQ(exercise.CurrentText(), c.textAfter);
        EXPECT_EQ(exercise.Edited(0), c.editedAfter);
    }
}

TEST(SpacjeExercise, OneWrongLineFailsTheWholeExercise) {
    SpacjeExercise exercise = ExerciseOf({"Ala*$ma*$ma*ma*", "a*$b*$b*b c*"});
    EXPECT_FALSE(exercise.Check());
    EXPECT_TRUE(exercise.Right(0));
    EXPECT_FALSE(exercise.Right(1));

    exercise.NextLine();
    Type(exercise, "b c");
    EXPECT_TRUE(exercise.Check());
}

// An editable segment turns Blue once typed into and stays Blue even when typed back to its given
// text. Only the reset done by a wrong Check returns it to Green.
TEST(SpacjeExercise, RetypedThenTypedBackStaysBlueUntilACheckResetsIt) {
    SpacjeExercise exercise = ExerciseOf({"Ala*$ma*kota*ma*"});
    EXPECT_EQ(exercise.Colour(0, 0, false), SegmentColour::Black);
    EXPECT_EQ(exercise.Colour(0, 2, false), SegmentColour::Black);
    EXPECT_EQ(exercise.Colour(0, 1, false), SegmentColour::Green);

    Type(exercise, "mak");
    EXPECT_EQ(exercise.Colour(0, 1, false), SegmentColour::Blue);
    Type(exercise, "ma");
    EXPECT_EQ(exercise.Colour(0, 1, false), SegmentColour::Blue);
    EXPECT_EQ(exercise.Colour(0, 1, true), SegmentColour::Blue);

    Type(exercise, "mak");
    exercise.Check();
    EXPECT_EQ(exercise.CurrentText(), "ma");
    EXPECT_EQ(exercise.Colour(0, 1, false), SegmentColour::Green);
}

// SetCurrentText alone changes the text without marking the line edited. Such text shows Blue with
// the flag false and Green with it true.
TEST(SpacjeExercise, TextChangedWithoutTypingIsBlueOnlyWhileRunning) {
    SpacjeExercise exercise = ExerciseOf({"Ala*$mak*ota*ma kota*"});
    exercise.SetCurrentText("ma k");
    EXPECT_FALSE(exercise.Edited(0));
    EXPECT_EQ(exercise.Colour(0, 1, false), SegmentColour::Blue);
    EXPECT_EQ(exercise.Colour(0, 1, true), SegmentColour::Green);
}

// Carriage return and tab leave the line unedited, while a letter, backspace or a non-ASCII letter
// marks it.
TEST(SpacjeExercise, EnterAndTabAreNotEditing) {
    const struct {
        char32_t character;
        bool edits;
    } cases[] = {{U'\r', false}, {U'\t', false}, {U'a', true}, {U'\b', true}, {U'Ś', true}};
    for (const auto& c : cases) {
        SpacjeExercise exercise = ExerciseOf({"a*$b*$b*b*"});
        exercise.CharacterTyped(c.character);
        EXPECT_EQ(exercise.Edited(0), c.edits) << static_cast<int>(c.character);
    }
}

TEST(SpacjeExercise, MovingBetweenLinesWrapsAround) {
    const struct {
        const char* name;
        int from;
        void (SpacjeExercise::*move)();
        int to;
    } cases[] = {
        {"Enter on the last line", 2, &SpacjeExercise::NextLine, 0},
        {"Down in the middle", 1, &SpacjeExercise::NextLine, 2},
        {"Up on the first line", 0, &SpacjeExercise::PreviousLine, 2},
        {"Up in the middle", 1, &SpacjeExercise::PreviousLine, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SpacjeExercise exercise = ExerciseOf({"$a*$a*$a*a*", "$b*$b*$b*b*", "$c*$c*$c*c*"});
        exercise.SelectLine(c.from);
        (exercise.*c.move)();
        EXPECT_EQ(exercise.CurrentLine(), c.to);
        EXPECT_EQ(exercise.CurrentText(), exercise.Line(c.to).Given);
    }
}

TEST(SpacjeExercise, TypingLandsOnTheCurrentLineOnly) {
    SpacjeExercise exercise = ExerciseOf({"$a*$a*$a*a*", "$bb*$bb*$bb*b*"});
    exercise.NextLine();
    // The limit is the given text's length plus 15, here 2 + 15 for "bb".
    EXPECT_EQ(exercise.CurrentMaxLength(), 2 + 15);
    Type(exercise, "xyz");
    EXPECT_EQ(exercise.Line(0).Segments[0], "a");
    EXPECT_FALSE(exercise.Edited(0));
    EXPECT_EQ(exercise.Line(1).Segments[0], "xyz");
    EXPECT_TRUE(exercise.Edited(1));
}

TEST(SpacjeExercise, SolutionShowsTheFirstAnswerOnLinesNotRight) {
    SpacjeExercise exercise =
        ExerciseOf({"a*$b*$b*b c*bc*", "a*$x*$x*x y*", "a*$q*$q*", "Ala*$ma*$ma*ma*"});
    exercise.SelectLine(1);
    Type(exercise, "x y");
    exercise.SelectLine(2);
    Type(exercise, "q r");
    EXPECT_FALSE(exercise.Check());

    exercise.ShowSolution();
    EXPECT_EQ(exercise.Line(0).Segments[1], "b c");
    EXPECT_EQ(exercise.Line(1).Segments[1], "x y");
    EXPECT_EQ(exercise.Line(2).Segments[1], "q r"); // nothing to show instead
    EXPECT_EQ(exercise.Line(3).Segments[1], "ma");
}

} // namespace
