#include "SpacjeFile.h"

#include "exercises/LabelledNumber.h"
#include "shell/ContentError.h"
#include "shell/Fields.h"
#include "shell/Numbers.h"
#include "shell/TextServices.h"

namespace {

constexpr int LabelLength = 11;

// PosFrom answers 255 for an absent pattern and -1 when there is nothing to search.
bool Found(int searchResult) {
    return searchResult > 0 && searchResult != 255;
}

// Everything after the third separator: each answer ends at the next "*"; whatever follows the
// last "*", even a single space, is one more answer.
std::vector<std::string> ReadAnswers(std::string rest, const std::string& fileName,
                                     int lineNumber) {
    std::vector<std::string> answers;
    while (!rest.empty()) {
        if (static_cast<int>(answers.size()) == SpacjeLine::MaxAnswers)
            throw ContentError(fileName, lineNumber,
                               "wiersz ma więcej niż " + std::to_string(SpacjeLine::MaxAnswers) +
                                   " poprawnych odpowiedzi");
        const int separator = PosFrom(1, rest, "*");
        if (!Found(separator)) {
            answers.push_back(std::move(rest));
            break;
        }
        answers.push_back(CopyText(rest, 1, separator - 2));
        rest = CopyText(rest, separator, static_cast<int>(rest.size()));
    }
    return answers;
}

SpacjeLine ReadLine(const std::string& fileLine, const std::string& fileName, int lineNumber) {
    const std::string line = RewriteLineQuotes(fileLine);
    // Each search starts two characters after the previous separator, so segments 2 and 3
    // are never empty and a doubled "**" leaves its second star in the text.
    const std::vector<int> separators = SeparatorChain(line, "*", SpacjeLine::SegmentCount);
    for (const int separator : separators) {
        if (!Found(separator))
            throw ContentError(fileName, lineNumber,
                               "wiersz ma mieć trzy części zakończone gwiazdką „*”");
    }
    SpacjeLine result;
    std::array<std::string, SpacjeLine::SegmentCount>& s = result.Segments;
    s[0] = CopyText(line, 1, separators[0] - 2);
    s[1] = FieldBetween(line, separators[0], separators[1]);
    s[2] = FieldBetween(line, separators[1], separators[2]);
    // Authors write a line of one segment as that segment three times, and one of two segments
    // with the second one twice; the repetitions are not shown. The raw texts are compared, "$"
    // included. Segment 2 is never empty, so it cannot repeat an emptied segment 3.
    if (s[2] == s[1] || s[2] == s[0])
        s[2].clear();
    if (s[1] == s[0])
        s[1].clear();

    int editable = -1;
    for (int k = 0; k < SpacjeLine::SegmentCount; ++k) {
        std::string& segment = s[static_cast<std::size_t>(k)];
        if (segment.empty() || segment[0] != '$')
            continue;
        segment.erase(0, 1);
        editable = k;
    }
    // Without a "$" the line would have no place for the edit box and could never be right.
    if (editable < 0)
        throw ContentError(fileName, lineNumber,
                           "żadna część wiersza nie zaczyna się znakiem „$”, który wskazuje "
                           "część do poprawienia");
    result.Editable = editable;
    result.Given = s[static_cast<std::size_t>(editable)];
    result.Answers = ReadAnswers(CopyText(line, separators[2], static_cast<int>(line.size())),
                                 fileName, lineNumber);
    return result;
}

} // namespace

std::vector<SpacjeLine> ParseSpacjeFile(const std::vector<std::string>& lines,
                                        const std::string& fileName) {
    const int count = ReadLabelledNumber(lines, 1, LabelLength, "liczba wierszy ćwiczenia", 1,
                                         SpacjeMaxLines, fileName);
    if (static_cast<int>(lines.size()) < count + 1)
        throw ContentError(
            fileName, static_cast<int>(lines.size()) + 1,
            "brak wiersza ćwiczenia nr " + std::to_string(lines.size()) +
                " (liczba wierszy w pierwszym wierszu pliku: " + std::to_string(count) + ")");
    std::vector<SpacjeLine> result;
    for (int i = 1; i <= count; ++i)
        result.push_back(ReadLine(lines[static_cast<std::size_t>(i)], fileName, i + 1));
    return result;
}
