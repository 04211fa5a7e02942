/*
 * Registers the typing and choosing table under WpisywanieCBKindNumber, with a factory for its
 * screen and a checker for its files. The checker parses the file fully and then lists, row by
 * row, the rows that parse but could never be solved.
 */
#include "WpisywanieCBRegistration.h"

#include "exercises/lettermarks/LetterMarks.h"
#include "exercises/wpisywaniecb/FrmCw_WpisywanieCB.h"
#include "exercises/wpisywaniecb/WpisywanieCBFile.h"
#include "platform/TextFiles.h"

namespace {

std::unique_ptr<ExerciseScreen> CreateScreen(const ScreenKit& kit, ExerciseSession& session,
                                             QWidget* stage) {
    return std::make_unique<TCW_WpisywanieCBForm>(kit, session, stage);
}

// Rows the program reads but a pupil could never get right.
std::vector<ExerciseFileWarning> CheckFile(const QString& path) {
    // A ContentError from parsing is not caught here and leaves this function.
    const WpisywanieCBFile file = ParseWpisywanieCBFile(ReadTextLines(path), path.toStdString());
    std::vector<ExerciseFileWarning> warnings;
    const int choices = static_cast<int>(file.Choices.size());
    for (const WpisywanieCBRow& row : file.Rows) {
        // With three choices, a digit 0 or 5 gives a warning, because RightChoice is 1-based.
        if (row.RightChoice < 1 || row.RightChoice > choices)
            warnings.push_back(
                {row.Line, "numer dobrego słowa (" + std::to_string(row.RightChoice) +
                               ") nie wskazuje żadnego z " + std::to_string(choices) +
                               " słów listy; wiersza nie da się rozwiązać"});
        // The "$" marks of an answer matter only in mode 2, so only then are they checked with
        // MarksCanMatch.
        if (file.Mode == 2 && !MarksCanMatch(row.Answer))
            warnings.push_back({row.Line, "w odpowiedzi znak „$” nie stoi przed literą; tych "
                                          "zaznaczeń nie da się wykonać i ćwiczenia nie da się "
                                          "rozwiązać"});
    }
    return warnings;
}

} // namespace

const KindRegistration WpisywanieCBRegistration{WpisywanieCBKindNumber, "WpisywanieCB",
                                                &CreateScreen, &CheckFile};
