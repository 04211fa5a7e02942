/*
 * Tests ZazBlokiExercise, which is built from parsed words. ToggleBlockOf marks or unmarks every
 * word of the clicked word's block together, Check judges the marking and clears whatever it
 * rejects, and ShowSolution marks the answer blocks. Each case reads the marking before and after
 * the check as a string of '+' and '.', one character per word. A separate test drives the choice
 * of comment with scripted draws.
 */
#include "exercises/zazbloki/ZazBlokiExercise.h"
#include "users/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

ZazBlokiExercise ExerciseOf(const std::string& line) {
    return ZazBlokiExercise(ParseZazBlokiFile({line}, "ZB001_S.zab"));
}

// The marking as one character a word: '+' marked, '.' not.
std::string Marking(const ZazBlokiExercise& exercise) {
    std::string marks;
    for (int i = 0; i < exercise.WordCount(); ++i)
        marks += exercise.Selected(i) ? '+' : '.';
    return marks;
}

TEST(ZazBlokiExercise, ClicksMarkWholeBlocksAndTheCheckJudgesThem) {
    const struct {
        const char* name;
        const char* file;
        std::vector<int> clicks; // words clicked, in order
        const char* marked;      // before the check
        BlockCheck outcome;
        const char* after; // after the check
    } cases[] = {
        {"the answer block marked",
         "Ala # $ ma kota # psa",
         {2},
         ".++.",
         BlockCheck::Right,
         ".++."},
        {"a bold word turns blue with its block",
         "Ala # % $ du\xbfy kot # psa",
         {2},
         ".++.",
         BlockCheck::Right,
         ".++."},
        {"a second click unmarks the block",
         "Ala # $ ma kota # psa",
         {1, 2},
         "....",
         BlockCheck::Wrong,
         "...."},
        {"a wrong block beside the right one loses its marking",
         "a # $ b # c # $ d",
         {1, 2, 3},
         ".+++",
         BlockCheck::Wrong,
         ".+.+"},
        {"a missing block stays unmarked", "a # $ b # $ c", {1}, ".+.", BlockCheck::Wrong, ".+."},
        {"a block of answer and other words is never right",
         "a # b $ c # d",
         {1},
         ".++.",
         BlockCheck::Wrong,
         "...."},
        {"every word marked is turned away and cleared",
         "a # $ b",
         {0, 1},
         "++",
         BlockCheck::AllMarked,
         ".."},
        {"even when every word is an answer word",
         "$ a # $ b",
         {0, 1},
         "++",
         BlockCheck::AllMarked,
         ".."},
        {"without answer words nothing marked is right",
         "a # b",
         {},
         "..",
         BlockCheck::Right,
         ".."},
    };
    for (const auto& c : cases) {
        // In 'Ala # $ ma kota # psa' block 2 holds words 1 and 2, so clicking word 2 marks both.
        // In the four-block case the check clears the wrong block of c and keeps the marked answer
        // blocks of b and d.
        ZazBlokiExercise exercise = ExerciseOf(c.file);
        for (const int word : c.clicks)
            exercise.ToggleBlockOf(word);
        EXPECT_EQ(Marking(exercise), c.marked) << c.name;
        EXPECT_EQ(exercise.Check(), c.outcome) << c.name;
        EXPECT_EQ(Marking(exercise), c.after) << c.name;
    }
}

TEST(ZazBlokiExercise, TheSolutionMarksEveryBlockHoldingAnAnswerWord) {
    ZazBlokiExercise exercise = ExerciseOf("a # b $ c # d # % $ e ^ $ f # g");
    // Word 3, d, is alone in block 3. The solution adds blocks 2 and 4 on either side of it, so
    // words 1 to 5 end up marked.
    exercise.ToggleBlockOf(3);
    exercise.ShowSolution();
    // Blocks 2 and 4, bold and italic words included; the pupil's wrong block stays as it was.
    EXPECT_EQ(Marking(exercise), ".+++++.");
}

TEST(ZazBlokiExercise, OnlyABoyHearsAComment) {
    const struct {
        const char* name;
        bool man;
        std::vector<int> draws;
        std::optional<NarratorComment> comment;
    } cases[] = {
        {"a girl, nothing drawn", false, {}, std::nullopt},
        {"a boy, the lowest draw", true, {0}, NarratorComment{'C', "C_PF_C01"}},
        {"a boy, four in ten", true, {3}, NarratorComment{'C', "C_PF_C01"}},
        {"a boy, the other six", true, {4}, NarratorComment{'M', "M_ZW_C01"}},
        {"a boy, the highest draw", true, {9}, NarratorComment{'M', "M_ZW_C01"}},
    };
    for (const auto& c : cases) {
        ScriptedRandom random;
        // A girl takes no draw and a boy takes one: in these cases draws 0 to 3 pick the C comment
        // and 4 to 9 the M one. Exhausted() shows that no extra draw is made.
        random.Script(c.draws);
        EXPECT_EQ(ChooseAllMarkedComment(c.man, random), c.comment) << c.name;
        EXPECT_TRUE(random.Exhausted()) << c.name;
    }
}

} // namespace
