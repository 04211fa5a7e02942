/*
 * Parses an in-memory matching exercise file and checks what it yields: the expressions with their
 * definition numbers and file lines, three placement settings, and the definitions with their size
 * codes. The refusal test then replaces a single line or cuts the file short and expects a refusal
 * that names the file, the 1-based line and a part of the problem.
 */
#include "exercises/przenoszenie/PrzenoszenieFile.h"
#include "support/Refusals.h"

#include <gtest/gtest.h>

namespace {

const std::string Name = "PR001_L.prz";

std::vector<std::string> Lines() {
    return {"Ilosc wyraz:2",
            "Nieuzywane x  :0",
            "epitet,2",
            "por\xf3wnanie, 1",
            "Szerokosc defini:380",
            "Lewo:60",
            "Gora:150",
            "1 zestawienie dw\xf3"
            "ch rzeczy, np. <bia\xb3y jak \x9cnieg>",
            "0 okre\x9clenie rzeczownika"};
}

TEST(PrzenoszenieFile, ReadsExpressionsPlacementAndDefinitions) {
    const PrzenoszenieFile file = ParsePrzenoszenieFile(Lines(), Name);
    ASSERT_EQ(file.Expressions.size(), 2u);
    EXPECT_EQ(file.Expressions[0].Text, "epitet");
    EXPECT_EQ(file.Expressions[0].Definition, 2);
    EXPECT_EQ(file.Expressions[1].Definition, 1);
    // Line is the 1-based file line, so the second expression reports 4.
    EXPECT_EQ(file.Expressions[1].Line, 4);
    EXPECT_EQ(file.DefinitionWidth, 380);
    EXPECT_EQ(file.DefinitionLeftOffset, 60);
    EXPECT_EQ(file.DefinitionsTop, 150);
    ASSERT_EQ(file.Definitions.size(), 2u);
    EXPECT_EQ(file.Definitions[0].SizeCode, 1);
    // The parsed text keeps the definition's words, but the angle brackets come back as other
    // bytes.
    EXPECT_EQ(file.Definitions[0].Text, "zestawienie dw\xf3"
                                        "ch rzeczy, np. \x84"
                                        "bia\xb3y jak \x9cnieg\x94");
    EXPECT_EQ(file.Definitions[1].SizeCode, 0);
}

TEST(PrzenoszenieFile, RefusesWhatCannotBeShownNamingLineAndLimit) {
    const struct {
        const char* name;
        std::size_t line;
        std::string text; // empty: cut the file there
        int reportedLine;
        std::string problem;
    } cases[] = {
        {"eleven expressions", 0, "Ilosc wyraz:11", 1, "od 1 do 10"},
        {"no expressions", 0, "Ilosc wyraz:0", 1, "od 1 do 10"},
        {"an expression without its comma", 2, "epitet 2", 3, "przecinek"},
        {"a definition number that is none", 2, "epitet,druga", 3, "numer definicji"},
        {"an empty expression", 2, ",2", 3, "pusty"},
        {"a definition missing", 8, "", 9, "definicja nr 2"},
        {"a size code of three", 7, "3 zestawienie", 8, "0 (jeden wiersz)"},
        {"a definition width that is no number", 4, "Szerokosc defini:szeroko", 5,
         "szerokość definicji"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = Lines();
        if (c.text.empty())
            lines.resize(c.line);
        else
            lines[c.line] = c.text;
        ExpectRefusal([&] { ParsePrzenoszenieFile(lines, Name); }, Name, c.reportedLine, c.problem);
    }
}

} // namespace
