#pragma once

#include "exercises/przypadki/PrzypadkiFile.h"
#include "shell/ScreenRect.h"
#include "shell/TextMeasure.h"

#include <optional>
#include <string>
#include <vector>

struct PrzypadkiCellPosition {
    int Column = 0;
    int Row = 0;
    friend bool operator==(const PrzypadkiCellPosition&, const PrzypadkiCellPosition&) = default;
};

// Where the declension table lands in its paint box: the case labels on the left, then one
// column per word, each as wide as its widest last-listed form in the bold cell font ("$"
// included, so the marked forms of the second phase fit too).
class PrzypadkiLayout {
public:
    static constexpr int FirstColumnLeft = 30;
    static constexpr int ColumnGap = 25;
    static constexpr int RowPitch = 23;
    static constexpr int CellHeight = 20;
    static constexpr int TextInset = 2;    // the form starts this far into its cell
    static constexpr int LetterDrop = 2;   // a letter's rectangle starts this far below the line
    static constexpr int HeadingRise = 20; // the headings stand this far above the table

    PrzypadkiLayout(const PrzypadkiFile& file, const TextMeasure& boldMeasure);

    int ColumnWidth(int column) const { return m_widths[static_cast<std::size_t>(column)]; }
    // Columns follow one another, each after the full width of those before it.
    ScreenRect Cell(int column, int row) const;
    // The first cell holding the point, edges included, columns first.
    std::optional<PrzypadkiCellPosition> CellAt(int x, int y) const;
    // The heading's left edge in the paint box, centred over its column.
    int HeadingLeft(int column, int headingWidth) const;
    // The right edge of the last column in the paint box.
    int Right() const;

    // The text cut from its end until it fits the column: what Enter stores.
    static std::string FitToWidth(std::string text, int width, const TextMeasure& measure);

private:
    std::vector<int> m_widths;
    std::vector<int> m_lefts;
};
