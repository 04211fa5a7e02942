/*
 * Flows a gap passage into lines and records, per word, a Wyr2Place with its position, widths,
 * drawing style and colour. The constructor walks the words once, carrying a pen position (x, y)
 * and an emphasis state that the "%" and "^" markers change. Untouched gaps take a slot, while
 * typed or shown gaps take their text's width, so the layout must be rebuilt whenever a gap's
 * state changes. GapAt and EditBox both read the stored places through HitWidth, so the clickable
 * area and the edit box agree.
 */
#include "WpisywanieWyr2Layout.h"

#include "shell/FlowingText.h"

#include <algorithm>

namespace {

// Every line is as high as this sample in the normal font, whatever style the words on it use.
constexpr std::string_view LineHeightSample = "Wy";

// Only these four marks are pulled against the word before them; any other mark asks for room like
// an ordinary word.
bool IsPunctuation(std::string_view word) {
    return word == "." || word == "," || word == ";" || word == ":";
}

} // namespace

WpisywanieWyr2Layout::WpisywanieWyr2Layout(const WpisywanieWyr2Exercise& exercise, int boxWidth,
                                           const PanelFonts& fonts)
    : m_exercise(exercise)
    , m_boxWidth(boxWidth)
    , m_lineHeight(fonts.Normal.Height(LineHeightSample))
    , m_places(static_cast<std::size_t>(exercise.WordCount())) {
    const int slot = exercise.SlotWidth();
    const int space = fonts.Normal.Width(" ");
    int x = 0;
    int y = 0;
    EmphasisState emphasis;
    for (int i = 0; i < exercise.WordCount(); ++i) {
        const Wyr2Word& word = exercise.Word(i);
        const TextMeasure& measure = fonts.In(emphasis.Style());
        std::string shown = word.Text;
        // TakeIndentMarks takes the leading indent marks off `shown`, and each mark adds
        // IndentWidth before the word.
        const int indent = IndentWidth * TakeIndentMarks(shown);
        const bool marker = !word.Gap && (shown == "@" || shown == "%" || shown == "^");
        // Only the first "*" of an ordinary word becomes a space here; a gap's stars are already
        // spaces in its text.
        if (const std::size_t star = shown.find('*'); !word.Gap && star != shown.npos)
            shown[star] = ' ';
        const std::string suffix = word.NoSpaceAfter ? "" : " ";
        const int width = measure.Width(shown + suffix);
        const bool untouched = word.Gap && !exercise.Typed(i) && !exercise.Shown(i);
        // The slot grows when the placeholder with a space is wider, e.g. a slot of 60 and a
        // placeholder of 72 give 72.
        const int gapSlot = std::max(slot, measure.Width(shown + " "));
        // Punctuation sits against the word before it: asking a slot's room for it would send
        // a lone full stop to the next line. Markers are not drawn and need no room; a line
        // break at the right edge would otherwise leave an empty line.
        const int room = !word.Gap && IsPunctuation(word.Text)
                             ? width
                             : std::max(slot, indent + (untouched ? gapSlot : width));
        // The x > 0 test lets a word wider than the box stand alone on its line instead of
        // breaking again; e.g. with box 400, x 350 and room 60, the word goes to the next line.
        if (!marker && x > 0 && x + room > boxWidth) {
            y += m_lineHeight;
            x = 0;
        }
        // "@" breaks the line even at x 0, so two in a row leave an empty line.
        if (marker && shown == "@") {
            x = 0;
            y += m_lineHeight;
            continue;
        }
        x += indent;
        if (marker) {
            emphasis.TakeMarker(shown);
            continue;
        }
        // A glued word pulls back over the space counted in the previous word's width, but never
        // before the line start.
        if (word.NoSpaceBefore && x > 0)
            x = std::max(0, x - space);
        Wyr2Place& place = m_places[static_cast<std::size_t>(i)];
        place.Drawn = true;
        place.X = x;
        place.Y = y;
        place.Width = width;
        place.Advance = untouched ? gapSlot : width;
        // Centring example: slot 80 and text 60 give TextX = x + 10.
        place.TextX = untouched ? x + (gapSlot - measure.Width(shown + " ")) / 2 : x;
        place.Style = emphasis.Style();
        place.Colour = !word.Gap           ? Wyr2Colour::Black
                       : exercise.Typed(i) ? Wyr2Colour::Blue
                                           : Wyr2Colour::Green;
        place.Shown = std::move(shown);
        x += place.Advance;
        emphasis.WordDrawn();
        // When the next word is punctuation, the space after this word is given back, so the mark
        // starts right against it.
        if (i + 1 < exercise.WordCount() && IsPunctuation(exercise.Word(i + 1).Text))
            x = std::max(0, x - space);
    }
}

int WpisywanieWyr2Layout::HitWidth(int gapWord) const {
    const Wyr2Place& place = m_places[static_cast<std::size_t>(gapWord)];
    if (m_exercise.Typed(gapWord) || m_exercise.Shown(gapWord))
        return place.Width;
    // An untouched gap is hit over its slot less two pixels; a typed or shown one over its text
    // width.
    return place.Advance - 2;
}

std::optional<int> WpisywanieWyr2Layout::GapAt(int x, int y) const {
    // Words are tested in passage order, so the first match wins; ordinary words and markers are
    // skipped.
    for (int i = 0; i < m_exercise.WordCount(); ++i) {
        const Wyr2Place& place = m_places[static_cast<std::size_t>(i)];
        if (place.Drawn && m_exercise.Word(i).Gap && x >= place.X && x <= place.X + HitWidth(i) &&
            y >= place.Y && y <= place.Y + m_lineHeight)
            return i;
    }
    return std::nullopt;
}

Wyr2Rect WpisywanieWyr2Layout::EditBox(int gapWord, int paintBoxLeft, int paintBoxTop) const {
    const Wyr2Place& place = m_places.at(static_cast<std::size_t>(gapWord));
    // A short typed answer still gets a box of at least the slot less two, e.g. a width of 12
    // against a slot of 60 gives 58.
    const int width = std::max(HitWidth(gapWord), m_exercise.SlotWidth() - 2);
    // The room is at least 1, so a gap that starts near the right edge still gets a box.
    const int room = std::max(1, m_boxWidth - place.X - 1);
    return {paintBoxLeft + place.X + 1, paintBoxTop + place.Y + 1, std::min(width, room),
            EditBoxHeight};
}
