#pragma once

#include "WpisywanieEditFile.h"
#include "shell/ScreenRect.h"
#include "shell/TextMeasure.h"

#include <optional>
#include <string>
#include <vector>

// Where the row labels, the column titles and the boxes of a grid land on the screen, for a
// work area whose top left corner is given. Labels are measured in their own (bold) font,
// titles in theirs.
class WpisywanieEditLayout {
public:
    static constexpr int BoxHeight = 24;
    static constexpr int BoxPitch = 28;
    // The labels are spaced a pixel further apart than the boxes, so they drift down the grid.
    static constexpr int LabelPitch = 29;
    static constexpr int TitleRise = 20;

    WpisywanieEditLayout(const WpisywanieEditGrid& grid, const TextMeasure& labelMeasure,
                         const TextMeasure& titleMeasure, int areaLeft, int areaTop);

    // Wide enough for every label: 20 more than the label that last widened it.
    int RowLabelWidth() const { return m_rowLabelWidth; }
    // column and row from 0
    ScreenRect Box(int column, int row) const;
    const ScreenRect& Title(int column) const { return m_titles[static_cast<std::size_t>(column)]; }
    const ScreenRect& Label(int row) const { return m_labels[static_cast<std::size_t>(row)]; }
    // Everything the grid covers, labels and titles included.
    ScreenRect Bounds() const;

private:
    int m_rowLabelWidth = 0;
    int m_areaTop = 0;
    std::vector<int> m_columnLeft;
    std::vector<int> m_columnWidth;
    std::vector<ScreenRect> m_titles;
    std::vector<ScreenRect> m_labels;
    int m_rows = 0;
};

// What keeps a grid from showing whole within a stage of the given size without reaching
// into the column of buttons that starts at `buttonsLeft`; nothing when it fits.
std::optional<std::string> GridOverflow(const WpisywanieEditLayout& layout, int buttonsLeft,
                                        int stageHeight);
