/*
 * Holds the state of a running table sorting exercise: items shuffled and measured, their home
 * rectangles in the pool, a grid of item indices per column and body row, and, while headings are
 * to be typed, the mapping between file headings and table columns. Drop, SendHome, Check and
 * ShowSolution all go through TakeOut, which keeps an item's Placed and Row in step with the grid.
 * Rectangles are computed on demand from the table corner and the file's column width and row
 * height. Row 0 is the heading row, so body row 1 lies one row height below the top.
 */
#include "DragDropExercise.h"

#include "exercises/SwapShuffle.h"
#include "shell/TextMeasure.h"
#include "shell/TextServices.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int PoolGap = 15;
constexpr int ListGap = 2;
constexpr int MaxEditBoxHeight = 20;

// Makes the comparison ignore blanks around the text and ASCII letter case.
std::string Loosely(std::string_view text) {
    return UpperAscii(Trim(text));
}

} // namespace

DragDropExercise::DragDropExercise(DragDropFile file, int left, int top, const TextMeasure& measure,
                                   RandomSource& random)
    : m_file(std::move(file))
    , m_left(left)
    , m_top(top)
    , m_headingsToType(m_file.TypeHeadings)
    , m_headingPosition(static_cast<std::size_t>(m_file.Columns), 0)
    , m_headingIn(static_cast<std::size_t>(m_file.Columns), 0) {
    // Rows must be at least 2 because row 0 is the heading row, leaving at least one body row.
    if (m_file.Items.empty() || m_file.Columns < 1 || m_file.Rows < 2)
        throw std::invalid_argument("DragDropExercise: a table and at least one item are needed");
    // The shuffle comes first, so item indices follow the shuffled order. Twice as many swaps as
    // items are made.
    ShuffleBySwaps(m_file.Items, 2 * static_cast<int>(m_file.Items.size()), random);
    for (const DragDropItem& source : m_file.Items) {
        Item item;
        item.Text = source.Text;
        item.Column = source.Column;
        item.Width = measure.Width(item.Text);
        item.Height = measure.Height(item.Text);
        m_items.push_back(std::move(item));
    }
    // Each column gets Rows-1 body cells, all free.
    m_cells.assign(static_cast<std::size_t>(m_file.Columns),
                   std::vector<int>(static_cast<std::size_t>(m_file.Rows - 1), -1));
    // Without typing, column n shows file heading n from the start.
    if (!m_file.TypeHeadings) {
        for (int column = 1; column <= m_file.Columns; ++column)
            m_headingIn[static_cast<std::size_t>(column - 1)] = column;
    }
    PlaceHomes();
}

void DragDropExercise::PlaceHomes() {
    // All items in a vertical list are spaced by the height of the first item.
    const int listStep = m_items.front().Height + ListGap;
    int offset = 0;
    int rowTop = m_file.PoolTop;
    // In a horizontal pool, with a pool 200 wide and items 80 wide: the first is at 0, the second
    // at 95 (95+80=175 fits), the third would reach 270, so it opens a new row.
    for (std::size_t k = 0; k < m_items.size(); ++k) {
        Item& item = m_items[k];
        if (m_file.VerticalPool) {
            item.HomeRect = {m_file.PoolLeft, m_file.PoolTop + static_cast<int>(k) * listStep,
                             item.Width, item.Height};
            continue;
        }
        // Tested even at the start of a row, so an item wider than the pool opens a row of
        // its own.
        if (offset + item.Width > m_file.PoolWidth) {
            // The new row lies lower by the height of the item that wraps, not the tallest item of
            // the row above.
            rowTop += item.Height;
            offset = 0;
        }
        item.HomeRect = {m_file.PoolLeft + offset, rowTop, item.Width, item.Height};
        offset += item.Width + PoolGap;
    }
}

ScreenRect DragDropExercise::ItemRect(int item) const {
    const Item& it = At(item);
    return it.Placed == 0 ? it.HomeRect : InCell(it, it.Placed, it.Row);
}

ScreenRect DragDropExercise::InCell(const Item& item, int column, int row) const {
    const int W = m_file.ColumnWidth;
    const int H = m_file.RowHeight;
    // The item is centred in its cell, with division rounding down.
    return {DropArea(column).Left + (W - item.Width) / 2, m_top + row * H + (H - item.Height) / 2,
            item.Width, item.Height};
}

ScreenRect DragDropExercise::DropArea(int column) const {
    const int W = m_file.ColumnWidth;
    // The area runs from one pixel left of the column over all rows, heading included;
    // neighbouring areas overlap at the border.
    return {m_left + (column - 1) * W - 1, m_top, W, m_file.Rows * m_file.RowHeight};
}

ScreenRect DragDropExercise::Cell(int column, int row) const {
    const int W = m_file.ColumnWidth;
    const int H = m_file.RowHeight;
    // Column 1 starts at the table edge and the others one pixel left. With W=100 and left=10:
    // column 1 is 10..110, column 2 is 109..210.
    const int left = column == 1 ? m_left : m_left + (column - 1) * W - 1;
    const int right = m_left + column * W;
    return {left, m_top + row * H, right - left, H};
}

int DragDropExercise::HeadingIn(int column) const {
    return m_headingIn.at(static_cast<std::size_t>(column - 1));
}

ScreenRect DragDropExercise::HeadingLabel(int column) const {
    const int W = m_file.ColumnWidth;
    const int top = m_file.TypeHeadings ? m_top + 2 : m_top + 1;
    return {m_left + (column - 1) * W, top, std::max(1, W - 4), std::max(1, m_file.RowHeight - 3)};
}

ScreenRect DragDropExercise::EditBox() const {
    const int W = m_file.ColumnWidth;
    // Inset 3 pixels in the heading cell, with its height clamped to 1..20.
    return {m_left + (m_typingColumn - 1) * W + 3, m_top + 3, std::max(1, W - 6),
            std::clamp(m_file.RowHeight - 6, 1, MaxEditBoxHeight)};
}

bool DragDropExercise::TypeHeading(std::string_view text, HeadingKey key) {
    if (!m_headingsToType || (key == HeadingKey::Enter && text.empty()))
        return false;
    // Headings already placed are skipped, and the first match in file order is taken.
    for (int heading = 1; heading <= m_file.Columns; ++heading) {
        if (m_headingPosition[static_cast<std::size_t>(heading - 1)] != 0)
            continue;
        const std::string& given = m_file.Headings[static_cast<std::size_t>(heading - 1)];
        const bool match =
            key == HeadingKey::Enter ? Loosely(text) == Loosely(given) : text == given;
        if (match) {
            AcceptHeading(heading);
            return true;
        }
    }
    if (key == HeadingKey::Tab)
        MoveBoxOn();
    return false;
}

void DragDropExercise::AcceptHeading(int heading) {
    m_headingPosition[static_cast<std::size_t>(heading - 1)] = m_typingColumn;
    m_headingIn[static_cast<std::size_t>(m_typingColumn - 1)] = heading;
    // While any column still lacks a heading, the box moves on; after the last one, the items are
    // remapped.
    if (std::ranges::find(m_headingIn, 0) != m_headingIn.end()) {
        MoveBoxOn();
        return;
    }
    m_headingsToType = false;
    for (Item& item : m_items) {
        // An item of a heading the table does not have keeps its number: it stays wrong.
        if (item.Remapped || item.Column < 1 || item.Column > m_file.Columns)
            continue;
        // For example, an item of file heading 2 typed into column 3 now belongs to column 3.
        item.Column = m_headingPosition[static_cast<std::size_t>(item.Column - 1)];
        item.Remapped = true;
    }
}

void DragDropExercise::MoveBoxOn() {
    for (int step = 1; step <= m_file.Columns; ++step) {
        // Searches round from the column after the current one. With 4 columns, column 4 goes on
        // to 1. If every column has a heading, the box stays.
        const int column = (m_typingColumn - 1 + step) % m_file.Columns + 1;
        if (m_headingIn[static_cast<std::size_t>(column - 1)] == 0) {
            m_typingColumn = column;
            return;
        }
    }
}

void DragDropExercise::TakeOut(Item& item) {
    // A row beyond the body has no cell to free.
    if (item.Placed != 0 && item.Row <= m_file.Rows - 1)
        m_cells[static_cast<std::size_t>(item.Placed - 1)][static_cast<std::size_t>(item.Row - 1)] =
            -1;
    item.Placed = 0;
    item.Row = 0;
}

DropOutcome DragDropExercise::Drop(int index, int x, int y) {
    Item& item = At(index);
    // The item is taken out first, so it can land in its own freed cell. If it misses or the
    // column is full, it stays home.
    TakeOut(item);
    for (int column = 1; column <= m_file.Columns; ++column) {
        const ScreenRect area = DropArea(column);
        // Where areas overlap at a border, the lower-numbered column wins.
        if (x < area.Left || x > area.Right() || y < area.Top || y > area.Bottom())
            continue;
        std::vector<int>& cells = m_cells[static_cast<std::size_t>(column - 1)];
        // The item lands in the top free cell, not in the cell under the pointer.
        const auto free = std::ranges::find(cells, -1);
        if (free == cells.end())
            return DropOutcome::ColumnFull;
        *free = index;
        item.Placed = column;
        item.Row = static_cast<int>(free - cells.begin()) + 1;
        return DropOutcome::Placed;
    }
    return DropOutcome::Outside;
}

void DragDropExercise::SendHome(int item) {
    TakeOut(At(item));
}

bool DragDropExercise::Check() {
    bool allRight = true;
    for (Item& item : m_items) {
        // Items still in the pool stay there but count as wrong.
        if (item.Placed != 0 && item.Placed != item.Column)
            TakeOut(item);
        allRight = allRight && item.Placed != 0 && item.Placed == item.Column;
    }
    return allRight;
}

void DragDropExercise::ShowSolution() {
    for (Item& item : m_items)
        TakeOut(item);
    for (int column = 1; column <= m_file.Columns; ++column) {
        int row = 0;
        for (std::size_t k = 0; k < m_items.size(); ++k) {
            Item& item = m_items[k];
            if (item.Column != column)
                continue;
            item.Placed = column;
            // Rows keep counting past the body. Such an item is placed without a cell, so ItemRect
            // puts it below the table.
            item.Row = ++row;
            if (row <= m_file.Rows - 1)
                m_cells[static_cast<std::size_t>(column - 1)][static_cast<std::size_t>(row - 1)] =
                    static_cast<int>(k);
        }
    }
}
