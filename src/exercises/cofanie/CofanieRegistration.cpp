/*
 * Registers the move-back kind under its number and name, with a factory for its screen and a file
 * check. The check reports what the parser accepts but the pupil would meet badly: expected texts
 * too long to type, and expected lines left over. Each word with a non-negative SlotDistance
 * takes, in order, the next expected text.
 */
#include "CofanieRegistration.h"

#include "exercises/cofanie/CofanieFile.h"
#include "exercises/cofanie/FrmCw_Cofanie.h"
#include "platform/TextFiles.h"
#include "shell/TextServices.h"

namespace {

std::unique_ptr<ExerciseScreen> CreateScreen(const ScreenKit& kit, ExerciseSession& session,
                                             QWidget* stage) {
    return std::make_unique<TCW_CofanieForm>(kit, session, stage);
}

// What the pupil meets differs from what the author meant, in ways the file does not show.
std::vector<ExerciseFileWarning> CheckFile(const QString& path) {
    const CofanieFile file = ParseCofanieFile(ReadTextLines(path), path.toStdString());
    std::vector<ExerciseFileWarning> warnings;
    // Counts the words that own a slot, so the nth such word is paired with the nth expected text.
    std::size_t slot = 0;
    for (std::size_t i = 0; i < file.Words.size(); ++i) {
        const CofanieWord& word = file.Words[i];
        if (word.SlotDistance < 0)
            continue;
        // The word SlotDistance places ahead is the one that comes into this slot.
        const std::string& moved = file.Words[i + static_cast<std::size_t>(word.SlotDistance)].Text;
        const std::string& expected = file.Expected[slot];
        ++slot;
        // The word comes into the box whole, but the pupil cannot type a longer one.
        if (static_cast<int>(Trim(expected).size()) > CofanieMaxTypedLength &&
            !AnswersEqual(expected, moved))
            warnings.push_back({file.ExpectedLines[slot - 1],
                                "poprawny tekst miejsca nr " + std::to_string(slot) +
                                    " ma więcej niż " + std::to_string(CofanieMaxTypedLength) +
                                    " znaków; uczeń nie zdoła go wpisać"});
    }
    // A positive line number means expected lines remain after the last slot. The warning is
    // attached to that line.
    if (file.UnusedExpectedLine > 0)
        warnings.push_back({file.UnusedExpectedLine,
                            "wierszy poprawnego tekstu jest więcej niż miejsc na wyrazy (" +
                                std::to_string(file.Expected.size()) +
                                "); ten i następne nie należą do żadnego miejsca"});
    return warnings;
}

} // namespace

const KindRegistration CofanieRegistration{CofanieKindNumber, "Cofanie", &CreateScreen, &CheckFile};
