/*
 * Tests the answer list of the choice exercise: reading one answer line into its text, its right
 * flag and its two-line flag, shuffling the answers by scripted swaps, and placing them in a
 * column. The reader is also given a file name and a line number, and each refusal must name both.
 */
#include "exercises/choice/ChoiceAnswers.h"
#include "exercises/SwapShuffle.h"
#include "support/Refusals.h"
#include "users/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace {

TEST(ChoiceAnswersTest, ReadsTheAnswerLines) {
    const struct {
        const char* name;
        std::string line;
        ChoiceAnswer answer;
        std::string rest;
    } cases[] = {
        {"a wrong one-line answer", "kot*0", {"kot", false, false}, ""},
        {"a right two-line answer with its choice",
         "!<Pan> Tadeusz*1,3",
         {"\x84Pan\x94 Tadeusz", true, true},
         ",3"},
        {"a ! inside the text stays", "Ach!*0", {"Ach!", false, false}, ""},
        {"only the first star cuts", "a*1*0", {"a", true, false}, "*0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ChoiceAnswerLine read = ReadChoiceAnswerLine(c.line, "W.wyb", 5);
        EXPECT_EQ(read.Answer, c.answer);
        EXPECT_EQ(read.Rest, c.rest);
    }
    // A line needs a star with a digit right after it; each refusal names the file, the line and a
    // word of the message.
    ExpectRefusal([] { ReadChoiceAnswerLine("kot 1", "W.wyb", 5); }, "W.wyb", 5, "gwiazdką");
    ExpectRefusal([] { ReadChoiceAnswerLine("kot*", "W.wyb", 6); }, "W.wyb", 6, "cyfra");
    ExpectRefusal([] { ReadChoiceAnswerLine("kot*x", "W.wyb", 7); }, "W.wyb", 7, "cyfra");
}

TEST(ChoiceAnswersTest, ShufflesBySwappingTwoDifferentAnswersPerAnswer) {
    std::vector<ChoiceAnswer> answers{{"a"}, {"b"}, {"c"}};
    ScriptedRandom random;
    // One swap per answer; the second pair draws the same place twice, and draws again.
    random.Script({1, 2, 3, 3, 3, 1, 2, 3});
    ShuffleBySwaps(answers, 3, random);
    EXPECT_TRUE(random.Exhausted());
    EXPECT_EQ(answers, (std::vector<ChoiceAnswer>{{"c"}, {"b"}, {"a"}}));

    // One answer cannot be swapped with another: no draw at all.
    std::vector<ChoiceAnswer> single{{"a", true}};
    ShuffleBySwaps(single, 1, random);
    EXPECT_EQ(single.front().Text, "a");
}

TEST(ChoiceAnswersTest, LaysTheColumnOutByAnswerHeight) {
    const std::vector<ChoiceAnswer> answers{{"a"}, {"b", false, true}, {"c"}};
    // The tops follow one another: 200, then 200 + 26 = 226, then 226 + 42 = 268; only the
    // two-line answer gets the width of 300.
    const std::vector<AnswerPlace> places = LayOutAnswerColumn(answers, {100, 200, 300}, 15);
    // One line takes 16 + 10, two lines 32 + 10; markers 26 to the left, 2 above or 4 below.
    EXPECT_EQ(places, (std::vector<AnswerPlace>{{{100, 200, 0, 16}, 74, 198},
                                                {{100, 226, 300, 32}, 74, 230},
                                                {{100, 268, 0, 16}, 74, 266}}));
}

} // namespace
