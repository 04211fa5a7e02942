#include "TrueFalseFile.h"

#include "exercises/LabelledNumber.h"
#include "shell/ContentError.h"
#include "shell/Fields.h"

#include <algorithm>

namespace {

constexpr int HeadingTextStart = 8; // after a 5-character label, a digit and a separator
constexpr int CountLabelLength = 11;
constexpr int WidthLabelLength = 8;
constexpr int FirstStatementLine = 5;
constexpr int StageWidth = 640;

const char* const ColumnNames[] = {"„prawda”", "„fałsz”"};

std::vector<std::string> ReadHeading(const std::vector<std::string>& lines, MarkColumn column,
                                     const std::string& fileName) {
    const int lineNumber = static_cast<int>(column) + 1;
    const std::string what =
        std::string("nagłówek kolumny ") + ColumnNames[static_cast<std::size_t>(column)];
    if (static_cast<int>(lines.size()) < lineNumber)
        throw ContentError(fileName, lineNumber, "brak wiersza, w którym ma stać " + what);
    const std::string& line = lines[static_cast<std::size_t>(lineNumber - 1)];
    const std::string text = CopyText(line, HeadingTextStart, static_cast<int>(line.size()));
    // Three heading lines allow two "@" signs; "a@b@c@d" has three and is refused.
    const auto breaks = std::ranges::count(text, '@');
    if (breaks > TrueFalseMaxHeadingLines - 1)
        throw ContentError(fileName, lineNumber,
                           what + " ma najwyżej " + std::to_string(TrueFalseMaxHeadingLines) +
                               " wiersze, czyli najwyżej " +
                               std::to_string(TrueFalseMaxHeadingLines - 1) +
                               " znaki „@”, a ma ich " + std::to_string(breaks));
    return SplitHeading(text);
}

TrueFalseStatement ReadStatement(const std::string& line, int lineNumber,
                                 const std::string& fileName) {
    const char code = line.empty() ? '\0' : line[0];
    // An empty line reads as a zero byte and fails this test like any other character that is not
    // an allowed digit.
    if (code < '0' || code > '0' + TrueFalseMaxSizeCode)
        throw ContentError(fileName, lineNumber,
                           "wiersz zdania ma się zaczynać cyfrą wysokości wiersza od 0 do " +
                               std::to_string(TrueFalseMaxSizeCode));
    TrueFalseStatement statement;
    statement.SizeCode = code - '0';
    statement.Line = lineNumber;
    // The answer letter is read only after the conversion, as the rest of the line.
    const std::string rest =
        ConvertStatementQuotes(CopyText(line, 3, static_cast<int>(line.size())));
    // Only a "P" as the first character of the rest marks a statement true; any other character,
    // or an empty rest, makes it false.
    statement.True = !rest.empty() && rest[0] == 'P';
    statement.Text = CopyText(rest, 3, static_cast<int>(rest.size()));
    return statement;
}

} // namespace

std::vector<std::string> SplitHeading(std::string_view text) {
    // Starting from one empty line means an empty text gives one empty line, and a text without
    // "@" gives itself.
    std::vector<std::string> result(1);
    for (const char c : text) {
        if (c == '@') {
            result.back() += ' ';
            result.emplace_back();
        } else {
            result.back() += c;
        }
    }
    return result;
}

std::string ConvertStatementQuotes(std::string text) {
    // Each pass's first mark lies after the one the pass before converted, so the searches go
    // on from there and the whole conversion reads the line once.
    std::size_t opening = 0;
    std::size_t closing = 0;
    bool openingFound = true;
    while (openingFound) {
        // Each converted mark is replaced where it stands, so searching again from the same
        // position moves on to the next one.
        opening = text.find('<', opening);
        openingFound = opening != std::string::npos;
        if (openingFound)
            text[opening] = '\x84';
        // Once no ">" is left, closing stays npos and later passes look for none.
        if (closing != std::string::npos) {
            closing = text.find('>', closing);
            if (closing != std::string::npos)
                text[closing] = '\x94';
        }
    }
    return text;
}

TrueFalseFile ParseTrueFalseFile(const std::vector<std::string>& lines,
                                 const std::string& fileName) {
    TrueFalseFile file;
    file.Headings[0] = ReadHeading(lines, MarkColumn::True, fileName);
    file.Headings[1] = ReadHeading(lines, MarkColumn::False, fileName);
    // Both numbers are read by label and range: 1 to TrueFalseMaxStatements statements, and a
    // width from 1 to StageWidth.
    const int count = ReadLabelledNumber(lines, 3, CountLabelLength, "liczba zdań", 1,
                                         TrueFalseMaxStatements, fileName);
    file.StatementWidth =
        ReadLabelledNumber(lines, 4, WidthLabelLength, "szerokość zdań", 1, StageWidth, fileName);
    const int lastLine = FirstStatementLine + count - 1;
    if (static_cast<int>(lines.size()) < lastLine)
        throw ContentError(
            fileName, static_cast<int>(lines.size()) + 1,
            "brak zdania nr " +
                std::to_string(static_cast<int>(lines.size()) - FirstStatementLine + 2) +
                " (liczba zdań w trzecim wierszu pliku: " + std::to_string(count) + ")");
    for (int lineNumber = FirstStatementLine; lineNumber <= lastLine; ++lineNumber)
        file.Statements.push_back(
            ReadStatement(lines[static_cast<std::size_t>(lineNumber - 1)], lineNumber, fileName));
    return file;
}
