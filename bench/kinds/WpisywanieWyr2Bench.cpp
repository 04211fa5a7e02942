#include "OpenExercise.h"

#include "exercises/wpisywaniewyr2/WpisywanieWyr2File.h"
#include "exercises/wpisywaniewyr2/WpisywanieWyr2Registration.h"

namespace {

// As many words and gaps as the kind takes, every gap with all its answers, short enough to
// stay inside the work area (text in Windows-1250, as the files hold it).
std::string LargestWpisywanieWyr2File() {
    std::string file = "Szer. luki:20\r\n";
    for (int gap = 0; gap < Wyr2MaxGaps; ++gap)
        file += std::string(gap % 8 == 7 ? "$ ... \xbf"
                                           "ab ma\r\n"
                                         : "$ ... \xbf"
                                           "ab ma ");
    file += "\r\nPOPRAWNE:\r\n";
    for (int gap = 0; gap < Wyr2MaxGaps; ++gap)
        file += "\xb3"
                "za*oko*ucho*nos*usta*\r\n";
    return file;
}

void OpenLargestWpisywanieWyr2(benchmark::State& state) {
    static_assert(Wyr2MaxGaps * 3 == Wyr2MaxWords);
    OpenExerciseRepeatedly(state, WpisywanieWyr2KindNumber, LargestWpisywanieWyr2File());
}

} // namespace

BENCHMARK(OpenLargestWpisywanieWyr2)->Unit(benchmark::kMillisecond);
