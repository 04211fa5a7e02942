#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

// Opens one exercise file of a kind the way a pupil meets it, as often as the benchmark asks:
// the kind's reader, its layout and the first paint of the work area into an offscreen picture.
// The work area is the width a passage usually gets (496 × 330 pixels).
void OpenExerciseRepeatedly(benchmark::State& state, int kindNumber, const std::string& cp1250File);

class ExerciseScreen;

// One exercise of a kind with its screen, outside any program: a descriptor whose work area is
// the one above and the given exercise file in a temporary folder. Needs a QApplication.
class LoneExercise {
public:
    LoneExercise(int kindNumber, const std::string& cp1250File);
    ~LoneExercise();

    ExerciseScreen& Screen();
    // Reads the exercise file and loads it into the screen, as the launcher does.
    void Open();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};
