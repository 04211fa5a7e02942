/*
 * Tests the gap-text exercise model built from a parsed file. It covers selecting gaps and finding
 * their neighbours with wrap-around, storing typed text, the check, and the solution fill. The
 * check keeps right gaps trimmed and puts wrong ones back to their placeholder. Words are
 * addressed by their index among all passage words, and only gap indices are valid for SelectGap.
 */
#include "exercises/wpisywaniewyr2/WpisywanieWyr2Exercise.h"

#include <gtest/gtest.h>

namespace {

constexpr int NoGap = WpisywanieWyr2Exercise::NoGap;

// Words 0..5: "Ola", gap 1 "(by\xe6)", "w", gap 3 "(szko\xb3a)", ".", gap 5 "(on)".
WpisywanieWyr2Exercise Passage() {
    // The literals are split to end each hex escape, since the hex digit a after \xb3 would
    // otherwise be read into the same escape. The third gap gets an empty answer line, so it has
    // no answers.
    return WpisywanieWyr2Exercise(ParseWpisywanieWyr2File({"Szer. luki:60",
                                                           "Ola $ (by\xe6) w $ (szko\xb3"
                                                           "a) . $ (on)",
                                                           "POPRAWNE:",
                                                           "by\xb3"
                                                           "a*",
                                                           "szkole*w szkole*", ""},
                                                          "x.wp2"));
}

TEST(WpisywanieWyr2Exercise, MovesBetweenGapsAndRoundTheEnds) {
    WpisywanieWyr2Exercise exercise = Passage();
    const struct {
        const char* name;
        int from;
        int next;
        bool wrapped;
        int previous;
    } cases[] = {
        {"no gap yet: the first", NoGap, 1, false, 5},
        {"first to second", 1, 3, false, 5},
        {"middle", 3, 5, false, 1},
        {"past the last: the first again", 5, 1, true, 3},
    };
    // Each expected neighbour is a neighbour of c.from, so NextGap must leave the selection where
    // SelectGap put it. wrapped starts opposite to the expected value, which shows that NextGap
    // writes it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exercise.SelectGap(c.from);
        bool wrapped = !c.wrapped;
        EXPECT_EQ(exercise.NextGap(&wrapped), c.next);
        EXPECT_EQ(wrapped, c.wrapped);
        if (c.from != NoGap) {
            EXPECT_EQ(exercise.PreviousGap(), c.previous);
        }
    }
    // Word 2 is plain text, not a gap.
    EXPECT_THROW(exercise.SelectGap(2), std::out_of_range);
}

TEST(WpisywanieWyr2Exercise, StoresOnlyAChangedTextThatIsNotBlank) {
    const struct {
        const char* name;
        std::string text;
        bool stored;
    } cases[] = {
        {"unchanged placeholder", "(by\xe6)", false},
        {"blank", "   ", false},
        {"empty", "", false},
        {"a word",
         "by\xb3"
         "a ",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WpisywanieWyr2Exercise exercise = Passage();
        exercise.SelectGap(1);
        // A text is stored only when it differs from the placeholder and is not all blanks. A
        // stored text keeps its trailing blank.
        EXPECT_EQ(exercise.StoreCurrentText(c.text), c.stored);
        EXPECT_EQ(exercise.Typed(1), c.stored);
        EXPECT_EQ(exercise.Word(1).Text, c.stored ? c.text : "(by\xe6)");
    }
    WpisywanieWyr2Exercise none = Passage();
    // With no gap selected, nothing is stored.
    EXPECT_FALSE(none.StoreCurrentText("x"));
}

TEST(WpisywanieWyr2Exercise, CheckKeepsRightGapsTrimmedAndPutsWrongOnesBack) {
    const struct {
        const char* name;
        std::string typed; // into gap 3; gap 1 always gets "by\xb3" "a", gap 5 is left alone
        bool right;
        std::string after;
    } cases[] = {
        {"exact", "szkole", true, "szkole"},
        {"trailing space trimmed", "szkole  ", true, "szkole"},
        {"ASCII case does not matter", "SZKOLE", true, "SZKOLE"},
        {"second answer, blanks between", " w  szkole", true, "w  szkole"},
        {"final full stop does not matter", "szkole.", true, "szkole."},
        {"wrong word falls back", "szko\xb3y", false,
         "(szko\xb3"
         "a)"},
        {"Polish letter case matters",
         "by\xa3"
         "a",
         false,
         "(szko\xb3"
         "a)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WpisywanieWyr2Exercise exercise = Passage();
        exercise.SelectGap(1);
        exercise.StoreCurrentText("by\xb3"
                                  "a");
        exercise.SelectGap(3);
        exercise.StoreCurrentText(c.typed);
        // Gap 5 has no answers and can never be right, so Check returns false in every case.
        EXPECT_FALSE(exercise.Check());
        EXPECT_TRUE(exercise.Right(1));
        EXPECT_TRUE(exercise.Typed(1));
        EXPECT_EQ(exercise.Right(3), c.right);
        // A right gap keeps its text as typed, with outer blanks trimmed: " w  szkole" becomes "w
        // szkole". A wrong gap returns to its placeholder and is no longer typed.
        EXPECT_EQ(exercise.Word(3).Text, c.after);
        EXPECT_EQ(exercise.Typed(3), c.right);
        EXPECT_FALSE(exercise.Right(5)); // no answers: never right, still its placeholder
        EXPECT_EQ(exercise.Word(5).Text, "(on)");
    }
}

TEST(WpisywanieWyr2Exercise, AllRightOnlyWhenEveryGapIsAndSolutionFillsTheRest) {
    WpisywanieWyr2Exercise exercise(ParseWpisywanieWyr2File(
        {"Szer. luki:60", "$ (a) $ (b)", "POPRAWNE:", "x*", "y*z*"}, "x.wp2"));
    exercise.SelectGap(0);
    exercise.StoreCurrentText("x");
    EXPECT_FALSE(exercise.Check());
    // Only the gaps left not right by the check are filled, each with its first answer, and each
    // is marked as shown.
    exercise.ShowSolution();
    EXPECT_EQ(exercise.Word(0).Text, "x");
    EXPECT_FALSE(exercise.Shown(0));
    EXPECT_EQ(exercise.Word(1).Text, "y");
    EXPECT_TRUE(exercise.Shown(1));

    exercise.SelectGap(1);
    exercise.StoreCurrentText("z");
    // Storing "z" over the shown "y" counts as typing, and "z" is gap 1's second answer, so every
    // gap is now right.
    EXPECT_TRUE(exercise.Check());
}

// A gap typed back to its placeholder went through the check as a wrong gap: it is a gap still
// to do again, not typed, so it shows green and centred like the others.
TEST(WpisywanieWyr2Exercise, AWrongGapShowingItsPlaceholderIsNotTypedAfterTheCheck) {
    WpisywanieWyr2Exercise exercise = Passage();
    exercise.SelectGap(1);
    exercise.StoreCurrentText("bylo");
    exercise.StoreCurrentText("(by\xe6)");
    // Storing the placeholder again does not clear the typed mark; only the check does.
    ASSERT_TRUE(exercise.Typed(1));
    exercise.Check();
    EXPECT_FALSE(exercise.Typed(1));
    EXPECT_EQ(exercise.Word(1).Text, "(by\xe6)");
}

} // namespace
