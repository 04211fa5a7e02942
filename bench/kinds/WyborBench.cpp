#include "OpenExercise.h"

#include "exercises/choice/ChoicePassage.h"
#include "exercises/wybor/WyborFile.h"
#include "exercises/wybor/WyborRegistration.h"

namespace {

// A passage of as many words as the kind takes, every marker among them.
std::string LargestPassage() {
    std::string passage;
    const char* const words[] = {"%",
                                 "W\xb3"
                                 "a\x9c"
                                 "nie",
                                 "^",
                                 "wtedy",
                                 "<pies>",
                                 "@",
                                 "\t\tbieg\xb3",
                                 "przez",
                                 "\xb3\xb9k\xea",
                                 "do",
                                 "lasu."};
    for (int i = 0; i < ChoicePassage::MaxWords; ++i)
        passage += std::string(words[i % std::size(words)]) + " ";
    return passage;
}

// The most answers (every other one on two lines) and the most choices. Mode 1: the bench
// runs without a content tree, and mode 2 loads the drop-down's pictures from there.
std::string LargestWyborFile() {
    std::string file = "Drugie polecenie:Wybierz przypadek z listy.\r\n"
                       "Tekst:   44,110,490,0,0," +
                       LargestPassage() +
                       "\r\nTryb: 1\r\nOdpowiedzi: " + std::to_string(WyborFile::MaxAnswers) +
                       "\r\n";
    for (int i = 0; i < WyborFile::MaxAnswers; ++i)
        file += std::string(i % 2 ? "!" : "") + "odpowied\x9f numer " + std::to_string(i) +
                (i == 0 ? "*1\r\n" : "*0\r\n");
    file += "Ile wyrazow: " + std::to_string(WyborFile::MaxChoices) + "\r\n";
    for (int i = 0; i < WyborFile::MaxChoices; ++i)
        file += "narz\xea"
                "dnik" +
                std::to_string(i) + ",";
    return file + "\r\n";
}

void OpenLargestWybor(benchmark::State& state) {
    OpenExerciseRepeatedly(state, WyborKindNumber, LargestWyborFile());
}

} // namespace

BENCHMARK(OpenLargestWybor)->Unit(benchmark::kMillisecond);
