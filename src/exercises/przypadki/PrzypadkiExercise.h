#pragma once

#include "exercises/lettermarks/LetterMarks.h"
#include "exercises/przypadki/PrzypadkiFile.h"

#include <string>
#include <vector>

// What one check of the declension table found.
enum class PrzypadkiCheck {
    SomeWrong,
    Solved,
    // Every form is right and the letters are to be marked next.
    PhaseTwoBegins,
};

// The running declension table: the pupil's forms, which cell the edit box serves, the two
// phases and their checks. Columns and rows count from 0 here.
class PrzypadkiExercise {
public:
    static constexpr int Rows = PrzypadkiFile::Rows;

    explicit PrzypadkiExercise(PrzypadkiFile file);

    const PrzypadkiFile& File() const { return m_file; }
    int Columns() const { return static_cast<int>(m_file.Columns.size()); }
    bool InPhaseTwo() const { return m_phaseTwo; }

    const std::string& Typed(int column, int row) const { return At(column, row).Typed; }
    void SetTyped(int column, int row, std::string text);
    bool Right(int column, int row) const { return At(column, row).Right; }
    const LetterMarks& Marks(int column, int row) const { return At(column, row).Marks; }
    void ToggleLetter(int column, int row, int letter);

    int CurrentColumn() const { return m_column; }
    int CurrentRow() const { return m_row; }
    void Select(int column, int row);
    // Tab and Down: the next row; after the last row the other of the first two columns.
    void NextCell();
    // Up: the previous row; before the first row the other of the first two columns.
    void PreviousCell();
    // Enter: down the first column, then down the second; false when the edit box is to go
    // away (after the last row of any column but the first).
    bool AdvanceAfterEnter();

    PrzypadkiCheck Check();
    // The first answer in every cell not found right, and in the marking mode its marks.
    void ShowSolution();

private:
    struct Cell {
        std::string Typed;
        bool Right = false;
        LetterMarks Marks;
    };

    PrzypadkiFile m_file;
    std::vector<Cell> m_cells;
    int m_column = 0;
    int m_row = 0;
    bool m_phaseTwo = false;

    Cell& At(int column, int row) { return m_cells[static_cast<std::size_t>(column * Rows + row)]; }
    const Cell& At(int column, int row) const {
        return m_cells[static_cast<std::size_t>(column * Rows + row)];
    }
    const PrzypadkiCell& Answers(int column, int row) const {
        return m_file.Columns[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
    }
    int OtherOfFirstTwo() const;
    bool CheckForms();
    bool CheckMarks();
};
