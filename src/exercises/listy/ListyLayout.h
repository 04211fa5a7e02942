#pragma once

#include "ListyFile.h"
#include "shell/ScreenRect.h"
#include "shell/TextMeasure.h"

#include <vector>

// Where the table lands on the screen. Rows run down from the work area's top, each a line of
// the plain font apart plus the row spacing; columns run right from the first column's left,
// each as wide as its title or its widest option in the bold font, 21 pixels apart. A cell's
// face (its background picture) reaches 8 pixels past the cell on either side.
class ListyLayout {
public:
    static constexpr int TitleRise = 20;
    static constexpr int FaceMargin = 8;
    static constexpr int ColumnGap = 21;
    static constexpr int MarkerWidth = 10;
    static constexpr int MarkerHeight = 9;
    static constexpr int MarkerInset = 3;

    // `workLeft` and `workTop` are the work area's from the descriptor; `plain` measures the
    // row texts and cells, `bold` the titles and options.
    ListyLayout(const ListyFile& file, int workLeft, int workTop, const TextMeasure& plain,
                const TextMeasure& bold);

    int RowHeight() const { return m_rowHeight; }
    int ColumnWidth(int column) const {
        return m_columns.at(static_cast<std::size_t>(column)).Width;
    }
    ScreenRect Title(int column) const;
    // Where the row's text starts (its top-left).
    ScreenRect RowText(int row) const;
    // The clickable cell, as high as its face reaches.
    ScreenRect Cell(int row, int column) const;
    ScreenRect Face(int row, int column) const;
    ScreenRect Marker(int row, int column) const;

private:
    struct Column {
        int Left = 0;
        int Width = 0;
    };

    int m_workLeft;
    int m_workTop;
    int m_spacing;
    int m_rowHeight;
    int m_titleHeight;
    std::vector<Column> m_columns;

    int CellTop(int row) const;
};
