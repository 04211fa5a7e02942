/*
 * Tests LetterMarks, which records letters toggled by clicks and spells a word form with a $
 * before each marked letter. It also tests the helpers that strip the marks from an answer, tell
 * whether an answer's marks could ever be matched by clicks, lay out letters, and find the letter
 * under a point.
 */
#include "exercises/lettermarks/LetterMarks.h"
#include "support/FixedWidthMeasure.h"

#include <gtest/gtest.h>

namespace {

struct SpellCase {
    const char* name;
    const char* answer;
    std::vector<int> clicked; // letters toggled, in order
    const char* form;
    const char* spelled;
};

const SpellCase SpellCases[] = {
    {"ending marked", "kot$a", {3}, "kota", "kot$a"},
    {"two letters", "dom$o$w", {3, 4}, "domow", "dom$o$w"},
    {"clicked twice is unmarked", "kot", {1, 1}, "kot", "kot"},
    {"nothing marked", "kot", {}, "kot", "kot"},
    {"click past the form ignored", "kot", {7}, "kot", "kot"},
};

TEST(LetterMarks, SpellsTheFormWithAMarkBeforeEveryMarkedLetter) {
    for (const SpellCase& c : SpellCases) {
        SCOPED_TRACE(c.name);
        LetterMarks marks;
        for (const int letter : c.clicked)
            marks.Toggle(letter);
        // Spelled puts $ before each marked 0-based letter: toggling letter 3 of "kota" gives
        // "kot$a". A toggle past the end of the form changes nothing.
        EXPECT_EQ(marks.Spelled(c.form), c.spelled);
        EXPECT_EQ(WithoutMarks(c.answer), c.form);
    }
}

TEST(LetterMarks, MarkingAsInTheAnswerKeepsMarksAlreadySet) {
    LetterMarks marks;
    marks.Toggle(0);
    marks.MarkAsIn("ps$a");
    EXPECT_EQ(marks.Spelled("psa"), "$ps$a");
}

TEST(LetterMarks, TellsMarksThatNoClickCanMatch) {
    const struct {
        const char* answer;
        bool canMatch;
    } cases[] = {{"kot$a", true}, {"kota$", false}, {"ko$$ta", false}, {"kota", true}};
    for (const auto& c : cases)
        EXPECT_EQ(MarksCanMatch(c.answer), c.canMatch) << c.answer;
}

TEST(LetterMarks, FindsTheLetterUnderThePointEdgesIncluded) {
    const FixedWidthMeasure measure;
    const std::vector<ScreenRect> letters = LayOutLetters("abc", 10, 20, 2, measure);
    ASSERT_EQ(letters.size(), 3u);
    // Letter 1 starts at 10 + 7 = 17, right after letter 0, and its top is 20 + 2 = 22.
    EXPECT_EQ(letters[1], (ScreenRect{17, 22, 7, 13}));
    EXPECT_EQ(LetterAt(letters, 17, 22), 0); // the shared edge belongs to the first letter
    EXPECT_EQ(LetterAt(letters, 18, 30), 1);
    // y 21 is above the letters' top at 22. x 32 is past the last letter, which spans 24 to 31.
    EXPECT_EQ(LetterAt(letters, 18, 21), std::nullopt);
    EXPECT_EQ(LetterAt(letters, 32, 30), std::nullopt);
}

} // namespace
