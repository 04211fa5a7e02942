#include "OpenExercise.h"

#include "exercises/zazlit/ZazLitFile.h"
#include "exercises/zazlit/ZazLitRegistration.h"

namespace {

// As many letters as the kind takes, in file lines of one sentence each, a letter in every
// few marked (Windows-1250, as the files hold it).
std::string LargestZazLitFile() {
    const std::string sentence = "Na d\xea$bie przy dr$ogach siedzi $ch\xb3opiec z $\xb3y\xbfk\xb9 "
                                 "i $g\xea\x9cl\xb9 $ksi\xb9\xbfk\xb9. \r\n";
    int lettersPerSentence = 0;
    for (const char c : sentence)
        lettersPerSentence += c != ' ' && c != '$' && c != '\r' && c != '\n' ? 1 : 0;
    std::string file;
    int letters = 0;
    while (letters + lettersPerSentence <= ZazLitMaxLetters) {
        file += sentence;
        letters += lettersPerSentence;
    }
    file += std::string(static_cast<std::size_t>(ZazLitMaxLetters - letters), 'a');
    return file;
}

void OpenLargestZazLit(benchmark::State& state) {
    OpenExerciseRepeatedly(state, ZazLitKindNumber, LargestZazLitFile());
}

} // namespace

BENCHMARK(OpenLargestZazLit)->Unit(benchmark::kMillisecond);
