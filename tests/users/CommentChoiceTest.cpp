/*
 * Tests the comment and sound choosers by handing them a ScriptedRandom that returns a fixed list
 * of draws. Each case scripts its draws, calls one chooser and checks the chosen name, or nullopt
 * for silence. Exhausted then confirms the chooser consumed exactly the scripted draws. Praise,
 * short praise, wrong-answer, top-five, bad-sound and special-ending choices are covered for both
 * values of the man flag.
 */
#include "users/CommentChoice.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(CommentChoice, ThePraiseNeverSpeaksAGreeting) {
    const struct {
        bool man;
        std::size_t names;
        std::vector<int> greetings; // 1-based positions
    } cases[] = {
        {true, 54, {1, 19, 39}},
        {false, 49, {17, 33, 49}},
    };
    for (const auto& c : cases) {
        const std::vector<std::string>& names = CommentNames(c.man);
        // The greeting positions below depend on the boy list holding 54 names and the girl list
        // 49.
        ASSERT_EQ(names.size(), c.names);
        // Every position but the greetings, in order, each reachable by one draw.
        std::vector<std::string> expected;
        // Dropping the three greetings leaves 51 names for boys and 46 for girls. These are the
        // highest pick draws used in the next test.
        for (std::size_t position = 1; position <= names.size(); ++position)
            if (std::find(c.greetings.begin(), c.greetings.end(), position) == c.greetings.end())
                expected.push_back(names[position - 1]);
        std::vector<std::string> spoken;
        ScriptedRandom random;
        for (int draw = 1; draw <= static_cast<int>(expected.size()); ++draw) {
            // The first draw, 8, passes the praise gate. The second draw picks the draw-th name
            // once greetings are skipped, so draw 1 gives the first non-greeting name.
            random.Script({8, draw});
            // value_or turns a missing praise into a string that matches no name, so that draw
            // fails the comparison.
            spoken.push_back(ChoosePraiseComment(c.man, random).value_or("(nic)"));
        }
        EXPECT_EQ(spoken, expected) << (c.man ? "boys" : "girls");
        // Each greeting name is checked separately, so a greeting slipping into the praise is
        // reported by name.
        for (const char* greeting : {"C_KC_o01", "D_KC_o01", "M_KC_o01"})
            EXPECT_EQ(std::count(spoken.begin(), spoken.end(), greeting), 0) << greeting;
    }
}

TEST(CommentChoice, WhenEachCommentIsSpoken) {
    using Choice = std::function<std::optional<std::string>(RandomSource&)>;
    const auto praise = [](bool man) -> Choice {
        return [man](RandomSource& r) { return ChoosePraiseComment(man, r); };
    };
    const auto shortPraise = [](bool man) -> Choice {
        return [man](RandomSource& r) { return ChooseShortPraiseComment(man, r); };
    };
    const auto wrong = [](int attempts) -> Choice {
        return [attempts](RandomSource& r) { return ChooseWrongAnswerComment(attempts, r); };
    };
    // Praise and short praise take a gate draw, which passes at 8 and fails at 9, and then a pick
    // only when it passes. The wrong-answer chooser takes a single draw. After the first check it
    // speaks at 4 and is silent at 5. After the third or a later check it is silent even on draw
    // 1.
    const struct {
        const char* name;
        Choice choice;
        std::vector<int> draws;
        std::optional<std::string> comment;
    } cases[] = {
        {"praise in 8 of 20", praise(true), {8, 1}, "C_KC_c01"},
        {"no praise from 9 on", praise(true), {9}, std::nullopt},
        {"a boy's last praise", praise(true), {1, 51}, "M_KC_o14"},
        {"a girl's last praise", praise(false), {1, 46}, "M_KC_o04"},
        {"short praise from the first eight", shortPraise(true), {8, 8}, "C_KC_c03"},
        {"a girl's short praise", shortPraise(false), {1, 1}, "C_KC_d06"},
        {"no short praise from 9 on", shortPraise(false), {9}, std::nullopt},
        {"after the first check", wrong(1), {4}, "C_WC_o02"},
        {"after the second check", wrong(2), {1}, "C_WC_o03"},
        {"silent from 5 of 22 on", wrong(1), {5}, std::nullopt},
        {"never after the third check", wrong(3), {1}, std::nullopt},
        {"never after a fourth choice", wrong(4), {1}, std::nullopt},
    };
    for (const auto& c : cases) {
        ScriptedRandom random;
        random.Script(c.draws);
        EXPECT_EQ(c.choice(random), c.comment) << c.name;
        // This also catches a chooser that reads fewer draws than scripted, such as one skipping
        // the pick after a passed gate.
        EXPECT_TRUE(random.Exhausted()) << c.name;
    }
}

TEST(CommentChoice, TopFiveCommentAndBadSound) {
    const struct {
        int draw;
        const char* comment;
    } narrators[] = {
        {0, "C_N_o01"},   {5, "C_N_o01"},  {6, "M_KC_o05"},
        {10, "M_KC_o05"}, {11, "D_N_o01"}, {15, "D_N_o01"},
    };
    // Draws 0 to 5 give C_N_o01, 6 to 10 M_KC_o05 and 11 to 15 D_N_o01. The table tries both ends
    // of each range.
    for (const auto& c : narrators) {
        ScriptedRandom random;
        random.Script({c.draw});
        EXPECT_EQ(ChooseTopFiveComment(random), c.comment) << c.draw;
    }

    const struct {
        int percent;
        int draw;
        bool bad;
    } sounds[] = {{99, 6, true}, {99, 5, false}, {0, 9, true}, {100, 9, false}};
    for (const auto& c : sounds) {
        ScriptedRandom random;
        random.Script({c.draw});
        EXPECT_EQ(ChooseBadSound(c.percent, random), c.bad) << c.percent << " % with " << c.draw;
    }
}

// The _F, _S and _SL endings match in any letter case after any prefix, and the man flag chooses
// between the C and D names. An extra letter after the ending, or no ending at all, gives nullopt.
TEST(CommentChoice, SpecialEndings) {
    const struct {
        const char* exercise;
        bool man;
        std::optional<std::string> comment;
    } cases[] = {
        {"WY099_F", true, "M_KC_C03"},    {"sp006_f", false, "M_KC_D03"},
        {"WP016_S", true, "M_KC_C04"},    {"Wp017_S", false, "M_KC_D04"},
        {"1w013_sl", true, "M_KC_C05"},   {"1W013_SL", false, "M_KC_D05"},
        {"WY099_FO", true, std::nullopt}, {"WY099", true, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpecialEndingComment(c.exercise, c.man), c.comment) << c.exercise;
}

} // namespace
