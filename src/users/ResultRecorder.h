#pragma once

#include <QString>

#include <optional>
#include <string>

class ExerciseCatalogue;
class RandomSource;
class ResultTable;
class SharedServices;
class TPodsumowanieForm;
class UserMessages;
struct CatalogueEntry;
struct Pupil;
struct RunningExercise;
struct Settings;
struct TopTenState;

// What happens to an exercise's outcome: points for the running position, at the end of an
// entry its percentage, the summary panel and the pupil's result file, and the narrators'
// comments on right and wrong answers.
class ResultRecorder {
public:
    ResultRecorder(const ExerciseCatalogue& catalogue, RunningExercise& running,
                   ResultTable& results, const Pupil& pupil, TopTenState& topTen,
                   const Settings& settings, SharedServices& services, UserMessages& messages,
                   TPodsumowanieForm& summary, RandomSource& random);

    // The signed-in pupil's dane.txt, once their results have been read from it; empty while
    // nobody is signed in.
    void SetResultFile(const QString& path) { m_resultFile = path; }
    const QString& ResultFile() const { return m_resultFile; }

    // Writes the results to the pupil's file. A failure is shown to the pupil and answered
    // false; with no pupil signed in there is nothing to write.
    bool SaveResults();

    // After a solved exercise with `record` (its points for the running position), and with
    // `finish` when the entry ends: the entry's percentage, the result file, then the summary
    // panel or, for a few closing exercises solved whole, a narrator's comment.
    void RecordResult(bool finish, bool record);

    // After a check that found wrong answers, with the number of that check: may start a
    // narrator's comment, and answers whether it did.
    bool WrongAnswerComment(int attempts);

private:
    // Whether the praise comment was spoken.
    bool PraiseComment();
    void ShortPraiseComment();
    void FinishEntry(const CatalogueEntry& entry, const std::optional<std::string>& special);

    const ExerciseCatalogue& m_catalogue;
    RunningExercise& m_running;
    ResultTable& m_results;
    const Pupil& m_pupil;
    TopTenState& m_topTen;
    const Settings& m_settings;
    SharedServices& m_services;
    UserMessages& m_messages;
    TPodsumowanieForm& m_summary;
    RandomSource& m_random;
    QString m_resultFile;
};
