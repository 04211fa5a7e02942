/*
 * Checks the warnings the .wcb registration gives for rows that can never be judged right. Whole
 * files go through ExpectFileWarnings, which pairs each expected line number with a piece of that
 * warning's message.
 */
#include "exercises/wpisywaniecb/WpisywanieCBRegistration.h"

#include "support/FileWarnings.h"

#include <gtest/gtest.h>

namespace {

std::string File(const std::string& rows, int rowCount) {
    return "Polecenie etap 2:Zaznacz.\r\nTryb     :2\r\nWierszy   :" + std::to_string(rowCount) +
           "\r\nSlow listy  :2\r\nUklad     :0\r\nLista  :aspekt\r\nWpisz   :forma\r\n"
           "Odstep  :10\r\ndokonany*niedokonany*\r\n" +
           rows;
}

// A row's last field picks a choice by its 1-based number, so 3 is past a list of 2 and 0 is below
// it, and both rows are warned. A "$" with no letter after it is warned as well.
TEST(WpisywanieCBCheck, WarnsOfRowsThatCanNeverBeRight) {
    const struct {
        const char* name;
        std::string file;
        std::vector<std::pair<int, const char*>> warnings;
    } cases[] = {
        {"right choices on the list", File("$ czyta\xe6*czyta$j*2\r\na*b*1\r\n", 2), {}},
        {"choice 3 of 2 and choice 0",
         File("a*b*3\r\nc*d*0\r\n", 2),
         {{10, "(3) nie wskazuje"}, {11, "(0) nie wskazuje"}}},
        {"a mark after the last letter", File("a*czytaj$*2\r\n", 1), {{10, "„$”"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectFileWarnings(WpisywanieCBRegistration, QStringLiteral("a.wcb"), c.file, c.warnings);
    }
}

} // namespace
