#include "PrzecinkiLayout.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::string_view CommaMark = ",";
constexpr std::string_view EmptyMark = " ";

// What wrapping needs of one word: how wide its group counts and how far it moves the next.
struct Piece {
    int GroupWidth = 0;
    int Advance = 0;
};

Piece Measure(const std::string& word, std::string_view mark, const TextMeasure& plain,
              const TextMeasure& bold) {
    const std::string group = word + std::string(mark) + std::string(PrzecinkiLayout::Gap);
    // The drawn pieces overlap by two pixels, as the text has always been set.
    return {plain.Width(group),
            plain.Width(word) + bold.Width(mark) + plain.Width(PrzecinkiLayout::Gap) - 2};
}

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
        if (x > 0 && x + pieces[i].GroupWidth > boxWidth) {
            y += lineHeight;
            x = 0;
            result.LineStarts.push_back(static_cast<int>(i));
        }
        result.Places.push_back({x, y, pieces[i].GroupWidth});
        x += pieces[i].Advance;
    }
    return result;
}

} // namespace

PrzecinkiLayout::PrzecinkiLayout(const PrzecinkiExercise& exercise, const TextMeasure& plain,
                                 const TextMeasure& bold, int boxWidth)
    : m_lineHeight(plain.Height(LineHeightSample))
    , m_gapWidth(plain.Width(Gap)) {
    std::vector<Piece> pieces;
    pieces.reserve(static_cast<std::size_t>(exercise.WordCount()));
    for (int i = 0; i < exercise.WordCount(); ++i)
        pieces.push_back(Measure(exercise.Word(i).Text,
                                 exercise.HasComma(i) ? CommaMark : EmptyMark, plain, bold));
    Flowed flowed = Flow(pieces, boxWidth, m_lineHeight);
    m_places = std::move(flowed.Places);
    m_lineStarts = std::move(flowed.LineStarts);
}

PrzecinkiLayout::Extent PrzecinkiLayout::MostLines(const std::vector<PrzecinkiWord>& words,
                                                   const TextMeasure& plain,
                                                   const TextMeasure& bold, int boxWidth) {
    // Every word measured with whichever mark makes it wider: no pupil's commas can make the
    // text wrap into more lines than this.
    std::vector<Piece> pieces;
    pieces.reserve(words.size());
    for (const PrzecinkiWord& word : words) {
        const Piece comma = Measure(word.Text, CommaMark, plain, bold);
        const Piece empty = Measure(word.Text, EmptyMark, plain, bold);
        pieces.push_back(
            {std::max(comma.GroupWidth, empty.GroupWidth), std::max(comma.Advance, empty.Advance)});
    }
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
        if (end <= x + ZoneInset && x + ZoneInset <= end + m_gapWidth && place.Y <= y &&
            y <= place.Y + m_lineHeight)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

PrzecinkiPoint PrzecinkiLayout::CursorPlace(int slot, int paintBoxLeft, int paintBoxTop) const {
    const PrzecinkiPlace& place = m_places.at(static_cast<std::size_t>(slot));
    return {paintBoxLeft + place.X + place.Width - CursorInset, paintBoxTop + place.Y};
}
