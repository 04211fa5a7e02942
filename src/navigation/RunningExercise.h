#pragma once

#include <string>

// Which exercise runs and how it stands: set by the choosers and the launcher, read and
// written by the exercise screens and the result recording.
struct RunningExercise {
    int CurrentEntry = 0;            // catalogue entry, 1-based
    int TestPosition = 0;            // 0: the entry's own exercise; 1..: a component of a test
    std::string CurrentExerciseName; // the running descriptor's file name without extension
    int KindNumber = 0;              // 1..19
    int AttemptNumber = 0;           // the check at which the running exercise was solved
    bool CommentShown = false;
    bool TimerCommentGiven = false;
    bool HasMultimedia = false;
    bool HasBiography = false;
};
