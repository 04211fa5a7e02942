#pragma once

// What an exercise check hands on to the rest of the program: the result recording with its
// comments, and the panels that follow a solved or given-up exercise.
class ExerciseEndings {
public:
    virtual ~ExerciseEndings() = default;
    virtual void RecordResult(bool finish, bool record) = 0;
    virtual bool WrongAnswerComment(int attempts) = 0;
    // The summary panel's O.K. shows the solution of this kind; 0 shows nothing.
    virtual void SetSummaryKind(int kindNumber) = 0;
    // The praise panel, modal; it closes itself.
    virtual void ShowPraisePanel() = 0;
    // The correct-answer panel, modal; its O.K. shows this kind's solution.
    virtual void ShowAnswerPanel(int kindNumber) = 0;
};
