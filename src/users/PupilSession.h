#pragma once

#include "users/Pupil.h"

#include <QString>

class ResultTable;

// What signing in changes in the program: whose results are kept, where they are saved, and
// the way into the main room.
class PupilSession {
public:
    virtual ~PupilSession() = default;
    // Nobody's results, and nowhere to save them, while a sign-in is under way.
    virtual void ClearResults() = 0;
    // The pupil's results, read from `resultFile`, become the program's.
    virtual void BeginSession(const Pupil& pupil, ResultTable results,
                              const QString& resultFile) = 0;
    // After sign-in: the main room, which hides the login screen.
    virtual void EnterMainRoom() = 0;
};
