/*
 * Computes the screen rectangles of a pair matching exercise and refuses exercises whose items
 * would not fit on the screen. The constructor measures two values once: a fixed item height and
 * the width of the widest left text. RowTop and ColumnLeft derive every position from those two
 * values and the work area's corner. Item and Line build on them, and RequireOnStage checks each
 * pair's right item through Item. The TextMeasure is held by reference, so it must outlive the
 * layout.
 */
#include "UstawianieLayout.h"

#include "shell/ContentError.h"

#include <algorithm>

namespace {

// Capitals, a descender and an accented capital: the height of every item, whatever its text.
constexpr std::string_view ItemHeightSample = "AWYy\x8C";

// Where the lines sit against the row's top and the right item's left.
constexpr int CheckedLineDown = 8;
// With LineWidth 45, the checked line runs from 55 to 10 pixels left of the right column, and the
// solution line runs from 50 to 5 pixels left of it.
constexpr int CheckedLineBack = 55;
constexpr int SolutionLineDown = 10;
constexpr int SolutionLineBack = 50;

} // namespace

// With no pairs, m_leftWidth stays 0 and the right column starts ColumnGap pixels past the area's
// left.
UstawianieLayout::UstawianieLayout(const std::vector<UstawianiePair>& pairs,
                                   const TextMeasure& measure, int areaLeft, int areaTop)
    : m_measure(measure)
    , m_areaLeft(areaLeft)
    , m_areaTop(areaTop)
    , m_itemHeight(measure.Height(ItemHeightSample)) {
    // Only the left texts matter here, because the right column has to clear the widest of them.
    for (const UstawianiePair& pair : pairs)
        m_leftWidth = std::max(m_leftWidth, measure.Width(pair.Left));
}

int UstawianieLayout::RowTop(int row) const {
    // Rows all share one height, so with an item height of 16 and areaTop 100, row 3 starts at 100
    // + 3 * 18 = 154.
    return m_areaTop + row * (m_itemHeight + RowGap);
}

int UstawianieLayout::ColumnLeft(UstawianieColumn column) const {
    // For example, with areaLeft 20 and a widest left text of 150, the right column starts at 20 +
    // 150 + 65 = 235.
    return column == UstawianieColumn::Left ? m_areaLeft : m_areaLeft + m_leftWidth + ColumnGap;
}

ScreenRect UstawianieLayout::Item(UstawianieColumn column, int row, const std::string& text) const {
    // The width follows the item's own text, so an item can be narrower than its column, while
    // every item shares the measured height.
    return {ColumnLeft(column), RowTop(row), m_measure.Width(text), m_itemHeight};
}

ScreenRect UstawianieLayout::Line(int row, PairLine line) const {
    const int rightLeft = ColumnLeft(UstawianieColumn::Right);
    // PairLine::None, and any value not listed in the switch, fall through to the
    // default-constructed rectangle.
    switch (line) {
    case PairLine::Checked:
        return {rightLeft - CheckedLineBack, RowTop(row) + CheckedLineDown, LineWidth, LineHeight};
    case PairLine::Solution:
        return {rightLeft - SolutionLineBack, RowTop(row) + SolutionLineDown, LineWidth,
                LineHeight};
    case PairLine::None:
        break;
    }
    return {};
}

void UstawianieLayout::RequireOnStage(const std::vector<UstawianiePair>& pairs,
                                      const std::string& fileName) const {
    // Only right items need checking: left items end before the right column starts, and both
    // columns share the row's top and height.
    for (std::size_t row = 0; row < pairs.size(); ++row) {
        const UstawianiePair& pair = pairs[row];
        const ScreenRect right = Item(UstawianieColumn::Right, static_cast<int>(row), pair.Right);
        if (right.Right() > StageRight)
            throw ContentError(fileName, pair.Line,
                               "para nie mieści się na ekranie: prawa kolumna zaczyna się " +
                                   std::to_string(right.Left) +
                                   " pikseli od lewej krawędzi, "
                                   "a ten tekst kończy się na " +
                                   std::to_string(right.Right()) + ", za granicą " +
                                   std::to_string(StageRight) +
                                   " (przyciski); skróć teksty albo przesuń ramkę w lewo");
        // The first pair that fails either test ends the check, so any later pairs go unreported.
        if (right.Bottom() > StageBottom)
            throw ContentError(fileName, pair.Line,
                               "para wychodzi poza dolną krawędź ekranu (" +
                                   std::to_string(right.Bottom()) + " > " +
                                   std::to_string(StageBottom) + "); przesuń ramkę wyżej");
    }
}
