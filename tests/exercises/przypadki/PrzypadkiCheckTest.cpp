/*
 * Checks that the content checker warns about "$" marks in a case-table file that no click on a
 * letter could reproduce. File builds a one-column file text around the given mode and cells. Each
 * case runs the checker over that text and compares its warnings with the expected ones, each
 * warning being a file line and the offending cell.
 */
#include "exercises/przypadki/PrzypadkiRegistration.h"

#include "support/FileWarnings.h"

#include <gtest/gtest.h>

namespace {

std::string File(int mode, const std::string& cells) {
    return "Polecenie etap 2:Zaznacz.\r\nTryb     :" + std::to_string(mode) +
           "\r\nKolumny  :1\r\nNag\xb3\xf3wek :kot\r\nWyraz lewo:60\r\nWyraz g\xf3ra:120\r\n"
           "Wyraz:\r\nFormy    :" +
           cells + "\r\n";
}

TEST(PrzypadkiCheck, WarnsOfMarksThatNoClickCanMatch) {
    const struct {
        const char* name;
        std::string file;
        std::vector<std::pair<int, const char*>> warnings;
    } cases[] = {
        {"marks before letters", File(2, "kot,kot$a,kot$u,kot$a,kot$em,koci$e,koci$e"), {}},
        {"a mark after the last letter",
         File(2, "kot,kota$,kotu,kota,kotem,kocie,kocie"),
         {{8, "kota$"}}},
        {"a doubled mark", File(2, "kot,kota,ko$$tu,kota,kotem,kocie,kocie"), {{8, "ko$$tu"}}},
        {"the other answer can be matched",
         File(2, "kot,kota$*kot$a,kotu,kota,kotem,kocie,kocie"),
         {}},
        {"no marking in mode 1", File(1, "kot,kota$,kotu,kota,kotem,kocie,kocie"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFileWarnings(PrzypadkiRegistration, QStringLiteral("a.mdc"), c.file, c.warnings);
    }
}

} // namespace
