#pragma once

#include "shell/FlowingText.h"
#include "shell/TextMeasure.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The markup the instruction and advice panels share: words cut at single spaces, "@" a line
// break, "%" and "^" the next word bold or italic, "<" and ">" the Polish quotation marks,
// and tabs at a word's start turned into indent marks.

// One line of a text file cut into words, each rewritten: two spaces in a row give an empty
// word, which shows as one extra space.
std::vector<std::string> PanelWords(std::string_view line);

// The same words handed one at a time to `take`, which answers whether it wants another: a
// panel full at its capacity stops the cutting, so a line of millions of words costs no more
// than the words kept.
void ForEachPanelWord(std::string_view line, const std::function<bool(std::string&&)>& take);

enum class WordStyle { Normal, Bold, Italic };

// The panels' drawing font in its three styles.
struct PanelFonts {
    const TextMeasure& Normal;
    const TextMeasure& Bold;
    const TextMeasure& Italic;

    const TextMeasure& In(WordStyle style) const;
};

// A word to draw, with the space after it, at its top-left corner.
struct PlacedWord {
    std::string Text;
    int X = 0;
    int Y = 0;
    WordStyle Style = WordStyle::Normal;

    bool operator==(const PlacedWord&) const = default;
};

// Emphasis covers one shown word; a later marker replaces an earlier one.
class EmphasisState {
public:
    // Takes a "%" or "^" in; false for any other word.
    bool TakeMarker(std::string_view word);
    WordStyle Style() const { return m_style; }
    // A word has been drawn: the style goes back to normal.
    void WordDrawn() { m_style = WordStyle::Normal; }

private:
    WordStyle m_style = WordStyle::Normal;
};
