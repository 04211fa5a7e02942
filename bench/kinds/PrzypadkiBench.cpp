#include "OpenExercise.h"

#include "exercises/przypadki/PrzypadkiRegistration.h"

namespace {

// Five words through the seven cases in the marking mode, every cell with two accepted forms
// and its ending marked: as long as forms get while the table still stays clear of the buttons
// (text in Windows-1250, as the files hold it).
std::string LargestPrzypadkiFile() {
    std::string file = "Polecenie etap 2:Zaznacz ko\xf1"
                       "c\xf3wki.\r\n"
                       "Tryb     :2\r\n"
                       "Kolumny  :5\r\n";
    for (int k = 0; k < 5; ++k)
        file += "Nag\xb3\xf3wek :przyjaciel\r\n";
    file += "Wyraz lewo:44\r\nWyraz g\xf3ra:80\r\nWyraz:liczba pojedyncza\r\n";
    for (int k = 0; k < 5; ++k)
        file += "Formy    :przyjaciel,przyjaciel$a*przyjac$a,przyjaciel$o$w$i*przyjacie$o,"
                "przyjaciel$a,przyjaciel$e$m*przyjac$e$m,przyjaciel$u,przyjaciel$u*przyja$u\r\n";
    return file;
}

void OpenLargestPrzypadki(benchmark::State& state) {
    OpenExerciseRepeatedly(state, PrzypadkiKindNumber, LargestPrzypadkiFile());
}

} // namespace

BENCHMARK(OpenLargestPrzypadki)->Unit(benchmark::kMillisecond);
