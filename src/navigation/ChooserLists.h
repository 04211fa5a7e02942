#pragma once

#include "navigation/Catalogue.h"
#include "navigation/ChooserIcon.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class ResultTable;

// The four areas the exercise chooser can switch on and off, in the order it lists them.
enum class ChooserArea { Fleksja, Skladnia, Slowotworstwo, Fonetyka };
inline constexpr std::array<ChooserArea, 4> ChooserAreas = {
    ChooserArea::Fleksja, ChooserArea::Skladnia, ChooserArea::Slowotworstwo, ChooserArea::Fonetyka};

// Which areas are switched on, by ChooserArea.
using AreaSelection = std::array<bool, ChooserAreas.size()>;
inline constexpr AreaSelection AllAreas = {true, true, true, true};
bool AnyAreaSelected(const AreaSelection& areas);

// Whether an entry's name puts it in an area as the choosers sort entries: Fleksja ends in
// "_F", Składnia ends in "_S", Słowotwórstwo holds "_SL" and Fonetyka "_FO" anywhere.
bool NameInArea(std::string_view name, ChooserArea area);

// The entry numbers (1-based) a chooser lists, in catalogue order. An entry that more than
// one area claims is listed once, under the first of them.

// Every entry that is not a test, whatever its area: the exercise chooser as it opens.
std::vector<int> EveryExercise(const ExerciseCatalogue& catalogue);
// The entries that are not tests, of the areas switched on, area after area.
std::vector<int> ExercisesOfAreas(const ExerciseCatalogue& catalogue, const AreaSelection& areas);
// The tests of the areas switched on, area after area.
std::vector<int> TestsOfAreas(const ExerciseCatalogue& catalogue, const AreaSelection& areas);
// The literature tests.
std::vector<int> LiteratureTests(const ExerciseCatalogue& catalogue);

// The entries in the alphabetical order of their titles; entries with the same title keep
// their catalogue order.
void SortByTitle(std::vector<int>& entries, const ExerciseCatalogue& catalogue);

// The row picture of an exercise or test by its name: Fonetyka for "_FO", else Fleksja for
// "_F", else Słowotwórstwo for "_SL", else Składnia for "_S"; any other name is an exercise
// of no area, which gets a picture of its own.
ChooserIcon ExerciseRowIcon(std::string_view name);

// The chooser's statistics line for an entry, as Windows-1250 text: its last start and result
// ("Ostatnio: <date>, Wynik: <percent> %") and how often it was started ("Liczba
// rozwiązywań: <runs>"), read from the first of the pupil's first `rows` results rows that
// carries the entry's name and was started at least once. Both are empty when there is none.
struct ChooserStatistics {
    std::string lbl_data;
    std::string lbl_IleRazy;
};
ChooserStatistics StatisticsFor(const ResultTable& results, int rows, std::string_view entryName);
