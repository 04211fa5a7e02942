#include "EntryStart.h"

#include "navigation/Catalogue.h"
#include "users/ResultTable.h"

#include <limits>

namespace {

std::string TwoDigits(int number) {
    return {static_cast<char>('0' + number / 10 % 10), static_cast<char>('0' + number % 10)};
}

} // namespace

std::string ShortDate(int year, int month, int day) {
    return TwoDigits(year) + "-" + TwoDigits(month) + "-" + TwoDigits(day);
}

void RecordStart(ResultTable& results, int entryNumber, const CatalogueEntry& entry,
                 const std::string& date) {
    ResultRow& row = results.Row(entryNumber);
    if (row.ResultName == ResultRow{}.ResultName)
        row.ResultName = entry.EntryName;
    row.ResultDate = date;
    // A count read from a pupil's file may already stand at the largest number it can hold.
    if (row.ResultRuns < std::numeric_limits<int>::max())
        ++row.ResultRuns;
    results.ResetEntryPoints(entryNumber, entry.ComponentCount());
}
