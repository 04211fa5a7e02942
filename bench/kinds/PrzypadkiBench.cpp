#include "OpenExercise.h"

#include "exercises/przypadki/PrzypadkiRegistration.h"

namespace {

// Five words through the seven cases in the marking mode, every cell with two accepted forms:
// as long as the forms may be while the five columns stay clear of the buttons (text in
// Windows-1250, as the files hold it).
std::string LargestPrzypadkiFile() {
    std::string file = "Polecenie etap 2:Zaznacz ko\xf1"
                       "c\xf3wki.\r\n"
                       "Tryb     :2\r\n"
                       "Kolumny  :5\r\n";
    for (int k = 0; k < 5; ++k)
        file += "Nag\xb3\xf3wek :kotek\r\n";
    file += "Wyraz lewo:44\r\nWyraz g\xf3ra:80\r\nWyraz:liczba pojedyncza\r\n";
    for (int k = 0; k < 5; ++k)
        file += "Formy    :kotek,kotk$a*kotka,kotk$o$w$i*kotkowi,kotk$a*kotka,"
                "kotki$e$m*kotkiem,kotk$u*kotku,kotk$u*kotku\r\n";
    return file;
}

void OpenLargestPrzypadki(benchmark::State& state) {
    OpenExerciseRepeatedly(state, PrzypadkiKindNumber, LargestPrzypadkiFile());
}

} // namespace

BENCHMARK(OpenLargestPrzypadki)->Unit(benchmark::kMillisecond);
