#include "OpenExercise.h"

#include "exercises/choice/ChoicePassage.h"
#include "exercises/wybor2/Wybor2Exercise.h"
#include "exercises/wybor2/Wybor2Registration.h"

namespace {

// A passage of as many words as the kind takes, with the most answers, two of them on two
// lines.
std::string LargestWybor2File() {
    std::string file = "Tekst:   44,110,490,0,0,";
    const char* const words[] = {"%", "Kt\xf3re",   "^",     "wyrazy", "<pisze>",
                                 "@", "\t\tsi\xea", "przez", "rz?"};
    for (int i = 0; i < ChoicePassage::MaxWords; ++i)
        file += std::string(words[i % std::size(words)]) + " ";
    file += "\r\nOdpowiedzi: " + std::to_string(Wybor2File::MaxAnswers) + "\r\n";
    for (int i = 0; i < Wybor2File::MaxAnswers; ++i)
        file += std::string(i % 2 ? "!" : "") + "morze i g\xf3ry numer " + std::to_string(i) +
                (i % 3 ? "*1\r\n" : "*0\r\n");
    return file;
}

void OpenLargestWybor2(benchmark::State& state) {
    OpenExerciseRepeatedly(state, Wybor2KindNumber, LargestWybor2File());
}

} // namespace

BENCHMARK(OpenLargestWybor2)->Unit(benchmark::kMillisecond);
