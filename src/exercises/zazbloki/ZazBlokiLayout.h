#pragma once

#include "ZazBlokiExercise.h"
#include "guidance/PanelMarkup.h"

#include <optional>
#include <string>
#include <vector>

// Where one word lands in the paint box. A line break ("@") is not drawn and takes no click.
struct PlacedBlockWord {
    std::string Text; // as drawn: indent marks gone, the space after it included
    int X = 0;
    int Y = 0;
    int Width = 0; // of Text in Style
    WordStyle Style = WordStyle::Normal;
    bool Drawn = false;
};

// The words of a block marking exercise flowing through a paint box of the given width, in the
// exercise font's three styles. The marks do not move the words, so one layout serves until
// the exercise or the width changes.
class ZazBlokiLayout {
public:
    ZazBlokiLayout(const ZazBlokiExercise& exercise, const PanelFonts& fonts, int width);

    int LineHeight() const { return m_lineHeight; }
    // One per word of the exercise, in order.
    const std::vector<PlacedBlockWord>& Words() const { return m_words; }

    // The first word that takes a click and holds the point, edges included. Also decides
    // where the hand cursor shows.
    std::optional<int> WordAt(int x, int y) const;

private:
    const ZazBlokiExercise& m_exercise;
    int m_lineHeight = 0;
    std::vector<PlacedBlockWord> m_words;
};
