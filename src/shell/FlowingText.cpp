/*
 * Flowing-text words are cut and rewritten here: ForEachRawWord feeds words to a callback,
 * RawWords keeps them all, RewriteFlowingWord turns quotes and leading tabs into marks, and
 * TakeIndentMarks strips the marks to count indentation.
 */
#include "FlowingText.h"

#include "shell/TextServices.h"

#include <algorithm>

void ForEachRawWord(std::string_view line, const std::function<bool(std::string_view)>& take) {
    while (!line.empty()) {
        const std::string_view word = line.substr(0, line.find(' '));
        // min stops the last word, which has no space after it, from removing past the end; "a  b"
        // gives "a", "" and "b".
        line.remove_prefix(std::min(line.size(), word.size() + 1));
        if (!take(word))
            return;
    }
}

std::vector<std::string> RawWords(std::string_view line) {
    std::vector<std::string> words;
    ForEachRawWord(line, [&words](std::string_view word) {
        words.emplace_back(word);
        return true;
    });
    return words;
}

std::string RewriteFlowingWord(std::string_view rawWord) {
    std::string word = RewriteWordQuotes(rawWord);
    if (!word.empty() && word.front() == '\t')
        std::replace(word.begin(), word.end(), '\t', IndentMark);
    return word;
}

int TakeIndentMarks(std::string& word) {
    if (word.empty() || word.front() != IndentMark)
        return 0;
    return static_cast<int>(std::erase(word, IndentMark));
}
