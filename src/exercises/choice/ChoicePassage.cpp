/*
 * Reads the passage line of a choice file into a paint-box position and its words, then flows
 * those words into placed words. Reading checks the three numbers it uses and the word count.
 * Flowing walks the words once, keeping the pen position and the current emphasis as it goes.
 */
#include "ChoicePassage.h"

#include "shell/ContentError.h"
#include "shell/FlowingText.h"
#include "shell/Numbers.h"
#include "shell/TextServices.h"

namespace {

constexpr int FieldCount = 5;

// Screen positions beyond these reach nowhere useful and would overflow the layout's sums.
constexpr int LowestPlace = -10000;
constexpr int HighestPlace = 10000;

// Trims the field and accepts only an integer from `lowest` to HighestPlace. A width therefore
// needs at least 1, while a position may go down to -10000.
int ReadPlace(const std::string& field, const char* what, int lowest, const std::string& fileName,
              int lineNumber) {
    const std::string text = Trim(field);
    const std::optional<int> value = ParseDecimalInteger(text);
    if (!value || *value < lowest || *value > HighestPlace)
        throw ContentError(fileName, lineNumber,
                           std::string(what) + " ramki tekstu ma być liczbą od " +
                               std::to_string(lowest) + " do " + std::to_string(HighestPlace) +
                               ", a jest „" + text + "”");
    return *value;
}

} // namespace

ChoicePassage ReadChoicePassage(const std::string& line, int labelLength,
                                const std::string& fileName, int lineNumber) {
    std::string_view rest(line);
    // A line shorter than its label leaves an empty rest, which then fails at the first missing
    // comma.
    rest.remove_prefix(std::min(rest.size(), static_cast<std::size_t>(labelLength)));
    std::vector<std::string> fields;
    for (int field = 0; field < FieldCount; ++field) {
        const std::size_t comma = rest.find(',');
        if (comma == rest.npos)
            throw ContentError(fileName, lineNumber,
                               "po " + std::to_string(labelLength) +
                                   " znakach opisu mają stać pięć pól zakończonych przecinkiem "
                                   "(lewo, góra, szerokość ramki tekstu i dwa dalsze), a jest "
                                   "ich " +
                                   std::to_string(field));
        // Only fields 0 to 2 are read later; the other two only have to be present.
        fields.emplace_back(rest.substr(0, comma));
        rest.remove_prefix(comma + 1);
    }
    ChoicePassage passage;
    passage.Left = ReadPlace(fields[0], "Lewy brzeg", LowestPlace, fileName, lineNumber);
    passage.Top = ReadPlace(fields[1], "Górny brzeg", LowestPlace, fileName, lineNumber);
    passage.Width = ReadPlace(fields[2], "Szerokość", 1, fileName, lineNumber);
    bool tooLong = false;
    // Returning false stops the walk. The 301st word sets tooLong, so exactly 300 words still
    // pass.
    ForEachRawWord(rest, [&](std::string_view word) {
        if (static_cast<int>(passage.Words.size()) == ChoicePassage::MaxWords) {
            tooLong = true;
            return false;
        }
        passage.Words.push_back(RewriteFlowingWord(word));
        return true;
    });
    if (tooLong)
        throw ContentError(fileName, lineNumber,
                           "tekst ma więcej niż " + std::to_string(ChoicePassage::MaxWords) +
                               " wyrazów");
    return passage;
}

std::vector<PlacedWord> LayOutChoicePassage(const std::vector<std::string>& words, int boxWidth,
                                            int lineHeight, const PanelFonts& fonts) {
    std::vector<PlacedWord> placed;
    int x = 0;
    int y = 0;
    EmphasisState emphasis;
    for (const std::string& word : words) {
        const TextMeasure& measure = fonts.In(emphasis.Style());
        // The word is measured with its space before "@", markers and indent marks are removed.
        // Example: at x = 80 in a 100-wide box, a word measuring 30 gives 110 > 100, so it starts
        // the next line at x = 0.
        if (x > 0 && x + measure.Width(word + " ") > boxWidth) {
            y += lineHeight;
            x = 0;
        }
        if (word == "@") {
            x = 0;
            y += lineHeight;
            continue;
        }
        std::string shown = word;
        x += IndentWidth * TakeIndentMarks(shown);
        // When TakeMarker answers true the word places nothing and x stays where it was.
        if (emphasis.TakeMarker(shown))
            continue;
        shown += ' ';
        // The placed width is measured again, after marks are taken off and in the style now in
        // force.
        const int width = fonts.In(emphasis.Style()).Width(shown);
        placed.push_back({std::move(shown), x, y, emphasis.Style()});
        x += width;
        // Only placed words reach WordDrawn; skipped marker words and "@" breaks never do.
        emphasis.WordDrawn();
    }
    return placed;
}
