#pragma once

#include <optional>
#include <string>

class CommentsAndSounds;
class ExerciseCatalogue;
class ProblemReport;
class RandomSource;
class ResultStore;
class ResultTable;
class SummaryPanel;
struct CatalogueEntry;
struct Pupil;
struct RunningExercise;
struct Settings;
struct TopTenState;

// The program-wide state the recording reads and changes.
struct RecordingState {
    const ExerciseCatalogue& catalogue;
    RunningExercise& running;
    ResultTable& results;
    const Pupil& pupil;
    TopTenState& topTen;
    const Settings& settings;
};

// Where the recording's outcome goes, and where its chances come from.
struct RecordingOutlets {
    SummaryPanel& summary;
    CommentsAndSounds& voices;
    ResultStore& store;
    ProblemReport& problems;
    RandomSource& random;
};

// What happens to an exercise's outcome: points for the running position, at the end of an
// entry its percentage, the summary panel and the pupil's stored results, and the narrators'
// comments on right and wrong answers.
class ResultRecorder {
public:
    ResultRecorder(const RecordingState& state, const RecordingOutlets& outlets)
        : m_state(state)
        , m_outlets(outlets) {}

    // After a solved exercise with `record` (its points for the running position), and with
    // `finish` when the entry ends: the entry's percentage, the stored results, then the
    // summary panel or, for a few closing exercises solved whole, a narrator's comment.
    void RecordResult(bool finish, bool record);

    // After a check that found wrong answers, with the number of that check: may start a
    // narrator's comment, and answers whether it did.
    bool WrongAnswerComment(int attempts);

private:
    // Whether the praise comment was spoken.
    bool PraiseComment();
    void ShortPraiseComment();
    void FinishEntry(const CatalogueEntry& entry, const std::optional<std::string>& special);

    RecordingState m_state;
    RecordingOutlets m_outlets;
};
