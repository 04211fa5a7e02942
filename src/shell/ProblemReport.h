#pragma once

#include <string>

class ContentError;

// Where the model tells the pupil about a problem it met, without knowing how the program
// shows its messages. Texts are UTF-8, ready to be shown.
class ProblemReport {
public:
    virtual ~ProblemReport() = default;
    // A content or user file that could not be used, pointing at the place to mend.
    virtual void ReportContentError(const ContentError& error) = 0;
    virtual void ReportProblem(const std::string& text) = 0;
};
