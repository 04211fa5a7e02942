#pragma once

#include "guidance/PanelMarkup.h"

#include <string>
#include <vector>

// One page of Ravozore's advice laid out into display lines, and how far it is scrolled.
class AdvicePage {
public:
    static constexpr std::size_t LineCapacity = 100;
    // The lines the panel's box shows at once.
    static constexpr int VisibleLines = 15;

    // Lays the file's lines out for a box of the given width, measured in the normal font;
    // markers are kept in the lines and measured like words. Lines beyond the capacity are
    // left out. The page starts at the top.
    void LayOut(const std::vector<std::string>& fileLines, const TextMeasure& normal, int boxWidth);

    // The display lines, each a list of words (markers included); never empty.
    const std::vector<std::vector<std::string>>& Lines() const { return m_lines; }
    int LastLine() const { return static_cast<int>(m_lines.size()); }
    bool Truncated() const { return m_truncated; }

    // The number of lines scrolled away, 0 … LastLine() − 1.
    int Top() const { return m_top; }
    bool CanScrollUp() const { return m_top > 0; }
    bool CanScrollDown() const { return LastLine() - m_top >= VisibleLines; }
    // One line either way; an empty line that would come first is skipped as well.
    void ScrollDown();
    void ScrollUp();

    // Where each shown word of the visible lines lands.
    std::vector<PlacedWord> Paint(const PanelFonts& fonts, int lineHeight) const;

private:
    std::vector<std::vector<std::string>> m_lines{{}};
    int m_top = 0;
    bool m_truncated = false;

    bool LineEmpty(int top) const;
};
