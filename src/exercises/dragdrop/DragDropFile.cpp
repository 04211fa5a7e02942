#include "DragDropFile.h"

#include "exercises/LabelledNumber.h"
#include "exercises/dragging/DraggedItemLine.h"

#include <limits>

namespace {

// Bounds for the flags, so any integer is accepted and only 1 counts as set.
constexpr int AnyNumber = std::numeric_limits<int>::max();
// A table or pool placed beyond the 640 × 480 screen would be out of the pupil's reach.
constexpr int MaxCoordinate = 640;

// Line keeps the file line the item came from, so later warnings can name it.
DragDropItem ReadItem(const std::string& line, int lineNumber, const std::string& fileName) {
    const DraggedItemLine read = ReadDraggedItemLine(line, lineNumber, "numer kolumny", fileName);
    return {read.Text, read.Target, lineNumber};
}

} // namespace

DragDropFile ParseDragDropFile(const std::vector<std::string>& lines, const std::string& fileName) {
    DragDropFile file;
    file.Columns =
        ReadLabelledNumber(lines, 1, 8, "liczba kolumn tabeli", 1, DragDropMaxColumns, fileName);
    // The maximum counts the heading row, and the minimum of 2 keeps at least one body row.
    file.Rows = ReadLabelledNumber(lines, 2, 7, "liczba wierszy tabeli (z wierszem nagłówków)", 2,
                                   DragDropMaxBodyRows + 1, fileName);
    file.RowHeight = ReadLabelledNumber(lines, 3, 8, "wysokość wiersza", 1, 480, fileName);
    file.ColumnWidth =
        ReadLabelledNumber(lines, 4, 9, "szerokość kolumny", 1, MaxCoordinate, fileName);
    file.TypeHeadings = ReadLabelledNumber(lines, 5, 14, "znacznik wpisywania nagłówków",
                                           -AnyNumber, AnyNumber, fileName) == 1;
    int next = 6;
    for (int column = 1; column <= file.Columns; ++column, ++next)
        file.Headings.push_back(
            RequiredLine(lines, next, "nagłówek kolumny " + std::to_string(column), fileName));
    file.VerticalPool = ReadLabelledNumber(lines, next, 8, "układ wyrazów do przeniesienia",
                                           -AnyNumber, AnyNumber, fileName) == 1;
    file.PoolLeft =
        ReadLabelledNumber(lines, next + 1, 6, "lewa krawędź wyrazów", 0, MaxCoordinate, fileName);
    file.PoolTop =
        ReadLabelledNumber(lines, next + 2, 6, "górna krawędź wyrazów", 0, 480, fileName);
    file.PoolWidth = ReadLabelledNumber(lines, next + 3, 9, "szerokość miejsca na wyrazy", 0,
                                        MaxCoordinate, fileName);
    const int count =
        ReadLabelledNumber(lines, next + 4, 11, "liczba wyrazów", 1, DragDropMaxItems, fileName);
    // Steps past the four pool lines and the count line to the first item.
    next += 5;
    for (int k = 0; k < count; ++k, ++next)
        file.Items.push_back(
            ReadItem(RequiredLine(lines, next, "wyraz nr " + std::to_string(k + 1), fileName), next,
                     fileName));
    return file;
}
