#include "WpisywanieCBFile.h"

#include "exercises/LabelledNumber.h"
#include "exercises/lettermarks/LetterMarks.h"
#include "shell/ContentError.h"

namespace {

constexpr int InstructionLabel = 17;
constexpr int ModeLabel = 10;
constexpr int RowCountLabel = 11;
constexpr int ChoiceCountLabel = 13;
constexpr int LayoutLabel = 11;
constexpr int DropDownTitleLabel = 8;
constexpr int TypingTitleLabel = 9;
constexpr int GapLabel = 9;
constexpr int MaxGap = 100;

// Splits "prompt*answer*digit" at the first two stars, so "kot*k$ot*2" gives prompt "kot", answer
// "k$ot" and RightChoice 2; anything after the digit is ignored.
WpisywanieCBRow ReadRow(const std::string& line, const std::string& fileName, int lineNumber) {
    const std::size_t first = line.find('*');
    // Without a first star the second search is skipped and stays npos, so one error covers a
    // missing first or second star.
    const std::size_t second = first == line.npos ? line.npos : line.find('*', first + 1);
    if (second == line.npos)
        throw ContentError(fileName, lineNumber,
                           "wiersz ma mieć postać: polecenie*odpowiedź*numer dobrego słowa z "
                           "listy");
    WpisywanieCBRow row;
    row.Prompt = line.substr(0, first);
    row.Answer = line.substr(first + 1, second - first - 1);
    row.Line = lineNumber;
    // Only one character is read, so RightChoice is 0 to 9; a line ending at the second star reads
    // as '\0' and fails the check. A 0, or a number above the choice count, passes here.
    const char digit = second + 1 < line.size() ? line[second + 1] : '\0';
    if (digit < '0' || digit > '9')
        throw ContentError(fileName, lineNumber,
                           "po drugiej gwiazdce ma stać cyfra: numer dobrego słowa z listy");
    row.RightChoice = digit - '0';
    // The limit counts bytes of the answer as written, "$" marks included.
    if (static_cast<int>(row.Answer.size()) > MaxCellLetters)
        throw ContentError(fileName, lineNumber,
                           "odpowiedź ma więcej niż " + std::to_string(MaxCellLetters) + " znaków");
    return row;
}

} // namespace

WpisywanieCBFile ParseWpisywanieCBFile(const std::vector<std::string>& lines,
                                       const std::string& fileName) {
    WpisywanieCBFile file;
    file.StageTwoInstruction =
        ReadLabelledText(lines, 1, InstructionLabel, "drugie polecenie", fileName);
    file.Mode = ReadLabelledNumber(lines, 2, ModeLabel, "tryb ćwiczenia", 1, 2, fileName);
    const int rows = ReadLabelledNumber(lines, 3, RowCountLabel, "liczba wierszy tabeli", 1,
                                        WpisywanieCBFile::MaxRows, fileName);
    const int choices = ReadLabelledNumber(lines, 4, ChoiceCountLabel, "liczba słów na liście", 1,
                                           WpisywanieCBFile::MaxChoices, fileName);
    // Any value within ±1000000 is accepted, but only 0 sets TypingFirst; 1, 5 or -3 all put the
    // drop-down column first.
    file.TypingFirst = ReadLabelledNumber(lines, 5, LayoutLabel, "układ kolumn (0 lub 1)", -1000000,
                                          1000000, fileName) == 0;
    file.DropDownTitle =
        ReadLabelledText(lines, 6, DropDownTitleLabel, "tytuł kolumny z listą", fileName);
    file.TypingTitle =
        ReadLabelledText(lines, 7, TypingTitleLabel, "tytuł kolumny do wpisywania", fileName);
    file.Gap =
        ReadLabelledNumber(lines, 8, GapLabel, "odstęp między kolumnami", 0, MaxGap, fileName);
    // Label length 0: the whole line is the list text.
    const std::string choiceLine = ReadLabelledText(lines, 9, 0, "słowa listy", fileName);
    std::string_view rest(choiceLine);
    // Exactly `choices` words are taken and extra ones are ignored; once the stars run out the
    // rest become empty strings, so "a*b" with three choices gives "a", "b", "".
    for (int i = 0; i < choices; ++i) {
        const std::size_t star = rest.find('*');
        file.Choices.emplace_back(rest.substr(0, star));
        rest.remove_prefix(star == rest.npos ? rest.size() : star + 1);
    }
    for (int k = 0; k < rows; ++k) {
        const int lineNumber = 10 + k;
        file.Rows.push_back(
            ReadRow(ReadLabelledText(lines, lineNumber, 0,
                                     "wiersz tabeli nr " + std::to_string(k + 1), fileName),
                    fileName, lineNumber));
    }
    return file;
}
