#pragma once

#include "WpisywanieEditFile.h"

#include <string>
#include <vector>

enum class BoxColour {
    Black, // untouched, or emptied by a check
    Blue,  // changed since: the pupil's own text, or the solution
};

// One box of the grid: column and row, both from 0.
struct GridCell {
    int Column = 0;
    int Row = 0;

    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// A running grid exercise: what each box holds, what the last check found, and the current
// box. Whether the exercise is finished belongs to the common exercise frame.
class WpisywanieEditExercise {
public:
    // `grid` as ParseWpisywanieEditFile gives it: at least one row and one column, else
    // std::invalid_argument.
    explicit WpisywanieEditExercise(WpisywanieEditGrid grid);

    const WpisywanieEditGrid& Grid() const { return m_grid; }
    int RowCount() const { return m_grid.RowCount(); }
    int ColumnCount() const { return m_grid.ColumnCount(); }

    const std::string& Text(GridCell cell) const { return Box(cell).Text; }
    BoxColour Colour(GridCell cell) const { return Box(cell).Colour; }
    bool Right(GridCell cell) const { return Box(cell).Right; }

    // Any change of a box's text turns it blue; text beyond a box's capacity is cut.
    void SetText(GridCell cell, std::string text);

    GridCell Current() const { return m_current; }
    // A cell outside the grid throws std::out_of_range.
    void Select(GridCell cell);
    // Down the column; after its last row, the first row of the next column, and after the
    // last column the first.
    void Next();
    // Up the column; before its first row, the last row of the column before, and before the
    // first column the last.
    void Previous();

    // Judges every box with AnswersEqual against its accepted answers in order. A box that
    // matches none is emptied and turns black; one without accepted answers is never right and
    // keeps its text. Answers whether every box is right.
    bool Check();
    // Every box not right shows its first accepted answer; one without answers keeps its text.
    void ShowSolution();

private:
    struct BoxState {
        std::string Text;
        BoxColour Colour = BoxColour::Black;
        bool Right = false;
    };

    WpisywanieEditGrid m_grid;
    std::vector<BoxState> m_boxes; // column by column
    GridCell m_current;

    std::size_t IndexOf(GridCell cell) const;
    const BoxState& Box(GridCell cell) const { return m_boxes[IndexOf(cell)]; }
    const std::vector<std::string>& Answers(GridCell cell) const;
};
