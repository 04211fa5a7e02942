#include "PrzenoszenieFile.h"

#include "exercises/LabelledNumber.h"
#include "exercises/dragging/DraggedItemLine.h"
#include "shell/ContentError.h"
#include "shell/Fields.h"

namespace {

PrzenoszenieExpression ReadExpression(const std::string& line, int lineNumber,
                                      const std::string& fileName) {
    const DraggedItemLine read = ReadDraggedItemLine(line, lineNumber, "numer definicji", fileName);
    // The expression's line number is kept so that file checks can point warnings at it.
    return {read.Text, read.Target, lineNumber};
}

PrzenoszenieDefinition ReadDefinition(const std::string& line, int lineNumber,
                                      const std::string& fileName) {
    // The first character must be the size-code digit; an empty line fails here too.
    if (line.empty() || line[0] < '0' || line[0] > '2')
        throw ContentError(fileName, lineNumber,
                           "definicja ma się zaczynać cyfrą wysokości: 0 (jeden wiersz), 1 (dwa) "
                           "lub 2 (trzy)");
    return {line[0] - '0', RewriteLineQuotes(CopyText(line, 3, static_cast<int>(line.size())))};
}

} // namespace

PrzenoszenieFile ParsePrzenoszenieFile(const std::vector<std::string>& lines,
                                       const std::string& fileName) {
    PrzenoszenieFile file;
    // The count is bounded by PrzenoszenieMaxExpressions, so the form's fixed label arrays hold
    // every expression.
    const int count =
        ReadLabelledNumber(lines, 1, 12, "liczba wyrażeń", 1, PrzenoszenieMaxExpressions, fileName);
    // The second line's number is never used; only the line has to be there.
    RequiredLine(lines, 2, "drugi wiersz nagłówka", fileName);
    int next = 3;
    for (int k = 0; k < count; ++k, ++next)
        file.Expressions.push_back(ReadExpression(
            RequiredLine(lines, next, "wyrażenie nr " + std::to_string(k + 1), fileName), next,
            fileName));
    file.DefinitionWidth =
        ReadLabelledNumber(lines, next, 17, "szerokość definicji", 1, 640, fileName);
    file.DefinitionLeftOffset =
        ReadLabelledNumber(lines, next + 1, 5, "lewa krawędź definicji", 0, 640, fileName);
    file.DefinitionsTop =
        ReadLabelledNumber(lines, next + 2, 5, "górna krawędź definicji", 0, 480, fileName);
    next += 3;
    for (int k = 0; k < count; ++k, ++next)
        file.Definitions.push_back(ReadDefinition(
            RequiredLine(lines, next, "definicja nr " + std::to_string(k + 1), fileName), next,
            fileName));
    return file;
}
