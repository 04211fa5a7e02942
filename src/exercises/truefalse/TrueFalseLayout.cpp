/*
 * Lays out a true-or-false exercise in stage pixels and checks that the result fits the stage. The
 * constructor sets the column width from the widest heading line, with a floor of MinColumnWidth.
 * It stacks each column's heading lines upward above `top`, then stacks one row per statement
 * downward from `top`, without gaps. Each row holds a label and two mark rectangles, sized by the
 * statement's size code. RequireOnStage reads only these computed rectangles and throws the first
 * ContentError it meets, so it must run on a layout built from the same file.
 */
#include "TrueFalseLayout.h"

#include "shell/ContentError.h"

#include <algorithm>

namespace {

// Heading lines of one column sit 12 pixels apart, and the last one's top is 19 pixels above the
// work area's top.
constexpr int HeadingLineStep = 12;
constexpr int LastHeadingLineAbove = 19;
// About a space of the headings' font between the two headings.
constexpr int HeadingGap = 6;

std::size_t Index(MarkColumn column) {
    return static_cast<std::size_t>(column);
}

} // namespace

// With FontPointSize 10, code 1 gives 37, code 2 gives 54, and every other code gives 21.
int RowHeight(int sizeCode) {
    constexpr int s = TrueFalseLayout::FontPointSize;
    switch (sizeCode) {
    case 1:
        return 4 * s - 3;
    case 2:
        return 6 * s - 6;
    default:
        return 2 * s + 1;
    }
}

// With FontPointSize 10, the mark tops sit at rowTop + 7 for code 1, rowTop + 12 for code 2, and
// rowTop - 3 otherwise.
int MarkTop(int sizeCode, int rowTop) {
    constexpr int s = TrueFalseLayout::FontPointSize;
    switch (sizeCode) {
    case 1:
        return rowTop + 2 * s - 13;
    case 2:
        return rowTop + 3 * s - 18;
    default:
        return rowTop - 3;
    }
}

TrueFalseLayout::TrueFalseLayout(const TrueFalseFile& file, int left, int top,
                                 const TextMeasure& headingFont) {
    std::array<int, 2> widest{};
    for (const MarkColumn column : {MarkColumn::True, MarkColumn::False}) {
        for (const std::string& line : file.Heading(column))
            widest[Index(column)] = std::max(widest[Index(column)], headingFont.Width(line));
    }
    // The width is shared by both columns, so a long heading in either one widens both.
    ColumnWidth = std::max({widest[0], widest[1], MinColumnWidth});

    // The "false" heading sits 10 pixels left of its column, over its marks; it stops short of
    // that where the "true" heading's text would run into it or read as one word with it.
    const std::array<int, 2> headingLeft{
        left, std::max(left + ColumnWidth + 2 - 10, left + widest[0] + HeadingGap)};
    for (const MarkColumn column : {MarkColumn::True, MarkColumn::False}) {
        const std::vector<std::string>& lines = file.Heading(column);
        const int count = static_cast<int>(lines.size());
        for (int k = 0; k < count; ++k) {
            // Lines count upward from the last one. With three lines, k = 0 lands at top - 43, k =
            // 1 at top - 31 and k = 2 at top - 19.
            const int lineTop = top - LastHeadingLineAbove - HeadingLineStep * (count - 1 - k);
            Headings[Index(column)].push_back(
                {headingLeft[Index(column)], lineTop, ColumnWidth,
                 headingFont.Height(lines[static_cast<std::size_t>(k)])});
        }
    }

    // Both marks of a row share one top and height; only their left edges differ.
    const std::array<int, 2> markLeft{left, left + ColumnWidth - 8};
    int rowTop = top;
    for (const TrueFalseStatement& statement : file.Statements) {
        TrueFalseRowPlace row;
        const int height = RowHeight(statement.SizeCode);
        // The label starts just past both mark columns, at left + 2 × ColumnWidth - 5, whatever
        // the row's height.
        row.Statement = {left + 2 * ColumnWidth - 5, rowTop, file.StatementWidth, height};
        for (const MarkColumn column : {MarkColumn::True, MarkColumn::False})
            row.Marks[Index(column)] = {markLeft[Index(column)],
                                        MarkTop(statement.SizeCode, rowTop), ColumnWidth - 1,
                                        MarkSize};
        Rows.push_back(row);
        // Rows follow each other with no gap, so each row's top is `top` plus the heights of all
        // the rows before it.
        rowTop += height;
    }
}

void TrueFalseLayout::RequireOnStage(const TrueFalseFile& file, const std::string& fileName) const {
    const auto advice = "; skróć nagłówki lub zdania, zmniejsz ich liczbę albo przesuń ramkę w "
                        "opisie ćwiczenia";
    for (const MarkColumn column : {MarkColumn::True, MarkColumn::False}) {
        const ScreenRect& first = Headings[Index(column)].front();
        if (first.Top < 0)
            throw ContentError(fileName, static_cast<int>(column) + 1,
                               "nagłówek zaczynałby się " + std::to_string(-first.Top) +
                                   " pikseli nad górną krawędzią ekranu" + advice);
    }
    // Every statement label is as wide as the fourth line says, so the first tells for all.
    const int right = Rows.front().Statement.Right();
    if (right > ButtonColumnLeft)
        throw ContentError(fileName, 4,
                           "zdania sięgałyby do " + std::to_string(right) +
                               " piksela i weszłyby pod przyciski (najwyżej " +
                               std::to_string(ButtonColumnLeft) + ")" + advice);
    // Both marks share their top and height, so Marks[0] gives the bottom of either one. The
    // larger of the mark and label bottoms decides, because the mark can reach lower than a short
    // row.
    for (std::size_t k = 0; k < Rows.size(); ++k) {
        const int bottom = std::max(Rows[k].Statement.Bottom(), Rows[k].Marks[0].Bottom());
        if (bottom > StageHeight)
            throw ContentError(fileName, file.Statements[k].Line,
                               "zdanie nr " + std::to_string(k + 1) + " kończyłoby się na " +
                                   std::to_string(bottom) + " pikselu, poniżej ekranu (najwyżej " +
                                   std::to_string(StageHeight) + ")" + advice);
    }
}
