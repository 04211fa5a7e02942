#include "ResultRecorder.h"

#include "navigation/Catalogue.h"
#include "navigation/RunningExercise.h"
#include "platform/Codec.h"
#include "platform/UserMessages.h"
#include "shell/ContentError.h"
#include "shell/Settings.h"
#include "shell/SharedServices.h"
#include "users/CommentChoice.h"
#include "users/FrmPodsumowanie.h"
#include "users/Pupil.h"
#include "users/ResultFile.h"
#include "users/ResultTable.h"
#include "users/Scoring.h"
#include "users/TopTenState.h"

ResultRecorder::ResultRecorder(const ExerciseCatalogue& catalogue, RunningExercise& running,
                               ResultTable& results, const Pupil& pupil, TopTenState& topTen,
                               const Settings& settings, SharedServices& services,
                               UserMessages& messages, TPodsumowanieForm& summary,
                               RandomSource& random)
    : m_catalogue(catalogue)
    , m_running(running)
    , m_results(results)
    , m_pupil(pupil)
    , m_topTen(topTen)
    , m_settings(settings)
    , m_services(services)
    , m_messages(messages)
    , m_summary(summary)
    , m_random(random) {}

bool ResultRecorder::SaveResults() {
    if (m_resultFile.isEmpty())
        return true;
    try {
        ::SaveResults(m_resultFile, m_catalogue, m_results);
        return true;
    } catch (const ContentError& error) {
        m_messages.showMessage(DescribeContentError(error));
        return false;
    }
}

void ResultRecorder::RecordResult(bool finish, bool record) {
    const CatalogueEntry& entry = m_catalogue.Entry(m_running.CurrentEntry);
    const int position = m_running.TestPosition;
    std::optional<std::string> special;
    if (position >= entry.ComponentCount())
        special = SpecialEndingComment(m_running.CurrentExerciseName, m_pupil.IsMan());
    try {
        if (record) {
            // The weight is read first, so that a catalogue fault leaves nothing half done.
            const int weight = PositionWeight(entry, m_running.CurrentEntry, position);
            if (!special && !PraiseComment() && entry.ComponentCount() > 1)
                ShortPraiseComment();
            m_results.SetPoints(m_running.CurrentEntry, position,
                                PositionPoints(weight, m_running.AttemptNumber));
        }
        if (finish)
            FinishEntry(entry, special);
    } catch (const ContentError& error) {
        m_messages.showMessage(DescribeContentError(error));
    }
}

void ResultRecorder::FinishEntry(const CatalogueEntry& entry,
                                 const std::optional<std::string>& special) {
    const ResultRow& row = m_results.Row(m_running.CurrentEntry);
    long long achieved = 0;
    for (int position = 0; position <= entry.ComponentCount(); ++position)
        achieved += row.ResultPoints[static_cast<std::size_t>(position)];
    const long long maximum = EntryMaximum(entry, m_running.CurrentEntry);
    if (maximum == 0)
        m_messages.showMessage(QStringLiteral("Dzielenie przez 0"));
    const int percent = EntryPercentage(achieved, maximum);
    m_results.Row(m_running.CurrentEntry).ResultPercent = percent;
    // Written now rather than only when the program is quit, so that a session ended any
    // other way keeps every entry the pupil finished.
    SaveResults();

    if (special && percent == 100) {
        m_services.PlayComment(*special);
        return;
    }
    if (m_topTen.TopTenThreshold < m_results.TotalPoints() && m_topTen.TopTenPlace == 0) {
        m_topTen.TopTenPlace = 5;
        m_services.PlayComment(ChooseTopFiveComment(m_random));
    }
    m_summary.ShowResult(percent, FromCp1250(entry.EntryTitle));
    if (!m_settings.O_Animki2 && ChooseBadSound(percent, m_random))
        m_services.PlaySound("\\Sound\\Bad.wav", true);
}

bool ResultRecorder::PraiseComment() {
    if (!m_settings.O_Animki2)
        return false;
    m_running.CommentShown = false;
    const auto comment = ChoosePraiseComment(m_pupil.IsMan(), m_random);
    if (!comment)
        return false;
    m_services.PlayComment(*comment);
    m_running.CommentShown = true;
    return true;
}

void ResultRecorder::ShortPraiseComment() {
    if (!m_settings.O_Animki2)
        return;
    if (const auto comment = ChooseShortPraiseComment(m_pupil.IsMan(), m_random))
        m_services.PlayComment(*comment);
}

bool ResultRecorder::WrongAnswerComment(int attempts) {
    if (!m_settings.O_Animki)
        return false;
    const auto comment = ChooseWrongAnswerComment(attempts, m_random);
    if (!comment)
        return false;
    m_services.PlayComment(*comment);
    return true;
}
