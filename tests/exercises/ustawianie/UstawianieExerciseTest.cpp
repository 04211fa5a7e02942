/*
 * Tests the pairing exercise's model without a screen. A ScriptedRandom supplies the exact draws
 * that the constructor's shuffle takes, so each test knows the starting order of both columns.
 * Click, MakePair, Check and ShowSolution are then driven by column and row. The results are read
 * back as texts, one-letter colours, locks and pair lines. Exhausted() confirms that the
 * constructor took every scripted draw.
 */
#include "exercises/ustawianie/UstawianieExercise.h"
#include "users/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Column = UstawianieColumn;

std::vector<UstawianiePair> PairsOf(const std::vector<std::pair<std::string, std::string>>& texts) {
    std::vector<UstawianiePair> pairs;
    for (const auto& [left, right] : texts)
        pairs.push_back({left, right, true, static_cast<int>(pairs.size()) + 2});
    return pairs;
}

// Four pairs A-a … D-d: twelve swaps of the first two items give each column back its own
// order, and the last two right items then trade places so as not to start solved.
struct Unshuffled {
    ScriptedRandom random;
    UstawianieExercise exercise;

    explicit Unshuffled(std::vector<UstawianiePair> pairs =
                            PairsOf({{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}}))
        : exercise((Script(random, static_cast<int>(pairs.size())), std::move(pairs)), random) {}

    // Each column gets 3 × count swaps of the same two positions, which is an even number when
    // count is 4, so both columns come back in their own order. The one extra draw, count - 2,
    // then trades the last two right items, giving "abdc".
    static int Script(ScriptedRandom& random, int count) {
        for (int column = 0; column < 2; ++column)
            for (int swap = 0; swap < 3 * count; ++swap)
                random.Script({1, 2});
        random.Script({count - 2});
        return 0;
    }
};

std::string Texts(const UstawianieExercise& exercise, Column column) {
    std::string texts;
    for (int row = 0; row < exercise.RowCount(); ++row)
        texts += exercise.Entry(column, row).Text;
    return texts;
}

// K black, R red, B blue, one letter per row.
std::string Colours(const UstawianieExercise& exercise, Column column) {
    std::string colours;
    for (int row = 0; row < exercise.RowCount(); ++row) {
        switch (exercise.Colour(column, row)) {
        case ItemColour::Black:
            colours += 'K';
            break;
        case ItemColour::Red:
            colours += 'R';
            break;
        case ItemColour::Blue:
            colours += 'B';
            break;
        }
    }
    return colours;
}

TEST(UstawianieExercise, ShufflesEachColumnWithSwapsOfTwoDifferentPositions) {
    ScriptedRandom random;
    // Left: nine swaps of the first two. Right: a draw of one position twice is drawn again,
    // then nine swaps of the first and the last.
    for (int swap = 0; swap < 9; ++swap)
        random.Script({1, 2});
    // The swaps draw 1-based positions: drawing 3 twice is rejected and drawn again, and nine
    // swaps of 1 and 3 turn abc into cba.
    random.Script({3, 3});
    for (int swap = 0; swap < 9; ++swap)
        random.Script({1, 3});
    UstawianieExercise exercise(PairsOf({{"A", "a"}, {"B", "b"}, {"C", "c"}}), random);
    EXPECT_TRUE(random.Exhausted());
    EXPECT_EQ(Texts(exercise, Column::Left), "BAC");
    EXPECT_EQ(Texts(exercise, Column::Right), "cba");
    // Each item keeps the pair it came from.
    EXPECT_EQ(exercise.Entry(Column::Left, 0).Pair, 1);
    EXPECT_EQ(exercise.Entry(Column::Right, 0).Pair, 2);
    EXPECT_EQ(Colours(exercise, Column::Left), "KKK");
    EXPECT_FALSE(exercise.Check());
}

TEST(UstawianieExercise, ASinglePairLoadsWithoutAShuffle) {
    // A single pair needs no shuffle and starts solved.
    ScriptedRandom random; // any draw would fail the test
    UstawianieExercise exercise(PairsOf({{"kot", "kotek"}}), random);
    EXPECT_EQ(Texts(exercise, Column::Right), "kotek");
    EXPECT_TRUE(exercise.Check());
}

TEST(UstawianieExercise, NeverStartsSolvedWhileTwoRightTextsDiffer) {
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> pairs;
        std::vector<int> extraDraws;
        const char* right;
    } cases[] = {
        // Six swaps of the only two positions give each column back as it was.
        {"two pairs", {{"A", "a"}, {"B", "b"}}, {1}, "ba"},
        {"the next item of another text", {{"A", "a"}, {"B", "a"}, {"C", "c"}}, {0}, "caa"},
        {"the search goes round", {{"A", "a"}, {"B", "b"}, {"C", "b"}}, {2}, "bba"},
        {"nothing to change", {{"A", "x"}, {"B", "x"}}, {}, "xx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random;
        // With two pairs, the six swaps per column leave both columns unchanged; with three pairs,
        // nine swaps leave both columns equally traded. Either way the exercise would start
        // solved, so one extra draw is scripted. When all right texts are equal, any order is
        // solved and no draw is taken.
        for (int draw = 0; draw < 2 * 3 * static_cast<int>(c.pairs.size()); ++draw)
            random.Script({1, 2});
        random.Script(c.extraDraws);
        UstawianieExercise exercise(PairsOf(c.pairs), random);
        EXPECT_TRUE(random.Exhausted());
        EXPECT_EQ(Texts(exercise, Column::Right), c.right);
    }
}

struct ClickCase {
    const char* name;
    // One click per pair of characters: column ('L' or 'R') and row digit; "|" makes the
    // waiting pair.
    const char* clicks;
    const char* left;
    const char* right;
    const char* leftColours;
    const char* rightColours;
    bool pairWaiting;
};

// Every case starts from the Unshuffled order, left ABCD and right abdc, so rows 0 and 1 start
// right. K, R and B are the letters Colours writes.
const ClickCase ClickCases[] = {
    {"two left clicks only move the red selection", "L0L2", "ABCD", "abdc", "KKRK", "KKKK", false},
    {"two right clicks only move the red selection", "R3R1", "ABCD", "abdc", "KKKK", "KRKK", false},
    {"both columns chosen: shown red, moved only later", "L0R2", "ABCD", "abdc", "RKKK", "KKRK",
     true},
    {"the neighbour keeps the texts and the row turns blue", "L1R1|", "ABCD", "abdc", "KBKK",
     "KBKK", false},
    {"left first: the right item comes into the left one's row", "L0R2|", "ABCD", "dbac", "BKKK",
     "BKKK", false},
    {"right first: the left item comes into the right one's row", "R3L1|", "ADCB", "abdc", "KKKB",
     "KKKB", false},
    {"a left selection changed before the right click", "L0L3R1|", "ABCD", "acdb", "KKKB", "KKKB",
     false},
    {"an item pushed out of a blue row turns black", "L0R1|L2R0|", "ABCD", "dabc", "BKBK", "KKBK",
     false},
    {"clicks while a pair waits are ignored", "L0R1L2R3", "ABCD", "abdc", "RKKK", "KRKK", true},
};

TEST(UstawianieExercise, PairsTheItemClickedSecondWithTheOneClickedFirst) {
    for (const ClickCase& c : ClickCases) {
        SCOPED_TRACE(c.name);
        Unshuffled fixture;
        UstawianieExercise& exercise = fixture.exercise;
        for (const char* click = c.clicks; *click;) {
            if (*click == '|') {
                exercise.MakePair();
                ++click;
                continue;
            }
            // The row is the single digit after the column letter.
            exercise.Click(click[0] == 'L' ? Column::Left : Column::Right, click[1] - '0');
            click += 2;
        }
        EXPECT_EQ(Texts(exercise, Column::Left), c.left);
        EXPECT_EQ(Texts(exercise, Column::Right), c.right);
        EXPECT_EQ(Colours(exercise, Column::Left), c.leftColours);
        EXPECT_EQ(Colours(exercise, Column::Right), c.rightColours);
        EXPECT_EQ(exercise.PairWaiting(), c.pairWaiting);
    }
}

TEST(UstawianieExercise, TheCheckLocksTheRightRowsAndTheyIgnoreClicks) {
    Unshuffled fixture;
    UstawianieExercise& exercise = fixture.exercise;
    // Rows 0 and 1 right; rows 2 and 3 hold each other's partners.
    EXPECT_FALSE(exercise.Check());
    const bool locked[] = {true, true, false, false};
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        // Check locks exactly the rows that are right and gives them the Checked line; the other
        // rows get no line.
        EXPECT_EQ(exercise.Locked(row), locked[row]);
        EXPECT_EQ(exercise.Line(row), locked[row] ? PairLine::Checked : PairLine::None);
    }
    const struct {
        Column column;
        int row;
        ItemClick result;
    } clicks[] = {
        {Column::Left, 0, ItemClick::Ignored},   {Column::Right, 1, ItemClick::Ignored},
        {Column::Right, 3, ItemClick::Selected}, {Column::Left, 1, ItemClick::Ignored},
        {Column::Left, 2, ItemClick::PairReady},
    };
    for (const auto& click : clicks)
        EXPECT_EQ(exercise.Click(click.column, click.row), click.result);
    exercise.MakePair();
    // Because the right item was clicked first, the left C moves into row 3 and trades with D, so
    // only the left column changes.
    EXPECT_EQ(Texts(exercise, Column::Left), "ABDC");
    EXPECT_EQ(Texts(exercise, Column::Right), "abdc");
    EXPECT_TRUE(exercise.Check());
}

// Two pairs with one right text: either of the two equal items is right beside either left.
TEST(UstawianieExercise, EqualRightTextsAreInterchangeable) {
    ScriptedRandom random;
    // Odd swap counts give left BAC and right xzx. Clicking left 2 (C) and right 1 (z) brings z to
    // row 2 and sends pair B's x to row 1.
    for (int swap = 0; swap < 9; ++swap)
        random.Script({1, 2}); // left: B A C
    for (int swap = 0; swap < 9; ++swap)
        random.Script({2, 3}); // right: x z x
    UstawianieExercise exercise(PairsOf({{"A", "x"}, {"B", "x"}, {"C", "z"}}), random);
    ASSERT_EQ(Texts(exercise, Column::Right), "xzx");
    exercise.Click(Column::Left, 2);
    exercise.Click(Column::Right, 1);
    exercise.MakePair();
    // "B" stands beside the "x" of pair A, "A" beside the "x" of pair B.
    EXPECT_EQ(exercise.Entry(Column::Right, 0).Pair, 0);
    EXPECT_EQ(exercise.Entry(Column::Left, 0).Pair, 1);
    // Rows 0 and 1 each hold the other pair's x, and Check still passes because it goes by text.
    EXPECT_TRUE(exercise.Check());
}

TEST(UstawianieExercise, TheSolutionGivesEveryLeftItemItsOwnPartner) {
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> pairs;
    } cases[] = {
        {"distinct texts", {{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}}},
        {"equal left texts", {{"A", "a"}, {"A", "b"}, {"C", "c"}, {"D", "d"}}},
        {"equal right texts", {{"A", "a"}, {"B", "a"}, {"C", "c"}, {"D", "a"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Unshuffled fixture(PairsOf(c.pairs));
        UstawianieExercise& exercise = fixture.exercise;
        // Turn the right items round, check, then solve.
        for (const auto& [left, right] : {std::pair{0, 1}, std::pair{1, 2}}) {
            exercise.Click(Column::Left, left);
            exercise.Click(Column::Right, right);
            exercise.MakePair();
        }
        EXPECT_FALSE(exercise.Check());
        std::string before = Texts(exercise, Column::Right);
        exercise.ShowSolution();
        std::string after = Texts(exercise, Column::Right);
        for (int row = 0; row < exercise.RowCount(); ++row) {
            const int pair = exercise.Entry(Column::Left, row).Pair;
            // In every row the right text must equal the right text of the left item's own pair,
            // and every row must carry the Solution line.
            EXPECT_EQ(exercise.Entry(Column::Right, row).Text,
                      c.pairs[static_cast<std::size_t>(pair)].second)
                << "row " << row;
            EXPECT_EQ(exercise.Line(row), PairLine::Solution) << "row " << row;
        }
        // Sorting both texts shows that the solution only reorders the right items and never adds
        // or drops one.
        std::ranges::sort(before);
        std::ranges::sort(after);
        EXPECT_EQ(after, before);
    }
}

} // namespace
