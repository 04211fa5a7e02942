#include "OpenExercise.h"

#include "exercises/wpisywanie/WpisywanieFile.h"
#include "exercises/wpisywanie/WpisywanieRegistration.h"

namespace {

// As many questions as the kind takes, each one line high so that all fit on the screen, with
// five long accepted answers each (text in Windows-1250, as the files hold it).
std::string LargestWpisywanieFile() {
    std::string file =
        "Ile pyta\xf1: " + std::to_string(WpisywanieMaxQuestions) + "\r\nSzerok: 496\r\n";
    for (int question = 0; question < WpisywanieMaxQuestions; ++question) {
        file += "0*5*Stopie\xf1 najwy\xbfszy przymiotnika <m\xb9"
                "dry> w zdaniu o "
                "<Panu Tadeuszu>:";
        for (int answer = 0; answer < WpisywanieQuestion::MaxAnswers; ++answer)
            file += "*najm\xb9"
                    "drzejszy ze wszystkich bohater\xf3w";
        file += "*\r\n";
    }
    return file;
}

void OpenLargestWpisywanie(benchmark::State& state) {
    OpenExerciseRepeatedly(state, WpisywanieKindNumber, LargestWpisywanieFile());
}

} // namespace

BENCHMARK(OpenLargestWpisywanie)->Unit(benchmark::kMillisecond);
