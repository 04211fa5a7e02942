#pragma once

#include "DragDropFile.h"
#include "shell/ScreenRect.h"

#include <string>
#include <string_view>
#include <vector>

class RandomSource;
class TextMeasure;

// How a typed heading is offered: Enter forgives blanks around it and the letter case, Tab
// takes the text only exactly as the file has it.
enum class HeadingKey { Enter, Tab };

// Where a dropped item ended.
enum class DropOutcome {
    Placed,     // in the first free body cell of the column under the pointer
    ColumnFull, // over a column without a free cell: back in the pool
    Outside,    // over no column: back in the pool
};

// A running table sorting exercise: the table at its place on the screen, the shuffled items
// with their homes in the pool, which cell each item lies in, and the headings the pupil still
// has to type. Items are numbered from 0, columns and body rows from 1; column 0 is the pool.
// Whether the exercise is finished belongs to the common exercise frame.
class DragDropExercise {
public:
    // The table's top left corner is (left, top); the items are measured in the font they are
    // shown in and shuffled with `random`.
    DragDropExercise(DragDropFile file, int left, int top, const TextMeasure& measure,
                     RandomSource& random);

    const DragDropFile& File() const { return m_file; }
    int ItemCount() const { return static_cast<int>(m_items.size()); }
    const std::string& ItemText(int item) const { return At(item).Text; }
    // The column the item belongs to, in table order once the headings are typed.
    int ItemColumn(int item) const { return At(item).Column; }
    // The column the item lies in; 0 while it is in the pool.
    int PlacedColumn(int item) const { return At(item).Placed; }
    // Where the item's label lies when no drag moves it: its cell, or its home in the pool.
    ScreenRect ItemRect(int item) const;
    ScreenRect Home(int item) const { return At(item).HomeRect; }

    // The whole column, heading cell included, in which a drop lands; edges included.
    ScreenRect DropArea(int column) const;
    // A cell as the table draws it; row 0 is the heading row.
    ScreenRect Cell(int column, int row) const;

    bool HeadingsToType() const { return m_headingsToType; }
    // The column whose heading cell holds the edit box while headings are to be typed.
    int TypingColumn() const { return m_typingColumn; }
    // The file heading (1-based) shown in a table column, or 0 while the cell is empty.
    int HeadingIn(int column) const;
    ScreenRect HeadingLabel(int column) const;
    ScreenRect EditBox() const;
    // A heading offered from the edit box. Answers whether it was taken: a heading not yet
    // placed that matches goes into the typing column and the box moves on to the next column
    // without one; without a match Tab moves the box on and Enter leaves it. After the last
    // heading the items are remapped to the columns the pupil chose. Nothing happens once no
    // headings are to be typed, nor for Enter on an empty text.
    bool TypeHeading(std::string_view text, HeadingKey key);

    // Whether an item may be dragged now: not while headings are to be typed.
    bool DragsAllowed() const { return !m_headingsToType; }
    // Drops an item with the pointer at (x, y): it leaves its cell, then lands in the first
    // free body cell of the first column whose drop area holds the point, or goes home.
    DropOutcome Drop(int item, int x, int y);
    // The item leaves its cell, if it has one, and goes home.
    void SendHome(int item);
    // Sends every item that lies in a wrong column home; answers whether every item lies in
    // its own column.
    bool Check();
    // Every item into its own column, from the first body row down, in item order. Items of a
    // column the table does not have stay in the pool.
    void ShowSolution();

private:
    struct Item {
        std::string Text;
        int Column = 0;
        bool Remapped = false;
        int Placed = 0;
        int Row = 0;
        int Width = 0;
        int Height = 0;
        ScreenRect HomeRect;
    };

    DragDropFile m_file;
    int m_left;
    int m_top;
    std::vector<Item> m_items;
    // Per column (0-based) and body row (0-based): the item there, or -1.
    std::vector<std::vector<int>> m_cells;
    bool m_headingsToType = false;
    std::vector<int> m_headingPosition; // per file heading (0-based): its column, 0 = not typed
    std::vector<int> m_headingIn;       // per column (0-based): its file heading, 0 = none
    int m_typingColumn = 1;

    const Item& At(int item) const { return m_items.at(static_cast<std::size_t>(item)); }
    Item& At(int item) { return m_items.at(static_cast<std::size_t>(item)); }
    void PlaceHomes();
    ScreenRect InCell(const Item& item, int column, int row) const;
    void TakeOut(Item& item);
    void AcceptHeading(int heading);
    void MoveBoxOn();
};
