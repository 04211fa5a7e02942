/*
 * Registers the gap passage kind: CreateScreen builds its form, and CheckFile reads a file and
 * lists what would surprise its author. CheckFile reports gaps whose text or answers the edit box
 * cannot hold, gaps with no answer, gaps that already show a right answer, and answer lines left
 * over. Parse errors raised by ParseWpisywanieWyr2File leave CheckFile unhandled, so no warnings
 * come back for such a file.
 */
#include "WpisywanieWyr2Registration.h"

#include "exercises/wpisywaniewyr2/FrmCw_WpisywanieWyr2.h"
#include "exercises/wpisywaniewyr2/WpisywanieWyr2File.h"
#include "platform/TextFiles.h"
#include "shell/TextServices.h"

#include <algorithm>

namespace {

std::unique_ptr<ExerciseScreen> CreateScreen(const ScreenKit& kit, ExerciseSession& session,
                                             QWidget* stage) {
    return std::make_unique<TCW_WpisywanieWyr2Form>(kit, session, stage);
}

// What the pupil meets differs from what the author meant, in ways the file does not show.
std::vector<ExerciseFileWarning> CheckFile(const QString& path) {
    const Wyr2File file = ParseWpisywanieWyr2File(ReadTextLines(path), path.toStdString());
    std::vector<ExerciseFileWarning> warnings;
    // Answers and AnswerLines hold one entry per gap in passage order, so the count of gaps met so
    // far indexes them.
    std::size_t gap = 0;
    for (const Wyr2Word& word : file.Words) {
        if (!word.Gap)
            continue;
        const std::vector<std::string>& answers = file.Answers[gap];
        const int answerLine = file.AnswerLines[gap];
        ++gap;
        // After the increment, gaps are numbered from 1 in the messages.
        const std::string number = "luka nr " + std::to_string(gap);
        // Windows-1250 uses one byte per character, so the byte size is the character count.
        if (static_cast<int>(word.Text.size()) > Wyr2MaxTypedLength)
            warnings.push_back({word.Line, number + " ma podpowiedź dłuższą niż " +
                                               std::to_string(Wyr2MaxTypedLength) +
                                               " znaków; okienko pokaże tylko jej początek"});
        for (const std::string& answer : answers) {
            if (static_cast<int>(answer.size()) > Wyr2MaxTypedLength)
                warnings.push_back({answerLine, number + " ma odpowiedź dłuższą niż " +
                                                    std::to_string(Wyr2MaxTypedLength) +
                                                    " znaków; uczeń nie zdoła jej wpisać"});
        }
        // Without an answer line, the warning points at the gap's own line.
        if (answers.empty()) {
            warnings.push_back(
                {answerLine > 0 ? answerLine : word.Line,
                 number + " nie ma żadnej poprawnej odpowiedzi (brak jej wiersza po „POPRAWNE:” "
                          "albo wiersz jest pusty); ćwiczenia nie da się rozwiązać"});
            // With no answers there is nothing to compare the placeholder with.
            continue;
        }
        // If the placeholder already equals an accepted answer under AnswersEqual, the gap starts
        // out solved.
        const bool givenAway = std::ranges::any_of(answers, [&word](const std::string& answer) {
            return AnswersEqual(answer, word.Text);
        });
        if (givenAway)
            warnings.push_back({word.Line, number + " od początku pokazuje poprawną odpowiedź"});
    }
    if (file.UnusedAnswerLine > 0)
        warnings.push_back(
            {file.UnusedAnswerLine, "wierszy odpowiedzi jest więcej niż luk w tekście (" +
                                        std::to_string(file.Answers.size()) +
                                        "); ten i następne nie należą do żadnej luki"});
    return warnings;
}

} // namespace

const KindRegistration WpisywanieWyr2Registration{WpisywanieWyr2KindNumber, "WpisywanieWyr2",
                                                  &CreateScreen, &CheckFile};
