#pragma once

#include "CofanieExercise.h"
#include "shell/ScreenRect.h"
#include "shell/TextMeasure.h"

#include <optional>
#include <string>
#include <vector>

enum class CofanieColour {
    Black, // a word in its place
    Green, // a word still to be moved
    Blue,  // a filled slot
};

// Where one word lands. An empty word (a moved one) is not placed; a slot still empty is
// placed but not drawn.
struct CofaniePlace {
    bool Placed = false;
    bool Drawn = false;
    int X = -100;
    int Y = -100;
    int Width = 0; // of the text with the space after it
    CofanieColour Colour = CofanieColour::Black;
    std::string Shown; // what to draw: indent marks taken off, the space after it included
};

// The passage flowed into a paint box of the given width. The open slot keeps room for the
// edit box: a run of spaces at least as wide as a slot. ".", "," and ";" stand against the
// word before them, ":" keeps its space. Built anew whenever a word moves or a slot changes.
class CofanieLayout {
public:
    static constexpr int EditBoxHeight = 16;
    static constexpr int LineGap = 3;

    CofanieLayout(const CofanieExercise& exercise, int boxWidth, const TextMeasure& measure);

    int LineHeight() const { return m_lineHeight; }
    const std::vector<CofaniePlace>& Places() const { return m_places; }
    // The lowest point any word reaches, and the first word that reaches below `height`.
    int Bottom() const { return m_bottom; }
    std::optional<int> FirstWordBelow(int height) const;

    // The first movable word whose box holds the point, edges included: what a click opens
    // and where the hand cursor shows.
    std::optional<int> MovableAt(int x, int y) const;
    // The edit box over the open slot, for a paint box placed at the given point.
    ScreenRect EditBox(int paintBoxLeft, int paintBoxTop) const;

private:
    const CofanieExercise& m_exercise;
    int m_boxWidth = 0;
    int m_lineHeight = 0;
    int m_bottom = 0;
    std::vector<CofaniePlace> m_places;
};

// The spaces that hold an open slot's room: the fewest whose width reaches the slot width.
std::string SlotBlank(int slotWidth, const TextMeasure& measure);
