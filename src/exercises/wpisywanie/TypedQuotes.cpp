/*
 * Flips between "<" and ">" at each double quote and skips one byte after ">", so "a""b" becomes
 * <a>"b<.
 */
#include "TypedQuotes.h"

std::string TypedQuotesToMarks(std::string_view typed) {
    std::string result(typed);
    bool opening = true;
    std::size_t i = 0;
    while (i < result.size()) {
        if (result[i] != '"') {
            ++i;
            continue;
        }
        result[i] = opening ? '<' : '>';
        i += opening ? 1 : 2;
        opening = !opening;
    }
    return result;
}
