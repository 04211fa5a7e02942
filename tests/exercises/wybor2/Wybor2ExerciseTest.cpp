/*
 * Tests the choice exercise at two levels. ParseWybor2File turns split text lines into a
 * Wybor2File, and Wybor2Exercise, built from that file and a random source, holds the pupil's
 * ticks, judges them in Check and can show the solution. The parsing tests feed literal file text,
 * while the exercise tests build the answers directly and script the random draws so the answer
 * order is known. A check both reports on the ticks and changes them, so each case sets ticks,
 * checks, then reads the ticks back.
 */
#include "exercises/wybor2/Wybor2Exercise.h"
#include "shell/TextLines.h"
#include "support/Refusals.h"
#include "users/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace {

// Which words are spelt with "rz": two of four.
const char* const RzFile = "Tekst:   40,60,450,0,0,Kt\xf3re wyrazy pisze si\xea przez %rz ?\r\n"
                           "Odpowiedzi: 4\r\n"
                           "rzeka*1\r\n"
                           "!morze*1\r\n"
                           "\xbf"
                           "aba*0\r\n"
                           "g\xf3ra*0\r\n";

// Answers given as right/wrong flags, in this order (an even number of swaps of the first two
// leaves it, a single answer is not shuffled).
Wybor2Exercise InOrder(std::vector<bool> rights) {
    Wybor2File file;
    for (std::size_t i = 0; i < rights.size(); ++i)
        file.Answers.push_back({std::string(1, static_cast<char>('a' + i)), rights[i]});
    ScriptedRandom random;
    // One {1,2} pair is scripted for each answer when there are two or more, so four answers get
    // four pairs. Exhausted() below confirms the constructor drew exactly that many, so a change
    // in how many draws shuffling takes fails here.
    for (std::size_t swap = 0; rights.size() > 1 && swap < rights.size(); ++swap)
        random.Script({1, 2});
    Wybor2Exercise exercise(std::move(file), random);
    EXPECT_TRUE(random.Exhausted());
    return exercise;
}

TEST(Wybor2ExerciseTest, ReadsTheShorterLayout) {
    // The Tekst line's third number becomes Width 450, and its text splits on spaces into seven
    // words, the lone '?' included; the leading '!' on morze sets the third ChoiceAnswer field and
    // is not kept in the text.
    const Wybor2File file = ParseWybor2File(splitLines(RzFile), "Z.wyb");
    EXPECT_EQ(file.Passage.Width, 450);
    EXPECT_EQ(file.Passage.Words.size(), 7u);
    EXPECT_EQ(file.Answers, (std::vector<ChoiceAnswer>{{"rzeka", true},
                                                       {"morze", true, true},
                                                       {"\xbf"
                                                        "aba",
                                                        false},
                                                       {"g\xf3ra", false}}));
}

TEST(Wybor2ExerciseTest, RefusesWhatCannotBeRun) {
    const std::string head = "Tekst:   40,60,450,0,0,Ala\r\n";
    const struct {
        const char* name;
        std::string file;
        int line;
        std::string problem;
    } cases[] = {
        {"empty", "", 1, "ramki"},
        {"five answers", head + "Odpowiedzi: 5\r\n", 2, "od 1 do 4"},
        {"an answer missing", head + "Odpowiedzi: 2\r\na*1\r\n", 4, "odpowiedzią nr 2"},
        {"no digit", head + "Odpowiedzi: 1\r\na*\r\n", 3, "cyfra"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefusal([&] { ParseWybor2File(splitLines(c.file), "Z.wyb"); }, "Z.wyb", c.line,
                      c.problem);
    }
}

TEST(Wybor2ExerciseTest, TheCheckKeepsRightTicksAndTakesWrongOnesAway) {
    const struct {
        const char* name;
        std::vector<bool> rights;
        std::vector<int> ticked;
        bool allTicked;
        bool allRight;
        std::vector<bool> afterwards;
    } cases[] = {
        {"exactly the right ones",
         {true, false, true, false},
         {0, 2},
         false,
         true,
         {true, false, true, false}},
        {"a wrong tick goes, a missed right one stays unticked",
         {true, false, true, false},
         {0, 1},
         false,
         false,
         {true, false, false, false}},
        {"no right answer: solved with nothing ticked",
         {false, false},
         {},
         false,
         true,
         {false, false}},
        {"all four ticked are wiped",
         {true, true, true, false},
         {0, 1, 2, 3},
         true,
         false,
         {false, false, false, false}},
        {"all four right cannot be given",
         {true, true, true, true},
         {0, 1, 2, 3},
         true,
         false,
         {false, false, false, false}},
        {"a single answer", {true}, {0}, false, true, {true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each listed index is toggled once to tick it. Check then keeps right ticks and drops
        // wrong ones, except when all four are ticked: then AllTicked is set and every tick is
        // cleared, right ones too.
        Wybor2Exercise exercise = InOrder(c.rights);
        for (const int tick : c.ticked)
            exercise.Toggle(tick);
        const Wybor2Check check = exercise.Check();
        EXPECT_EQ(check.AllTicked, c.allTicked);
        EXPECT_EQ(check.AllRight, c.allRight);
        for (int i = 0; i < exercise.AnswerCount(); ++i)
            EXPECT_EQ(exercise.Ticked(i), c.afterwards[static_cast<std::size_t>(i)]) << i;
    }
}

TEST(Wybor2ExerciseTest, TheSolutionShowsTheRightAnswersAndKeepsTheTicks) {
    Wybor2Exercise exercise = InOrder({true, false});
    // Toggling answer 0 twice leaves it unticked, so only the wrong answer 1 is ticked before the
    // solution. ShowSolution changes what ShowsTicked reports to the right answers, while Ticked
    // still keeps the pupil's tick on 1.
    exercise.Toggle(1);
    exercise.Toggle(0);
    exercise.Toggle(0);
    EXPECT_FALSE(exercise.ShowsTicked(0));
    EXPECT_TRUE(exercise.ShowsTicked(1));
    exercise.ShowSolution();
    EXPECT_TRUE(exercise.ShowsTicked(0));
    EXPECT_FALSE(exercise.ShowsTicked(1));
    EXPECT_TRUE(exercise.Ticked(1));
}

} // namespace
