/*
 * Checks that registering a drag-and-drop exercise file warns, naming the line, of items that can
 * never lie in a right cell. File builds the text of a two-column file from the given items, and
 * each case passes it to ExpectFileWarnings with the expected line numbers and message fragments.
 */
#include "exercises/dragdrop/DragDropRegistration.h"

#include "support/FileWarnings.h"

#include <gtest/gtest.h>

namespace {

// Two columns with one body row each; the items follow.
std::string File(const std::string& items, int count) {
    return "Kolumny:2\r\nWiersz:2\r\nWysokos:20\r\nSzerokos:100\r\nNaglowki wpis:0\r\nrz\r\n"
           "\xbf\r\nUklad:  0\r\nLewo: 40\r\nGora: 300\r\nSzerokos:500\r\nLiczba wyr:" +
           std::to_string(count) + "\r\n" + items;
}

TEST(DragDropCheck, WarnsOfItemsThatCanNeverLieRight) {
    const struct {
        const char* name;
        std::string file;
        std::vector<std::pair<int, const char*>> warnings;
    } cases[] = {
        {"every item has its cell",
         File("rzeka,1\r\nmo\xbf"
              "e,2\r\n",
              2),
         {}},
        {"column 0 and column 3",
         File("rzeka,0\r\nmo\xbf"
              "e,3\r\n",
              2),
         {{13, "kolumny 0, a tabela ma kolumny od 1 do 2"}, {14, "kolumny 3"}}},
        {"two items for the one body row",
         File("rzeka,1\r\nmorze,1\r\n", 2),
         {{14, "więcej wyrazów, niż tabela ma wierszy (1)"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFileWarnings(DragDropRegistration, QStringLiteral("DD001_FO.ddr"), c.file,
                           c.warnings);
    }
}

} // namespace
