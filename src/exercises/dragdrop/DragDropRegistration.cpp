/*
 * Registers the table sorting kind: a factory for its screen and a check that reads a file and
 * warns of items the pupil could never place.
 */
#include "DragDropRegistration.h"

#include "exercises/dragdrop/DragDropFile.h"
#include "exercises/dragdrop/FrmCw_DragDrop.h"
#include "platform/TextFiles.h"

#include <map>

namespace {

std::unique_ptr<ExerciseScreen> CreateScreen(const ScreenKit& kit, ExerciseSession& session,
                                             QWidget* stage) {
    return std::make_unique<TCW_DragDropForm>(kit, session, stage);
}

// The program shows such files, but the pupil can never solve them: an item of a column the
// table lacks, and a column with more items than body rows.
std::vector<ExerciseFileWarning> CheckFile(const QString& path) {
    const DragDropFile file = ParseDragDropFile(ReadTextLines(path), path.toStdString());
    std::vector<ExerciseFileWarning> warnings;
    // Items counted per column, only for columns the table has.
    std::map<int, int> perColumn;
    const int bodyRows = file.Rows - 1;
    for (const DragDropItem& item : file.Items) {
        if (item.Column < 1 || item.Column > file.Columns) {
            warnings.push_back(
                {item.Line, "wyraz należy do kolumny " + std::to_string(item.Column) +
                                ", a tabela ma kolumny od 1 do " + std::to_string(file.Columns) +
                                "; ćwiczenia nie da się rozwiązać"});
            // An item outside the table gets its warning and is left out of the counts.
            continue;
        }
        // The equality fires only at a column's first surplus item, so each column gets one
        // warning however many extra items it has: with 3 rows (2 body rows) the third item of a
        // column warns and the fourth does not.
        if (++perColumn[item.Column] == bodyRows + 1)
            warnings.push_back({item.Line, "do kolumny " + std::to_string(item.Column) +
                                               " należy więcej wyrazów, niż tabela ma wierszy (" +
                                               std::to_string(bodyRows) +
                                               "); ćwiczenia nie da się rozwiązać"});
    }
    return warnings;
}

} // namespace

const KindRegistration DragDropRegistration{DragDropKindNumber, "DragDrop", &CreateScreen,
                                            &CheckFile};
