/*
 * Saves the signed-in pupil's results through the shared result-file writer; a ContentError it
 * raises is shown to the pupil and answered false.
 */
#include "PupilResultFile.h"

#include "platform/UserMessages.h"
#include "shell/ContentError.h"
#include "users/ResultFile.h"

bool PupilResultFile::SaveResults() {
    if (m_path.isEmpty())
        return true;
    try {
        ::SaveResults(m_path, m_catalogue, m_results);
        return true;
    } catch (const ContentError& error) {
        m_messages.ReportContentError(error);
        return false;
    }
}
