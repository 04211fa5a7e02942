/*
 * Tests the typed-answer exercise model and its screen layout on a three-item sample. The sample
 * is judged field by field, moved over, checked loosely and solved. The layout is measured with a
 * fixed-width measure, so every position follows from character counts. Each case builds a fresh
 * exercise from Sample(), because judging and locking change it and a shared one would carry state
 * from case to case.
 */
#include "exercises/wpisywaniewyr/WpisywanieWyrExercise.h"
#include "exercises/wpisywaniewyr/WpisywanieWyrLayout.h"
#include "shell/ContentError.h"
#include "support/FixedWidthMeasure.h"

#include <gtest/gtest.h>

namespace {

// Three items; "kot" is accepted by the first two, as a careless author might write.
WpisywanieWyrExercise Sample() {
    // RowSpacing is added below each row, so the layout test finds row 2's top at 100 + 2 * (h +
    // 4).
    WpisywanieWyrFile file;
    file.RowSpacing = 4;
    file.Items = {{"zwierze", {"kot", "pies"}, ""},
                  {"mruczy", {"kot"}, ""},
                  {"szczeka", {"pies", "Burek"}, ""}};
    return WpisywanieWyrExercise(std::move(file));
}

// ASSERT_TRUE inside a void helper only returns from the helper, and the calling test goes on.
// Select refuses a locked field, so typing into one shows up here as a failure.
void TypeInto(WpisywanieWyrExercise& exercise, int item, const std::string& text) {
    ASSERT_TRUE(exercise.Select(item));
    exercise.SetCurrentText(text);
}

TEST(WpisywanieWyrExercise, JudgingLocksExactAnswersAndUsesThemUp) {
    struct Step {
        int item;
        std::string text;
        bool locks;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool solved;
    };
    // Steps within a case run in order on one exercise, so an answer locked earlier is used up for
    // later steps. In "the other answer still serves", item 0 takes "pies", item 1 still gets
    // "kot", and item 2 can then no longer lock with "pies".
    const Case cases[] = {
        {"exact answer locks", {{0, "kot", true}}, false},
        {"letter case differs", {{0, "Kot", false}}, false},
        {"blanks differ", {{0, "kot ", false}}, false},
        {"empty never locks", {{0, "", false}}, false},
        {"a shared answer locks only once", {{0, "kot", true}, {1, "kot", false}}, false},
        {"the other answer still serves",
         {{0, "pies", true}, {1, "kot", true}, {2, "pies", false}},
         false},
        {"every field locked solves",
         {{1, "kot", true}, {0, "pies", true}, {2, "Burek", true}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WpisywanieWyrExercise exercise = Sample();
        bool solved = false;
        for (const Step& step : c.steps) {
            TypeInto(exercise, step.item, step.text);
            // JudgeCurrent reports whether the whole exercise is solved. Only the last step's
            // value is compared, so in the solving case only the third lock must return true.
            solved = exercise.JudgeCurrent();
            EXPECT_EQ(exercise.Locked(step.item), step.locks) << step.text;
        }
        EXPECT_EQ(solved, c.solved);
        EXPECT_EQ(exercise.Solved(), c.solved);
    }
}

TEST(WpisywanieWyrExercise, ALockedFieldIsNeitherCountedTwiceNorEditable) {
    WpisywanieWyrExercise exercise = Sample();
    TypeInto(exercise, 0, "kot");
    exercise.JudgeCurrent();
    // The selection is still on item 0, which is now locked, so the new text is not taken and
    // judging again neither recounts the field nor replaces "kot".
    exercise.SetCurrentText("pies");
    exercise.JudgeCurrent();
    EXPECT_EQ(exercise.LockedCount(), 1);
    EXPECT_EQ(exercise.FieldText(0), "kot");
    EXPECT_FALSE(exercise.Select(0));
}

TEST(WpisywanieWyrExercise, MovingSkipsLockedFieldsRoundTheEnds) {
    struct Case {
        const char* name;
        std::vector<int> locked;
        int from;
        bool forward;
        int expected;
    };
    const Case cases[] = {
        {"next", {}, 0, true, 1},
        {"after the last, the first", {}, 2, true, 0},
        {"before the first, the last", {}, 0, false, 2},
        {"over a locked field", {1}, 0, true, 2},
        {"back over a locked field", {1}, 2, false, 0},
        {"only one open stays", {0, 2}, 1, true, 1},
    };
    // These answers are chosen so locking {0, 2} takes "pies" and then "Burek", and the two locks
    // never compete for an answer.
    const std::string answers[] = {"pies", "kot", "Burek"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WpisywanieWyrExercise exercise = Sample();
        for (const int item : c.locked) {
            TypeInto(exercise, item, answers[item]);
            exercise.JudgeCurrent();
        }
        ASSERT_TRUE(exercise.Select(c.from));
        // Locked fields are skipped and the search wraps at both ends. When every other field is
        // locked, the current one is found again.
        c.forward ? exercise.MoveNext() : exercise.MovePrevious();
        EXPECT_EQ(exercise.Current(), c.expected);
    }
}

TEST(WpisywanieWyrExercise, CheckKeepsLooseMatchesAndEmptiesTheRest) {
    WpisywanieWyrExercise exercise = Sample();
    TypeInto(exercise, 0, "KOT.");
    TypeInto(exercise, 1, "pies");
    TypeInto(exercise, 2, "pies");
    exercise.JudgeCurrent(); // locks "pies": item 0 may no longer be answered with it
    // Check keeps a field whose text loosely matches one of its own answers: "KOT." differs only
    // in letter case and a final full stop. That field stays unlocked and shows blue. Item 1's
    // only answer is "kot", so its "pies" is emptied.
    exercise.Check();
    EXPECT_TRUE(exercise.Settled(0));
    EXPECT_FALSE(exercise.Locked(0));
    EXPECT_EQ(exercise.FieldText(0), "KOT.");
    EXPECT_TRUE(exercise.FieldBlue(0));
    EXPECT_FALSE(exercise.Settled(1));
    EXPECT_EQ(exercise.FieldText(1), "");
    EXPECT_FALSE(exercise.FieldBlue(1));
    EXPECT_FALSE(exercise.Solved());

    // Typing again takes back what the check found.
    TypeInto(exercise, 0, "kos");
    // Setting new text in item 0 cleared the settled mark that the check had given it.
    EXPECT_FALSE(exercise.Settled(0));
}

TEST(WpisywanieWyrExercise, SolutionShowsFirstUnusedAnswersNeverTwice) {
    WpisywanieWyrExercise exercise = Sample();
    TypeInto(exercise, 2, "pies");
    exercise.JudgeCurrent();
    // ShowSolution gives each open item the first answer not already used, and answers shown
    // earlier in the same pass count as used.
    exercise.ShowSolution();
    EXPECT_EQ(exercise.FieldText(0), "kot");  // "pies" is used up by item 3
    EXPECT_EQ(exercise.FieldText(1), "");     // its only answer was just shown above
    EXPECT_EQ(exercise.FieldText(2), "pies"); // locked, untouched
}

TEST(WpisywanieWyrLayout, PlacesPromptsFieldsPicturesAndTheEditBox) {
    const WpisywanieWyrExercise exercise = Sample();
    const FixedWidthMeasure measure;
    const WpisywanieWyrLayout layout(exercise, measure, 40, 100);
    const int w = FixedWidthMeasure::CharWidth;
    const int h = FixedWidthMeasure::TextHeight;
    // "zwierze" and "szczeka" are the widest prompts, at 7 characters each.
    EXPECT_EQ(layout.PromptWidth(), 7 * w);
    EXPECT_EQ(layout.FieldWidth(), 5 * w + 20); // "Burek"
    const WpisywanieWyrRow& row = layout.Rows()[2];
    const int top = 100 + 2 * (h + 4);
    // From left 40, the field starts 17 past the prompt column and is 2 narrower than the field
    // width. The picture and the edit box start 15 past the column, one pixel higher, at full
    // field width. The picture is h + 3 tall and the edit box a fixed 20.
    EXPECT_EQ(row.Prompt, (ScreenRect{40, top, 7 * w, h}));
    EXPECT_EQ(row.Field, (ScreenRect{40 + 7 * w + 17, top, 5 * w + 18, h}));
    EXPECT_EQ(row.Picture, (ScreenRect{40 + 7 * w + 15, top - 1, 5 * w + 20, h + 3}));
    EXPECT_EQ(row.EditBox, (ScreenRect{40 + 7 * w + 15, top - 1, 5 * w + 20, 20}));
}

} // namespace

namespace {

// Each case moves one limit by a single pixel or a single spacing step, and a refusal's message
// must contain the limit that was crossed.
TEST(WpisywanieWyrLayout, RefusesRowsThatWouldRunUnderTheButtonsOrOffTheScreen) {
    const int w = FixedWidthMeasure::CharWidth;
    struct Case {
        const char* name;
        int promptLength;
        int spacing;
        int left;
        std::string problem; // empty: fits
    };
    // Three items 13 high from top 100; the field is "Burek" wide (5 characters + 20).
    const Case cases[] = {
        {"fits", 7, 4, 40, ""},
        {"edit box ends at the button column", 7, 4, 573 - 7 * w - 15 - (5 * w + 20), ""},
        {"one pixel further", 7, 4, 574 - 7 * w - 15 - (5 * w + 20), "573"},
        {"last row ends at the bottom edge", 7, (480 - 100 - 20 + 1) / 2 - 13, 40, ""},
        {"one row spacing further", 7, (480 - 100 - 20 + 1) / 2 - 13 + 1, 40, "480"},
    };
    // The edit box ends at left + 7 * w + 15 + (5 * w + 20), which is exactly 573 in the second
    // case and 574 in the third. With rows 13 high, spacing 167 puts the last row's top at 100 + 2
    // * (13 + 167) = 460, and spacing 168 puts it at 462.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WpisywanieWyrFile file;
        file.RowSpacing = c.spacing;
        // The first prompt's length sets the prompt column, and "Burek" is the longest answer,
        // which fixes the field width.
        file.Items = {{std::string(static_cast<std::size_t>(c.promptLength), 'p'), {"kot"}, ""},
                      {"a", {"pies"}, ""},
                      {"b", {"Burek"}, ""}};
        const FixedWidthMeasure measure;
        const WpisywanieWyrLayout layout(WpisywanieWyrExercise(std::move(file)), measure, c.left,
                                         100);
        if (c.problem.empty()) {
            // RequireOnStage returns normally for a layout that fits and throws ContentError
            // otherwise.
            EXPECT_NO_THROW(layout.RequireOnStage("cw.wp1"));
            continue;
        }
        try {
            layout.RequireOnStage("cw.wp1");
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& error) {
            EXPECT_NE(error.problem().find(c.problem), std::string::npos) << error.problem();
        }
    }
}

} // namespace
