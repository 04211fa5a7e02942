#pragma once

#include <string>
#include <vector>

// A ".wcb" file's lines for the model tests: labels of the lengths the format skips.
inline std::vector<std::string> WcbLines(int mode, int choiceCount, const std::string& choices,
                                         const std::vector<std::string>& rows, int layout = 0) {
    // The four-character "czas" label sets the choice column's measured width in the layout test.
    std::vector<std::string> lines{"Polecenie etap 2:Zaznacz ko\xf1"
                                   "c\xf3wki.",
                                   "Tryb     :" + std::to_string(mode),
                                   "Wierszy   :" + std::to_string(rows.size()),
                                   "Slow listy  :" + std::to_string(choiceCount),
                                   "Uklad     :" + std::to_string(layout),
                                   "Lista  :czas",
                                   "Wpisz   :forma",
                                   "Odstep  :10",
                                   choices};
    lines.insert(lines.end(), rows.begin(), rows.end());
    return lines;
}
