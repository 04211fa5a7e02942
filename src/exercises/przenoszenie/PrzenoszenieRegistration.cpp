/*
 * Registers the drag-to-definition kind under PrzenoszenieKindNumber. The registration pairs a
 * factory for its screen with a file checker. The checker parses a file and returns warnings for
 * exercises that load but cannot be solved. Each warning carries the 1-based line of the offending
 * expression.
 */
#include "PrzenoszenieRegistration.h"

#include "exercises/przenoszenie/FrmCw_Przenoszenie.h"
#include "exercises/przenoszenie/PrzenoszenieFile.h"
#include "platform/TextFiles.h"

#include <map>

namespace {

std::unique_ptr<ExerciseScreen> CreateScreen(const ScreenKit& kit, ExerciseSession& session,
                                             QWidget* stage) {
    return std::make_unique<TCW_PrzenoszenieForm>(kit, session, stage);
}

// The program shows such files, but the pupil can never solve them: an expression of a
// definition the file lacks, and two expressions for the one field of a definition.
std::vector<ExerciseFileWarning> CheckFile(const QString& path) {
    // Parse failures are not turned into warnings; the ContentError from ParsePrzenoszenieFile
    // leaves this function.
    const PrzenoszenieFile file = ParsePrzenoszenieFile(ReadTextLines(path), path.toStdString());
    const int count = static_cast<int>(file.Definitions.size());
    std::vector<ExerciseFileWarning> warnings;
    // Maps a definition number to the line of the first expression claiming it.
    std::map<int, int> firstLine;
    for (const PrzenoszenieExpression& expression : file.Expressions) {
        // Valid numbers run from 1 to the definition count; 0 and negatives are caught here too.
        if (expression.Definition < 1 || expression.Definition > count) {
            warnings.push_back({expression.Line, "wyrażenie należy do definicji nr " +
                                                     std::to_string(expression.Definition) +
                                                     ", a definicje mają numery od 1 do " +
                                                     std::to_string(count) +
                                                     "; ćwiczenia nie da się rozwiązać"});
            // An out-of-range number gets no duplicate check as well, so it yields exactly one
            // warning.
            continue;
        }
        const auto [first, isFirst] = firstLine.emplace(expression.Definition, expression.Line);
        if (!isFirst)
            warnings.push_back(
                {expression.Line, "do definicji nr " + std::to_string(expression.Definition) +
                                      " należy już wyrażenie z wiersza " +
                                      std::to_string(first->second) +
                                      ", a pole mieści jedno; ćwiczenia nie da się rozwiązać"});
    }
    return warnings;
}

} // namespace

const KindRegistration PrzenoszenieRegistration{PrzenoszenieKindNumber, "Przenoszenie",
                                                &CreateScreen, &CheckFile};
