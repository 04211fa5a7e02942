#pragma once

#include "ZaznaczanieFile.h"
#include "guidance/PanelMarkup.h"

#include <optional>
#include <string>
#include <vector>

// Where one item is drawn; markers and line breaks are not drawn and have no place.
struct ZaznaczaniePlace {
    bool Drawn = false;
    int Left = 0;
    int Top = 0;
    int Width = 0; // of the shown text, without the space drawn after it
    WordStyle Style = WordStyle::Normal;
    std::string Shown; // indent marks taken off, every "*" shown as a space
};

// Where the items of a passage land in a work area of the given width, word after word, and
// which item a click hits. Depends on the texts and the width only, never on the marks.
//
// An item that does not fit after the one before it (measured as stored, its indent marks and
// "*" included, with one space after it) starts a new line and loses its indentation, so an
// "@" at such a place moves down two lines. "%" and "^" set bold or italic for the items that
// follow until one has been drawn after a plain "%" or "^"; a marker written with indent marks
// keeps its style until then. An item to be marked is always drawn, even when its text looks
// like a marker, so that the pupil can reach it.
class ZaznaczanieLayout {
public:
    ZaznaczanieLayout(const std::vector<ZaznaczanieItem>& items, int areaWidth,
                      const PanelFonts& fonts);

    int LineHeight() const { return m_lineHeight; }
    const std::vector<ZaznaczaniePlace>& Places() const { return m_places; }

    // The first drawn item, in number order, whose box holds the point (edges included; the
    // box is one line high); an empty item is never hit. Decides the clicks and where the hand
    // cursor shows.
    std::optional<int> ItemAt(int x, int y) const;

private:
    int m_lineHeight = 0;
    std::vector<ZaznaczaniePlace> m_places;
};
