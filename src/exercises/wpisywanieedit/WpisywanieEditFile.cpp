#include "WpisywanieEditFile.h"

#include "exercises/LabelledNumber.h"
#include "shell/ContentError.h"
#include "shell/Fields.h"
#include "shell/Numbers.h"
#include "shell/TextServices.h"

namespace {

constexpr int RowCountLabel = 11;
constexpr int ColumnCountLabel = 10;
constexpr int TitlesLabel = 9;
constexpr int WidthLabel = 8;

class Reader {
public:
    // Holds references, so the lines and the name must outlive the Reader; here it is a local of
    // the parser.
    Reader(const std::vector<std::string>& lines, const std::string& fileName)
        : m_lines(lines)
        , m_fileName(fileName) {}

    // The file line of the given 1-based number; its absence is named with what it should hold.
    const std::string& Line(int number, const std::string& what) const {
        if (number > static_cast<int>(m_lines.size()))
            Refuse(number, "brak wiersza: " + what);
        // Turns the 1-based number into an index; callers pass numbers from 1.
        return m_lines[static_cast<std::size_t>(number - 1)];
    }

    int Number(int number, int labelLength, const std::string& what, int low, int high) const {
        return ReadLabelledNumber(m_lines, number, labelLength, what, low, high, m_fileName);
    }

    // `count` fields of a text, each ended by "*"; what follows the last one is not read.
    std::vector<std::string> Fields(std::string_view text, int count, int number,
                                    const std::string& what) const {
        std::vector<std::string> fields;
        // "ab*cd*rest" with count 2 gives "ab" and "cd" and leaves "rest" unread. A field of
        // exactly WpisywanieEditMaxLetters bytes is accepted.
        for (int i = 1; i <= count; ++i) {
            const std::size_t star = text.find('*');
            if (star == std::string_view::npos)
                Refuse(number, "brakuje gwiazdki „*” po " + what + " nr " + std::to_string(i) +
                                   " (ma ich być " + std::to_string(count) + ")");
            if (static_cast<int>(star) > WpisywanieEditMaxLetters)
                Refuse(number, what + " nr " + std::to_string(i) + " ma więcej niż " +
                                   std::to_string(WpisywanieEditMaxLetters) + " znaków");
            fields.emplace_back(text.substr(0, star));
            text.remove_prefix(star + 1);
        }
        return fields;
    }

    [[noreturn]] void Refuse(int number, const std::string& problem) const {
        throw ContentError(m_fileName, number, problem);
    }

private:
    const std::vector<std::string>& m_lines;
    const std::string& m_fileName;
};

// "2 kot*pies*" gives the two answers "kot" and "pies". A count of 0 gives a box with no accepted
// answers, which Check never counts as right.
std::vector<std::string> ReadAnswers(const Reader& reader, int number, int row, int column) {
    const std::string& line =
        reader.Line(number, "odpowiedzi pola w kolumnie " + std::to_string(column) + ", wierszu " +
                                std::to_string(row));
    // Only one character is the count, so it is 0 to 9 before the limit check.
    if (line.empty() || line[0] < '0' || line[0] > '9')
        reader.Refuse(number, "wiersz ma się zaczynać cyfrą: liczbą odpowiedzi (od 0 do " +
                                  std::to_string(WpisywanieEditMaxAnswers) + ")");
    const int count = line[0] - '0';
    if (count > WpisywanieEditMaxAnswers)
        reader.Refuse(number, "pole może mieć najwyżej " +
                                  std::to_string(WpisywanieEditMaxAnswers) +
                                  " poprawnych odpowiedzi, a ma " + std::to_string(count));
    // The character after the digit separates it from the answers, whatever it is.
    const std::string_view rest =
        line.size() > 2 ? std::string_view(line).substr(2) : std::string_view();
    // A line holding just the digit gives an empty rest, which passes only with a count of 0.
    return reader.Fields(rest, count, number, "odpowiedzi");
}

} // namespace

WpisywanieEditGrid ParseWpisywanieEditFile(const std::vector<std::string>& lines,
                                           const std::string& fileName) {
    const Reader reader(lines, fileName);
    const int rows = reader.Number(1, RowCountLabel, "liczba wierszy", 1, WpisywanieEditMaxRows);
    const int columns =
        reader.Number(2, ColumnCountLabel, "liczba kolumn", 1, WpisywanieEditMaxColumns);

    const std::string& titleLine = reader.Line(3, "tytuły kolumn");
    // Titles start after TitlesLabel characters; a shorter line leaves an empty text, which fails
    // at the first missing star.
    const std::vector<std::string> titles =
        reader.Fields(std::string_view(titleLine).substr(std::min<std::size_t>(
                          titleLine.size(), static_cast<std::size_t>(TitlesLabel))),
                      columns, 3, "tytule kolumny");

    WpisywanieEditGrid grid;
    // Row labels have no label before them and start at the line's first character.
    grid.RowLabels = reader.Fields(reader.Line(4, "opisy wierszy"), rows, 4, "opisie wiersza");
    int number = 5;
    for (int column = 1; column <= columns; ++column) {
        WpisywanieEditColumn& read = grid.Columns.emplace_back();
        read.Title = titles[static_cast<std::size_t>(column - 1)];
        // Only the start line's presence is required; its content is not read.
        reader.Line(number, "początek kolumny " + std::to_string(column));
        ++number;
        read.Width =
            reader.Number(number, WidthLabel, "szerokość kolumny " + std::to_string(column), 1,
                          WpisywanieEditMaxColumnWidth);
        // Kept so that RefuseGridOffStage can blame a grid that is too wide on this line.
        read.WidthLine = number;
        ++number;
        for (int row = 1; row <= rows; ++row, ++number) {
            read.Answers.push_back(ReadAnswers(reader, number, row, column));
            // AnswerLines runs parallel to Answers, one file line per row.
            read.AnswerLines.push_back(number);
        }
    }
    return grid;
}
