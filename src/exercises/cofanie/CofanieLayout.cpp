/*
 * Flows the passage's words left to right into a box of the given width and records, for each
 * word, a CofaniePlace with its position, width, colour and the text to draw. The open slot is
 * replaced by a run of spaces from SlotBlank so that the edit box has room. "@" starts a new line,
 * indent marks add room on the left, and ".", "," and ";" are pulled back over the space before
 * them. Painting, click testing (MovableAt), the fit check (FirstWordBelow) and placing the edit
 * box (EditBox) all read these places. The layout keeps only a reference to the exercise, so the
 * exercise must outlive it.
 */
#include "CofanieLayout.h"

#include "shell/FlowingText.h"

#include <algorithm>

namespace {

// Every line gets the height of this one sample, so lines are evenly spaced whatever letters they
// hold.
constexpr std::string_view LineHeightSample = "Wy";

// Only the first character counts, and empty text is never sticky.
bool SticksToWordBefore(std::string_view text) {
    return !text.empty() && (text.front() == '.' || text.front() == ',' || text.front() == ';');
}

// A word with any distance left to move is green, even when it is also a filled slot.
CofanieColour ColourOf(const CofanieExercise& exercise, int word) {
    const CofanieWord& w = exercise.Word(word);
    if (w.BackDistance > 0 || w.SlotDistance > 0)
        return CofanieColour::Green;
    if (exercise.IsFilledSlot(word))
        return CofanieColour::Blue;
    return CofanieColour::Black;
}

} // namespace

// Spaces are added one at a time until the width reaches the slot. With a space 4 wide and a slot
// width of 30, 7 spaces make 28 and 8 make 32, so 8 are returned. A slot width of 0 or less keeps
// the single space.
std::string SlotBlank(int slotWidth, const TextMeasure& measure) {
    std::string blank = " ";
    // A font without a width for the space would never reach the slot; one space then serves.
    if (measure.Width(" ") <= 0)
        return blank;
    while (measure.Width(blank) < slotWidth)
        blank += ' ';
    return blank;
}

CofanieLayout::CofanieLayout(const CofanieExercise& exercise, int boxWidth,
                             const TextMeasure& measure)
    : m_exercise(exercise)
    , m_boxWidth(boxWidth)
    , m_lineHeight(measure.Height(LineHeightSample))
    , m_places(static_cast<std::size_t>(exercise.WordCount())) {
    const std::string blank = SlotBlank(exercise.SlotWidth(), measure);
    const int space = measure.Width(" ");
    const int lineStep = m_lineHeight + LineGap;
    int x = 0;
    int y = 0;
    for (int i = 0; i < exercise.WordCount(); ++i) {
        const bool open = i == exercise.OpenSlot();
        std::string text = open ? blank : exercise.Word(i).Text;
        // A moved word has empty text. Its place stays unplaced at the default -100 position, but
        // indices still match the exercise's words.
        if (text.empty())
            continue;
        // A line break takes no place. Two in a row leave an empty line.
        if (text == "@") {
            x = 0;
            y += lineStep;
            continue;
        }
        // The indent is added after the wrap test, so a word that wraps still starts its new line
        // indented.
        const int indent = IndentWidth * TakeIndentMarks(text);
        // The slot text is not followed by a space and is marked as not drawn.
        if (text != CofanieSlotText)
            text += ' ';
        // The width includes the trailing space, so the next word starts right after it.
        const int width = measure.Width(text);
        // Punctuation moves back first, so that it never opens a line of its own.
        if (SticksToWordBefore(text) && x > 0)
            x = std::max(0, x - space);
        // A word never wraps at the start of a line, so a word wider than the box stays there and
        // runs past the edge.
        if (x > 0 && x + indent + width > boxWidth) {
            x = 0;
            y += lineStep;
        }
        x += indent;
        CofaniePlace& place = m_places[static_cast<std::size_t>(i)];
        place.Placed = true;
        place.Drawn = text != CofanieSlotText;
        place.X = x;
        place.Y = y;
        place.Width = width;
        // The open slot is always blue, whatever the word's distances.
        place.Colour = open ? CofanieColour::Blue : ColourOf(exercise, i);
        place.Shown = std::move(text);
        // Stays 0 if no word is placed.
        m_bottom = std::max(m_bottom, y + m_lineHeight);
        x += width;
    }
}

// Returns the index of the first word, in word order, whose line ends below the height. Since y
// never decreases as the index grows, this is the first line that does not fit.
std::optional<int> CofanieLayout::FirstWordBelow(int height) const {
    for (std::size_t i = 0; i < m_places.size(); ++i) {
        if (m_places[i].Placed && m_places[i].Y + m_lineHeight > height)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

// Edges are included, so where two words touch, the earlier word wins. The open slot is never
// offered.
std::optional<int> CofanieLayout::MovableAt(int x, int y) const {
    for (int i = 0; i < m_exercise.WordCount(); ++i) {
        const CofaniePlace& place = m_places[static_cast<std::size_t>(i)];
        if (place.Placed && i != m_exercise.OpenSlot() && m_exercise.Movable(i) && x >= place.X &&
            x <= place.X + place.Width && y >= place.Y && y <= place.Y + m_lineHeight)
            return i;
    }
    return std::nullopt;
}

// Without an open slot the rectangle is empty.
ScreenRect CofanieLayout::EditBox(int paintBoxLeft, int paintBoxTop) const {
    const int open = m_exercise.OpenSlot();
    if (open == CofanieExercise::NoSlot)
        return {};
    const CofaniePlace& place = m_places.at(static_cast<std::size_t>(open));
    // The width is the slot width cut to the rest of the line, with at least 1. For example, a box
    // 400 wide, X=380 and a slot of 60 give 20.
    const int room = std::max(1, m_boxWidth - place.X);
    return {paintBoxLeft + place.X, paintBoxTop + place.Y, std::min(m_exercise.SlotWidth(), room),
            EditBoxHeight};
}
