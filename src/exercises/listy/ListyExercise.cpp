/*
 * Holds a running pick-from-lists exercise: one Cell per row and column, kept row-major at row *
 * ColumnCount + column. Choose records the pupil's option and clears the solution flag; Check
 * empties every cell whose option is wrong; ShowSolution writes the right option with the flag
 * set. Index throws std::out_of_range for any cell outside the table, so bad coordinates never
 * reach the vector.
 */
#include "ListyExercise.h"

#include <stdexcept>

ListyExercise::ListyExercise(ListyFile file)
    : m_file(std::move(file))
    , m_cells(m_file.Rows.size() * m_file.Columns.size()) {}

const std::vector<std::string>& ListyExercise::Options(int column) const {
    return m_file.Columns.at(static_cast<std::size_t>(column)).Options;
}

std::size_t ListyExercise::Index(int row, int column) const {
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
        throw std::out_of_range("no such cell");
    // With 3 columns, row 2 column 1 is cell 7.
    return static_cast<std::size_t>(row * ColumnCount() + column);
}

std::string ListyExercise::OptionText(int column, int option) const {
    const std::vector<std::string>& options = Options(column);
    // Option 0 and options past the list give empty text, which is how an empty cell shows
    // nothing.
    if (option < 1 || option > static_cast<int>(options.size()))
        return {};
    return options[static_cast<std::size_t>(option - 1)];
}

std::string ListyExercise::CellText(int row, int column) const {
    return OptionText(column, Chosen(row, column));
}

void ListyExercise::Choose(int row, int column, int option) {
    if (option < 1 || option > static_cast<int>(Options(column).size()))
        throw std::out_of_range("no such option");
    // A pupil's pick clears BySolution, so the cell is drawn blue again.
    m_cells.at(Index(row, column)) = {option, false};
}

bool ListyExercise::Check() {
    bool allRight = true;
    for (int row = 0; row < RowCount(); ++row) {
        for (int column = 0; column < ColumnCount(); ++column) {
            Cell& cell = m_cells[Index(row, column)];
            // An empty cell never matches, as the file's right answers are digits 1 to 9.
            if (cell.Chosen == m_file.Rows[static_cast<std::size_t>(row)]
                                   .Correct[static_cast<std::size_t>(column)])
                continue;
            allRight = false;
            // Resets the cell to nothing chosen and not filled by the solution.
            cell = {};
        }
    }
    return allRight;
}

void ListyExercise::ShowSolution() {
    for (int row = 0; row < RowCount(); ++row) {
        for (int column = 0; column < ColumnCount(); ++column) {
            const int correct = m_file.Rows[static_cast<std::size_t>(row)]
                                    .Correct[static_cast<std::size_t>(column)];
            // An answer past the column's options has no text to show; the cell stays as it is.
            if (correct > static_cast<int>(Options(column).size()) ||
                CellText(row, column) == OptionText(column, correct))
                continue;
            // Flagged so the form draws the cell black.
            m_cells[Index(row, column)] = {correct, true};
        }
    }
}
