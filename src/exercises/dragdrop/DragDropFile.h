#pragma once

#include <string>
#include <vector>

inline constexpr int DragDropMaxColumns = 8;
inline constexpr int DragDropMaxBodyRows = 20;
inline constexpr int DragDropMaxItems = 36;

// One word or phrase of the pool and the column it belongs to (1-based, in the order of the
// file's headings). The file may name a column the table does not have; the reader keeps it,
// and such an item can never be placed right.
struct DragDropItem {
    std::string Text;
    int Column = 0;
    int Line = 0; // of the exercise file, 1-based
};

// A table sorting exercise as its ".ddr" file gives it (texts in Windows-1250).
struct DragDropFile {
    int Columns = 0;
    int Rows = 0; // the heading row included
    int RowHeight = 0;
    int ColumnWidth = 0;
    bool TypeHeadings = false;
    std::vector<std::string> Headings; // one per column, in file order
    bool VerticalPool = false;
    int PoolLeft = 0;
    int PoolTop = 0;
    int PoolWidth = 0;
    std::vector<DragDropItem> Items;
};

// Reads a ".ddr" file from its lines. Anything the exercise could not be shown with (a count
// beyond the table's or the pool's capacity, a missing line, a number that is none, an item
// without its column) raises a ContentError naming `fileName` and the line.
DragDropFile ParseDragDropFile(const std::vector<std::string>& lines, const std::string& fileName);
