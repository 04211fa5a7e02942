/*
 * Byte-string helpers for the file readers and answer checking, all on Windows-1250 text. They
 * cover a 1-based search with sentinel results, blank trimming, ASCII-only upper-casing, an answer
 * comparison built from those two, first-word extraction and quote markup.
 */
#include "TextServices.h"

int PosFrom(int from, std::string_view text, std::string_view pattern) {
    if (pattern.empty() || text.empty() || from < 0 || from > static_cast<int>(text.size()))
        return -1;
    // The tail starts at from - 1, which is the 0-based index of a 1-based start, and 0 is treated
    // like 1. For example, PosFrom(0, "abcabc", "c") finds index 2 and answers 0 + 2 + 1 = 3.
    const std::size_t tailStart = from == 0 ? 0 : static_cast<std::size_t>(from - 1);
    const std::size_t found = text.substr(tailStart).find(pattern);
    if (found == std::string_view::npos)
        return 255;
    return from + static_cast<int>(found) + 1;
}

std::string Trim(std::string_view text) {
    std::size_t first = 0;
    // Bytes are compared unsigned so that Windows-1250 letters above 127 are not taken for blanks;
    // every byte up to 32, control characters included, is cut.
    while (first < text.size() && static_cast<unsigned char>(text[first]) <= ' ')
        ++first;
    std::size_t last = text.size();
    // last never passes first, so an all-blank text gives an empty string.
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ')
        --last;
    return std::string(text.substr(first, last - first));
}

std::string UpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

namespace {

// The form in which two answers are compared: the trimmed pieces between single spaces,
// joined, ASCII upper-cased, without one final full stop. Every piece is kept whole, so two
// long answers that differ anywhere never compare equal.
std::string comparableAnswer(std::string_view answer) {
    const std::string trimmed = Trim(answer);
    std::string joined;
    std::size_t start = 0;
    while (true) {
        // Each single space ends a piece, and doubled spaces give empty pieces that add nothing.
        // So " Ala  ma kota. " becomes "Alamakota.", then "ALAMAKOTA." and finally "ALAMAKOTA".
        const std::size_t space = trimmed.find(' ', start);
        const std::size_t end = space == std::string::npos ? trimmed.size() : space;
        joined += Trim(std::string_view(trimmed).substr(start, end - start));
        if (space == std::string::npos)
            break;
        start = space + 1;
    }
    joined = UpperAscii(joined);
    // Only one full stop is dropped, so "Tak.." compares as "TAK.".
    if (!joined.empty() && joined.back() == '.')
        joined.pop_back();
    return joined;
}

} // namespace

bool AnswersEqual(std::string_view a, std::string_view b) {
    return comparableAnswer(a) == comparableAnswer(b);
}

std::string FirstWord(std::string_view text) {
    // find answers npos when there is no space, and substr clamps that to the whole text; an empty
    // text gives an empty word.
    return std::string(text.substr(0, text.find(' ')));
}

std::string RewriteWordQuotes(std::string_view word) {
    std::string rewritten(word);
    // Only the first "<" and the first ">" change, so a word holding two of either keeps the
    // second as it is.
    if (const std::size_t open = rewritten.find('<'); open != std::string::npos)
        rewritten[open] = OpeningQuote;
    if (const std::size_t close = rewritten.find('>'); close != std::string::npos)
        rewritten[close] = ClosingQuote;
    return rewritten;
}
