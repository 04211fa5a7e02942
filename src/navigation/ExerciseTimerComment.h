#pragma once

#include "navigation/RunningExercise.h"
#include "users/RandomSource.h"

#include <optional>
#include <string>

// Ravozore's word to a pupil who has sat over one exercise for a quarter of an hour: at most
// once per exercise start, and only while the narrators are switched on (`animations`). Marks
// the comment as given in `running`; nothing when no comment is due.
std::optional<std::string> ExerciseTimerComment(RunningExercise& running, bool animations, bool man,
                                                RandomSource& random);
