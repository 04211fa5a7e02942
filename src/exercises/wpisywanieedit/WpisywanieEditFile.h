#pragma once

#include <string>
#include <vector>

inline constexpr int WpisywanieEditMaxRows = 10;
inline constexpr int WpisywanieEditMaxColumns = 4;
inline constexpr int WpisywanieEditMaxAnswers = 5;
// The longest text a box takes, and so the longest answer a file may accept.
inline constexpr int WpisywanieEditMaxLetters = 200;
inline constexpr int WpisywanieEditMaxColumnWidth = 640;

// One column of the grid: its title, its width in pixels, and the accepted answers of each of
// its boxes, top to bottom.
struct WpisywanieEditColumn {
    std::string Title;
    int Width = 0;
    int WidthLine = 0; // where the width stands in the file, for messages about it
    std::vector<std::vector<std::string>> Answers;
    std::vector<int> AnswerLines;
};

// A grid exercise as its ".wpe" file gives it (Windows-1250 bytes).
struct WpisywanieEditGrid {
    std::vector<std::string> RowLabels;
    std::vector<WpisywanieEditColumn> Columns;

    int RowCount() const { return static_cast<int>(RowLabels.size()); }
    int ColumnCount() const { return static_cast<int>(Columns.size()); }
};

// Reads a ".wpe" file from its lines: the row and column counts after their labels, the column
// titles, the row labels, then per column an ignored line, its width and one line of answers
// per row. Anything the grid could not be run with raises a ContentError naming `fileName`,
// the line and the limit.
WpisywanieEditGrid ParseWpisywanieEditFile(const std::vector<std::string>& lines,
                                           const std::string& fileName);
