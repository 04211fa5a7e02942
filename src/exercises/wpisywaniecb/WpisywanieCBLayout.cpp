/*
 * Computes every width and left edge once, in the constructor, from the file's texts measured in
 * the three fonts. The methods then only build rectangles from those stored values. Rows stack
 * RowPitch pixels apart below the work area's top, and titles sit TitleRise above it. TypingFirst
 * swaps which of the two columns follows the prompt column. The typing cell's x is kept relative
 * to the paint box, while faces and titles are stage positions.
 */
#include "WpisywanieCBLayout.h"

#include <algorithm>

namespace {
// The cells' faces reach this far to either side of their text.
constexpr int FaceInset = 8;
constexpr int PromptGap = 10;
constexpr int TypingRoom = 20;
} // namespace

WpisywanieCBLayout::WpisywanieCBLayout(const WpisywanieCBFile& file,
                                       const WpisywanieCBMeasures& measures, int areaLeft,
                                       int areaTop)
    : m_areaLeft(areaLeft)
    , m_areaTop(areaTop) {
    // Each width is the widest text over all rows; with no rows they stay 0 before the additions
    // below.
    for (const WpisywanieCBRow& row : file.Rows) {
        m_promptWidth = std::max(m_promptWidth, measures.Prompt.Width(row.Prompt));
        m_typingWidth = std::max(m_typingWidth, measures.Typing.Width(row.Answer));
    }
    m_promptWidth += PromptGap;
    // The typing column gets TypingRoom beyond its widest answer, but is never narrower than its
    // bold title.
    m_typingWidth = std::max(m_typingWidth + TypingRoom, measures.Bold.Width(file.TypingTitle));
    for (const std::string& choice : file.Choices)
        m_choiceWidth = std::max(m_choiceWidth, measures.Bold.Width(choice));
    m_choiceWidth = std::max(m_choiceWidth, measures.Bold.Width(file.DropDownTitle));

    const int pw = m_promptWidth;
    const int g = file.Gap;
    const int tw = m_typingWidth;
    const int cw = m_choiceWidth;
    // Example with pw 110, g 5, tw 60, typing first: the typing cell is at 123 in the paint box,
    // its face at areaLeft + 115, and the drop-down face at areaLeft + 196.
    if (file.TypingFirst) {
        m_typingCellX = pw + g + FaceInset;
        m_dropDownTitleLeft = areaLeft + pw + tw + 2 * g + 24;
        m_typingFaceLeft = areaLeft + pw + g;
        m_dropDownFaceLeft = areaLeft + pw + tw + 2 * g + 16;
    } else {
        m_typingCellX = pw + cw + 2 * g + 24;
        m_dropDownTitleLeft = areaLeft + pw + g + FaceInset;
        m_typingFaceLeft = areaLeft + pw + cw + 2 * g + 16;
        m_dropDownFaceLeft = areaLeft + pw + g;
    }
    m_typingTitleLeft = areaLeft + m_typingCellX;
}

std::optional<int> WpisywanieCBLayout::TypingRowAt(int x, int y, int rowCount,
                                                   int lineHeight) const {
    // A point left or right of the cell is refused before any row is tried. If lineHeight reaches
    // RowPitch, a y on a shared edge goes to the upper row because the first match wins.
    if (x < m_typingCellX || x > m_typingCellX + m_typingWidth)
        return std::nullopt;
    for (int k = 0; k < rowCount; ++k) {
        if (y >= RowY(k) && y <= RowY(k) + lineHeight)
            return k;
    }
    return std::nullopt;
}

ScreenRect WpisywanieCBLayout::EditBox(int row) const {
    // The edit box and both faces start one pixel above the row's top and reach FaceInset beyond
    // the text on each side.
    return {m_areaLeft + m_typingCellX - FaceInset, m_areaTop + RowY(row) - 1,
            m_typingWidth + 2 * FaceInset, EditBoxHeight};
}

ScreenRect WpisywanieCBLayout::TypingFace(int row, int faceHeight) const {
    return {m_typingFaceLeft, m_areaTop + RowY(row) - 1, m_typingWidth + 2 * FaceInset, faceHeight};
}

ScreenRect WpisywanieCBLayout::DropDownFace(int row, int faceHeight) const {
    return {m_dropDownFaceLeft, m_areaTop + RowY(row) - 1, m_choiceWidth + 2 * FaceInset,
            faceHeight};
}

ScreenRect WpisywanieCBLayout::TypingTitle(int height) const {
    return {m_typingTitleLeft, m_areaTop - TitleRise, m_typingWidth, height};
}

ScreenRect WpisywanieCBLayout::DropDownTitle(int height) const {
    return {m_dropDownTitleLeft, m_areaTop - TitleRise, m_choiceWidth, height};
}

int WpisywanieCBLayout::Right() const {
    // Row 0's faces stand for all rows, since every row shares the same left edges and widths.
    return std::max(TypingFace(0, 0).Right(), DropDownFace(0, 0).Right());
}

int WpisywanieCBLayout::Bottom(int rowCount, int faceHeight) const {
    // A rowCount of 0 gives RowY(-1), one pitch above the area's top.
    return m_areaTop + RowY(rowCount - 1) - 1 + faceHeight;
}
