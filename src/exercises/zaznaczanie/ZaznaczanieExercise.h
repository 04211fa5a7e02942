#pragma once

#include "ZaznaczanieFile.h"

#include <vector>

// A running word marking exercise: the items of the passage and the pupil's marks. Items are
// numbered from 0. Whether the exercise is finished belongs to the common exercise frame.
class ZaznaczanieExercise {
public:
    explicit ZaznaczanieExercise(std::vector<ZaznaczanieItem> items);

    int ItemCount() const { return static_cast<int>(m_items.size()); }
    const ZaznaczanieItem& Item(int index) const {
        return m_items.at(static_cast<std::size_t>(index));
    }
    const std::vector<ZaznaczanieItem>& Items() const { return m_items; }
    bool Marked(int index) const { return m_marked.at(static_cast<std::size_t>(index)) != 0; }
    int MarkerCount() const { return m_markerCount; }

    // A click on an item: marks it, or takes its mark back. A locked item keeps its state;
    // answers whether the mark changed. An index outside the items throws std::out_of_range.
    bool Toggle(int index);

    // Takes back every mark on an item not to be marked; answers whether every item to be
    // marked is marked and no wrong mark was found.
    bool Check();
    // Exactly the items to be marked are marked: wrong marks go as well.
    void ShowSolution();

private:
    std::vector<ZaznaczanieItem> m_items;
    std::vector<char> m_marked;
    int m_markerCount = 0;
};
