/*
 * Tests the ZazLitExercise model over a passage string. In the string a "$" selects the next drawn
 * letter, spaces separate words and a standalone "@" breaks a line. Letters are numbered from 0 in
 * drawing order. The tests drive them through Toggle, Check and ShowSolution and read the state
 * back through Marked, ToMark and the counts. Check takes back wrong marks and keeps right ones,
 * so a second Check with no clicks between can give a different answer from the first.
 */
#include "exercises/zazlit/ZazLitExercise.h"

#include <gtest/gtest.h>

namespace {

// "ząb" and "róg" with their last letters to be marked, in Windows-1250 as the files hold them.
const std::string Zab = "z\xb9$b";
const std::string Rog = "r\xf3$g";

// The numbers of the letters for which `flag` holds.
std::vector<int> LettersWhere(const ZazLitExercise& exercise,
                              bool (ZazLitExercise::*flag)(int) const) {
    std::vector<int> letters;
    for (int letter = 0; letter < exercise.LetterCount(); ++letter) {
        if ((exercise.*flag)(letter))
            letters.push_back(letter);
    }
    return letters;
}

std::vector<int> MarkedLetters(const ZazLitExercise& exercise) {
    return LettersWhere(exercise, &ZazLitExercise::Marked);
}

std::vector<int> LettersToMark(const ZazLitExercise& exercise) {
    return LettersWhere(exercise, &ZazLitExercise::ToMark);
}

TEST(ZazLitExercise, MarkersSelectTheNextLetterDrawn) {
    const struct {
        const char* name;
        std::string passage;
        int letters;
        std::vector<int> toMark;
        int markers;
    } cases[] = {
        {"inside a word", Zab + " " + Rog, 6, {2, 5}, 2},
        {"at a word's end: the next word's first letter", "ab$ cd", 4, {2}, 1},
        {"across a line break", "ab$ @ cd", 4, {2}, 1},
        {"\"$@\" is a letter to mark, no line break", "a $@ b", 3, {1}, 1},
        {"none", "Ala ma kota", 9, {}, 0},
        {"doubled: one letter", "a$$b", 2, {1}, 2},
        {"at the very end: no letter", "ab$", 2, {}, 1},
        {"empty words and line breaks are no letters", "a  @  b", 2, {}, 0},
    };
    // Traces: Zab + " " + Rog draws z, the second byte, b, r, the second byte, g, so the marked
    // letters are 2 and 5. "a$$b" counts two markers but selects only one letter, so ToMarkCount
    // can be below MarkerCount. "ab$" has a marker with no letter left to select.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ZazLitExercise exercise(c.passage);
        EXPECT_EQ(exercise.LetterCount(), c.letters);
        EXPECT_EQ(LettersToMark(exercise), c.toMark);
        EXPECT_EQ(exercise.MarkerCount(), c.markers);
        EXPECT_EQ(exercise.ToMarkCount(), static_cast<int>(c.toMark.size()));
    }
}

TEST(ZazLitExercise, TheCheckTakesBackWrongMarksAndCountsTheRightOnes) {
    const struct {
        const char* name;
        std::string passage;
        std::vector<int> clicks;
        bool firstCheck;
        std::vector<int> keptMarks;
        bool secondCheck; // with no further clicks
    } cases[] = {
        {"all right", Zab + " " + Rog, {2, 5}, true, {2, 5}, true},
        {"one missing", Zab + " " + Rog, {2}, false, {2}, false},
        {"a wrong mark beside all right ones", Zab + " " + Rog, {2, 5, 0}, false, {2, 5}, true},
        {"only wrong marks", Zab, {0, 1}, false, {}, false},
        {"two clicks unmark", Zab, {2, 2}, false, {}, false},
        {"nothing to mark, nothing marked", "Ala ma kota", {}, true, {}, true},
        {"nothing to mark, a letter marked", "Ala ma kota", {3}, false, {}, true},
        {"a doubled marker stays solvable", "a$$b", {1}, true, {1}, true},
        {"a stray final marker stays solvable", "ab$", {}, true, {}, true},
    };
    // "a wrong mark beside all right ones" fails first because of letter 0. That Check takes it
    // back, so the second Check passes with no clicks. "only wrong marks" fails twice because
    // letter 2 was never marked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZazLitExercise exercise(c.passage);
        for (const int letter : c.clicks)
            exercise.Toggle(letter);
        EXPECT_EQ(exercise.Check(), c.firstCheck);
        EXPECT_EQ(MarkedLetters(exercise), c.keptMarks);
        EXPECT_EQ(exercise.Check(), c.secondCheck);
    }
}

TEST(ZazLitExercise, TheSolutionAfterAFailedCheckShowsExactlyTheLettersToMark) {
    ZazLitExercise exercise("$\xb3"
                            "awka i $\xb3y\xbf"
                            "ka");
    // Letter 0 follows the first marker, and letter 6 follows the second (five letters, then "i",
    // then the marked one). Toggling 1 adds a wrong mark that the failed Check removes before
    // ShowSolution runs.
    exercise.Toggle(0);
    exercise.Toggle(1);
    EXPECT_FALSE(exercise.Check());
    exercise.ShowSolution();
    EXPECT_EQ(MarkedLetters(exercise), (std::vector<int>{0, 6}));
    EXPECT_EQ(MarkedLetters(exercise), LettersToMark(exercise));
}

TEST(ZazLitExercise, ALetterOutsideThePassageIsRefused) {
    ZazLitExercise exercise("ab");
    // Valid letters run from 0 to LetterCount() - 1, so 2 is one past the end of "ab".
    EXPECT_THROW(exercise.Toggle(2), std::out_of_range);
    EXPECT_THROW(exercise.Toggle(-1), std::out_of_range);
}

} // namespace
