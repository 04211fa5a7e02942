/*
 * Turns the lines of a ".mdc" file into a PrzypadkiFile. The file has a fixed layout: the
 * second-phase instruction, the mode, the number of words, one heading line per word, the label's
 * left and top, the label text, then one line of comma-separated forms per word. Each value is
 * read through ReadLabelledText or ReadLabelledNumber with its own label length and range. Every
 * limit the table depends on is checked here and raises a ContentError. The errors name the file
 * and the line, so the screen can trust the sizes it gets.
 */
#include "PrzypadkiFile.h"

#include "exercises/LabelledNumber.h"
#include "exercises/lettermarks/LetterMarks.h"
#include "shell/ContentError.h"
#include "shell/TextServices.h"

namespace {

constexpr int InstructionLabel = 17;
constexpr int NumberLabel = 10;
constexpr int HeadingLabel = 10;
constexpr int WordPositionLabel = 11;
constexpr int WordLabel = 6;
constexpr int ColumnLabel = 10;
constexpr int StageWidth = 640;
constexpr int StageHeight = 480;

// A "*" splits the text into two answers at its first occurrence; any later "*" stays inside the
// second answer. Empty text still gives one empty answer.
PrzypadkiCell ReadCell(std::string_view text, const std::string& fileName, int lineNumber) {
    PrzypadkiCell cell;
    const std::size_t star = text.find('*');
    if (star == text.npos)
        cell.Answers.emplace_back(text);
    else {
        cell.Answers.emplace_back(text.substr(0, star));
        cell.Answers.emplace_back(text.substr(star + 1));
    }
    for (const std::string& answer : cell.Answers) {
        // The length is counted in bytes, which is one per letter in Windows-1250. Only the first
        // 20 bytes of an over-long form are quoted in the message.
        if (static_cast<int>(answer.size()) > MaxCellLetters)
            throw ContentError(fileName, lineNumber,
                               "forma „" + answer.substr(0, 20) + "…” ma więcej niż " +
                                   std::to_string(MaxCellLetters) + " znaków");
    }
    return cell;
}

std::array<PrzypadkiCell, PrzypadkiFile::Rows>
ReadColumn(const std::string& line, const std::string& fileName, int lineNumber) {
    std::string_view rest(line);
    std::array<PrzypadkiCell, PrzypadkiFile::Rows> cells;
    // Fills exactly Rows cells. With fewer commas, the cells after the last form are read from an
    // empty view and get one empty answer each. For example, "a,b" gives "a", "b" and five empty
    // cells.
    for (PrzypadkiCell& cell : cells) {
        const std::size_t comma = rest.find(',');
        cell = ReadCell(rest.substr(0, comma), fileName, lineNumber);
        // When no comma is left, the whole rest is consumed, so the next cells see nothing.
        rest.remove_prefix(comma == rest.npos ? rest.size() : comma + 1);
    }
    // The table has seven rows; an eighth form would silently vanish.
    if (!Trim(rest).empty())
        throw ContentError(fileName, lineNumber,
                           "wiersz ma więcej niż " + std::to_string(PrzypadkiFile::Rows) +
                               " form oddzielonych przecinkami (tyle jest przypadków)");
    return cells;
}

} // namespace

PrzypadkiFile ParsePrzypadkiFile(const std::vector<std::string>& lines,
                                 const std::string& fileName) {
    PrzypadkiFile file;
    file.StageTwoInstruction =
        ReadLabelledText(lines, 1, InstructionLabel, "drugie polecenie", fileName);
    file.Mode = ReadLabelledNumber(lines, 2, NumberLabel, "tryb ćwiczenia", 1, 2, fileName);
    // This count fixes the line number of everything after the headings.
    const int columns = ReadLabelledNumber(lines, 3, NumberLabel, "liczba odmienianych wyrazów", 1,
                                           PrzypadkiFile::MaxColumns, fileName);
    for (int k = 0; k < columns; ++k)
        file.Headings.push_back(ReadLabelledText(
            lines, 4 + k, HeadingLabel, "nagłówek kolumny " + std::to_string(k + 1), fileName));
    file.WordLeft = ReadLabelledNumber(lines, 4 + columns, WordPositionLabel,
                                       "lewa krawędź podpisu", 0, StageWidth - 1, fileName);
    file.WordTop = ReadLabelledNumber(lines, 5 + columns, WordPositionLabel,
                                      "górna krawędź podpisu", 0, StageHeight - 1, fileName);
    file.Word = ReadLabelledText(lines, 6 + columns, WordLabel, "podpis", fileName);
    for (int k = 0; k < columns; ++k) {
        const int lineNumber = 7 + columns + k;
        file.Columns.push_back(ReadColumn(
            ReadLabelledText(lines, lineNumber, ColumnLabel,
                             "formy wyrazu z kolumny " + std::to_string(k + 1), fileName),
            fileName, lineNumber));
        // Kept beside each column so that later file checks can point at the line of its forms.
        file.ColumnLines.push_back(lineNumber);
    }
    return file;
}
