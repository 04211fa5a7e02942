#pragma once

#include "users/ResultStore.h"

#include <QString>

class ExerciseCatalogue;
class ResultTable;
class UserMessages;

// The signed-in pupil's dane.txt, where their results are kept between runs.
class PupilResultFile final : public ResultStore {
public:
    PupilResultFile(const ExerciseCatalogue& catalogue, const ResultTable& results,
                    UserMessages& messages)
        : m_catalogue(catalogue)
        , m_results(results)
        , m_messages(messages) {}

    // Set once the pupil's results have been read from it; empty while nobody is signed in.
    void SetPath(const QString& path) { m_path = path; }
    const QString& Path() const { return m_path; }

    // Writes the results to the file. A failure is shown to the pupil and answered false; with
    // no pupil signed in there is nothing to write.
    bool SaveResults() override;

private:
    const ExerciseCatalogue& m_catalogue;
    const ResultTable& m_results;
    UserMessages& m_messages;
    QString m_path;
};
