/*
 * Registers the spaces exercise kind: its number and name, a factory for its screen, and a file
 * check that parses a file and warns about lines no answer can satisfy.
 */
#include "SpacjeRegistration.h"

#include "exercises/spacje/FrmCw_Spacje.h"
#include "exercises/spacje/SpacjeFile.h"
#include "platform/TextFiles.h"

namespace {

std::unique_ptr<ExerciseScreen> CreateScreen(const ScreenKit& kit, ExerciseSession& session,
                                             QWidget* stage) {
    return std::make_unique<TCW_SpacjeForm>(kit, session, stage);
}

// A line without an accepted answer is read, but no text is ever right on it.
std::vector<ExerciseFileWarning> CheckFile(const QString& path) {
    // ParseSpacjeFile throws a ContentError for a file the exercise cannot run with, and CheckFile
    // lets it pass on.
    const std::vector<SpacjeLine> lines = ParseSpacjeFile(ReadTextLines(path), path.toStdString());
    std::vector<ExerciseFileWarning> warnings;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        if (lines[line].Answers.empty())
            warnings.push_back(
                {static_cast<int>(line) + 2,
                 "wiersz nie ma żadnej poprawnej odpowiedzi; ćwiczenia nie da się rozwiązać"});
    }
    return warnings;
}

} // namespace

const KindRegistration SpacjeRegistration{SpacjeKindNumber, "Spacje", &CreateScreen, &CheckFile};
