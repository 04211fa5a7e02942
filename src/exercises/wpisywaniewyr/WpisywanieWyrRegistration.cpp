#include "WpisywanieWyrRegistration.h"

#include "exercises/wpisywaniewyr/FrmCw_WpisywanieWyr.h"
#include "exercises/wpisywaniewyr/WpisywanieWyrFile.h"
#include "exercises/wpisywaniewyr/WpisywanieWyrLayout.h"
#include "navigation/ExerciseDescriptor.h"
#include "platform/ContentPath.h"
#include "platform/Fonts.h"
#include "platform/QtTextMeasure.h"
#include "platform/TextFiles.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Where the button column starts: fields must end before it.
constexpr int ButtonColumnLeft = 573;
constexpr int StageHeight = 480;

std::unique_ptr<ExerciseScreen> CreateScreen(const ScreenKit& kit, ExerciseSession& session,
                                             QWidget* stage) {
    return std::make_unique<TCW_WpisywanieWyrForm>(kit, session, stage);
}

// Laid out from the descriptor's work area in the prompt font, the rows must fit beside the
// button column and above the screen's bottom edge.
void CheckPlacement(const QString& path, const WpisywanieWyrFile& file,
                    std::vector<ExerciseFileWarning>& warnings) {
    const QFileInfo info(path);
    const QString descriptorPath =
        ResolvePath(info.absolutePath() + QLatin1Char('/'),
                    QLatin1Char('\\') + info.completeBaseName() + QStringLiteral(".fcs"));
    if (!QFileInfo::exists(descriptorPath))
        return;
    const ExerciseDescriptor descriptor =
        ExerciseDescriptor::Parse(ReadTextLines(descriptorPath), descriptorPath.toStdString());
    const QtTextMeasure measure(PixelFont(QStringLiteral("MS Sans Serif"), 13, true));
    const WpisywanieWyrLayout layout(WpisywanieWyrExercise(file), measure, descriptor.WorkAreaLeft,
                                     descriptor.WorkAreaTop);
    const WpisywanieWyrRect extent = layout.Extent();
    if (extent.Right() > ButtonColumnLeft)
        warnings.push_back({1, "pola odpowiedzi sięgają do " + std::to_string(extent.Right()) +
                                   " piksela i wchodzą pod przyciski (od " +
                                   std::to_string(ButtonColumnLeft) +
                                   "); skróć hasła lub odpowiedzi albo przesuń ramkę"});
    if (extent.Bottom() > StageHeight)
        warnings.push_back({2, "ostatnie hasło kończy się na " + std::to_string(extent.Bottom()) +
                                   " pikselu, poniżej ekranu (" + std::to_string(StageHeight) +
                                   "); zmniejsz odstęp lub liczbę haseł albo przesuń ramkę"});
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
    CheckPlacement(path, file, warnings);
    return warnings;
}

} // namespace

const KindRegistration WpisywanieWyrRegistration{WpisywanieWyrKindNumber, "WpisywanieWyr",
                                                 &CreateScreen, &CheckFile};
