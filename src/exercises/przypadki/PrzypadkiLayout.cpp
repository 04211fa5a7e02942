/*
 * Computes the table's geometry in its paint box once, from the file's forms and a bold text
 * measure. Column widths come first, and then the running left edges. Cell, CellAt, HeadingLeft
 * and Right all derive from those two vectors. FitToWidth is a static helper that does not depend
 * on them.
 */
#include "PrzypadkiLayout.h"

#include <algorithm>

PrzypadkiLayout::PrzypadkiLayout(const PrzypadkiFile& file, const TextMeasure& boldMeasure) {
    int left = FirstColumnLeft;
    for (const auto& column : file.Columns) {
        int width = 0;
        for (const PrzypadkiCell& cell : column)
            width = std::max(width, boldMeasure.Width(cell.Answers.back()));
        m_widths.push_back(width);
        m_lefts.push_back(left);
        // For example, widths 80 and 60 give left edges 30 and 30 + 80 + 25 = 135.
        left += width + ColumnGap;
    }
}

ScreenRect PrzypadkiLayout::Cell(int column, int row) const {
    const auto k = static_cast<std::size_t>(column);
    // Rows sit 23 pixels apart with 20-pixel cells, so row 2 spans 46 to 66, and the 3-pixel gaps
    // between rows belong to no cell.
    return {m_lefts[k], RowPitch * row, m_widths[k], CellHeight};
}

std::optional<PrzypadkiCellPosition> PrzypadkiLayout::CellAt(int x, int y) const {
    for (int k = 0; k < static_cast<int>(m_widths.size()); ++k) {
        for (int r = 0; r < PrzypadkiFile::Rows; ++r) {
            const ScreenRect cell = Cell(k, r);
            if (x >= cell.Left && x <= cell.Right() && y >= cell.Top && y <= cell.Bottom())
                return PrzypadkiCellPosition{k, r};
        }
    }
    return std::nullopt;
}

int PrzypadkiLayout::HeadingLeft(int column, int headingWidth) const {
    const auto k = static_cast<std::size_t>(column);
    // For example, a column at 30 with width 80 and a heading 45 wide gives 0 + (80 + 55 - 45) / 2
    // = 45.
    return m_lefts[k] - FirstColumnLeft + (m_widths[k] + 55 - headingWidth) / 2;
}

int PrzypadkiLayout::Right() const {
    // An empty table ends where its first column would start.
    return m_lefts.empty() ? FirstColumnLeft : m_lefts.back() + m_widths.back();
}

std::string PrzypadkiLayout::FitToWidth(std::string text, int width, const TextMeasure& measure) {
    // Drops one byte at a time from the end; it can reach the empty string if even one letter is
    // too wide.
    while (!text.empty() && measure.Width(text) > width)
        text.pop_back();
    return text;
}
