#pragma once

#include "exercises/ExerciseEndings.h"

class Program;

// The program's side of an exercise's endings: result recording and the panels.
class ProgramEndings final : public ExerciseEndings {
public:
    explicit ProgramEndings(Program& program)
        : m_program(program) {}

    void RecordResult(bool finish, bool record) override;
    bool WrongAnswerComment(int attempts) override;
    void SetSummaryKind(int kindNumber) override;
    void ShowPraisePanel() override;
    void ShowAnswerPanel(int kindNumber) override;

private:
    Program& m_program;
};
