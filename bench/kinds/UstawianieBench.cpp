#include "OpenExercise.h"

#include "exercises/ustawianie/UstawianieFile.h"
#include "exercises/ustawianie/UstawianieRegistration.h"

namespace {

// As many pairs as the kind takes, works and their authors about as long as the two columns
// hold beside the buttons (text in Windows-1250, as the files hold it).
std::string LargestUstawianieFile() {
    const char* const pairs[] = {
        "Pan Tadeusz, czyli ostatni*Adam Mickiewicz",
        "W pustyni i w puszczy*Henryk Sienkiewicz",
        "Akademia pana Kleksa*Jan Brzechwa",
        "Dzieci z Bullerbyn*Astrid Lindgren",
        "Ch\xb3opcy z Placu Broni*Ferenc Moln\xe1r",
        "Opowie\x9c\x63i z Narnii*Clive Staples Lewis",
        "Ma\xb3y Ksi\xb9\xbf\xea*Antoine de Saint-Exup\xe9ry",
        "Kamienie na szaniec*Aleksander Kami\xf1ski",
        "Przygody Tomka Sawyera*Mark Twain",
        "Ten obcy*Irena Jurgielewiczowa",
    };
    std::string file = "Liczba par:" + std::to_string(UstawianieMaxPairs) + "\r\n";
    for (const char* pair : pairs)
        file += std::string(pair) + "\r\n";
    return file;
}

void OpenLargestUstawianie(benchmark::State& state) {
    OpenExerciseRepeatedly(state, UstawianieKindNumber, LargestUstawianieFile());
}

} // namespace

BENCHMARK(OpenLargestUstawianie)->Unit(benchmark::kMillisecond);
