#include "UstawianieRegistration.h"

#include "exercises/DescriptorBeside.h"
#include "exercises/ustawianie/FrmCw_Ustawianie.h"
#include "exercises/ustawianie/UstawianieFile.h"
#include "exercises/ustawianie/UstawianieLayout.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "platform/QtTextMeasure.h"
#include "platform/TextFiles.h"

namespace {

std::unique_ptr<ExerciseScreen> CreateScreen(const ScreenKit& kit, ExerciseSession& session,
                                             QWidget* stage) {
    return std::make_unique<TCW_UstawianieForm>(kit, session, stage);
}

// Laid out from the descriptor's work area in the items' font, the columns must end before the
// buttons and above the bottom edge.
void CheckPlacement(const QString& path, const std::vector<UstawianiePair>& pairs) {
    if (!CanMeasureTexts())
        return;
    const std::optional<ExerciseDescriptor> descriptor = DescriptorBeside(path);
    if (!descriptor)
        return;
    const QtTextMeasure measure(PixelFont(QStringLiteral("MS Sans Serif"), 13, true));
    UstawianieLayout(pairs, measure, descriptor->WorkAreaLeft, descriptor->WorkAreaTop)
        .RequireOnStage(pairs, path.toStdString());
}

std::string Quoted(const std::string& cp1250) {
    return "„" + FromCp1250(cp1250).toStdString() + "”";
}

std::vector<ExerciseFileWarning> CheckFile(const QString& path) {
    const std::vector<UstawianiePair> pairs =
        ParseUstawianieFile(ReadTextLines(path), path.toStdString());
    std::vector<ExerciseFileWarning> warnings;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const UstawianiePair& pair = pairs[i];
        if (!pair.HasSeparator)
            warnings.push_back({pair.Line, "wiersz pary nie ma gwiazdki „*”: cały wiersz jest "
                                           "lewym tekstem, a prawy tekst pary jest pusty"});
        // The pupil cannot tell two equal items apart, yet each belongs to its own pair; the
        // solution, too, can show only one of their partners.
        for (std::size_t j = 0; j < i; ++j) {
            if (pairs[j].Left != pair.Left)
                continue;
            warnings.push_back({pair.Line, "lewy tekst " + Quoted(pair.Left) +
                                               " stoi już w wierszu " +
                                               std::to_string(pairs[j].Line) +
                                               "; uczeń nie odróżni tych dwóch par"});
            break;
        }
    }
    CheckPlacement(path, pairs);
    return warnings;
}

} // namespace

const KindRegistration UstawianieRegistration{UstawianieKindNumber, "Ustawianie", &CreateScreen,
                                              &CheckFile};
