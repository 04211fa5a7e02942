#pragma once

#include "shell/TextMeasure.h"

#include <optional>
#include <string_view>
#include <vector>

// Where one letter is drawn in the work area: the box of the letter's own text, and the
// letter itself (a Windows-1250 byte).
struct ZazLitBox {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    char Letter = 0;

    friend bool operator==(const ZazLitBox&, const ZazLitBox&) = default;
};

// Where the letters of a passage land in a work area of the given width, measured in the font
// they are drawn with, one letter at a time: word after word, each followed by a space, a
// word as wide as its letters and markers side by side; a word that does not fit
// beside the previous one starts a new line, even at the start of a line, so a word wider than
// the area leaves an empty line and runs past the right edge. The boxes are numbered as the
// exercise numbers its letters.
class ZazLitLayout {
public:
    ZazLitLayout(std::string_view passage, const TextMeasure& measure, int areaWidth);

    const std::vector<ZazLitBox>& Letters() const { return m_letters; }
    // The first letter whose box holds the point, edges included: clicks mark it, and the hand
    // cursor shows over it.
    std::optional<int> LetterAt(int x, int y) const;

private:
    std::vector<ZazLitBox> m_letters;
};
