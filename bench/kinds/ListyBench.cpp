#include "OpenExercise.h"

#include "exercises/listy/ListyFile.h"
#include "exercises/listy/ListyRegistration.h"

namespace {

// The fullest table the kind takes: twenty rows of eight columns, nine options in every column
// (text in Windows-1250, as the files hold it).
std::string LargestListyFile() {
    const int rows = ListyFile::MaxRows;
    const int columns = ListyFile::MaxColumns;
    std::string file = "Ile wierszy" + std::to_string(rows) + "\r\nOdstep wierszy2\r\n" +
                       "Ile kolumn: " + std::to_string(columns) + "\r\nTytuly:  ";
    for (int column = 1; column <= columns; ++column)
        file += "cz\xea\x9c\xe6 " + std::to_string(column) + ",";
    file += "\r\n";
    for (int row = 1; row <= rows; ++row)
        file += "g\xea\x9cl" + std::to_string(row) + "*12345678;";
    file += "\r\nLewa kolumny90\r\n";
    for (int column = 0; column < columns; ++column) {
        file += "Ile mozliwosc" + std::to_string(ListyFile::MaxOptions) + "\r\n";
        for (int option = 1; option <= ListyFile::MaxOptions; ++option)
            file += "\xbf" + std::to_string(option) + ",";
        file += "\r\n";
    }
    return file;
}

void OpenLargestListy(benchmark::State& state) {
    OpenExerciseRepeatedly(state, ListyKindNumber, LargestListyFile());
}

} // namespace

BENCHMARK(OpenLargestListy)->Unit(benchmark::kMillisecond);
