#pragma once

#include <benchmark/benchmark.h>

#include <string>

// Opens one exercise file of a kind the way a pupil meets it, as often as the benchmark asks:
// the kind's reader, its layout and the first paint of the work area into an offscreen picture.
// The work area is the width a passage usually gets (496 × 330 pixels).
void OpenExerciseRepeatedly(benchmark::State& state, int kindNumber, const std::string& cp1250File);
