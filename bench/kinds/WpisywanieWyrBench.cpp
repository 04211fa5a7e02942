#include "OpenExercise.h"

#include "exercises/wpisywaniewyr/WpisywanieWyrFile.h"
#include "exercises/wpisywaniewyr/WpisywanieWyrRegistration.h"

namespace {

// As many items as the kind takes, each with as many answers, spaced as far apart as the screen
// allows below the bench's work area, prompts and answers as wide as fit beside the buttons
// (text in Windows-1250, as the files hold it).
std::string LargestWpisywanieWyrFile() {
    std::string file =
        "Hasel:     " + std::to_string(WpisywanieWyrFile::MaxItems) + "\r\nOdstep     16\r\n";
    for (int item = 0; item < WpisywanieWyrFile::MaxItems; ++item)
        file += "5 wiedzie\xe6, gdzie raki*zimuj\xb9*zimowa\xb3y*zimuj\xb9 z\xb3ote*"
                "\xbf\xf3\xb3te raki*spa\xb3y*\r\n";
    return file;
}

void OpenLargestWpisywanieWyr(benchmark::State& state) {
    OpenExerciseRepeatedly(state, WpisywanieWyrKindNumber, LargestWpisywanieWyrFile());
}

} // namespace

BENCHMARK(OpenLargestWpisywanieWyr)->Unit(benchmark::kMillisecond);
