#include "WyborFile.h"

#include "exercises/LabelledNumber.h"
#include "shell/ContentError.h"
#include "shell/Numbers.h"
#include "shell/TextServices.h"

namespace {

constexpr int InstructionLabel = 17;
constexpr int PassageLabel = 9;
constexpr int ModeLabel = 6;
constexpr int AnswerCountLabel = 12;
constexpr int ChoiceCountLabel = 13;

const std::string& LineOf(const std::vector<std::string>& lines, int number,
                          const std::string& what, const std::string& fileName) {
    if (static_cast<int>(lines.size()) < number)
        throw ContentError(fileName, number, "brak wiersza, w którym ma stać " + what);
    return lines[static_cast<std::size_t>(number - 1)];
}

// After a right answer's digit: one separator character, then the number of the right entry
// of the drop-down.
int ReadRightChoice(const std::string& rest, const std::string& fileName, int lineNumber) {
    // The first character after the digit is skipped as the separator. For example, ",3 " trims to
    // "3" and gives 3. A rest of zero or one characters leaves an empty string to parse.
    const std::string number = Trim(rest.size() > 1 ? rest.substr(1) : std::string());
    const std::optional<int> value = ParseDecimalInteger(number);
    if (!value)
        throw ContentError(fileName, lineNumber,
                           "po cyfrze 1 i przecinku ma stać numer dobrego słowa z listy, a stoi „" +
                               number + "”");
    return *value;
}

} // namespace

WyborFile ParseWyborFile(const std::vector<std::string>& lines, const std::string& fileName) {
    WyborFile file;
    const std::string& instruction = LineOf(lines, 1, "drugie polecenie", fileName);
    // The first InstructionLabel characters are dropped. A line no longer than that gives an empty
    // instruction.
    file.StageTwoInstruction =
        instruction.size() > InstructionLabel ? instruction.substr(InstructionLabel) : "";
    file.Passage = ReadChoicePassage(LineOf(lines, 2, "położenie ramki i tekst", fileName),
                                     PassageLabel, fileName, 2);
    // Any mode but 1 runs as mode 2; the number is kept only within what an int holds.
    file.Mode =
        ReadLabelledNumber(lines, 3, ModeLabel, "tryb ćwiczenia", -1000000, 1000000, fileName);
    const int answers = ReadLabelledNumber(lines, 4, AnswerCountLabel, "liczba odpowiedzi", 1,
                                           WyborFile::MaxAnswers, fileName);
    for (int i = 0; i < answers; ++i) {
        const int lineNumber = 5 + i;
        const ChoiceAnswerLine answer = ReadChoiceAnswerLine(
            LineOf(lines, lineNumber, "odpowiedź nr " + std::to_string(i + 1), fileName), fileName,
            lineNumber);
        // Each right answer overwrites RightChoice and RightChoiceLine, so the last right line
        // wins. In mode 1 the rest of the line is never read.
        if (answer.Answer.IsRight && file.Mode != 1) {
            file.RightChoice = ReadRightChoice(answer.Rest, fileName, lineNumber);
            file.RightChoiceLine = lineNumber;
        }
        file.Answers.push_back(answer.Answer);
    }
    const int countLine = 5 + answers;
    const int choices =
        ReadLabelledNumber(lines, countLine, ChoiceCountLabel, "liczba słów na liście", 0,
                           WyborFile::MaxChoices, fileName);
    file.ChoicesLine = countLine + 1;
    // With zero entries the entries line is not required, so a file may end at the count line.
    std::string_view rest =
        choices > 0 ? std::string_view(LineOf(lines, file.ChoicesLine, "słowa listy", fileName))
                    : std::string_view();
    for (int i = 0; i < choices; ++i) {
        // Each pass takes the text up to the next comma. For example, "a,b" read for 3 entries
        // gives "a", "b" and "", because once rest is empty every further entry is empty. Text
        // after the last counted entry is ignored.
        const std::size_t comma = rest.find(',');
        file.Choices.emplace_back(rest.substr(0, comma));
        rest.remove_prefix(comma == rest.npos ? rest.size() : comma + 1);
    }
    return file;
}
