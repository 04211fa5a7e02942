#include "OpenExercise.h"

#include "exercises/przecinki/PrzecinkiFile.h"
#include "exercises/przecinki/PrzecinkiRegistration.h"

namespace {

// As many words as the kind takes, long ones with many commas, in Windows-1250 lines as a
// teacher writes them; they wrap into about forty lines of the work area, within the limit.
std::string LargestPrzecinkiFile() {
    const char* const sentence[] = {"Wiedzia\xb3"
                                    "em,",
                                    "\xbf"
                                    "e",
                                    "przyjaciele,",
                                    "kt\xf3"
                                    "rzy",
                                    "mieszkaj\xb9",
                                    "nieopodal,",
                                    "przyjd\xb9",
                                    "jutro,",
                                    "ale",
                                    "sp\xf3\x9fni\xb9",
                                    "si\xea."};
    std::string file;
    for (int word = 0; word < PrzecinkiMaxWords; ++word) {
        file += sentence[word % std::size(sentence)];
        file += (word + 1) % 20 == 0 ? "\r\n" : " ";
    }
    return file;
}

void OpenLargestPrzecinki(benchmark::State& state) {
    OpenExerciseRepeatedly(state, PrzecinkiKindNumber, LargestPrzecinkiFile());
}

} // namespace

BENCHMARK(OpenLargestPrzecinki)->Unit(benchmark::kMillisecond);
