/*
 * Registers the block-marking exercise kind, pairing its kind number and name with a factory for
 * its screen and a checker for its files. The checker parses the ".zab" file, so a file the parser
 * refuses raises its ContentError instead of yielding warnings. For a file that parses, each trap
 * FindZazBlokiTraps reports becomes a warning with the trap's line and a Polish message.
 */
#include "ZazBlokiRegistration.h"

#include "exercises/zazbloki/FrmCw_ZazBloki.h"
#include "exercises/zazbloki/ZazBlokiFile.h"
#include "platform/Codec.h"
#include "platform/TextFiles.h"

namespace {

std::unique_ptr<ExerciseScreen> CreateScreen(const ScreenKit& kit, ExerciseSession& session,
                                             QWidget* stage) {
    return std::make_unique<TCW_ZazBlokiForm>(kit, session, stage);
}

// Trap words hold the file's Windows-1250 bytes, so they are converted before being set between
// Polish quotation marks; QString::toStdString gives UTF-8, matching the message text around it.
std::string Quoted(const std::string& cp1250Word) {
    return "„" + FromCp1250(cp1250Word).toStdString() + "”";
}

// One message per trap kind: the block kinds name the block's first word, the glued-sign kinds the
// word holding the sign, and NoAnswer and AllAnswer no word, as they concern the whole file.
std::string MessageOf(const ZazBlokiTrap& trap) {
    switch (trap.Kind) {
    case ZazBlokiTrapKind::MixedBlock:
        return "blok od wyrazu " + Quoted(trap.Word) +
               " łączy wyrazy odpowiedzi z innymi; zaznacza się w całości, więc ćwiczenia nie "
               "da się rozwiązać (brak „#” przed „$” albo po odpowiedzi?)";
    case ZazBlokiTrapKind::UnclickableBlock:
        return "blok od wyrazu " + Quoted(trap.Word) +
               " należy do odpowiedzi, ale żadnego jego wyrazu nie da się kliknąć (same „|”, "
               "„%” lub „^”); ćwiczenia nie da się rozwiązać";
    case ZazBlokiTrapKind::NoAnswer:
        return "żaden wyraz nie należy do odpowiedzi (brak „$”); ćwiczenie zalicza już "
               "pierwsze sprawdzenie bez zaznaczania czegokolwiek";
    case ZazBlokiTrapKind::AllAnswer:
        return "wszystkie wyrazy należą do odpowiedzi, a zaznaczenie całego tekstu jest zawsze "
               "odrzucane; ćwiczenia nie da się rozwiązać";
    case ZazBlokiTrapKind::GluedBlockSign:
        return "znak „#” w wyrazie " + Quoted(trap.Word) +
               " nie zaczyna nowego bloku, bo nie stoi osobno; uczeń zobaczy go w tekście";
    case ZazBlokiTrapKind::GluedAnswerSign:
        return "znak „$” w wyrazie " + Quoted(trap.Word) +
               " nie zaczyna odpowiedzi, bo nie stoi osobno; uczeń zobaczy go w tekście";
    }
    // Reached only for a Kind value outside the listed enumerators, since the switch covers each
    // of them.
    return {};
}

// Warnings keep the order in which FindZazBlokiTraps gives the traps; nothing here sorts them by
// line.
std::vector<ExerciseFileWarning> CheckFile(const QString& path) {
    const std::vector<ZazBlokiWord> words =
        ParseZazBlokiFile(ReadTextLines(path), path.toStdString());
    std::vector<ExerciseFileWarning> warnings;
    for (const ZazBlokiTrap& trap : FindZazBlokiTraps(words))
        warnings.push_back({trap.Line, MessageOf(trap)});
    return warnings;
}

} // namespace

const KindRegistration ZazBlokiRegistration{ZazBlokiKindNumber, "ZazBloki", &CreateScreen,
                                            &CheckFile};
