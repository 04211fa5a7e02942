#include "exercises/przenoszenie/PrzenoszenieRegistration.h"

#include "support/FileWarnings.h"

#include <gtest/gtest.h>

namespace {

// Two expressions and two definitions.
std::string File(const std::string& expressions) {
    return "Ilosc wyraz:2\r\nNieuzywane x  :0\r\n" + expressions +
           "Szerokosc defini:300\r\nLewo:70\r\nGora:150\r\n0 pierwsza\r\n0 druga\r\n";
}

TEST(PrzenoszenieCheck, WarnsOfExpressionsThatCanNeverLieRight) {
    const struct {
        const char* name;
        std::string file;
        std::vector<std::pair<int, const char*>> warnings;
    } cases[] = {
        {"each expression has its field", File("epitet,2\r\nmetafora,1\r\n"), {}},
        {"definitions 0 and 3",
         File("epitet,0\r\nmetafora,3\r\n"),
         {{3, "definicji nr 0, a definicje mają numery od 1 do 2"}, {4, "definicji nr 3"}}},
        {"two expressions for one field",
         File("epitet,1\r\nmetafora,1\r\n"),
         {{4, "należy już wyrażenie z wiersza 3"}}},
    };
    // An empty warning list means the file must pass without any warning.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFileWarnings(PrzenoszenieRegistration, QStringLiteral("PN001_F.prz"), c.file,
                           c.warnings);
    }
}

} // namespace
