#include "PanelMarkup.h"

#include "shell/TextServices.h"

#include <algorithm>

void ForEachPanelWord(std::string_view line, const std::function<bool(std::string&&)>& take) {
    // The whole line is searched for its spaces: a space far into a long line still cuts it.
    while (!line.empty()) {
        std::string word = RewriteWordQuotes(FirstWord(line));
        line.remove_prefix(std::min(line.size(), word.size() + 1));
        if (!word.empty() && word.front() == '\t')
            std::replace(word.begin(), word.end(), '\t', IndentMark);
        if (!take(std::move(word)))
            return;
    }
}

std::vector<std::string> PanelWords(std::string_view line) {
    std::vector<std::string> words;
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
    return Normal;
}

bool EmphasisState::TakeMarker(std::string_view word) {
    if (word == "%")
        m_style = WordStyle::Bold;
    else if (word == "^")
        m_style = WordStyle::Italic;
    else
        return false;
    return true;
}
