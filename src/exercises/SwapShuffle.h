#pragma once

#include "users/RandomSource.h"

#include <utility>
#include <vector>

// Several kinds mix their items by swapping pairs of different positions a given number of
// times; a draw of one position twice does not count. A single item has only one order, so it
// is left as it is rather than drawn for forever.
template <typename Item>
void ShuffleBySwaps(std::vector<Item>& items, int swaps, RandomSource& random) {
    const int count = static_cast<int>(items.size());
    if (count < 2)
        return;
    for (int done = 0; done < swaps;) {
        const int i = random.Draw(1, count);
        const int j = random.Draw(1, count);
        if (i == j)
            continue;
        std::swap(items[static_cast<std::size_t>(i - 1)], items[static_cast<std::size_t>(j - 1)]);
        ++done;
    }
}
