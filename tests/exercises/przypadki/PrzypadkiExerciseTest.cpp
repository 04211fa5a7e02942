/*
 * Exercises the case-table model and its layout without any window. Table parses a file built by
 * MdcLines into a PrzypadkiExercise. Fill and MarkAs then replay the pupil's typing and letter
 * clicks through SetTyped and ToggleLetter before Check judges the table. Mode 1 asks only for the
 * forms, while in mode 2 a Check that finds every form right starts a second phase in which the
 * marks are judged.
 */
#include "exercises/przypadki/PrzypadkiExercise.h"
#include "PrzypadkiTestFiles.h"
#include "exercises/przypadki/PrzypadkiLayout.h"
#include "support/FixedWidthMeasure.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Forms = std::array<std::string, 7>;

// One form per row, rows 0 to 6, in the order the table's rows use.
const Forms Kot{"kot", "kota", "kotu", "kota", "kotem", "kocie", "kocie"};
// The singular of "oko", its endings to be marked; the instrumental has two accepted markings.
const std::string OkoLine = "ok$o,ok$a,ok$u,ok$o,ok$iem*oki$em,ok$u,ok$o";
const Forms Oko{"oko", "oka", "oku", "oko", "okiem", "oku", "oko"};

// Each column gets the heading "x", so the column count written into the file matches the number
// of columns passed.
PrzypadkiExercise Table(int mode, std::vector<std::string> columns) {
    std::vector<std::string> headings(columns.size(), "x");
    return PrzypadkiExercise(ParsePrzypadkiFile(MdcLines(mode, headings, columns), "a.mdc"));
}

void Fill(PrzypadkiExercise& table, int column, const Forms& forms) {
    for (int r = 0; r < 7; ++r)
        table.SetTyped(column, r, forms[static_cast<std::size_t>(r)]);
}

// Marks every letter the given answer marks, as clicks would.
void MarkAs(PrzypadkiExercise& table, int column, int row, const std::string& answer) {
    // The wanted marks come from the answer's "$" signs, and the letter indices run over the
    // answer with those signs removed. So "ok$iem" toggles only letter 2 of "okiem". Since letters
    // are toggled, the cell is expected to start without marks.
    LetterMarks wanted;
    wanted.MarkAsIn(answer);
    for (int i = 0; i < static_cast<int>(WithoutMarks(answer).size()); ++i)
        if (wanted.Marked(i))
            table.ToggleLetter(column, row, i);
}

// In mode 1 a Check keeps the right forms, empties the two wrong ones and reports SomeWrong.
// Retyping them then solves the table.
TEST(PrzypadkiExercise, EmptiesOnlyTheWrongCells) {
    PrzypadkiExercise table = Table(1, {"kot,kota,kotu,kota,kotem,kocie,kocie"});
    Fill(table, 0, Kot);
    table.SetTyped(0, 2, "kotowi");
    table.SetTyped(0, 5, "kotcie");
    EXPECT_EQ(table.Check(), PrzypadkiCheck::SomeWrong);
    for (int r = 0; r < 7; ++r) {
        const bool wrong = r == 2 || r == 5;
        EXPECT_EQ(table.Typed(0, r), wrong ? "" : Kot[static_cast<std::size_t>(r)]) << r;
        EXPECT_EQ(table.Right(0, r), !wrong) << r;
    }
    table.SetTyped(0, 2, "kotu");
    table.SetTyped(0, 5, "kocie");
    EXPECT_EQ(table.Check(), PrzypadkiCheck::Solved);
}

// One run of the two-phase check: the forms pass in every case, and the marks clicked in the
// instrumental row decide the second check.
struct MarkingCase {
    const char* name;
    std::string typedInstrumental; // row 5 of the "oko" column
    std::string marksInstrumental; // the marking clicked there
    PrzypadkiCheck formsCheck;
    PrzypadkiCheck marksCheck;
};

const MarkingCase MarkingCases[] = {
    {"first accepted marking", "okiem", "ok$iem", PrzypadkiCheck::PhaseTwoBegins,
     PrzypadkiCheck::Solved},
    {"second accepted marking", "okiem", "oki$em", PrzypadkiCheck::PhaseTwoBegins,
     PrzypadkiCheck::Solved},
    {"unaccepted marking", "okiem", "o$kiem", PrzypadkiCheck::PhaseTwoBegins,
     PrzypadkiCheck::SomeWrong},
    // Letter case passes the forms but never the exact comparison of the marks.
    {"other letter case", "OKIEM", "ok$iem", PrzypadkiCheck::PhaseTwoBegins,
     PrzypadkiCheck::SomeWrong},
};

// The six other rows are marked as their only answer, so only row 4 can make the second Check
// fail. A failed cell loses its marks while row 0 keeps its own.
TEST(PrzypadkiExercise, JudgesTheMarksExactlyAgainstEitherAnswer) {
    for (const MarkingCase& c : MarkingCases) {
        SCOPED_TRACE(c.name);
        PrzypadkiExercise table = Table(2, {OkoLine});
        Fill(table, 0, Oko);
        table.SetTyped(0, 4, c.typedInstrumental);
        ASSERT_EQ(table.Check(), c.formsCheck);
        EXPECT_TRUE(table.InPhaseTwo());
        const std::array<std::string, 7> answers{
            "ok$o", "ok$a", "ok$u", "ok$o", c.marksInstrumental, "ok$u", "ok$o"};
        for (int r = 0; r < 7; ++r)
            MarkAs(table, 0, r, answers[static_cast<std::size_t>(r)]);
        EXPECT_EQ(table.Check(), c.marksCheck);
        // A wrong cell loses its marks; the right ones keep theirs.
        EXPECT_EQ(table.Marks(0, 4).Any(), c.marksCheck == PrzypadkiCheck::Solved);
        EXPECT_TRUE(table.Marks(0, 0).Any());
    }
}

// Both accepted answers are the same, and marking letter 1 of "ab" must still count as one match
// and solve the table.
TEST(PrzypadkiExercise, IdenticalAnswersDoNotSpoilTheCount) {
    PrzypadkiExercise table = Table(2, {"a$b*a$b,c,c,c,c,c,c"});
    Fill(table, 0, {"ab", "c", "c", "c", "c", "c", "c"});
    ASSERT_EQ(table.Check(), PrzypadkiCheck::PhaseTwoBegins);
    table.ToggleLetter(0, 0, 1);
    EXPECT_EQ(table.Check(), PrzypadkiCheck::Solved);
}

// move points at the cell-moving member under test; it is called on a table selected at fromColumn
// and fromRow.
struct MoveCase {
    const char* name;
    int columns;
    int fromColumn;
    int fromRow;
    void (PrzypadkiExercise::*move)();
    int toColumn;
    int toRow;
};

// Moving past row 6 goes to the next column's row 0, and past the last column back to column 0.
// PreviousCell from column 0 row 0 lands on column 1 row 6, not on the last column.
const MoveCase MoveCases[] = {
    {"tab down a column", 3, 0, 2, &PrzypadkiExercise::NextCell, 0, 3},
    {"tab after column 1", 3, 0, 6, &PrzypadkiExercise::NextCell, 1, 0},
    {"tab after column 3 to column 1", 3, 2, 6, &PrzypadkiExercise::NextCell, 0, 0},
    {"tab after the only column", 1, 0, 6, &PrzypadkiExercise::NextCell, 0, 0},
    {"up before column 1", 3, 0, 0, &PrzypadkiExercise::PreviousCell, 1, 6},
    {"up before column 2", 3, 1, 0, &PrzypadkiExercise::PreviousCell, 0, 6},
};

TEST(PrzypadkiExercise, TabAndArrowsCycleThroughTheFirstTwoColumns) {
    const std::string column = "a,b,c,d,e,f,g";
    for (const MoveCase& c : MoveCases) {
        SCOPED_TRACE(c.name);
        PrzypadkiExercise table = Table(1, std::vector<std::string>(c.columns, column));
        table.Select(c.fromColumn, c.fromRow);
        (table.*c.move)();
        EXPECT_EQ(table.CurrentColumn(), c.toColumn);
        EXPECT_EQ(table.CurrentRow(), c.toRow);
    }
}

// From the last row, Enter moves on only out of column 0 and only when a second column exists.
// Otherwise it returns false and the column stays as it was.
TEST(PrzypadkiExercise, EnterGoesDownTheFirstTwoColumnsThenStops) {
    const struct {
        const char* name;
        int columns;
        int fromColumn;
        bool goesOn;
        int toColumn;
    } cases[] = {
        {"column 1 to column 2", 3, 0, true, 1},
        {"after column 2", 3, 1, false, 1},
        {"after the only column", 1, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrzypadkiExercise table = Table(1, std::vector<std::string>(c.columns, "a,b,c,d,e,f,g"));
        table.Select(c.fromColumn, 6);
        EXPECT_EQ(table.AdvanceAfterEnter(), c.goesOn);
        EXPECT_EQ(table.CurrentColumn(), c.toColumn);
    }
}

// Row 1 is wrong, and row 4 is right despite its letter case, so the first Check stays in phase
// one. ShowSolution then writes the first answer into the wrong cell only and gives the kept cell
// the first answer's marks.
TEST(PrzypadkiExercise, SolutionShowsTheFirstAnswerAndItsMarks) {
    PrzypadkiExercise table = Table(2, {OkoLine});
    Fill(table, 0, Oko);
    table.SetTyped(0, 4, "OKIEM");
    table.SetTyped(0, 1, "oko");
    ASSERT_EQ(table.Check(), PrzypadkiCheck::SomeWrong);
    table.ShowSolution();
    EXPECT_EQ(table.Typed(0, 1), "oka");
    EXPECT_EQ(table.Typed(0, 4), "OKIEM"); // found right: kept as typed
    EXPECT_EQ(table.Marks(0, 4).Spelled("okiem"), "ok$iem");
}

// The expected numbers imply that the fixed measure gives 7 pixels a letter, with a left edge of
// 30 and a gap of 25. Column 0 spans "kotek", 5 × 7 = 35, so column 1 starts at 30 + 35 + 25 = 90
// and column 2 at 90 + 7 + 25 = 122.
TEST(PrzypadkiLayout, ColumnsFollowTheFullWidthOfThoseBefore) {
    const FixedWidthMeasure measure;
    const PrzypadkiFile file =
        ParsePrzypadkiFile(MdcLines(1, {"a", "b", "c"}, {"kot*kotek", "a", "pies"}), "a.mdc");
    const PrzypadkiLayout layout(file, measure);
    EXPECT_EQ(layout.ColumnWidth(0), 35); // the last-listed answer counts
    EXPECT_EQ(layout.Cell(1, 2), (ScreenRect{30 + 35 + 25, 46, 7, 20}));
    EXPECT_EQ(layout.Cell(2, 0).Left, 30 + 35 + 25 + 7 + 25);
    EXPECT_EQ(layout.CellAt(90, 46), (PrzypadkiCellPosition{1, 2}));
    EXPECT_EQ(layout.CellAt(75, 10), std::nullopt); // in the gap between two columns
    // FitToWidth keeps only the letters that fit in 35 pixels, five of them here.
    EXPECT_EQ(PrzypadkiLayout::FitToWidth("kotkowie", 35, measure), "kotko");
}

} // namespace
