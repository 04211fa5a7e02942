#include "ListyFile.h"

#include "exercises/LabelledNumber.h"
#include "shell/ContentError.h"

namespace {

constexpr int RowCountLabel = 11;
constexpr int SpacingLabel = 14;
constexpr int ColumnCountLabel = 12;
constexpr int TitlesLabel = 9;
constexpr int LeftLabel = 12;
constexpr int OptionCountLabel = 13;
// Enough for any table that fits the screen, with room for rows placed partly off it.
constexpr int MaxSpacing = 480;
constexpr int MaxPlace = 10000;

const std::string& LineAt(const std::vector<std::string>& lines, int lineNumber,
                          const std::string& what, const std::string& fileName) {
    if (static_cast<int>(lines.size()) < lineNumber)
        throw ContentError(fileName, lineNumber, "brak wiersza, w którym ma stać " + what);
    return lines[static_cast<std::size_t>(lineNumber - 1)];
}

// The fields of a line after its label, each ended by ",". A big table's lines run past the
// 255 characters the program's usual search reaches, so the whole line is searched: nothing
// an author wrote is dropped. Fields after the first `count` are not used.
std::vector<std::string> CommaFields(const std::string& line, std::size_t labelLength, int count,
                                     const std::string& what, const std::string& fileName,
                                     int lineNumber) {
    std::vector<std::string> fields;
    // A line shorter than its label starts the search at its end, finds no comma and reports the
    // first field missing.
    std::size_t start = std::min(labelLength, line.size());
    while (static_cast<int>(fields.size()) < count) {
        const std::size_t comma = line.find(',', start);
        if (comma == std::string::npos)
            throw ContentError(fileName, lineNumber,
                               "brak " + what + " nr " + std::to_string(fields.size() + 1) +
                                   " zakończonego przecinkiem (ma ich być " +
                                   std::to_string(count) + ")");
        // Text between commas is taken as is, so ",," gives an empty field; with count 2, "X,Y,Z,"
        // yields "X" and "Y".
        fields.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    return fields;
}

std::vector<ListyRow> ReadRows(const std::string& line, int rowCount, int columnCount,
                               const std::string& fileName) {
    std::vector<ListyRow> rows;
    // For "kot*12;pies*21;" with 2 columns, the first star is at 3, so the text is "kot", the
    // digits sit at 4 and 5, and the next row starts at 3 + 2 + 2 = 7, "pies".
    std::size_t at = 0;
    for (int row = 1; row <= rowCount; ++row) {
        const std::size_t star = line.find('*', at);
        if (star == std::string::npos)
            throw ContentError(fileName, ListyRowsLine,
                               "brak wiersza tabeli nr " + std::to_string(row) +
                                   " zakończonego gwiazdką „*” (ma ich być " +
                                   std::to_string(rowCount) + ")");
        ListyRow result;
        result.Text = line.substr(at, star - at);
        for (int column = 1; column <= columnCount; ++column) {
            // Column c's digit stands c places after the star.
            const std::size_t digit = star + static_cast<std::size_t>(column);
            // A 0 would make an empty cell right; anything else is no option number at all.
            if (digit >= line.size() || line[digit] < '1' || line[digit] > '9')
                throw ContentError(fileName, ListyRowsLine,
                                   "w wierszu tabeli nr " + std::to_string(row) +
                                       " po gwiazdce ma stać " + std::to_string(columnCount) +
                                       " cyfr od 1 do 9, po jednej na kolumnę");
            // Turns the character '1' to '9' into the number 1 to 9.
            result.Correct.push_back(line[digit] - '0');
        }
        rows.push_back(std::move(result));
        // The digits are followed by one separator character, which is not part of the next
        // row's text.
        at = std::min(line.size(), star + static_cast<std::size_t>(columnCount) + 2);
    }
    return rows;
}

} // namespace

ListyFile ParseListyFile(const std::vector<std::string>& lines, const std::string& fileName) {
    ListyFile file;
    const int rowCount = ReadLabelledNumber(lines, 1, RowCountLabel, "liczba wierszy tabeli", 1,
                                            ListyFile::MaxRows, fileName);
    file.RowSpacing = ReadLabelledNumber(lines, 2, SpacingLabel, "odstęp między wierszami", 0,
                                         MaxSpacing, fileName);
    const int columnCount = ReadLabelledNumber(lines, 3, ColumnCountLabel, "liczba kolumn", 1,
                                               ListyFile::MaxColumns, fileName);
    const std::vector<std::string> titles =
        CommaFields(LineAt(lines, 4, "tytuły kolumn", fileName), TitlesLabel, columnCount,
                    "tytułu kolumny", fileName, 4);
    file.Rows = ReadRows(LineAt(lines, ListyRowsLine, "wiersze tabeli", fileName), rowCount,
                         columnCount, fileName);
    file.FirstColumnLeft = ReadLabelledNumber(lines, 6, LeftLabel, "położenie pierwszej kolumny",
                                              -MaxPlace, MaxPlace, fileName);
    for (int column = 0; column < columnCount; ++column) {
        const int countLine = 7 + 2 * column;
        const int count = ReadLabelledNumber(lines, countLine, OptionCountLabel,
                                             "liczba możliwości do wyboru w kolumnie nr " +
                                                 std::to_string(column + 1),
                                             1, ListyFile::MaxOptions, fileName);
        file.Columns.push_back(
            {titles[static_cast<std::size_t>(column)],
             CommaFields(LineAt(lines, countLine + 1, "możliwości do wyboru", fileName), 0, count,
                         "możliwości do wyboru", fileName, countLine + 1)});
    }
    return file;
}

// Reports cells row by row, then column by column, each once.
std::vector<ListyUnreachableAnswer> UnreachableAnswers(const ListyFile& file) {
    std::vector<ListyUnreachableAnswer> result;
    for (std::size_t row = 0; row < file.Rows.size(); ++row) {
        for (std::size_t column = 0; column < file.Columns.size(); ++column) {
            if (file.Rows[row].Correct[column] >
                static_cast<int>(file.Columns[column].Options.size()))
                result.push_back({static_cast<int>(row), static_cast<int>(column)});
        }
    }
    return result;
}
