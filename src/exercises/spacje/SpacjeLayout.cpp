/*
 * Places each exercise line in a top-to-bottom stack measured with the given TextMeasure, records
 * where its segments start and the rectangle of its editable segment, then answers hit tests and
 * edit box positions from those rectangles.
 */
#include "SpacjeLayout.h"

namespace {

// Capitals, a descender and an accented capital: the height every line steps by.
constexpr std::string_view LineHeightSample = "AWYy\x8C";

} // namespace

SpacjeLayout::SpacjeLayout(const SpacjeExercise& exercise, const TextMeasure& measure)
    : m_lineHeight(measure.Height(LineHeightSample)) {
    for (int i = 0; i < exercise.LineCount(); ++i) {
        const SpacjeLine& line = exercise.Line(i);
        SpacjeLineLayout placed;
        placed.Top = i * m_lineHeight;
        std::array<int, SpacjeLine::SegmentCount> widths{};
        int x = 0;
        for (std::size_t k = 0; k < line.Segments.size(); ++k) {
            widths[k] = measure.Width(line.Segments[k]);
            placed.SegmentLeft[k] = x;
            // Segments are laid edge to edge from x 0, so each one starts where the widths before
            // it end.
            x += widths[k];
        }
        const auto editable = static_cast<std::size_t>(line.Editable);
        placed.Gap = {placed.SegmentLeft[editable], placed.Top, widths[editable], m_lineHeight};
        m_lines.push_back(placed);
    }
}

std::optional<int> SpacjeLayout::LineAt(int x, int y) const {
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const ScreenRect& gap = m_lines[i].Gap;
        if (x >= gap.Left && x <= gap.Left + gap.Width && y >= gap.Top && y <= gap.Top + gap.Height)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

ScreenRect SpacjeLayout::EditBox(int line, int paintBoxLeft, int paintBoxTop) const {
    // at() throws std::out_of_range for a line that was not laid out.
    const ScreenRect& gap = m_lines.at(static_cast<std::size_t>(line)).Gap;
    return {paintBoxLeft + gap.Left, paintBoxTop + gap.Top, gap.Width, EditBoxHeight};
}
