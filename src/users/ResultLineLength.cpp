/*
 * Bounds the length of one entry's dane.txt line. It adds the widest value each field can take,
 * plus the "=" that Format writes between fields.
 */
#include "ResultLineLength.h"

#include "navigation/Catalogue.h"
#include "navigation/EntryStart.h"
#include "users/Scoring.h"

#include <limits>
#include <string>

namespace {

std::size_t Digits(long long number) {
    return std::to_string(number).size();
}

std::size_t LongestPoints(const std::string& weight) {
    // A weight that does not read counts as 0.
    return Digits(PositionPoints(ReadWeight(weight).value_or(0), 1));
}

} // namespace

std::size_t LongestResultLine(const CatalogueEntry& entry) {
    // The date's width is measured from ShortDate(0, 0, 0), and the run count's from the largest
    // int, which has 10 digits.
    std::size_t length = entry.EntryName.size() + 1 + Digits(100) + 1 + ShortDate(0, 0, 0).size() +
                         1 + Digits(std::numeric_limits<int>::max());
    length += 1 + LongestPoints(entry.EntryWeight);
    for (const CatalogueComponent& component : entry.Components)
        length += 1 + LongestPoints(component.ComponentWeight);
    // The final 1 is the "=" that Format writes before the row's Beyond text.
    return length + 1;
}
