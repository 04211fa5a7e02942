#include "OpenExercise.h"

#include "exercises/zazbloki/ZazBlokiFile.h"
#include "exercises/zazbloki/ZazBlokiRegistration.h"

namespace {

// As many words as the kind takes, in blocks of three with every other block an answer, a bold
// and an italic word among them and an indented paragraph now and then (Windows-1250).
std::string LargestZazBlokiFile() {
    std::string file;
    for (int block = 0; block < ZazBlokiMaxWords / 3; ++block) {
        if (block % 10 == 0)
            file += "\r\n\tW ";
        else
            file += block % 2 == 0 ? "# $ " : "# ";
        file += block % 5 == 0 ? "% ciep\xb3ym ^ letnim " : "ma\xb3y <kot> ";
        file += block % 10 == 0 ? "" : "\xbfwawo ";
    }
    return file;
}

void OpenLargestZazBloki(benchmark::State& state) {
    OpenExerciseRepeatedly(state, ZazBlokiKindNumber, LargestZazBlokiFile());
}

} // namespace

BENCHMARK(OpenLargestZazBloki)->Unit(benchmark::kMillisecond);
