/*
 * Registers the comma exercise kind with a factory for its screen and a file checker. The checker
 * parses exactly as the exercise does, so parse errors surface as ContentError. It then lists
 * warnings where the pupil will see something other than what the author wrote: a text without
 * commas, empty words, commas inside words or doubled, and angle brackets.
 */
#include "PrzecinkiRegistration.h"

#include "exercises/przecinki/FrmCw_Przecinki.h"
#include "exercises/przecinki/PrzecinkiFile.h"
#include "platform/Codec.h"
#include "platform/TextFiles.h"
#include "shell/ContentError.h"

#include <algorithm>

namespace {

std::unique_ptr<ExerciseScreen> CreateScreen(const ScreenKit& kit, ExerciseSession& session,
                                             QWidget* stage) {
    return std::make_unique<TCW_PrzecinkiForm>(kit, session, stage);
}

std::string Quoted(const std::string& cp1250Word) {
    // Words are held in Windows-1250 bytes, so each is converted before it goes into a message,
    // between low and high quotation marks.
    return "„" + FromCp1250(PrintableMessage(cp1250Word)).toStdString() + "”";
}

// What the pupil sees differs from what the author wrote, in ways the file does not show.
std::vector<ExerciseFileWarning> WordWarnings(const PrzecinkiWord& word) {
    std::vector<ExerciseFileWarning> warnings;
    const auto warn = [&](std::string message) {
        warnings.push_back({word.Line, std::move(message)});
    };
    if (word.Text.empty()) {
        warn(word.CommaExpected
                 ? "przecinek stoi sam między spacjami: staje się pustym wyrazem z własnym "
                   "miejscem na przecinek; dopisz go bez spacji do poprzedniego wyrazu"
                 : "dwie spacje z rzędu (albo spacja na początku wiersza) dają pusty wyraz z "
                   "własnym miejscem na przecinek");
        // An empty word has nothing else to warn about, so the later checks are skipped.
        return warnings;
    }
    // Only commas after the removed one: the word was written with two, told below.
    const bool lettersFollow =
        word.CommaExpected && word.Text.find_first_not_of(
                                  ',', static_cast<std::size_t>(word.CommaAt)) != std::string::npos;
    if (lettersFollow)
        warn("przecinek stoi wewnątrz wyrazu " + Quoted(word.Text) +
             ": program go usunie i będzie oczekiwał przecinka za całym wyrazem");
    if (word.Text.find(',') != std::string::npos)
        warn("wyraz " + Quoted(word.Text) +
             " ma drugi przecinek; uczeń zobaczy go w tekście jako część wyrazu");
    if (word.Text.find_first_of("<>") != std::string::npos)
        warn("w tym rodzaju ćwiczeń znaki < i > nie zamieniają się w cudzysłów; uczeń zobaczy "
             "je w wyrazie " +
             Quoted(word.Text));
    return warnings;
}

std::vector<ExerciseFileWarning> CheckFile(const QString& path) {
    const std::vector<PrzecinkiWord> words =
        ParsePrzecinkiFile(ReadTextLines(path), path.toStdString());
    std::vector<ExerciseFileWarning> warnings;
    if (std::ranges::none_of(words, &PrzecinkiWord::CommaExpected))
        warnings.push_back({1, "w tekście nie ma ani jednego przecinka: ćwiczenie jest "
                               "rozwiązane, zanim uczeń cokolwiek zrobi"});
    for (const PrzecinkiWord& word : words)
        std::ranges::move(WordWarnings(word), std::back_inserter(warnings));
    return warnings;
}

} // namespace

const KindRegistration PrzecinkiRegistration{PrzecinkiKindNumber, "Przecinki", &CreateScreen,
                                             &CheckFile};
