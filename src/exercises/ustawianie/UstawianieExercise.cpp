/*
 * Models a running pair-matching exercise. The constructor copies each pair's left and right texts
 * into two columns, and every entry remembers the index of its pair. It shuffles both columns,
 * avoids a solved start and colours every item black. Click only records a selection per column,
 * plus which column came first. MakePair then swaps items in the column clicked second and sets
 * the colours. Check and ShowSolution judge rows by comparing each right text with the pair of the
 * left item beside it.
 */
#include "UstawianieExercise.h"

#include "exercises/SwapShuffle.h"
#include "users/RandomSource.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

// The method leaves at once if any row is already wrong.
void UstawianieExercise::AvoidSolvedStart(RandomSource& random) {
    for (int row = 0; row < RowCount(); ++row) {
        if (!RowRight(row))
            return;
    }
    std::vector<UstawianieEntry>& right = m_columns[1];
    const auto otherText = [&right](const UstawianieEntry& entry) {
        return entry.Text != right.front().Text;
    };
    // If every right text is the same, no swap can change any row's result.
    if (std::ranges::none_of(right, otherText))
        return;
    const int count = RowCount();
    const auto a = static_cast<std::size_t>(random.Draw(0, count - 1));
    for (int step = 1; step < count; ++step) {
        // The search wraps around. With 4 rows and a = 3, it tries rows 0, 1 and 2, and swaps with
        // the first one whose text differs.
        const auto b = (a + static_cast<std::size_t>(step)) % right.size();
        if (right[b].Text != right[a].Text) {
            std::swap(right[a], right[b]);
            return;
        }
    }
}

UstawianieExercise::UstawianieExercise(std::vector<UstawianiePair> pairs, RandomSource& random)
    : m_pairs(std::move(pairs))
    , m_locked(m_pairs.size(), false)
    , m_lines(m_pairs.size(), PairLine::None) {
    // Refuses an empty list or more than UstawianieMaxPairs pairs before building the columns.
    if (m_pairs.empty() || m_pairs.size() > static_cast<std::size_t>(UstawianieMaxPairs))
        throw std::invalid_argument("UstawianieExercise: an exercise has 1 to 10 pairs");
    for (std::size_t i = 0; i < m_pairs.size(); ++i) {
        m_columns[0].push_back({m_pairs[i].Left, static_cast<int>(i)});
        m_columns[1].push_back({m_pairs[i].Right, static_cast<int>(i)});
    }
    for (auto& column : m_columns)
        ShuffleBySwaps(column, 3 * RowCount(), random);
    AvoidSolvedStart(random);
    for (auto& colours : m_colours)
        colours.assign(m_pairs.size(), ItemColour::Black);
}

const UstawianieEntry& UstawianieExercise::Entry(UstawianieColumn column, int row) const {
    return m_columns[Index(column)].at(static_cast<std::size_t>(row));
}

ItemColour UstawianieExercise::Colour(UstawianieColumn column, int row) const {
    // A live selection shows red over whatever colour is stored.
    if (Selection(column) == row)
        return ItemColour::Red;
    return m_colours[Index(column)].at(static_cast<std::size_t>(row));
}

std::optional<int> UstawianieExercise::Selection(UstawianieColumn column) const {
    return column == UstawianieColumn::Left ? m_left : m_right;
}

ItemClick UstawianieExercise::Click(UstawianieColumn column, int row) {
    if (row < 0 || row >= RowCount())
        throw std::out_of_range("UstawianieExercise: no row " + std::to_string(row));
    // A second click in the same column only moves that column's selection. m_order is set only on
    // the first click of a pairing, when the other column is still empty.
    if (Locked(row) || PairWaiting())
        return ItemClick::Ignored;
    const bool left = column == UstawianieColumn::Left;
    std::optional<int>& own = left ? m_left : m_right;
    const std::optional<int>& other = left ? m_right : m_left;
    if (!other)
        m_order = left ? Order::LeftFirst : Order::RightFirst;
    own = row;
    return other ? ItemClick::PairReady : ItemClick::Selected;
}

void UstawianieExercise::MakePair() {
    if (!PairWaiting())
        return;
    const bool leftFirst = m_order == Order::LeftFirst;
    // The row of the item clicked first keeps its place; the other column brings its item there.
    const auto row = static_cast<std::size_t>(leftFirst ? *m_left : *m_right);
    const auto from = static_cast<std::size_t>(leftFirst ? *m_right : *m_left);
    const std::size_t moving = leftFirst ? 1 : 0;
    std::swap(m_columns[moving][row], m_columns[moving][from]);
    m_colours[moving][from] = ItemColour::Black;
    m_colours[0][row] = ItemColour::Blue;
    m_colours[1][row] = ItemColour::Blue;
    m_left.reset();
    m_right.reset();
}

void UstawianieExercise::DropSelection() {
    m_left.reset();
    m_right.reset();
}

bool UstawianieExercise::RowRight(int row) const {
    const auto index = static_cast<std::size_t>(row);
    // The left item's pair index gives the right text it needs.
    const UstawianiePair& own = m_pairs[static_cast<std::size_t>(m_columns[0].at(index).Pair)];
    return m_columns[1].at(index).Text == own.Right;
}

bool UstawianieExercise::Check() {
    bool allRight = true;
    for (int row = 0; row < RowCount(); ++row) {
        const auto index = static_cast<std::size_t>(row);
        // Wrong rows stay unlocked and keep whatever line they had.
        if (RowRight(row)) {
            m_locked[index] = true;
            m_lines[index] = PairLine::Checked;
        } else {
            allRight = false;
        }
    }
    return allRight;
}

void UstawianieExercise::ShowSolution() {
    std::vector<UstawianieEntry>& right = m_columns[1];
    // Goes row by row. A wrong row takes the first later row that is also wrong and holds the
    // wanted text, so rows already made right are not disturbed again.
    for (std::size_t row = 0; row < right.size(); ++row) {
        if (!RowRight(static_cast<int>(row))) {
            // Right rows keep their items, so the wanted text still waits in a row that is not
            // right yet: the columns hold the same texts as the pairs.
            const std::string& wanted =
                m_pairs[static_cast<std::size_t>(m_columns[0][row].Pair)].Right;
            for (std::size_t other = row + 1; other < right.size(); ++other) {
                if (right[other].Text == wanted && !RowRight(static_cast<int>(other))) {
                    std::swap(right[row], right[other]);
                    break;
                }
            }
        }
        // Every row gets the solution line, including rows the check had marked Checked.
        m_lines[row] = PairLine::Solution;
    }
    DropSelection();
}
