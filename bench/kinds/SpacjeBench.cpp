#include "OpenExercise.h"

#include "exercises/spacje/SpacjeFile.h"
#include "exercises/spacje/SpacjeRegistration.h"

namespace {

// As many lines as the kind takes, each as long as a line of the work area holds (text in
// Windows-1250, as the files hold it).
std::string LargestSpacjeFile() {
    std::string file = "Ile linii: " + std::to_string(SpacjeMaxLines) + "\r\n";
    for (int line = 0; line < SpacjeMaxLines; ++line)
        file += "Kiedy *$przy szed\xb3"
                "e\x9c* do szko\xb3y, by\xb3o ju\xbf p\xf3\x9fno.*"
                "przyszed\xb3"
                "e\x9c\r\n";
    return file;
}

void OpenLargestSpacje(benchmark::State& state) {
    OpenExerciseRepeatedly(state, SpacjeKindNumber, LargestSpacjeFile());
}

} // namespace

BENCHMARK(OpenLargestSpacje)->Unit(benchmark::kMillisecond);
