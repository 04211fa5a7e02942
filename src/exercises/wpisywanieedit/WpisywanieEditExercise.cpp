/*
 * Keeps each box's text, colour and last verdict in one vector, ordered column by column. IndexOf
 * maps cells into it and throws for any cell outside the grid. Text changes come through SetText,
 * from the pupil or from ShowSolution. Check judges every box, empties the wrong ones and records
 * Right, which ShowSolution reads to fill in only boxes not found right. Next and Previous walk
 * the cells and wrap across columns.
 */
#include "WpisywanieEditExercise.h"

#include "shell/TextServices.h"

#include <algorithm>
#include <stdexcept>

WpisywanieEditExercise::WpisywanieEditExercise(WpisywanieEditGrid grid)
    : m_grid(std::move(grid)) {
    if (m_grid.RowCount() < 1 || m_grid.ColumnCount() < 1)
        throw std::invalid_argument("WpisywanieEditExercise: a grid needs a row and a column");
    for (const WpisywanieEditColumn& column : m_grid.Columns) {
        // Each column needs one answer list per row, or Answers would index past its end.
        if (static_cast<int>(column.Answers.size()) != m_grid.RowCount())
            throw std::invalid_argument("WpisywanieEditExercise: a column without every row");
    }
    // Every box starts empty, black and not right.
    m_boxes.resize(static_cast<std::size_t>(m_grid.RowCount() * m_grid.ColumnCount()));
}

std::size_t WpisywanieEditExercise::IndexOf(GridCell cell) const {
    if (cell.Column < 0 || cell.Column >= ColumnCount() || cell.Row < 0 || cell.Row >= RowCount())
        throw std::out_of_range("WpisywanieEditExercise: no box at column " +
                                std::to_string(cell.Column) + ", row " + std::to_string(cell.Row));
    // With 3 rows, column 1, row 2 maps to index 5.
    return static_cast<std::size_t>(cell.Column * RowCount() + cell.Row);
}

const std::vector<std::string>& WpisywanieEditExercise::Answers(GridCell cell) const {
    return m_grid.Columns[static_cast<std::size_t>(cell.Column)]
        .Answers[static_cast<std::size_t>(cell.Row)];
}

void WpisywanieEditExercise::SetText(GridCell cell, std::string text) {
    BoxState& box = m_boxes[IndexOf(cell)];
    if (text.size() > static_cast<std::size_t>(WpisywanieEditMaxLetters))
        text.resize(static_cast<std::size_t>(WpisywanieEditMaxLetters));
    box.Text = std::move(text);
    // Any call turns the box blue, even with the same or an empty text.
    box.Colour = BoxColour::Blue;
}

void WpisywanieEditExercise::Select(GridCell cell) {
    // Called only for its out_of_range check, so Select never leaves m_current outside the grid.
    IndexOf(cell);
    m_current = cell;
}

void WpisywanieEditExercise::Next() {
    // With 3 rows and 2 columns, (0,2) goes to (1,0), and (1,2) wraps to (0,0).
    if (++m_current.Row < RowCount())
        return;
    m_current.Row = 0;
    m_current.Column = (m_current.Column + 1) % ColumnCount();
}

void WpisywanieEditExercise::Previous() {
    if (--m_current.Row >= 0)
        return;
    m_current.Row = RowCount() - 1;
    // Adding ColumnCount before the modulo keeps it non-negative: from column 0 it gives
    // ColumnCount − 1.
    m_current.Column = (m_current.Column + ColumnCount() - 1) % ColumnCount();
}

bool WpisywanieEditExercise::Check() {
    bool allRight = true;
    for (int column = 0; column < ColumnCount(); ++column) {
        for (int row = 0; row < RowCount(); ++row) {
            const GridCell cell{column, row};
            BoxState& box = m_boxes[IndexOf(cell)];
            const std::vector<std::string>& answers = Answers(cell);
            // any_of over an empty list is false, so a box without answers is never right and
            // makes the whole check fail.
            box.Right = std::ranges::any_of(
                answers, [&](const std::string& answer) { return AnswersEqual(answer, box.Text); });
            // Without an accepted answer no text is wrong either: the box is left as it is.
            if (!box.Right && !answers.empty()) {
                box.Text.clear();
                box.Colour = BoxColour::Black;
            }
            // Every box is still judged after a wrong one, so all wrong boxes are emptied in one
            // check.
            allRight = allRight && box.Right;
        }
    }
    return allRight;
}

void WpisywanieEditExercise::ShowSolution() {
    for (int column = 0; column < ColumnCount(); ++column) {
        for (int row = 0; row < RowCount(); ++row) {
            const GridCell cell{column, row};
            // Reads Right from the last Check; before any check every box with answers gets its
            // first one. SetText turns each of them blue.
            if (!Right(cell) && !Answers(cell).empty())
                SetText(cell, Answers(cell).front());
        }
    }
}
