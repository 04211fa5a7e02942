#include "ProgramEndings.h"

#include "Program.h"

void ProgramEndings::RecordResult(bool, bool) {}

bool ProgramEndings::WrongAnswerComment(int) {
    return false;
}

void ProgramEndings::SetSummaryKind(int) {}

void ProgramEndings::ShowPraisePanel() {}

void ProgramEndings::ShowAnswerPanel(int kindNumber) {
    m_program.ShowSolution(kindNumber);
}
