#pragma once

#include "ListyFile.h"

#include <string>
#include <vector>

// A running pick-from-lists exercise: the option the pupil chose in every cell and which cells
// the solution filled. Rows and columns are numbered from 0, options from 1 as in the file;
// 0 means nothing chosen.
class ListyExercise {
public:
    explicit ListyExercise(ListyFile file);

    const ListyFile& File() const { return m_file; }
    int RowCount() const { return static_cast<int>(m_file.Rows.size()); }
    int ColumnCount() const { return static_cast<int>(m_file.Columns.size()); }
    const std::vector<std::string>& Options(int column) const;

    int Chosen(int row, int column) const { return m_cells.at(Index(row, column)).Chosen; }
    // The text the cell shows: its option, or nothing.
    std::string CellText(int row, int column) const;
    // Whether the solution wrote the cell's text (drawn black) rather than the pupil (blue).
    bool FilledBySolution(int row, int column) const {
        return m_cells.at(Index(row, column)).BySolution;
    }

    // An option outside the column's list throws std::out_of_range.
    void Choose(int row, int column, int option);
    // Every cell whose choice is not the right option is emptied; answers whether all were
    // right.
    bool Check();
    // Every cell whose text is not its right option's text gets that option.
    void ShowSolution();

private:
    struct Cell {
        int Chosen = 0;
        bool BySolution = false;
    };

    ListyFile m_file;
    std::vector<Cell> m_cells;

    std::size_t Index(int row, int column) const;
    std::string OptionText(int column, int option) const;
};
