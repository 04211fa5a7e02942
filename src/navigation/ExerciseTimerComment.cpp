#include "ExerciseTimerComment.h"

std::optional<std::string> ExerciseTimerComment(RunningExercise& running, bool animations, bool man,
                                                RandomSource& random) {
    if (!animations || running.TimerCommentGiven)
        return std::nullopt;
    running.TimerCommentGiven = true;
    // Four draws in fourteen give the words every pupil hears; the rest speak to a boy or a girl.
    if (random.Draw(1, 14) < 5)
        return "M_WC_o01";
    return man ? "M_WC_C02" : "M_WC_D01";
}
