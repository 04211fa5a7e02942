/*
 * Turns a parsed grid into screen rectangles for its row labels, column titles and answer boxes,
 * from the work area's top left corner. The constructor measures every label and title once and
 * stores each column's left edge and width. Box and Bounds work only from those stored values.
 * GridOverflow reads Bounds and reports the first way the grid leaves the stage.
 */
#include "WpisywanieEditLayout.h"

#include <algorithm>

WpisywanieEditLayout::WpisywanieEditLayout(const WpisywanieEditGrid& grid,
                                           const TextMeasure& labelMeasure,
                                           const TextMeasure& titleMeasure, int areaLeft,
                                           int areaTop)
    : m_areaTop(areaTop)
    , m_rows(grid.RowCount()) {
    for (const std::string& label : grid.RowLabels) {
        const int width = labelMeasure.Width(label);
        if (m_rowLabelWidth < width)
            m_rowLabelWidth = width + 20;
    }
    // Each column lies 15 pixels after the one before it.
    int left = areaLeft + m_rowLabelWidth + 15;
    for (const WpisywanieEditColumn& column : grid.Columns) {
        m_columnLeft.push_back(left);
        m_columnWidth.push_back(column.Width);
        // Titles stand TitleRise pixels above the work area and are as wide as their column,
        // whatever their text measures.
        m_titles.push_back(
            {left, areaTop - TitleRise, column.Width, titleMeasure.Height(column.Title)});
        left += column.Width + 15;
    }
    for (int row = 0; row < m_rows; ++row) {
        const std::string& label = grid.RowLabels[static_cast<std::size_t>(row)];
        m_labels.push_back({areaLeft, areaTop + LabelPitch * row, labelMeasure.Width(label),
                            labelMeasure.Height(label)});
    }
}

ScreenRect WpisywanieEditLayout::Box(int column, int row) const {
    const auto c = static_cast<std::size_t>(column);
    // Row 2 starts 56 pixels below the area top and is 24 high, leaving 4 pixels between boxes;
    // the column is range-checked by at(), the row is not.
    return {m_columnLeft.at(c), m_areaTop + BoxPitch * row, m_columnWidth.at(c), BoxHeight};
}

ScreenRect WpisywanieEditLayout::Bounds() const {
    // Starts from the boxes alone, from the first column's left edge to the last column's right
    // edge, then widens to take in every title and label.
    int left = m_columnLeft.front();
    int top = m_areaTop;
    int right = m_columnLeft.back() + m_columnWidth.back();
    int bottom = Box(0, m_rows - 1).Bottom();
    for (const ScreenRect& rect : m_titles) {
        top = std::min(top, rect.Top);
        bottom = std::max(bottom, rect.Bottom());
    }
    for (const ScreenRect& rect : m_labels) {
        left = std::min(left, rect.Left);
        right = std::max(right, rect.Right());
        bottom = std::max(bottom, rect.Bottom());
    }
    return {left, top, right - left, bottom - top};
}

std::optional<std::string> GridOverflow(const WpisywanieEditLayout& layout, int buttonsLeft,
                                        int stageHeight) {
    const ScreenRect bounds = layout.Bounds();
    // Only the first failing test is reported, in this order: reaching into the buttons, starting
    // off the left or top, running below the stage.
    if (bounds.Right() > buttonsLeft)
        return "tabela sięga do " + std::to_string(bounds.Right()) +
               ". piksela w poziomie, a przyciski zaczynają się od " + std::to_string(buttonsLeft) +
               ". piksela; zwęź kolumny, skróć opisy wierszy albo "
               "przesuń ramkę w lewo";
    if (bounds.Left < 0 || bounds.Top < 0)
        return "tabela zaczyna się poza ekranem (tytuły kolumn stoją " +
               std::to_string(WpisywanieEditLayout::TitleRise) +
               " pikseli nad ramką); przesuń ramkę";
    if (bounds.Bottom() > stageHeight)
        return "tabela sięga do " + std::to_string(bounds.Bottom()) +
               ". piksela w pionie, a ekran ma " + std::to_string(stageHeight) +
               "; przesuń ramkę wyżej albo zmniejsz liczbę wierszy";
    return std::nullopt;
}
