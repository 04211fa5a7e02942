/*
 * Reads a pair file. The first line holds the labelled pair count, from 1 to UstawianieMaxPairs,
 * and the next `count` lines hold one pair each. Any further lines are ignored. Each pair line has
 * its quotes rewritten and is split at its first star into a left and a right text, and the pair
 * records its 1-based file line.
 */
#include "UstawianieFile.h"

#include "exercises/LabelledNumber.h"
#include "shell/ContentError.h"
#include "shell/Fields.h"
#include "shell/TextServices.h"

namespace {

constexpr int LabelLength = 11;

UstawianiePair ReadPair(const std::string& fileLine, int lineNumber) {
    const std::string line = RewriteLineQuotes(fileLine);
    UstawianiePair pair;
    pair.Line = lineNumber;
    const int separator = PosFrom(1, line, "*");
    // PosFrom answers 255 for an absent star, and -1 for an empty line: either way the whole
    // line is the left text and the right item stays empty.
    if (separator <= 0 || separator == 255) {
        pair.Left = line;
        pair.HasSeparator = false;
        return pair;
    }
    pair.Left = CopyText(line, 1, separator - 2);
    pair.Right = CopyText(line, separator, static_cast<int>(line.size()));
    return pair;
}

} // namespace

std::vector<UstawianiePair> ParseUstawianieFile(const std::vector<std::string>& lines,
                                                const std::string& fileName) {
    const int count =
        ReadLabelledNumber(lines, 1, LabelLength, "liczba par", 1, UstawianieMaxPairs, fileName);
    if (static_cast<int>(lines.size()) < count + 1)
        throw ContentError(fileName, static_cast<int>(lines.size()) + 1,
                           "brak wiersza pary nr " + std::to_string(lines.size()) +
                               " (liczba par w pierwszym wierszu pliku: " + std::to_string(count) +
                               ")");
    std::vector<UstawianiePair> pairs;
    pairs.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i)
        pairs.push_back(ReadPair(lines[static_cast<std::size_t>(i)], i + 1));
    return pairs;
}
