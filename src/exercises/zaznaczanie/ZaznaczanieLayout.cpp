/*
 * Walks the items once, carrying a pen position and the current style, and records for each drawn
 * item where it lands and how it looks. Markers only move the pen or change the style and keep an
 * undrawn place, so places stay numbered like items. ItemAt then searches those places for a
 * click.
 */
#include "ZaznaczanieLayout.h"

#include "shell/FlowingText.h"

#include <algorithm>

namespace {

constexpr std::string_view LineHeightSample = "Wy";

bool IsPlainStyleMarker(std::string_view text) {
    return text == "%" || text == "^";
}

} // namespace

ZaznaczanieLayout::ZaznaczanieLayout(const std::vector<ZaznaczanieItem>& items, int areaWidth,
                                     const PanelFonts& fonts)
    : m_lineHeight(fonts.Normal.Height(LineHeightSample))
    , m_places(items.size()) {
    int x = 0;
    int y = 0;
    WordStyle style = WordStyle::Normal;
    std::string styleMarker;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ZaznaczanieItem& item = items[i];
        std::string word = item.Text;
        x += IndentWidth * TakeIndentMarks(word);
        const TextMeasure& measure = fonts.In(style);
        // The fit test measures item.Text, indent marks and "*" included, in the style in force,
        // after the indentation was added to x. Example: area 300, x 250, text plus space 60 wide
        // gives 310 > 300, so the item moves to the next line at x 0.
        if (x + measure.Width(item.Text + ' ') > areaWidth) {
            y += m_lineHeight;
            x = 0;
        }
        // Marker handling is limited to items not to be marked, so a word after "$" that reads
        // like a marker falls through and is drawn.
        if (!item.ToMark) {
            if (item.Text == "@") {
                x = 0;
                y += m_lineHeight;
                continue;
            }
            // The marker is recognised after its indent marks are taken off, but styleMarker keeps
            // the full text, so only a plain marker resets the style after a drawn word.
            if (word == "%" || word == "^") {
                style = word == "%" ? WordStyle::Bold : WordStyle::Italic;
                styleMarker = item.Text;
                continue;
            }
            if (word == "|")
                continue;
        }
        std::ranges::replace(word, '*', ' ');
        ZaznaczaniePlace& place = m_places[i];
        place.Drawn = true;
        place.Left = x;
        place.Top = y;
        place.Width = measure.Width(word);
        place.Style = style;
        x += measure.Width(word + ' ');
        place.Shown = std::move(word);
        // styleMarker is never cleared, so after a plain marker every later drawn word ends by
        // setting the style back to normal, until an indented marker replaces it.
        if (IsPlainStyleMarker(styleMarker))
            style = WordStyle::Normal;
    }
}

std::optional<int> ZaznaczanieLayout::ItemAt(int x, int y) const {
    for (std::size_t i = 0; i < m_places.size(); ++i) {
        const ZaznaczaniePlace& place = m_places[i];
        // Two spaces in a row make an empty item: nothing to see, so nothing to click, or a
        // pupil could mark it by chance and fail the check without a visible cause.
        if (place.Drawn && !place.Shown.empty() && x >= place.Left &&
            x <= place.Left + place.Width && y >= place.Top && y <= place.Top + m_lineHeight)
            return static_cast<int>(i);
    }
    // Points in no box, and points on undrawn or empty items, hit nothing.
    return std::nullopt;
}
