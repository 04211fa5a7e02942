/*
 * Tests the DragDropExercise model without a screen. A FixedWidthMeasure gives the text sizes and
 * a ScriptedRandom feeds the shuffle's draws, so item order and pixel positions are known in
 * advance. Table builds a two-column file whose table corner is at (100, 200). Fixture scripts
 * draws that leave the file's order as it is, so items keep their file indexes. The tests cover
 * the shuffle, where a drop lands, freeing cells, the check, typed headings choosing columns, the
 * pool's layout and the shown solution.
 */
#include "exercises/dragdrop/DragDropExercise.h"
#include "support/FixedWidthMeasure.h"
#include "users/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace {

// A table of two columns, 100 pixels wide, with a heading row and two body rows 20 pixels
// high, its corner at (100, 200): column 1 takes drops from x 99 to 199, column 2 from 199 to
// 299, both from y 200 to 260.
DragDropFile Table(std::vector<DragDropItem> items, bool typeHeadings = false) {
    DragDropFile file;
    file.Columns = 2;
    // Rows includes the heading row, so 3 gives two body rows. The table then ends 20 + 2 × 20 =
    // 60 pixels below y 200, at the 260 given above.
    file.Rows = 3;
    file.RowHeight = 20;
    file.ColumnWidth = 100;
    file.TypeHeadings = typeHeadings;
    // The typed-heading cases compare against these texts. Enter accepts " rz " for "RZ", while
    // Tab takes only the exact text.
    file.Headings = {"RZ", "\xbf"};
    file.PoolLeft = 40;
    file.PoolTop = 300;
    file.PoolWidth = 500;
    file.Items = std::move(items);
    return file;
}

// Three items belong to column 1 and one to column 2. With two body rows, column 1 can hold only
// two of its three items, which the full-column cases rely on.
const std::vector<DragDropItem> FourItems{{"rzeka", 1, 0},
                                          {"morze", 1, 0},
                                          {"burza", 1, 0},
                                          {"\xbf"
                                           "aba",
                                           2, 0}};

// Draws that swap the first two items back and forth: the order of the file stays.
std::vector<int> SwapsKeepingOrder(int swaps) {
    std::vector<int> draws;
    // Each swap uses two draws, with positions counted from 1. An even number of swaps of
    // positions 1 and 2 brings the first two items back, and every caller asks for an even count.
    for (int i = 0; i < swaps; ++i)
        draws.insert(draws.end(), {1, 2});
    return draws;
}

struct Fixture {
    FixedWidthMeasure measure;
    ScriptedRandom random;
    // Declared after measure and random, so both are built before Make scripts random and passes
    // them to the constructor.
    DragDropExercise exercise;

    explicit Fixture(DragDropFile file)
        : exercise(Make(std::move(file))) {}

    DragDropExercise Make(DragDropFile file) {
        // The constructor draws two swaps per item, as the shuffle test shows. Scripting exactly
        // that many keeps the file's order.
        random.Script(SwapsKeepingOrder(2 * static_cast<int>(file.Items.size())));
        return DragDropExercise(std::move(file), 100, 200, measure, random);
    }
};

TEST(DragDropExercise, ShufflesTwiceAsOftenAsThereAreItemsAndNeverASingleOne) {
    {
        FixedWidthMeasure measure;
        ScriptedRandom random;
        // Eight swaps for four items; a draw of one position twice does not count.
        random.Script({3, 3, 1, 4, 2, 3});
        random.Script(SwapsKeepingOrder(6));
        const DragDropExercise exercise(Table(FourItems), 100, 200, measure, random);
        // Nine pairs are drawn. The pair (3, 3) repeats one position and does not count. The pairs
        // (1, 4) and (2, 3) reorder the items, and the six swaps of 1 and 2 cancel out, leaving
        // the column-2 item, then burza, morze and rzeka.
        EXPECT_TRUE(random.Exhausted());
        EXPECT_EQ(exercise.ItemText(0), "\xbf"
                                        "aba");
        EXPECT_EQ(exercise.ItemColumn(0), 2);
        EXPECT_EQ(exercise.ItemText(1), "burza");
        EXPECT_EQ(exercise.ItemText(3), "rzeka");
        EXPECT_EQ(exercise.ItemColumn(3), 1);
    }
    {
        FixedWidthMeasure measure;
        ScriptedRandom random; // any draw would fail
        const DragDropExercise exercise(Table({{"rzeka", 1, 0}}), 100, 200, measure, random);
        EXPECT_EQ(exercise.ItemText(0), "rzeka");
    }
}

TEST(DragDropExercise, ADropLandsInTheColumnsFirstFreeCellOrGoesHome) {
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> earlierDrops; // items 0, 1, … in turn, at these points
        std::pair<int, int> point;                     // where the last item is dropped
        DropOutcome outcome;
        int column;
        int row;
    } cases[] = {
        {"into a body cell", {}, {150, 250}, DropOutcome::Placed, 1, 1},
        {"onto the heading cell", {}, {150, 205}, DropOutcome::Placed, 1, 1},
        {"on the left edge of the first column", {}, {99, 200}, DropOutcome::Placed, 1, 1},
        {"on the line between columns: the first wins", {}, {199, 230}, DropOutcome::Placed, 1, 1},
        {"into the second column", {}, {200, 260}, DropOutcome::Placed, 2, 1},
        {"below the table", {}, {150, 261}, DropOutcome::Outside, 0, 0},
        {"left of the table", {}, {98, 230}, DropOutcome::Outside, 0, 0},
        {"under the filled cell", {{150, 230}}, {150, 230}, DropOutcome::Placed, 1, 2},
        {"onto a full column", {{150, 230}, {150, 230}}, {150, 230}, DropOutcome::ColumnFull, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case, so one case's drops cannot fill cells for the next.
        Fixture f(Table(FourItems));
        int item = 0;
        // Every earlier drop aims at column 1 and must land, so the last item finds one or both
        // body rows of that column taken.
        for (const auto& [x, y] : c.earlierDrops)
            ASSERT_EQ(f.exercise.Drop(item++, x, y), DropOutcome::Placed);
        EXPECT_EQ(f.exercise.Drop(item, c.point.first, c.point.second), c.outcome);
        EXPECT_EQ(f.exercise.PlacedColumn(item), c.column);
        // Column 0 means the item was not placed, and it must then sit at its home in the pool.
        if (c.column == 0) {
            EXPECT_EQ(f.exercise.ItemRect(item), f.exercise.Home(item));
        } else {
            // Centred in its cell: 35 pixels of text in a 100-pixel column, 13 in 20 rows.
            const ScreenRect cell = f.exercise.ItemRect(item);
            // For column 1, row 1: left is 100 − 1 + 32 = 131, where 32 is (100 − 35) / 2 rounded
            // down. Top is 200 + 20 + 3 = 223, where 3 is (20 − 13) / 2 rounded down. Row 0 is the
            // heading row.
            EXPECT_EQ(cell, (ScreenRect{100 + (c.column - 1) * 100 - 1 + 32, 200 + c.row * 20 + 3,
                                        35, FixedWidthMeasure::TextHeight}));
        }
    }
}

TEST(DragDropExercise, DraggingAPlacedItemAwayFreesItsCellForTheNext) {
    Fixture f(Table(FourItems));
    ASSERT_EQ(f.exercise.Drop(0, 150, 230), DropOutcome::Placed);
    ASSERT_EQ(f.exercise.Drop(1, 150, 230), DropOutcome::Placed);
    // Item 0 leaves row 1 of the first column for the second column.
    ASSERT_EQ(f.exercise.Drop(0, 250, 230), DropOutcome::Placed);
    ASSERT_EQ(f.exercise.Drop(2, 150, 230), DropOutcome::Placed);
    // Item 2 is at row 1 (200 + 20, plus 3 to centre 13 pixels of text): it took the cell item 0
    // left, not the row below item 1.
    EXPECT_EQ(f.exercise.ItemRect(2).Top, 200 + 20 + 3);
    // Dropped again onto its column, the item takes the cell it left; the column is then full
    // and the next item goes home, not into the other column.
    ASSERT_EQ(f.exercise.Drop(2, 150, 230), DropOutcome::Placed);
    EXPECT_EQ(f.exercise.Drop(3, 150, 230), DropOutcome::ColumnFull);
    EXPECT_EQ(f.exercise.ItemRect(3), f.exercise.Home(3));
}

TEST(DragDropExercise, TheCheckSendsOnlyTheWrongItemHome) {
    Fixture f(Table(FourItems));
    f.exercise.Drop(0, 150, 230); // rzeka, right
    f.exercise.Drop(1, 150, 230); // morze, right
    f.exercise.Drop(2, 250, 230); // burza, wrong column
    f.exercise.Drop(3, 250, 230); // żaba, right
    // Burza lies in column 2, which is not its column, so the check fails and sends only it home.
    EXPECT_FALSE(f.exercise.Check());
    EXPECT_EQ(f.exercise.PlacedColumn(0), 1);
    EXPECT_EQ(f.exercise.PlacedColumn(1), 1);
    EXPECT_EQ(f.exercise.PlacedColumn(2), 0);
    EXPECT_EQ(f.exercise.ItemRect(2), f.exercise.Home(2));
    EXPECT_EQ(f.exercise.PlacedColumn(3), 2);
    // The column is full, so burza cannot be right: left in the pool, the check still fails.
    EXPECT_FALSE(f.exercise.Check());
    EXPECT_EQ(f.exercise.PlacedColumn(3), 2);
}

TEST(DragDropExercise, SolvedWhenEveryItemLiesInItsColumnAndNeverWithAnItemOfNoColumn) {
    Fixture f(Table({{"rzeka", 1, 0},
                     {"\xbf"
                      "aba",
                      2, 0}}));
    f.exercise.Drop(0, 150, 230);
    EXPECT_FALSE(f.exercise.Check()) << "an item left in the pool";
    f.exercise.Drop(1, 250, 230);
    EXPECT_TRUE(f.exercise.Check());

    // Morze belongs to column 0, which matches no column of the table.
    Fixture lost(Table({{"rzeka", 1, 0}, {"morze", 0, 0}}));
    lost.exercise.Drop(0, 150, 230);
    EXPECT_FALSE(lost.exercise.Check()) << "an item of column 0 never lies right";
}

TEST(DragDropExercise, TypedHeadingsDecideWhichColumnTheItemsBelongTo) {
    const struct {
        const char* name;
        std::vector<std::pair<std::string, HeadingKey>> typed;
        bool headingsLeft;
        std::vector<int> headingIn; // per column
        int typingColumn;
        int rzekaColumn; // where items of file heading 1 belong
    } cases[] = {
        {"in file order",
         {{"RZ", HeadingKey::Enter}, {"\xbf", HeadingKey::Enter}},
         false,
         {1, 2},
         0,
         1},
        {"second heading first",
         {{"\xbf", HeadingKey::Enter}, {"RZ", HeadingKey::Enter}},
         false,
         {2, 1},
         0,
         2},
        {"lower case and blanks with Enter", {{" rz ", HeadingKey::Enter}}, true, {1, 0}, 2, 1},
        {"lower case with Tab moves the box on", {{"rz", HeadingKey::Tab}}, true, {0, 0}, 2, 1},
        {"exact text with Tab", {{"RZ", HeadingKey::Tab}}, true, {1, 0}, 2, 1},
        {"a wrong word with Enter stays", {{"sz", HeadingKey::Enter}}, true, {0, 0}, 1, 1},
        {"Tab past the last column wraps",
         {{"x", HeadingKey::Tab}, {"x", HeadingKey::Tab}},
         true,
         {0, 0},
         1,
         1},
        {"Tab first, then the box wraps back to the empty first column",
         {{"", HeadingKey::Tab}, {"\xbf", HeadingKey::Enter}, {"rz", HeadingKey::Enter}},
         false,
         {1, 2},
         0,
         1},
    };
    // The box starts in column 1. Tab with text that is not taken moves it to the next column and
    // wraps from the last back to the first: "x", Tab, Tab ends in column 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // With typed headings, drags are refused until every heading is in place.
        Fixture f(Table(FourItems, true));
        ASSERT_FALSE(f.exercise.DragsAllowed());
        for (const auto& [text, key] : c.typed)
            f.exercise.TypeHeading(text, key);
        EXPECT_EQ(f.exercise.HeadingsToType(), c.headingsLeft);
        EXPECT_EQ(f.exercise.DragsAllowed(), !c.headingsLeft);
        EXPECT_EQ(f.exercise.HeadingIn(1), c.headingIn[0]);
        EXPECT_EQ(f.exercise.HeadingIn(2), c.headingIn[1]);
        if (c.headingsLeft) {
            EXPECT_EQ(f.exercise.TypingColumn(), c.typingColumn);
        }
        // Rzeka follows file heading 1 and the column-2 item follows heading 2, so once headings
        // stand their columns add up to 3. Before that, each keeps the column the file gives it.
        EXPECT_EQ(f.exercise.ItemColumn(0), c.rzekaColumn);
        EXPECT_EQ(f.exercise.ItemColumn(3), 3 - c.rzekaColumn);
    }
}

TEST(DragDropExercise, AfterTheLastHeadingItemsFollowTheirHeadingsColumn) {
    Fixture f(Table(FourItems, true));
    f.exercise.TypeHeading("\xbf", HeadingKey::Enter);
    f.exercise.TypeHeading("rz", HeadingKey::Enter);
    // Typing more after the last heading changes nothing.
    EXPECT_FALSE(f.exercise.TypeHeading("RZ", HeadingKey::Tab));
    EXPECT_EQ(f.exercise.ItemColumn(0), 2);
    EXPECT_EQ(f.exercise.ItemColumn(3), 1);
    f.exercise.Drop(0, 250, 230);
    f.exercise.Drop(1, 250, 230);
    f.exercise.Drop(2, 150, 230); // burza belongs to "rz", which is column 2
    f.exercise.Drop(3, 150, 230);
    // Item 2 lies in column 1, though its heading now stands in column 2, so the check fails and
    // sends it home.
    EXPECT_FALSE(f.exercise.Check());
    EXPECT_EQ(f.exercise.PlacedColumn(2), 0);
}

TEST(DragDropExercise, ThePoolWrapsItsRowsOrListsItsItems) {
    const struct {
        const char* name;
        bool vertical;
        int poolWidth;
        std::vector<DragDropItem> items;
        std::vector<std::pair<int, int>> homes;
    } cases[] = {
        // 35 pixels a word, 15 between: two fit 120 pixels, a third would end at 135.
        {"rows wrap", false, 120, FourItems, {{40, 300}, {90, 300}, {40, 313}, {90, 313}}},
        {"an item wider than the pool opens a row of its own",
         false,
         30,
         {{"rzeka", 1, 0}, {"rz", 1, 0}},
         {{40, 313}, {40, 326}}},
        {"a vertical list", true, 0, FourItems, {{40, 300}, {40, 315}, {40, 330}, {40, 345}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DragDropFile file = Table(c.items);
        // With a vertical pool, a width of 0 does not matter: the items go down 15 pixels apart
        // from (40, 300).
        file.VerticalPool = c.vertical;
        file.PoolWidth = c.poolWidth;
        Fixture f(std::move(file));
        // In the narrow case rzeka, at 35 pixels, does not fit 30. It starts a new row at 313 even
        // though the first row is empty, and rz after it takes the next row at 326.
        for (std::size_t k = 0; k < c.homes.size(); ++k) {
            EXPECT_EQ(f.exercise.Home(static_cast<int>(k)).Left, c.homes[k].first) << k;
            EXPECT_EQ(f.exercise.Home(static_cast<int>(k)).Top, c.homes[k].second) << k;
        }
    }
}

TEST(DragDropExercise, TheSolutionFillsEachColumnFromTheTopInItemOrder) {
    Fixture f(Table({{"rzeka", 1, 0},
                     {"\xbf"
                      "aba",
                      2, 0},
                     {"morze", 1, 0},
                     {"x", 5, 0}}));
    f.exercise.Drop(2, 150, 230);
    // The solution places items in item order from row 1, whatever cell morze was dropped into.
    // Rzeka gets row 1 (top 223), morze row 2 (243), and x stays unplaced because the table has no
    // column 5.
    f.exercise.ShowSolution();
    EXPECT_EQ(f.exercise.PlacedColumn(0), 1);
    EXPECT_EQ(f.exercise.ItemRect(0).Top, 223);
    EXPECT_EQ(f.exercise.ItemRect(2).Top, 243);
    EXPECT_EQ(f.exercise.PlacedColumn(1), 2);
    EXPECT_EQ(f.exercise.ItemRect(1).Top, 223);
    EXPECT_EQ(f.exercise.PlacedColumn(3), 0) << "a column the table lacks";
}

} // namespace
