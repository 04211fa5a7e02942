/*
 * Measures each word once in both mark states, then wraps the words greedily into the paint box,
 * rebuilding from those widths whenever a mark changes. Hit testing and the cursor position both
 * read the resulting places. MostLines runs the same wrapping with every word at its widest, to
 * bound the line count.
 */
#include "PrzecinkiLayout.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

constexpr std::string_view CommaMark = ",";
constexpr std::string_view EmptyMark = " ";

using Piece = PrzecinkiMeasures::Piece;

struct Flowed {
    std::vector<PrzecinkiPlace> Places;
    std::vector<int> LineStarts;
};

// A word moves to a new line when its group would pass the right edge; a line never starts
// empty, so a word wider than the box stands alone on its line instead of leaving one blank.
Flowed Flow(const std::vector<Piece>& pieces, int boxWidth, int lineHeight) {
    Flowed result;
    result.LineStarts.push_back(0);
    int x = 0;
    int y = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // x > 0 keeps the first word of a line on it however wide. With boxWidth 100, a first
        // group 60 wide advancing 55 and a second 50 wide, 55 + 50 = 105 > 100, so the second
        // opens a new line at y = lineHeight.
        if (x > 0 && x + pieces[i].GroupWidth > boxWidth) {
            y += lineHeight;
            x = 0;
            result.LineStarts.push_back(static_cast<int>(i));
        }
        // The place keeps the full group width, which hit testing and the cursor use, while the
        // next word starts at the smaller advance.
        result.Places.push_back({x, y, pieces[i].GroupWidth});
        x += pieces[i].Advance;
    }
    return result;
}

} // namespace

PrzecinkiMeasures::PrzecinkiMeasures(const std::vector<PrzecinkiWord>& words,
                                     const TextMeasure& plain, const TextMeasure& bold)
    : m_lineHeight(plain.Height(PrzecinkiLayout::LineHeightSample))
    , m_gapWidth(plain.Width(PrzecinkiLayout::Gap)) {
    const int commaWidth = bold.Width(CommaMark);
    const int emptyWidth = bold.Width(EmptyMark);
    const std::string gap(PrzecinkiLayout::Gap);
    m_words.reserve(words.size());
    for (const PrzecinkiWord& word : words) {
        // GroupWidth measures word, mark and gap together in the plain font; Advance adds parts
        // measured apart, with the mark bold. A word 40 wide, a bold comma 4 and a gap 9 give 40 +
        // 4 + 9 - 2 = 51.
        const int width = plain.Width(word.Text);
        // The drawn pieces overlap by two pixels, as the text has always been set.
        m_words.push_back({width,
                           {plain.Width(word.Text + std::string(CommaMark) + gap),
                            width + commaWidth + m_gapWidth - 2},
                           {plain.Width(word.Text + std::string(EmptyMark) + gap),
                            width + emptyWidth + m_gapWidth - 2}});
    }
}

Piece PrzecinkiMeasures::PieceOf(int word, bool comma) const {
    const WordWidths& widths = m_words.at(static_cast<std::size_t>(word));
    return comma ? widths.WithComma : widths.Empty;
}

PrzecinkiLayout::PrzecinkiLayout(const PrzecinkiExercise& exercise,
                                 const PrzecinkiMeasures& measures, int boxWidth)
    : m_lineHeight(measures.LineHeight())
    , m_gapWidth(measures.GapWidth()) {
    // Every slot needs a piece of its own, so a count mismatch is refused before any wrapping.
    if (measures.WordCount() != exercise.WordCount())
        throw std::invalid_argument("PrzecinkiLayout: the measures are of another text");
    std::vector<Piece> pieces;
    pieces.reserve(static_cast<std::size_t>(exercise.WordCount()));
    for (int i = 0; i < exercise.WordCount(); ++i)
        pieces.push_back(measures.PieceOf(i, exercise.HasComma(i)));
    Flowed flowed = Flow(pieces, boxWidth, m_lineHeight);
    m_places = std::move(flowed.Places);
    m_lineStarts = std::move(flowed.LineStarts);
}

PrzecinkiLayout::Extent PrzecinkiLayout::MostLines(const PrzecinkiMeasures& measures,
                                                   int boxWidth) {
    // Every word measured with whichever mark makes it wider: no pupil's commas can make the
    // text wrap into more lines than this.
    std::vector<Piece> pieces;
    pieces.reserve(static_cast<std::size_t>(measures.WordCount()));
    for (int i = 0; i < measures.WordCount(); ++i) {
        const Piece comma = measures.PieceOf(i, true);
        const Piece empty = measures.PieceOf(i, false);
        pieces.push_back(
            {std::max(comma.GroupWidth, empty.GroupWidth), std::max(comma.Advance, empty.Advance)});
    }
    // A line height of 0 is enough here, since only the line starts are read.
    const Flowed flowed = Flow(pieces, boxWidth, 0);
    Extent extent{static_cast<int>(flowed.LineStarts.size()), std::nullopt};
    if (extent.Lines > PrzecinkiMaxLines)
        extent.FirstWordBeyondLimit = flowed.LineStarts[PrzecinkiMaxLines];
    return extent;
}

std::optional<int> PrzecinkiLayout::SlotAt(int x, int y) const {
    for (std::size_t i = 0; i < m_places.size(); ++i) {
        const PrzecinkiPlace& place = m_places[i];
        const int end = place.X + place.Width;
        // The zone runs from ZoneInset left of the group's end to the gap's width further, over
        // the line height inclusive. A group at X 0, 60 wide, with a gap of 9, takes x from 50 to
        // 59.
        if (end <= x + ZoneInset && x + ZoneInset <= end + m_gapWidth && place.Y <= y &&
            y <= place.Y + m_lineHeight)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

PrzecinkiPoint PrzecinkiLayout::CursorPlace(int slot, int paintBoxLeft, int paintBoxTop) const {
    const PrzecinkiPlace& place = m_places.at(static_cast<std::size_t>(slot));
    // at throws std::out_of_range for a slot outside the places.
    return {paintBoxLeft + place.X + place.Width - CursorInset, paintBoxTop + place.Y};
}
