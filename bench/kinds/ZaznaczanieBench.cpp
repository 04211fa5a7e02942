#include "OpenExercise.h"

#include "exercises/zaznaczanie/ZaznaczanieFile.h"
#include "exercises/zaznaczanie/ZaznaczanieRegistration.h"

namespace {

// As many items as the kind takes, with words to mark, bold words and line breaks among them
// (text in Windows-1250, as the files hold it).
std::string LargestZaznaczanieFile() {
    // Eight items a line: the "$" is none.
    const std::string line = "Kiedy $ przyszed\xb3"
                             "e\x9c do % szko\xb3y, by\xb3o ju\xbf p\xf3\x9fno.\r\n";
    constexpr int ItemsPerLine = 8;
    std::string file;
    for (int items = 0; items + ItemsPerLine <= ZaznaczanieMaxItems; items += ItemsPerLine)
        file += line;
    // The rest up to the limit: four items.
    static_assert(ZaznaczanieMaxItems % ItemsPerLine == 4);
    file += "Ala $ ma kota @\r\n";
    return file;
}

void OpenLargestZaznaczanie(benchmark::State& state) {
    OpenExerciseRepeatedly(state, ZaznaczanieKindNumber, LargestZaznaczanieFile());
}

} // namespace

BENCHMARK(OpenLargestZaznaczanie)->Unit(benchmark::kMillisecond);
