/*
 * Tests ZaznaczanieExercise built from the items produced by ParseZaznaczanieFile. Toggle flips an
 * item's mark unless the item is locked. Check reports whether the marked set equals the items to
 * mark and takes back every wrong mark. ShowSolution marks exactly the items to mark. Items are
 * indexed in the parser's order.
 */
#include "exercises/zaznaczanie/ZaznaczanieExercise.h"

#include <gtest/gtest.h>

namespace {

// The file name only appears in refusals, which none of these passages cause.
ZaznaczanieExercise Read(const std::vector<std::string>& lines) {
    return ZaznaczanieExercise(ParseZaznaczanieFile(lines, "x.zaz"));
}

std::vector<int> MarkedItems(const ZaznaczanieExercise& exercise) {
    std::vector<int> marked;
    for (int i = 0; i < exercise.ItemCount(); ++i) {
        if (exercise.Marked(i))
            marked.push_back(i);
    }
    return marked;
}

// Items: 0 "Kot", 1 "złapał" (to mark), 2 "%", 3 "szarą" (locked), 4 "mysz", 5 "i",
// 6 "uciekł" (to mark), 7 "pod*stół" (to mark: two words, one item).
const std::vector<std::string> Passage = {"Kot $ z\xb3"
                                          "apa\xb3 % szar\xb9 mysz",
                                          "i $ uciek\xb3 $ pod*st\xf3\xb3"};

struct CheckCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<int> clicks;
    bool allRight;
    std::vector<int> markedAfter;
};

// In "every item marked", the Toggle on locked item 3 changes nothing, and Check removes 0, 2, 4
// and 5. "nothing marked" fails with nothing to take back. A passage without "$" passes only with
// no marks.
const CheckCase CheckCases[] = {
    {"every item to mark marked", Passage, {1, 6, 7}, true, {1, 6, 7}},
    {"clicked twice is unmarked", Passage, {1, 6, 7, 6, 6, 0, 0}, true, {1, 6, 7}},
    {"one missing", Passage, {1, 7}, false, {1, 7}},
    {"a wrong mark beside all right ones", Passage, {1, 6, 7, 4}, false, {1, 6, 7}},
    {"every item marked", Passage, {0, 1, 2, 3, 4, 5, 6, 7}, false, {1, 6, 7}},
    {"nothing marked", Passage, {}, false, {}},
    {"without any $ nothing marked", {"Ala ma kota"}, {}, true, {}},
    {"without any $ one marked", {"Ala ma kota"}, {2}, false, {}},
};

TEST(ZaznaczanieExercise, CheckTakesBackWrongMarksAndKeepsRightOnes) {
    for (const CheckCase& c : CheckCases) {
        SCOPED_TRACE(c.name);
        ZaznaczanieExercise exercise = Read(c.lines);
        for (const int item : c.clicks)
            exercise.Toggle(item);
        EXPECT_EQ(exercise.Check(), c.allRight);
        EXPECT_EQ(MarkedItems(exercise), c.markedAfter);
    }
}

TEST(ZaznaczanieExercise, AfterAWrongMarkIsTakenBackTheNextCheckSucceeds) {
    ZaznaczanieExercise exercise = Read(Passage);
    // Counts the three standalone "$" of the passage.
    EXPECT_EQ(exercise.MarkerCount(), 3);
    for (const int item : {1, 4, 6, 7})
        exercise.Toggle(item);
    // The first Check removes the wrong mark 4, so the second Check succeeds with no clicks
    // between.
    EXPECT_FALSE(exercise.Check());
    EXPECT_TRUE(exercise.Check());
}

TEST(ZaznaczanieExercise, ALockedItemCannotBeMarked) {
    ZaznaczanieExercise exercise = Read(Passage);
    // Toggle returns whether it changed the mark.
    EXPECT_FALSE(exercise.Toggle(3)); // locked by the "%" before it
    EXPECT_TRUE(exercise.Toggle(4));
    EXPECT_EQ(MarkedItems(exercise), (std::vector<int>{4}));
    // The passage has items 0 to 7, so 8 is one past the end.
    EXPECT_THROW(exercise.Toggle(8), std::out_of_range);
}

TEST(ZaznaczanieExercise, SolutionMarksExactlyTheItemsToMark) {
    ZaznaczanieExercise exercise = Read(Passage);
    for (const int item : {0, 1, 5})
        exercise.Toggle(item);
    // Clears the marks on 0 and 5, keeps 1 and adds 6 and 7.
    exercise.ShowSolution();
    EXPECT_EQ(MarkedItems(exercise), (std::vector<int>{1, 6, 7}));
}

} // namespace
