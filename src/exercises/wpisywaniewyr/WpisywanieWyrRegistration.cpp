#include "WpisywanieWyrRegistration.h"

#include "exercises/DescriptorBeside.h"
#include "exercises/wpisywaniewyr/FrmCw_WpisywanieWyr.h"
#include "exercises/wpisywaniewyr/WpisywanieWyrFile.h"
#include "exercises/wpisywaniewyr/WpisywanieWyrLayout.h"
#include "navigation/ExerciseDescriptor.h"
#include "platform/ContentPath.h"
#include "platform/Fonts.h"
#include "platform/QtTextMeasure.h"
#include "platform/TextFiles.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>

namespace {

std::unique_ptr<ExerciseScreen> CreateScreen(const ScreenKit& kit, ExerciseSession& session,
                                             QWidget* stage) {
    return std::make_unique<TCW_WpisywanieWyrForm>(kit, session, stage);
}

// Laid out from the descriptor's work area in the prompt font, the rows must fit beside the
// button column and above the screen's bottom edge. Measuring needs the fonts of a graphical
// application; without one the program itself refuses such a file when it is started.
void CheckPlacement(const QString& path, const WpisywanieWyrFile& file) {
    if (!CanMeasureTexts())
        return;
    const std::optional<ExerciseDescriptor> descriptor = DescriptorBeside(path);
    if (!descriptor)
        return;
    const QtTextMeasure measure(PixelFont(QStringLiteral("MS Sans Serif"), 13, true));
    WpisywanieWyrLayout(WpisywanieWyrExercise(file), measure, descriptor->WorkAreaLeft,
                        descriptor->WorkAreaTop)
        .RequireOnStage(path.toStdString());
}

std::vector<ExerciseFileWarning> CheckFile(const QString& path) {
    const WpisywanieWyrFile file = ParseWpisywanieWyrFile(ReadTextLines(path), path.toStdString());
    std::vector<ExerciseFileWarning> warnings;
    for (std::size_t i = 0; i < file.Items.size(); ++i) {
        const WpisywanieWyrItem& item = file.Items[i];
        const int line = static_cast<int>(i) + 3;
        if (item.Answers.empty())
            warnings.push_back(
                {line, "hasło nie ma żadnej poprawnej odpowiedzi; ćwiczenia nie da się rozwiązać"});
        if (!item.Unread.empty())
            warnings.push_back({line, "po odpowiedziach zapowiedzianych pierwszą cyfrą stoi "
                                      "jeszcze tekst „" +
                                          item.Unread + "”, którego program nie czyta"});
        // A locked answer is used up for every item: the pupil may lock it in the wrong one.
        for (std::size_t j = i + 1; j < file.Items.size(); ++j) {
            for (const std::string& answer : item.Answers) {
                const std::vector<std::string>& other = file.Items[j].Answers;
                if (std::find(other.begin(), other.end(), answer) == other.end())
                    continue;
                warnings.push_back({line, "hasła w wierszach " + std::to_string(line) + " i " +
                                              std::to_string(j + 3) + " mają wspólną odpowiedź „" +
                                              answer +
                                              "”; wpisana w złe pole, zablokuje drugie hasło"});
                break;
            }
        }
    }
    CheckPlacement(path, file);
    return warnings;
}

} // namespace

const KindRegistration WpisywanieWyrRegistration{WpisywanieWyrKindNumber, "WpisywanieWyr",
                                                 &CreateScreen, &CheckFile};
