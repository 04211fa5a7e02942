/*
 * A linear search that never wraps, over rows reached through a caller's text accessor; the typed
 * text is upper-cased once and each row as it is visited.
 */
#include "RowSearch.h"

#include "shell/TextServices.h"

#include <algorithm>

int FindRowContaining(int rowCount, const std::function<const std::string&(int)>& textOf,
                      std::string_view typed, int from) {
    const std::string wanted = UpperAscii(typed);
    // A negative `from` starts at row 0; one at or past rowCount answers -1 without reading any
    // row.
    for (int row = std::max(from, 0); row < rowCount; ++row) {
        if (UpperAscii(textOf(row)).find(wanted) != std::string::npos)
            return row;
    }
    return -1;
}
