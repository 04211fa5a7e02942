#pragma once

#include "navigation/Catalogue.h"

#include <array>
#include <string>
#include <vector>

// What the signed-in pupil achieved in one catalogue entry. Texts are Windows-1250 bytes.
struct ResultRow {
    static constexpr int Positions = ExerciseCatalogue::MaxComponents + 1;

    std::string ResultName = "0";
    int ResultPercent = 0;
    std::string ResultDate = "0"; // the last start from a chooser, in the short date format
    int ResultRuns = 0;           // starts from a chooser
    // Points per position: 0 is the entry's own exercise, 1.. its components. Change them
    // through the table, which keeps the pupil's total.
    std::array<int, Positions> ResultPoints{};
    // What the line held after the values its catalogue entry accounts for (values of
    // components the catalogue no longer lists), written back as read so nothing is lost.
    std::string Beyond;
};

// The signed-in pupil's results, row k for catalogue entry k, as their dane.txt holds them:
// one line per entry, name "=" percent "=" date "=" runs "=" points0, then "=" and the points
// of each component the catalogue lists for that entry, then "=".
class ResultTable {
public:
    // As many rows as the catalogue can have entries, so that every entry keeps its results.
    static constexpr int Capacity = ExerciseCatalogue::MaxEntries;

    // Entries are 1-based. A row the file did not fill reads as a fresh one.
    const ResultRow& Row(int entry) const;
    ResultRow& Row(int entry);

    // The sum of every points field of the pupil.
    long long TotalPoints() const { return m_totalPoints; }

    // Replaces the points of one position of an entry.
    void SetPoints(int entry, int position, int points);
    // Positions 0..componentCount of the entry go back to 0 points, before it starts again.
    void ResetEntryPoints(int entry, int componentCount);

    // Reads the lines of a dane.txt; the catalogue tells how many component values each line
    // carries. A value that is no number, a line with fewer values than its entry has
    // components, or more lines than the capacity refuse the file with a ContentError naming
    // the line.
    static ResultTable Parse(const std::vector<std::string>& lines, const std::string& fileName,
                             const ExerciseCatalogue& catalogue);
    // One line per catalogue entry, numbers in decimal without leading zeros, each followed by
    // what the read line held beyond the entry's values; then the lines read beyond the
    // catalogue, unchanged, so a catalogue that shrank costs the pupil nothing.
    std::vector<std::string> Format(const ExerciseCatalogue& catalogue) const;

    // How many lines the pupil's file had.
    int FileLineCount() const { return static_cast<int>(m_readLines.size()); }
    // How many values line `entry` of the file held beyond its catalogue entry's components.
    int ValuesBeyond(int entry) const;

    // A new pupil's results: every entry under its name, never started, no points.
    static ResultTable NewPupil(const ExerciseCatalogue& catalogue);

private:
    // Gives an entry the row a new pupil has for it.
    void StartEntry(int entry, const std::string& name);

    std::vector<ResultRow> m_rows;
    std::vector<std::string> m_readLines;
    long long m_totalPoints = 0;
};
