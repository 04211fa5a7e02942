/*
 * Turns a parsed table and two text measures into screen rectangles. Column lefts and widths are
 * worked out once in the constructor; every row position comes from CellTop, so rows are evenly
 * spaced. Cells, faces and markers for a row and column are all derived from that row's top and
 * that column's entry.
 */
#include "ListyLayout.h"

#include <algorithm>
#include <stdexcept>

ListyLayout::ListyLayout(const ListyFile& file, int workLeft, int workTop, const TextMeasure& plain,
                         const TextMeasure& bold)
    : m_workLeft(workLeft)
    , m_workTop(workTop)
    , m_spacing(file.RowSpacing)
    , m_rowHeight(plain.Height("AWA"))
    , m_titleHeight(bold.Height("AWA")) {
    int left = file.FirstColumnLeft;
    for (const ListyColumn& column : file.Columns) {
        // A column with title width 40 and option widths 55 and 30 is 55 wide, and the next column
        // starts 55 + 21 pixels to the right.
        int width = bold.Width(column.Title);
        for (const std::string& option : column.Options)
            width = std::max(width, bold.Width(option));
        m_columns.push_back({left, width});
        left += width + ColumnGap;
    }
}

int ListyLayout::CellTop(int row) const {
    // Rows are counted from 1 here: each row adds one spacing, the first one too.
    return m_workTop + row * m_rowHeight + (row + 1) * m_spacing - 2;
}

ScreenRect ListyLayout::Title(int column) const {
    const Column& c = m_columns.at(static_cast<std::size_t>(column));
    // Titles sit TitleRise pixels above the work area's top, over the first row.
    return {c.Left, m_workTop - TitleRise, c.Width, m_titleHeight};
}

ScreenRect ListyLayout::RowText(int row) const {
    // Width 0: only the starting point is used, 2 pixels below the cell's top.
    return {m_workLeft, CellTop(row) + 2, 0, m_rowHeight};
}

ScreenRect ListyLayout::Cell(int row, int column) const {
    const Column& c = m_columns.at(static_cast<std::size_t>(column));
    // The cell reaches FaceMargin pixels further right than the column and 2 pixels taller than a
    // line.
    return {c.Left, CellTop(row), c.Width + FaceMargin, m_rowHeight + 2};
}

ScreenRect ListyLayout::Face(int row, int column) const {
    const Column& c = m_columns.at(static_cast<std::size_t>(column));
    // The face starts one pixel below the cell's top and spreads FaceMargin pixels past the column
    // on both sides.
    return {c.Left - FaceMargin, CellTop(row) + 1, c.Width + 2 * FaceMargin, m_rowHeight + 1};
}

ScreenRect ListyLayout::Marker(int row, int column) const {
    const ScreenRect face = Face(row, column);
    // The marker is set MarkerInset pixels in from the face's right and bottom edges as ScreenRect
    // reports them.
    return {face.Right() - MarkerInset - MarkerWidth, face.Bottom() - MarkerInset - MarkerHeight,
            MarkerWidth, MarkerHeight};
}
