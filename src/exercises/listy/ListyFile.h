#pragma once

#include <string>
#include <vector>

// One column of the table: its title and the options its pop-up list offers, in file order.
struct ListyColumn {
    std::string Title;
    std::vector<std::string> Options;
};

// One row: the text drawn left of the cells and, per column, the number (1-based) of the
// option that is right in that column.
struct ListyRow {
    std::string Text;
    std::vector<int> Correct;
};

struct ListyFile {
    static constexpr int MaxRows = 20;
    static constexpr int MaxColumns = 8;
    static constexpr int MaxOptions = 9;

    int RowSpacing = 0;
    int FirstColumnLeft = 0;
    std::vector<ListyColumn> Columns;
    std::vector<ListyRow> Rows;
};

// A correct option number that no option of its column has: such a cell can never be right.
struct ListyUnreachableAnswer {
    int Row = 0;    // 0-based
    int Column = 0; // 0-based
};

// Reads a ".lst" file from its lines (Windows-1250 bytes): the row count, the row spacing and
// the column count after labels of 11, 14 and 12 characters; the column titles, each ended by
// ","; all rows on one line, each its text, "*", one digit per column and one separator; the
// first column's left; then per column its option count and a line of options ended by ",".
// Anything the exercise could not be run with, limits included, raises a ContentError naming
// `fileName` and the line.
ListyFile ParseListyFile(const std::vector<std::string>& lines, const std::string& fileName);

// The cells whose correct option lies past the options of their column, row by row.
std::vector<ListyUnreachableAnswer> UnreachableAnswers(const ListyFile& file);

// The file line that holds the rows, for messages about them.
inline constexpr int ListyRowsLine = 5;
