#pragma once

#include "TrueFalseFile.h"
#include "shell/ScreenRect.h"
#include "shell/TextMeasure.h"

#include <array>
#include <string>
#include <vector>

// Where one statement's row lands: its label and its two mark buttons.
struct TrueFalseRowPlace {
    ScreenRect Statement;
    std::array<ScreenRect, 2> Marks; // [MarkColumn]
};

// The two columns of marks with their headings above the work area's top, and the statements
// one under the other beside them, in stage pixels. The column width is the widest heading
// line in the headings' font.
struct TrueFalseLayout {
    static constexpr int MarkSize = 23;
    static constexpr int FontPointSize = 10; // the statements' font
    // Keeps the two 23-pixel marks apart however short the headings are.
    static constexpr int MinColumnWidth = MarkSize + 8;
    static constexpr int ButtonColumnLeft = 573;
    static constexpr int StageHeight = 480;

    int ColumnWidth = 0;
    std::array<std::vector<ScreenRect>, 2> Headings; // [MarkColumn], one per heading line
    std::vector<TrueFalseRowPlace> Rows;

    TrueFalseLayout(const TrueFalseFile& file, int left, int top, const TextMeasure& headingFont);

    // Refuses with a ContentError naming `fileName`, the line and the limit an exercise that,
    // laid out so, would leave the screen or run under the button column.
    void RequireOnStage(const TrueFalseFile& file, const std::string& fileName) const;
};

// The height of a statement's row for its size code: 21, 37 or 54 pixels.
int RowHeight(int sizeCode);
// The top of the row's mark buttons, for a row beginning at `rowTop`.
int MarkTop(int sizeCode, int rowTop);
