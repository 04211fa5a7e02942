#include "OpenExercise.h"

#include "exercises/truefalse/TrueFalseFile.h"
#include "exercises/truefalse/TrueFalseRegistration.h"

namespace {

// Ten statements under three-line headings, as tall as the screen below the work area's top
// allows, each filling its row with text (Windows-1250, as the files hold it).
std::string LargestTrueFalseFile() {
    std::string file = "Nagl10*To@jest@prawda\r\nNagl20*To@jest@fa\xb3sz\r\n"
                       "Ile zdan:  " +
                       std::to_string(TrueFalseMaxStatements) + "\r\nSzerok: 380\r\n";
    const std::string sentence = "W zdaniu <Wczoraj pada\xb3 deszcz.> wyraz <wczoraj> jest "
                                 "okolicznikiem czasu. ";
    const char* const codes = "2020202100";
    for (int k = 0; k < TrueFalseMaxStatements; ++k) {
        const int code = codes[k] - '0';
        file += std::string(1, codes[k]) + (k % 3 == 0 ? "*P*" : "*F*");
        for (int repeat = 0; repeat <= code; ++repeat)
            file += sentence;
        file += "\r\n";
    }
    return file;
}

void OpenLargestTrueFalse(benchmark::State& state) {
    OpenExerciseRepeatedly(state, TrueFalseKindNumber, LargestTrueFalseFile());
}

} // namespace

BENCHMARK(OpenLargestTrueFalse)->Unit(benchmark::kMillisecond);
