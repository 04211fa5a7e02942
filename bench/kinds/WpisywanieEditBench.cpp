#include "OpenExercise.h"

#include "exercises/wpisywanieedit/WpisywanieEditFile.h"
#include "exercises/wpisywanieedit/WpisywanieEditRegistration.h"

namespace {

// Ten rows and four columns, every box with five answers of the longest length (text in
// Windows-1250, as the files hold it); the columns are as wide as the screen lets them be.
std::string LargestWpisywanieEditFile() {
    std::string file = "Ile wierszy" + std::to_string(WpisywanieEditMaxRows) + "\r\n" +
                       "Ile kolumn" + std::to_string(WpisywanieEditMaxColumns) + "\r\n" +
                       "Kolumny: ";
    for (int column = 0; column < WpisywanieEditMaxColumns; ++column)
        file += "l. pojedyncza*";
    file += "\r\n";
    for (int row = 0; row < WpisywanieEditMaxRows; ++row)
        file += "narz\xea"
                "dnik*";
    file += "\r\n";
    const std::string answer = std::string(WpisywanieEditMaxLetters - 2, 'x') + "\xea\xb3";
    for (int column = 0; column < WpisywanieEditMaxColumns; ++column) {
        file += "--- kolumna ---\r\nSzerok.: 90\r\n";
        for (int row = 0; row < WpisywanieEditMaxRows; ++row) {
            file += std::to_string(WpisywanieEditMaxAnswers) + " ";
            for (int k = 0; k < WpisywanieEditMaxAnswers; ++k)
                file += answer + "*";
            file += "\r\n";
        }
    }
    return file;
}

void OpenLargestWpisywanieEdit(benchmark::State& state) {
    OpenExerciseRepeatedly(state, WpisywanieEditKindNumber, LargestWpisywanieEditFile());
}

} // namespace

BENCHMARK(OpenLargestWpisywanieEdit)->Unit(benchmark::kMillisecond);
