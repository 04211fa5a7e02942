/*
 * Keeps the pupil's side of a declension table and judges it against the parsed file. Cells are
 * stored column after column, so the cell at (column, row) sits at column * Rows + row. Each cell
 * holds the typed form, the result of the last form check and its letter marks. In phase one,
 * Check compares the forms. A cell found wrong is emptied, and its Right flag is kept for
 * ShowSolution. In the marking mode, a full set of right forms switches to phase two, where only
 * the marks are judged and wrong marks are cleared. Select, NextCell, PreviousCell and
 * AdvanceAfterEnter move the cell that the edit box serves.
 */
#include "PrzypadkiExercise.h"

#include "shell/TextServices.h"

#include <algorithm>

PrzypadkiExercise::PrzypadkiExercise(PrzypadkiFile file)
    : m_file(std::move(file))
    , m_cells(static_cast<std::size_t>(Columns() * Rows)) {}

void PrzypadkiExercise::SetTyped(int column, int row, std::string text) {
    // Cuts the text by bytes to the cell's limit, which the file parser also enforces on each
    // answer.
    if (text.size() > static_cast<std::size_t>(MaxCellLetters))
        text.resize(static_cast<std::size_t>(MaxCellLetters));
    At(column, row).Typed = std::move(text);
}

void PrzypadkiExercise::ToggleLetter(int column, int row, int letter) {
    // Clicks past the end of the typed form are ignored, so marks never point beyond its letters.
    if (letter < static_cast<int>(Typed(column, row).size()))
        At(column, row).Marks.Toggle(letter);
}

void PrzypadkiExercise::Select(int column, int row) {
    // Clamping keeps any later At() call inside m_cells, even for a click or index outside the
    // table.
    m_column = std::clamp(column, 0, Columns() - 1);
    m_row = std::clamp(row, 0, Rows - 1);
}

int PrzypadkiExercise::OtherOfFirstTwo() const {
    // With one column there is no other column, so moving past an end stays in the same column.
    if (Columns() == 1)
        return m_column;
    // From column 2 or later this also returns column 0. For example, with three columns, NextCell
    // from column 2, row 6 goes to column 0, row 0.
    return m_column == 0 ? 1 : 0;
}

void PrzypadkiExercise::NextCell() {
    if (m_row + 1 < Rows) {
        ++m_row;
        return;
    }
    m_row = 0;
    m_column = OtherOfFirstTwo();
}

void PrzypadkiExercise::PreviousCell() {
    if (m_row > 0) {
        --m_row;
        return;
    }
    m_row = Rows - 1;
    m_column = OtherOfFirstTwo();
}

bool PrzypadkiExercise::AdvanceAfterEnter() {
    if (m_row + 1 < Rows) {
        ++m_row;
        return true;
    }
    // Enter reaches the second column only from the bottom of the first one. The bottom of any
    // other column closes the edit box.
    if (m_column != 0 || Columns() == 1)
        return false;
    m_column = 1;
    m_row = 0;
    return true;
}

bool PrzypadkiExercise::CheckForms() {
    bool allRight = true;
    // Every cell is visited, even after a wrong one, so that all wrong cells are emptied and all
    // Right flags are fresh.
    for (int k = 0; k < Columns(); ++k) {
        for (int r = 0; r < Rows; ++r) {
            Cell& cell = At(k, r);
            // The answers are stored with their "$" signs; these are stripped before comparing
            // with what the pupil typed.
            cell.Right = std::ranges::any_of(Answers(k, r).Answers, [&](const std::string& a) {
                return AnswersEqual(WithoutMarks(a), cell.Typed);
            });
            if (!cell.Right) {
                cell.Typed.clear();
                allRight = false;
            }
        }
    }
    return allRight;
}

// Exact comparison, letter case included: the marks are judged on the form as written. A cell
// is right when its marks match either of its answers; every cell must be right.
bool PrzypadkiExercise::CheckMarks() {
    bool allRight = true;
    for (int k = 0; k < Columns(); ++k) {
        for (int r = 0; r < Rows; ++r) {
            Cell& cell = At(k, r);
            // The typed form is spelled out with the pupil's marks, in the same "$" notation the
            // answers use. It is then matched byte for byte.
            const std::string spelled = cell.Marks.Spelled(cell.Typed);
            if (std::ranges::find(Answers(k, r).Answers, spelled) == Answers(k, r).Answers.end()) {
                // Only the marks are dropped; the form found right in phase one stays.
                cell.Marks.Clear();
                allRight = false;
            }
        }
    }
    return allRight;
}

PrzypadkiCheck PrzypadkiExercise::Check() {
    // Once phase two begins, it never ends, so every later check judges only the marks.
    if (m_phaseTwo)
        return CheckMarks() ? PrzypadkiCheck::Solved : PrzypadkiCheck::SomeWrong;
    if (!CheckForms())
        return PrzypadkiCheck::SomeWrong;
    if (m_file.Mode == 1)
        return PrzypadkiCheck::Solved;
    m_phaseTwo = true;
    return PrzypadkiCheck::PhaseTwoBegins;
}

void PrzypadkiExercise::ShowSolution() {
    for (int k = 0; k < Columns(); ++k) {
        for (int r = 0; r < Rows; ++r) {
            Cell& cell = At(k, r);
            // front() relies on ReadCell always giving a cell at least one answer.
            const std::string& first = Answers(k, r).Answers.front();
            // Right flags come from the last form check, so cells that passed keep the pupil's own
            // form.
            if (!cell.Right)
                cell.Typed = WithoutMarks(first);
            // In the marking mode, every cell gets the marks of its first answer, whether its form
            // was right or not.
            if (m_file.Mode == 2)
                cell.Marks.MarkAsIn(first);
        }
    }
}
