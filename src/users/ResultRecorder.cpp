/*
 * Turns a solved exercise into points for the running position. When an entry ends, it also works
 * out the percentage, saves, and shows the summary or plays a narrator's comment. The program-wide
 * state is read and changed through RecordingState, and every outcome leaves through
 * RecordingOutlets. The comments depend on the O_Animki and O_Animki2 settings and on the random
 * source.
 */
#include "ResultRecorder.h"

#include "navigation/Catalogue.h"
#include "navigation/RunningExercise.h"
#include "shell/CommentsAndSounds.h"
#include "shell/ContentError.h"
#include "shell/ProblemReport.h"
#include "shell/Settings.h"
#include "users/CommentChoice.h"
#include "users/Pupil.h"
#include "users/ResultStore.h"
#include "users/ResultTable.h"
#include "users/Scoring.h"
#include "users/SummaryPanel.h"
#include "users/TopTenState.h"

void ResultRecorder::RecordResult(bool finish, bool record) {
    const RunningExercise& running = m_state.running;
    const CatalogueEntry& entry = m_state.catalogue.Entry(running.CurrentEntry);
    const int position = running.TestPosition;
    std::optional<std::string> special;
    // A special ending comment is looked up only at the entry's last position or beyond it;
    // position 0 is the entry's own exercise.
    if (position >= entry.ComponentCount())
        special = SpecialEndingComment(running.CurrentExerciseName, m_state.pupil.IsMan());
    try {
        if (record) {
            // The weight is read first, so that a catalogue fault leaves nothing half done.
            const int weight = PositionWeight(entry, running.CurrentEntry, position);
            // PraiseComment runs only when there is no special comment, because of the
            // short-circuit. The short praise follows only if no full praise played and the entry
            // has more than one component.
            if (!special && !PraiseComment() && entry.ComponentCount() > 1)
                ShortPraiseComment();
            // SetPoints keeps the table's running total in step; the points depend on the attempt
            // number.
            m_state.results.SetPoints(running.CurrentEntry, position,
                                      PositionPoints(weight, running.AttemptNumber));
        }
        if (finish)
            FinishEntry(entry, special);
    } catch (const ContentError& error) {
        m_outlets.problems.ReportContentError(error);
    }
}

void ResultRecorder::FinishEntry(const CatalogueEntry& entry,
                                 const std::optional<std::string>& special) {
    const int entryNumber = m_state.running.CurrentEntry;
    ResultRow& row = m_state.results.Row(entryNumber);
    long long achieved = 0;
    // Positions 0 to ComponentCount inclusive: the entry's own exercise plus each component.
    for (int position = 0; position <= entry.ComponentCount(); ++position)
        achieved += row.ResultPoints[static_cast<std::size_t>(position)];
    const long long maximum = EntryMaximum(entry, entryNumber);
    if (maximum == 0)
        m_outlets.problems.ReportProblem("Dzielenie przez 0");
    const int percent = EntryPercentage(achieved, maximum);
    row.ResultPercent = percent;
    // Written now rather than only when the program is quit, so that a session ended any
    // other way keeps every entry the pupil finished.
    m_outlets.store.SaveResults();

    // The special comment replaces the summary only when the whole entry is solved at 100%.
    if (special && percent == 100) {
        m_outlets.voices.PlayComment(*special);
        return;
    }
    TopTenState& topTen = m_state.topTen;
    // The place becomes 5 the first time total points pass the threshold. While it is not 0, the
    // comment is not played again.
    if (topTen.TopTenThreshold < m_state.results.TotalPoints() && topTen.TopTenPlace == 0) {
        topTen.TopTenPlace = 5;
        m_outlets.voices.PlayComment(ChooseTopFiveComment(m_outlets.random));
    }
    m_outlets.summary.ShowResult(percent, entry.EntryTitle);
    // The bad sound is considered only when O_Animki2 is off, and ChooseBadSound decides from the
    // percentage.
    if (!m_state.settings.O_Animki2 && ChooseBadSound(percent, m_outlets.random))
        m_outlets.voices.PlaySound("\\Sound\\Bad.wav", true);
}

bool ResultRecorder::PraiseComment() {
    if (!m_state.settings.O_Animki2)
        return false;
    // Reset before choosing, so it stays false whenever no comment plays.
    m_state.running.CommentShown = false;
    const auto comment = ChoosePraiseComment(m_state.pupil.IsMan(), m_outlets.random);
    if (!comment)
        return false;
    m_outlets.voices.PlayComment(*comment);
    m_state.running.CommentShown = true;
    return true;
}

void ResultRecorder::ShortPraiseComment() {
    if (!m_state.settings.O_Animki2)
        return;
    if (const auto comment = ChooseShortPraiseComment(m_state.pupil.IsMan(), m_outlets.random))
        m_outlets.voices.PlayComment(*comment);
}

bool ResultRecorder::WrongAnswerComment(int attempts) {
    if (!m_state.settings.O_Animki)
        return false;
    // The check's number goes to the chooser, which may decide on no comment.
    const auto comment = ChooseWrongAnswerComment(attempts, m_outlets.random);
    if (!comment)
        return false;
    m_outlets.voices.PlayComment(*comment);
    return true;
}
