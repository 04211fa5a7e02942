#pragma once

#include <string>
#include <vector>

inline constexpr int PrzenoszenieMaxExpressions = 10;

// An expression to drag and the definition (1-based, in file order) whose field it belongs in.
struct PrzenoszenieExpression {
    std::string Text;
    int Definition = 0;
    int Line = 0; // of the exercise file, 1-based
};

// A definition and how many text lines high its row is: size code 0, 1 or 2.
struct PrzenoszenieDefinition {
    int SizeCode = 0;
    std::string Text; // "<" and ">" already turned into „ and ”
};

// A drag-to-definition exercise as its ".prz" file gives it (texts in Windows-1250).
struct PrzenoszenieFile {
    std::vector<PrzenoszenieExpression> Expressions;
    int DefinitionWidth = 0;
    int DefinitionLeftOffset = 0;
    int DefinitionsTop = 0;
    std::vector<PrzenoszenieDefinition> Definitions; // as many as expressions
};

// Reads a ".prz" file from its lines. A count beyond ten, a missing line, a number that is
// none, an expression without its definition number or a size code other than 0, 1 and 2
// raises a ContentError naming `fileName` and the line.
PrzenoszenieFile ParsePrzenoszenieFile(const std::vector<std::string>& lines,
                                       const std::string& fileName);
