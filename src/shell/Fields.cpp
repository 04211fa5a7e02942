#include "Fields.h"

#include "TextServices.h"

#include <algorithm>

std::string CopyText(std::string_view text, int index, int count) {
    const int length = static_cast<int>(text.size());
    const int start = std::max(index, 1);
    if (count < 1 || start > length)
        return {};
    const int available = length - start + 1;
    return std::string(text.substr(static_cast<std::size_t>(start - 1),
                                   static_cast<std::size_t>(std::min(count, available))));
}

std::vector<int> SeparatorChain(std::string_view line, std::string_view separator, int count) {
    std::vector<int> results;
    int from = 1;
    for (int i = 0; i < count; ++i) {
        const int result = PosFrom(from, line, separator);
        results.push_back(result);
        from = result + 1;
    }
    return results;
}

std::string FieldBetween(std::string_view line, int from, int to) {
    return CopyText(line, from, to - from - 1);
}

std::string FieldBeforeLessOne(std::string_view line, int first) {
    return CopyText(line, 1, first - 3);
}

namespace {

// Each search for the mark starts again at the line's start and sees every mark before it
// already replaced, so it finds the marks left to right; a mark at the 254th character reads
// as absent and ends the searching. One pass gives the same result in linear time.
void replaceAll(std::string& line, char mark, char quote) {
    constexpr std::size_t Unseen = 253; // 0-based: the search answers 255 for a match here
    for (std::size_t index = 0; index < line.size(); ++index) {
        if (line[index] != mark)
            continue;
        if (index == Unseen)
            return;
        line[index] = quote;
    }
}

} // namespace

std::string RewriteLineQuotes(std::string_view line) {
    std::string rewritten(line);
    replaceAll(rewritten, '<', OpeningQuote);
    replaceAll(rewritten, '>', ClosingQuote);
    return rewritten;
}
