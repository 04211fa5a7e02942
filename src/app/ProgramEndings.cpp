/*
 * Forwards each exercise ending to the program. Result recording and wrong-answer comments go to
 * its recorder. The kind number goes into the summary or answer panel's Tag, and the praise and
 * answer panels are shown modally.
 */
#include "ProgramEndings.h"

#include "Program.h"
#include "guidance/FrmPoprawne.h"
#include "guidance/FrmPoprawne2.h"
#include "users/FrmPodsumowanie.h"
#include "users/ResultRecorder.h"

void ProgramEndings::RecordResult(bool finish, bool record) {
    m_program.Recorder().RecordResult(finish, record);
}

bool ProgramEndings::WrongAnswerComment(int attempts) {
    return m_program.Recorder().WrongAnswerComment(attempts);
}

void ProgramEndings::SetSummaryKind(int kindNumber) {
    m_program.PodsumowanieForm().Tag = kindNumber;
}

void ProgramEndings::ShowPraisePanel() {
    m_program.Poprawne2Form().ShowModal();
}

void ProgramEndings::ShowAnswerPanel(int kindNumber) {
    TPoprawneForm& panel = m_program.PoprawneForm();
    panel.Tag = kindNumber;
    panel.ShowModal();
}
