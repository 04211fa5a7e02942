/*
 * Picks and orders the catalogue entry numbers the choosers list, and derives a row's picture and
 * statistics line. Entries are numbered 1 to the catalogue's Count, and every list is built by a
 * forward scan, so it stays in catalogue order until SortByTitle reorders it. Both area membership
 * and the row picture are decided from substrings of the entry name. They use separate tests,
 * though, so an entry's picture need not match the area that listed it.
 */
#include "ChooserLists.h"

#include "navigation/ExerciseFolders.h"
#include "navigation/TitleOrder.h"
#include "users/ResultTable.h"

#include <algorithm>

namespace {

// Entries that are tests or not, as `tests` asks, whose names some switched-on area claims.
std::vector<int> EntriesOfAreas(const ExerciseCatalogue& catalogue, const AreaSelection& areas,
                                bool tests) {
    std::vector<int> entries;
    // Indexed by entry number, so it has Count + 1 slots and slot 0 is unused. Example: "X_SL_S"
    // ends in "_S" and holds "_SL"; with both areas switched on, it is listed only under Składnia,
    // which comes first.
    std::vector<bool> listed(static_cast<std::size_t>(catalogue.Count()) + 1, false);
    // There is one full catalogue pass per switched-on area, in ChooserAreas order, so the result
    // is grouped area after area.
    for (const ChooserArea area : ChooserAreas) {
        if (!areas[static_cast<std::size_t>(area)])
            continue;
        for (int number = 1; number <= catalogue.Count(); ++number) {
            const CatalogueEntry& entry = catalogue.Entry(number);
            if (IsTestTitle(entry.EntryTitle) != tests || !NameInArea(entry.EntryName, area) ||
                listed[static_cast<std::size_t>(number)])
                continue;
            listed[static_cast<std::size_t>(number)] = true;
            entries.push_back(number);
        }
    }
    return entries;
}

bool Contains(std::string_view name, std::string_view marker) {
    return name.find(marker) != std::string_view::npos;
}

} // namespace

bool AnyAreaSelected(const AreaSelection& areas) {
    return std::ranges::find(areas, true) != areas.end();
}

bool NameInArea(std::string_view name, ChooserArea area) {
    switch (area) {
    case ChooserArea::Fleksja:
        return name.ends_with("_F");
    case ChooserArea::Skladnia:
        return name.ends_with("_S");
    case ChooserArea::Slowotworstwo:
        return Contains(name, "_SL");
    case ChooserArea::Fonetyka:
        return Contains(name, "_FO");
    }
    // Reached only for a value outside the four enumerators.
    return false;
}

std::vector<int> EveryExercise(const ExerciseCatalogue& catalogue) {
    std::vector<int> entries;
    for (int number = 1; number <= catalogue.Count(); ++number) {
        if (!IsTestTitle(catalogue.Entry(number).EntryTitle))
            entries.push_back(number);
    }
    return entries;
}

std::vector<int> ExercisesOfAreas(const ExerciseCatalogue& catalogue, const AreaSelection& areas) {
    return EntriesOfAreas(catalogue, areas, false);
}

std::vector<int> TestsOfAreas(const ExerciseCatalogue& catalogue, const AreaSelection& areas) {
    return EntriesOfAreas(catalogue, areas, true);
}

std::vector<int> LiteratureTests(const ExerciseCatalogue& catalogue) {
    std::vector<int> entries;
    for (int number = 1; number <= catalogue.Count(); ++number) {
        if (IsLiteratureTestTitle(catalogue.Entry(number).EntryTitle))
            entries.push_back(number);
    }
    return entries;
}

void SortByTitle(std::vector<int>& entries, const ExerciseCatalogue& catalogue) {
    // The comparator looks up both titles in the catalogue on each comparison. Every number in
    // `entries` must therefore be a valid entry.
    std::stable_sort(entries.begin(), entries.end(), [&catalogue](int a, int b) {
        return TitleBefore(catalogue.Entry(a).EntryTitle, catalogue.Entry(b).EntryTitle);
    });
}

// The order matters because each shorter marker also matches inside the longer one. For example,
// "X_FO1" holds "_F" too, so without the earlier test it would get FleksjaIcon.
ChooserIcon ExerciseRowIcon(std::string_view name) {
    if (Contains(name, "_FO"))
        return FonetykaIcon;
    if (Contains(name, "_F"))
        return FleksjaIcon;
    if (Contains(name, "_SL"))
        return SlowotworstwoIcon;
    if (Contains(name, "_S"))
        return SkladniaIcon;
    return OtherExerciseIcon;
}

// Scans rows 1 to `rows` and stops at the first row with the entry's name and at least one run. A
// matching row with no runs is passed over, so a later row of the same name can still supply the
// line. Example: percent 80 and runs 3 give a date line ending in "Wynik: 80 %" and a count line
// ending in 3.
ChooserStatistics StatisticsFor(const ResultTable& results, int rows, std::string_view entryName) {
    for (int row = 1; row <= rows; ++row) {
        const ResultRow& result = results.Row(row);
        if (result.ResultName != entryName || result.ResultRuns <= 0)
            continue;
        return {"Ostatnio: " + result.ResultDate +
                    ", Wynik: " + std::to_string(result.ResultPercent) + " %",
                "Liczba rozwi\xB9zywa\xF1: " + std::to_string(result.ResultRuns)};
    }
    // Both strings are empty, so the labels show nothing.
    return {};
}
