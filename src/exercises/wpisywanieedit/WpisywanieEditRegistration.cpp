#include "WpisywanieEditRegistration.h"

#include "exercises/DescriptorBeside.h"
#include "exercises/wpisywanieedit/FrmCw_WpisywanieEdit.h"
#include "exercises/wpisywanieedit/WpisywanieEditFile.h"
#include "navigation/ExerciseDescriptor.h"
#include "platform/ContentPath.h"
#include "platform/Fonts.h"
#include "platform/QtTextMeasure.h"
#include "platform/TextFiles.h"

#include <QFileInfo>
#include <QGuiApplication>

namespace {

std::unique_ptr<ExerciseScreen> CreateScreen(const ScreenKit& kit, ExerciseSession& session,
                                             QWidget* stage) {
    return std::make_unique<TCW_WpisywanieEditForm>(kit, session, stage);
}

// The grid must fit the work area its descriptor beside it gives; a missing descriptor is
// reported with the catalogue.
void CheckFitsTheStage(const WpisywanieEditGrid& grid, const QString& path) {
    const std::optional<ExerciseDescriptor> values = DescriptorBeside(path);
    if (!values)
        return;
    RefuseGridOffStage(grid, path.toStdString(), DescriptorPathBeside(path).toStdString(),
                       values->WorkAreaLeft, values->WorkAreaTop);
}

// A box without an accepted answer can never be right; a title wider than its column runs
// into the next one. Texts can be measured only where fonts are at hand, inside a graphical
// application; elsewhere the grid is checked for what its file alone tells.
std::vector<ExerciseFileWarning> CheckFile(const QString& path) {
    const WpisywanieEditGrid grid =
        ParseWpisywanieEditFile(ReadTextLines(path), path.toStdString());
    const bool measurable = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (measurable) {
        // Measured in the fonts the program maps its font names onto, as it draws them.
        InstallFontSubstitutions();
        CheckFitsTheStage(grid, path);
    }
    std::vector<ExerciseFileWarning> warnings;
    for (std::size_t c = 0; c < grid.Columns.size(); ++c) {
        const WpisywanieEditColumn& column = grid.Columns[c];
        if (measurable &&
            QtTextMeasure(PixelFont(QStringLiteral("MS Sans Serif"), 13)).Width(column.Title) >
                column.Width)
            warnings.push_back({3, "tytuł kolumny " + std::to_string(c + 1) +
                                       " jest szerszy niż kolumna (" +
                                       std::to_string(column.Width) + " pikseli)"});
        for (std::size_t row = 0; row < column.Answers.size(); ++row) {
            if (column.Answers[row].empty())
                warnings.push_back(
                    {column.AnswerLines[row],
                     "pole nie ma żadnej poprawnej odpowiedzi; ćwiczenia nie da się rozwiązać"});
        }
    }
    return warnings;
}

} // namespace

const KindRegistration WpisywanieEditRegistration{WpisywanieEditKindNumber, "WpisywanieEdit",
                                                  &CreateScreen, &CheckFile};
