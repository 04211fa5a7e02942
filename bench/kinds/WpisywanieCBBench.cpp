#include "OpenExercise.h"

#include "exercises/wpisywaniecb/WpisywanieCBRegistration.h"

namespace {

// Twelve rows, nine choices, the marking mode, the prompts with their markup: as wide as the
// table may grow before it reaches the buttons (text in Windows-1250, as the files hold it).
std::string LargestWpisywanieCBFile() {
    std::string file = "Polecenie etap 2:Zaznacz ko\xf1"
                       "c\xf3wki.\r\n"
                       "Tryb     :2\r\n"
                       "Wierszy   :12\r\n"
                       "S\xb3\xf3w listy  :9\r\n"
                       "Uk\xb3"
                       "ad     :0\r\n"
                       "Lista  :czas\r\n"
                       "Wpisz   :forma\r\n"
                       "Odst\xeap  :10\r\n"
                       "przesz\xb3y*tera\x9fniejszy*przysz\xb3y*dokonany*niedokonany*"
                       "oznajmuj\xb9"
                       "cy*rozkazuj\xb9"
                       "cy*warunkowy*bezokolicznik*\r\n";
    for (int k = 0; k < 12; ++k)
        file += "wczoraj: wy $ \x9cpiewa\xe6*\x9cpiewa\xb3y$\x9c$c$i$e*1\r\n";
    return file;
}

void OpenLargestWpisywanieCB(benchmark::State& state) {
    OpenExerciseRepeatedly(state, WpisywanieCBKindNumber, LargestWpisywanieCBFile());
}

} // namespace

BENCHMARK(OpenLargestWpisywanieCB)->Unit(benchmark::kMillisecond);
