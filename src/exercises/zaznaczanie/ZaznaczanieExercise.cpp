/*
 * Keeps one mark flag per item beside the items and counts once, at construction, how many items
 * must be marked; Toggle flips one flag, Check compares the flags with the items and clears wrong
 * ones, and ShowSolution overwrites them all.
 */
#include "ZaznaczanieExercise.h"

#include <algorithm>

ZaznaczanieExercise::ZaznaczanieExercise(std::vector<ZaznaczanieItem> items)
    : m_items(std::move(items))
    , m_marked(m_items.size(), 0)
    , m_markerCount(static_cast<int>(std::ranges::count(m_items, true, &ZaznaczanieItem::ToMark))) {
}

bool ZaznaczanieExercise::Toggle(int index) {
    const ZaznaczanieItem& item = Item(index);
    if (item.Locked)
        return false;
    char& marked = m_marked[static_cast<std::size_t>(index)];
    marked = marked ? 0 : 1;
    return true;
}

bool ZaznaczanieExercise::Check() {
    int rightMarks = 0;
    bool wrongMark = false;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (!m_marked[i])
            continue;
        if (m_items[i].ToMark) {
            ++rightMarks;
        } else {
            wrongMark = true;
            m_marked[i] = 0;
        }
    }
    // With no item to mark, m_markerCount is 0, so a check with no marks answers true at once.
    return !wrongMark && rightMarks == m_markerCount;
}

void ZaznaczanieExercise::ShowSolution() {
    for (std::size_t i = 0; i < m_items.size(); ++i)
        m_marked[i] = m_items[i].ToMark ? 1 : 0;
}
