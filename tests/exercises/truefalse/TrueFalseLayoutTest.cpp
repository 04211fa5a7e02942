#include "exercises/truefalse/TrueFalseLayout.h"
#include "support/FixedWidthMeasure.h"
#include "support/Refusals.h"

#include <gtest/gtest.h>

namespace {

constexpr int Left = 40;
constexpr int Top = 150;
constexpr int W = FixedWidthMeasure::CharWidth;

TrueFalseFile FileOf(std::vector<std::string> trueHeading, std::vector<std::string> falseHeading,
                     const std::vector<int>& sizeCodes, int width = 300) {
    TrueFalseFile file;
    file.Headings = {std::move(trueHeading), std::move(falseHeading)};
    file.StatementWidth = width;
    int line = 5;
    for (const int code : sizeCodes)
        file.Statements.push_back({code, true, "zdanie", line++});
    return file;
}

struct HeadingCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<int> tops; // above the first row
};

// Heading lines stack upward in 12-pixel steps. The last line is 19 pixels above the first row,
// and earlier lines are 31 and 43 pixels above it.
const HeadingCase HeadingCases[] = {
    {"one line", {"Prawda"}, {19}},
    {"two lines", {"Zdanie ", "prawdziwe"}, {31, 19}},
    {"three lines, the first 43 above the rows", {"To ", "jest ", "prawda"}, {43, 31, 19}},
};

TEST(TrueFalseLayout, HeadingLinesEndJustAboveTheFirstRow) {
    const FixedWidthMeasure measure;
    for (const HeadingCase& c : HeadingCases) {
        SCOPED_TRACE(c.name);
        // The one-character false heading is narrower, so the column width here comes from the
        // true heading.
        const TrueFalseLayout layout(FileOf(c.lines, {"F"}, {0}), Left, Top, measure);
        const std::vector<ScreenRect>& lines = layout.Headings[0];
        ASSERT_EQ(lines.size(), c.tops.size());
        for (std::size_t k = 0; k < lines.size(); ++k) {
            EXPECT_EQ(lines[k].Top, Top - c.tops[k]) << "line " << k + 1;
            EXPECT_EQ(lines[k].Left, Left);
            EXPECT_EQ(lines[k].Height, FixedWidthMeasure::TextHeight);
            // Every heading label is as wide as the widest line of both headings.
            EXPECT_EQ(lines[k].Width, layout.ColumnWidth);
        }
    }
}

TEST(TrueFalseLayout, RowsAndMarksFollowTheSizeCodes) {
    const TrueFalseLayout layout(FileOf({"Prawda"}, {"Fa\xb3sz"}, {0, 1, 2, 0}), Left, Top,
                                 FixedWidthMeasure());
    const int column = 6 * W; // "Prawda"
    ASSERT_EQ(layout.ColumnWidth, column);
    const struct {
        int top;
        int height;
        int markTop;
    } rows[] = {
        {Top, 21, Top - 3},
        {Top + 21, 37, Top + 21 + 7},
        {Top + 58, 54, Top + 58 + 12},
        {Top + 112, 21, Top + 112 - 3},
    };
    ASSERT_EQ(layout.Rows.size(), std::size(rows));
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        SCOPED_TRACE(k);
        const TrueFalseRowPlace& row = layout.Rows[k];
        EXPECT_EQ(row.Statement,
                  (ScreenRect{Left + 2 * column - 5, rows[k].top, 300, rows[k].height}));
        EXPECT_EQ(row.Marks[0], (ScreenRect{Left, rows[k].markTop, column - 1, 23}));
        // Both marks are one pixel narrower than a column, and the false mark starts 8 pixels left
        // of the column boundary.
        EXPECT_EQ(row.Marks[1], (ScreenRect{Left + column - 8, rows[k].markTop, column - 1, 23}));
    }
}

struct ColumnCase {
    const char* name;
    std::string trueHeading;
    std::string falseHeading;
    int columnWidth;
    int falseHeadingLeft;
};

// "Nie wiem" gives an 8W column, and its heading sits 8 left of Left + 8W. With "Prawda", Left +
// 6W - 8 would fall within the true heading's text, so the false heading moves right to 6 past
// that text. One-letter headings fall back to MinColumnWidth.
const ColumnCase ColumnCases[] = {
    {"the false heading 10 left of its column", "Tak", "Nie wiem", 8 * W, Left + 8 * W - 8},
    {"a wider true heading keeps its text clear", "Prawda", "Fa\xb3sz", 6 * W, Left + 6 * W + 6},
    {"short headings keep the marks apart", "P", "F", TrueFalseLayout::MinColumnWidth,
     Left + TrueFalseLayout::MinColumnWidth - 8},
};

TEST(TrueFalseLayout, ColumnsAreAsWideAsTheWidestHeadingLine) {
    for (const ColumnCase& c : ColumnCases) {
        SCOPED_TRACE(c.name);
        const TrueFalseLayout layout(FileOf({c.trueHeading}, {c.falseHeading}, {0}), Left, Top,
                                     FixedWidthMeasure());
        EXPECT_EQ(layout.ColumnWidth, c.columnWidth);
        EXPECT_EQ(layout.Headings[1].front().Left, c.falseHeadingLeft);
        // Never within a space of the "true" heading's text.
        EXPECT_GE(layout.Headings[1].front().Left,
                  Left + FixedWidthMeasure().Width(c.trueHeading) + 6);
        // The "false" mark begins where the "true" picture ends at the earliest.
        EXPECT_GE(layout.Rows[0].Marks[1].Left, Left + TrueFalseLayout::MarkSize);
    }
}

struct StageCase {
    const char* name;
    TrueFalseFile file;
    int top;
    int line;
    const char* problemPart;
};

TEST(TrueFalseLayout, RefusesAnExerciseThatLeavesTheScreen) {
    const StageCase cases[] = {
        {"ten tall rows run below the screen", FileOf({"Prawda"}, {"F"}, std::vector<int>(10, 2)),
         40, 13, "zdanie nr 9 kończyłoby się na 526 pikselu"},
        {"statements under the buttons", FileOf({"Prawda"}, {"F"}, {0}, 460), Top, 4,
         "pod przyciski (najwyżej 573)"},
        {"a three-line heading above the screen", FileOf({"a", "b", "c"}, {"F"}, {0}), 40, 1,
         "3 pikseli nad górną krawędzią"},
    };
    for (const StageCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TrueFalseLayout layout(c.file, Left, c.top, FixedWidthMeasure());
        ExpectRefusal([&] { layout.RequireOnStage(c.file, "x.tf"); }, "x.tf", c.line,
                      c.problemPart);
    }
    const TrueFalseFile fits = FileOf({"a", "b", "c"}, {"F"}, std::vector<int>(8, 2), 400);
    // The first heading line at the top edge, the statements ending at the button column,
    // eight tall rows above the bottom edge.
    EXPECT_NO_THROW(TrueFalseLayout(fits, 573 - 400 - 2 * 31 + 5, 43, FixedWidthMeasure())
                        .RequireOnStage(fits, "x.tf"));
}

} // namespace
