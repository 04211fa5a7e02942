#include "OpenExercise.h"

#include "exercises/cofanie/CofanieFile.h"
#include "exercises/cofanie/CofanieRegistration.h"

namespace {

// As many words as the kind takes, every other one a slot for the word after it, short enough
// to stay inside the work area (text in Windows-1250, as the files hold it).
std::string LargestCofanieFile() {
    constexpr int Slots = CofanieMaxWords / 2;
    std::string file = "Szer. okna: 40\r\n";
    for (int slot = 0; slot < Slots; ++slot)
        file += slot % 10 == 9 ? "$1 si\xea\r\n" : "$1 si\xea ";
    file += "POPRAWNE:\r\n";
    for (int slot = 0; slot < Slots; ++slot)
        file += "si\xea\r\n";
    return file;
}

void OpenLargestCofanie(benchmark::State& state) {
    OpenExerciseRepeatedly(state, CofanieKindNumber, LargestCofanieFile());
}

} // namespace

BENCHMARK(OpenLargestCofanie)->Unit(benchmark::kMillisecond);
