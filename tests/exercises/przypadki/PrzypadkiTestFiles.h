/*
 * Builds the lines of a case-table file for the model tests. The order is command, mode, column
 * count, one heading line each, the word's left, top and text, and then one forms line per column.
 */
#pragma once

#include <string>
#include <vector>

// A ".mdc" file's lines for the model tests: labels of the lengths the format skips.
inline std::vector<std::string> MdcLines(int mode, const std::vector<std::string>& headings,
                                         const std::vector<std::string>& columns) {
    std::vector<std::string> lines{"Polecenie etap 2:Zaznacz ko\xf1"
                                   "c\xf3wki.",
                                   "Tryb     :" + std::to_string(mode),
                                   "Kolumny  :" + std::to_string(headings.size())};
    for (const std::string& heading : headings)
        lines.push_back("Naglowek :" + heading);
    lines.push_back("Wyraz lewo:40");
    lines.push_back("Wyraz gora:60");
    lines.push_back("Wyraz:odmiana");
    for (const std::string& column : columns)
        lines.push_back("Formy    :" + column);
    return lines;
}
