/*
 * Cuts panel text into rewritten words and keeps the style in which those words are drawn.
 */
#include "PanelMarkup.h"

#include "shell/TextServices.h"

#include <algorithm>

// Each raw word is rewritten before `take` sees it, and take's answer is handed back to
// ForEachRawWord.
void ForEachPanelWord(std::string_view line, const std::function<bool(std::string&&)>& take) {
    ForEachRawWord(line, [&take](std::string_view word) { return take(RewriteFlowingWord(word)); });
}

std::vector<std::string> PanelWords(std::string_view line) {
    std::vector<std::string> words;
    // Answers true every time, so every word of the line is kept.
    ForEachPanelWord(line, [&words](std::string&& word) {
        words.push_back(std::move(word));
        return true;
    });
    return words;
}

const TextMeasure& PanelFonts::In(WordStyle style) const {
    switch (style) {
    case WordStyle::Bold:
        return Bold;
    case WordStyle::Italic:
        return Italic;
    case WordStyle::Normal:
        break;
    }
    // Normal also answers any value outside the enum.
    return Normal;
}

bool EmphasisState::TakeMarker(std::string_view word) {
    // Only a word that is exactly "%" or "^" is a marker; "%x" stays an ordinary word.
    if (word == "%")
        m_style = WordStyle::Bold;
    else if (word == "^")
        m_style = WordStyle::Italic;
    else
        return false;
    return true;
}
