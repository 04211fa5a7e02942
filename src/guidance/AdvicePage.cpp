/*
 * Fits advice text into display lines word by word, breaking on "@" or when the box width would be
 * passed, up to LineCapacity lines. It then tracks how far the page is scrolled and, for painting,
 * places the words from the top line on, taking the emphasis markers out only at that stage.
 */
#include "AdvicePage.h"

#include <algorithm>

void AdvicePage::LayOut(const std::vector<std::string>& fileLines, const TextMeasure& normal,
                        int boxWidth) {
    // The page always starts with one empty line, so Lines() is never empty.
    m_lines.assign(1, {});
    m_top = 0;
    m_truncated = false;
    std::string current;
    const auto newLine = [this, &current] {
        // At capacity the break is refused and truncation recorded; the loop over file lines stops
        // after the line it was in.
        if (m_lines.size() == LineCapacity) {
            m_truncated = true;
            return false;
        }
        m_lines.emplace_back();
        current.clear();
        return true;
    };
    const auto take = [&](std::string&& word) {
        if (word == "@")
            return newLine();
        // A word too wide for the box even on a line of its own still forces a break, leaving the
        // previous line as it was, possibly empty.
        if (normal.Width(current + word + " ") > boxWidth && !newLine())
            return false;
        current += word + " ";
        m_lines.back().push_back(std::move(word));
        return true;
    };
    for (const std::string& fileLine : fileLines) {
        ForEachPanelWord(fileLine, take);
        if (m_truncated)
            return;
    }
}

bool AdvicePage::LineEmpty(int top) const {
    return m_lines[static_cast<std::size_t>(top)].empty();
}

void AdvicePage::ScrollDown() {
    if (!CanScrollDown())
        return;
    ++m_top;
    if (LineEmpty(m_top))
        m_top = std::min(m_top + 1, LastLine() - 1);
}

void AdvicePage::ScrollUp() {
    if (!CanScrollUp())
        return;
    --m_top;
    if (LineEmpty(m_top))
        m_top = std::max(m_top - 1, 0);
}

std::vector<PlacedWord> AdvicePage::Paint(const PanelFonts& fonts, int lineHeight) const {
    std::vector<PlacedWord> placed;
    EmphasisState emphasis;
    int y = 0;
    // Every line from the top to the end is placed, not only VisibleLines; the emphasis state
    // starts fresh at the top line, so a marker on a line scrolled away does not style the words
    // shown.
    for (int line = m_top; line < LastLine(); ++line, y += lineHeight) {
        int x = 0;
        for (const std::string& word : m_lines[static_cast<std::size_t>(line)]) {
            if (emphasis.TakeMarker(word))
                continue;
            std::string shown = word + " ";
            const int width = fonts.In(emphasis.Style()).Width(shown);
            placed.push_back({std::move(shown), x, y, emphasis.Style()});
            x += width;
            emphasis.WordDrawn();
        }
    }
    return placed;
}
