#pragma once

// Shows a kind's correct answers on that kind's exercise screen; the correct-answer and
// summary panels call it with the kind they were given.
class SolutionDisplay {
public:
    virtual ~SolutionDisplay() = default;
    virtual void ShowSolution(int kindNumber) = 0;
};
