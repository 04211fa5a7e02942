#pragma once

#include "UstawianieFile.h"

#include <optional>
#include <string>
#include <vector>

class RandomSource;

enum class UstawianieColumn { Left, Right };

enum class ItemColour {
    Black, // not paired yet, or pushed out of its row by a pairing
    Red,   // selected, waiting for an item of the other column
    Blue,  // paired by the pupil
};

// Which line a row shows between its two items.
enum class PairLine {
    None,
    Checked,  // the check found the row right
    Solution, // the solution put the row right
};

// One item of a column: its text and the pair it came from (0-based index into the pairs).
struct UstawianieEntry {
    std::string Text;
    int Pair = 0;
};

// What a click on an item did.
enum class ItemClick {
    Ignored,   // a locked row, or a pairing still waiting to be made
    Selected,  // the item is the red selection now
    PairReady, // both columns have a selection: show them, then call MakePair()
};

// A running pair matching exercise: two columns shuffled independently, the pupil's colours,
// the rows the checks locked, and the current selection. Rows are numbered from 0. Whether the
// exercise is finished belongs to the common exercise frame, which ignores clicks then.
class UstawianieExercise {
public:
    // `pairs` as ParseUstawianieFile gives them: 1 to 10 of them; anything else is refused with
    // std::invalid_argument. Each column is shuffled with 3 × N swaps of two different
    // positions; a single pair has nothing to swap with and stays as it is. Columns that come
    // out already matched are set wrong by one more swap in the right column.
    UstawianieExercise(std::vector<UstawianiePair> pairs, RandomSource& random);

    int RowCount() const { return static_cast<int>(m_pairs.size()); }
    const std::vector<UstawianiePair>& Pairs() const { return m_pairs; }
    const UstawianieEntry& Entry(UstawianieColumn column, int row) const;
    // The colour the item is shown in: red while selected, else its stored colour.
    ItemColour Colour(UstawianieColumn column, int row) const;
    bool Locked(int row) const { return m_locked.at(static_cast<std::size_t>(row)); }
    PairLine Line(int row) const { return m_lines.at(static_cast<std::size_t>(row)); }
    std::optional<int> Selection(UstawianieColumn column) const;
    bool PairWaiting() const { return m_left && m_right; }

    // A click on an item of a column. The item clicked second moves into the row of the one
    // clicked first; the move itself waits for MakePair(), so that the screen can show both
    // selections for a moment first.
    ItemClick Click(UstawianieColumn column, int row);
    // Moves the item selected second into the row of the one selected first (changing places
    // with what stood there), turns that row blue and the row it left black, and clears both
    // selections. Does nothing when no pairing waits.
    void MakePair();
    // Forgets a selection that waits for its other half, as when the exercise ends.
    void DropSelection();

    // Whether the row's right item is the right text of its left item's pair. Compared by
    // text, so two pairs with the same right text may take either of the two items.
    bool RowRight(int row) const;
    // Locks every right row and gives it the checked line; answers whether every row is right.
    bool Check();
    // Puts beside every left item the right text of its own pair, and the solution line in
    // every row. The right items only change places: the column keeps every item it had.
    void ShowSolution();

private:
    enum class Order { LeftFirst, RightFirst };

    std::vector<UstawianiePair> m_pairs;
    std::vector<UstawianieEntry> m_columns[2];
    std::vector<ItemColour> m_colours[2];
    std::vector<bool> m_locked;
    std::vector<PairLine> m_lines;
    std::optional<int> m_left;
    std::optional<int> m_right;
    Order m_order = Order::LeftFirst;

    // Both columns take the same number of swaps, so the rows always differ from the pairs by
    // an even arrangement: two pairs would always start solved, more now and then. A pupil is
    // never given a solved exercise while two right items differ: the item at a drawn row
    // changes places with the next one of another text.
    void AvoidSolvedStart(RandomSource& random);

    static std::size_t Index(UstawianieColumn column) {
        return column == UstawianieColumn::Left ? 0 : 1;
    }
};
