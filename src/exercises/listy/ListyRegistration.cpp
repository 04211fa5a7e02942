/*
 * Registers the pick-from-lists exercise as kind ListyKindNumber, with a factory for its screen
 * and a checker for its files. The checker parses the file the way the screen does and turns each
 * unreachable right answer into a warning; parse errors leave it as a ContentError.
 */
#include "ListyRegistration.h"

#include "exercises/listy/FrmCw_Listy.h"
#include "exercises/listy/ListyFile.h"
#include "platform/TextFiles.h"

namespace {

std::unique_ptr<ExerciseScreen> CreateScreen(const ScreenKit& kit, ExerciseSession& session,
                                             QWidget* stage) {
    // Each call makes a new TCW_ListyForm on the given stage and hands ownership to the caller.
    return std::make_unique<TCW_ListyForm>(kit, session, stage);
}

// A right answer that names no option of its column can never be chosen, so the exercise can
// never be solved.
std::vector<ExerciseFileWarning> CheckFile(const QString& path) {
    // A file that fails to parse throws ContentError here instead of giving warnings.
    const ListyFile file = ParseListyFile(ReadTextLines(path), path.toStdString());
    std::vector<ExerciseFileWarning> warnings;
    for (const ListyUnreachableAnswer& answer : UnreachableAnswers(file)) {
        const std::size_t column = static_cast<std::size_t>(answer.Column);
        // All such warnings point at the rows line and count rows and columns from 1 in the
        // message.
        warnings.push_back(
            {ListyRowsLine,
             "wiersz tabeli nr " + std::to_string(answer.Row + 1) + ", kolumna nr " +
                 std::to_string(answer.Column + 1) + ": poprawna odpowiedź nr " +
                 std::to_string(file.Rows[static_cast<std::size_t>(answer.Row)].Correct[column]) +
                 ", a kolumna ma tylko " + std::to_string(file.Columns[column].Options.size()) +
                 " możliwości; ćwiczenia nie da się rozwiązać"});
    }
    return warnings;
}

} // namespace

const KindRegistration ListyRegistration{ListyKindNumber, "Listy", &CreateScreen, &CheckFile};
