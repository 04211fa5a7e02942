#pragma once

#include "WpisywanieWyr2Exercise.h"
#include "guidance/PanelMarkup.h"

#include <optional>
#include <string>
#include <vector>

enum class Wyr2Colour {
    Black, // an ordinary word
    Green, // a gap showing its placeholder or the solution
    Blue,  // a gap the pupil typed into
};

// Where one word lands. Line breaks and style markers are not drawn.
struct Wyr2Place {
    bool Drawn = false;
    int X = 0; // where the word's box starts
    int Y = 0;
    int Width = 0;   // of the text with the space after it (none when glued to the next word)
    int Advance = 0; // how far the next word starts: an untouched gap's slot, else Width
    int TextX = 0;   // where the text is drawn: an untouched gap's text is centred in its slot
    WordStyle Style = WordStyle::Normal;
    Wyr2Colour Colour = Wyr2Colour::Black;
    std::string Shown; // the text to draw: indent marks taken off, the first "*" a space
};

struct Wyr2Rect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    friend bool operator==(const Wyr2Rect&, const Wyr2Rect&) = default;
};

// The passage flowed into a paint box of the given width, word after word. Every untouched
// gap takes a slot of the exercise's slot width; a typed or solved gap takes its text's width.
// A word starts a new line when it would not fit beside the one before it: the room asked for
// is the slot width, or the word's own width when that is larger, so no word reaches past the
// right edge unless it is wider than the whole box; a punctuation mark asks only for its own
// width, and "@", "%" and "^", which are not drawn, for none. Built anew whenever a gap's text
// changes.
class WpisywanieWyr2Layout {
public:
    static constexpr int EditBoxHeight = 15;

    WpisywanieWyr2Layout(const WpisywanieWyr2Exercise& exercise, int boxWidth,
                         const PanelFonts& fonts);

    int LineHeight() const { return m_lineHeight; }
    const std::vector<Wyr2Place>& Places() const { return m_places; }

    // The first gap whose box holds the point, edges included: as wide as its text once typed
    // or solved, otherwise its slot less two pixels, one line high. Decides the clicks and
    // where the hand cursor shows.
    std::optional<int> GapAt(int x, int y) const;
    // The edit box over a gap, for a paint box placed at the given point: one pixel in from
    // the gap's corner, at least the slot's width so that a short answer can be retyped, and
    // never past the paint box's right edge.
    Wyr2Rect EditBox(int gapWord, int paintBoxLeft, int paintBoxTop) const;

private:
    const WpisywanieWyr2Exercise& m_exercise;
    int m_boxWidth = 0;
    int m_lineHeight = 0;
    std::vector<Wyr2Place> m_places;

    int HitWidth(int gapWord) const;
};
