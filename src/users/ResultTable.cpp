/*
 * Holds a pupil's results as rows numbered 1 to Capacity, read from and written back as lines of
 * "="-separated fields. Rows grow on demand: the const Row answers a shared empty row for an entry
 * not yet stored, and the other Row extends the vector. m_totalPoints is kept as the sum of every
 * stored points field. Parse adds each value it reads and SetPoints adds the difference, so points
 * must change only through SetPoints. Parse also keeps the raw lines, so Format writes back lines
 * past the catalogue unchanged.
 */
#include "ResultTable.h"

#include "shell/ContentError.h"
#include "shell/Fields.h"
#include "shell/Numbers.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int FixedFields = 5; // name, percent, date, runs, points of the entry's own exercise

// A search result of zero, a negative number or 255 counts as no separator.
bool Found(int separator) {
    return separator > 0 && separator != 255;
}

// Names used in the missing-field messages, indexed like the fixed fields.
const char* const FixedFieldNames[FixedFields] = {"nazwa ćwiczenia", "procent", "data",
                                                  "liczba uruchomień", "punkty ćwiczenia"};

// A field that is not a whole number raises a ContentError naming the file, the line and the
// field.
int ReadValue(const std::string& field, const std::string& fileName, int lineNumber,
              const std::string& what) {
    if (const auto value = ParseDecimalInteger(field))
        return *value;
    throw ContentError(fileName, lineNumber, what + ": wartość nie jest liczbą całkowitą");
}

std::string ComponentField(int component) {
    return "punkty składnika " + std::to_string(component);
}

// A bad entry number raises std::out_of_range, not ContentError, because it is the caller's fault
// rather than the file's.
void CheckEntry(int entry) {
    if (entry < 1 || entry > ResultTable::Capacity)
        throw std::out_of_range("no result row " + std::to_string(entry));
}

} // namespace

const ResultRow& ResultTable::Row(int entry) const {
    // A shared default row, so reading an entry that is not yet stored does not grow the table.
    static const ResultRow fresh;
    CheckEntry(entry);
    const auto index = static_cast<std::size_t>(entry - 1);
    return index < m_rows.size() ? m_rows[index] : fresh;
}

ResultRow& ResultTable::Row(int entry) {
    CheckEntry(entry);
    const auto index = static_cast<std::size_t>(entry - 1);
    // Example: Row(7) on a table of 3 rows resizes it to 7, and rows 4 to 6 start as defaults.
    if (index >= m_rows.size())
        m_rows.resize(index + 1);
    return m_rows[index];
}

void ResultTable::SetPoints(int entry, int position, int points) {
    // at() throws std::out_of_range for a position past ResultPoints.
    int& stored = Row(entry).ResultPoints.at(static_cast<std::size_t>(position));
    // Example: stored 40 and new 25 change the total by −15 before the new value is stored.
    m_totalPoints += static_cast<long long>(points) - stored;
    stored = points;
}

void ResultTable::ResetEntryPoints(int entry, int componentCount) {
    for (int position = 0; position <= componentCount; ++position)
        SetPoints(entry, position, 0);
}

ResultTable ResultTable::Parse(const std::vector<std::string>& lines, const std::string& fileName,
                               const ExerciseCatalogue& catalogue) {
    // A file longer than Capacity lines is refused, and the error names line Capacity + 1.
    if (lines.size() > static_cast<std::size_t>(Capacity))
        throw ContentError(fileName, Capacity + 1,
                           "plik wyników ma więcej niż " + std::to_string(Capacity) + " wierszy");
    ResultTable table;
    table.m_rows.resize(lines.size());
    table.m_readLines = lines;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string& line = lines[index];
        const int entry = static_cast<int>(index) + 1;
        // A line past the catalogue has no known components, so only its five fixed fields are
        // required.
        const int components =
            entry <= catalogue.Count() ? catalogue.Entry(entry).ComponentCount() : 0;
        // Example: an entry with 2 components needs 7 separators in a row, and the first that is
        // missing names its field.
        const std::vector<int> s = SeparatorChain(line, "=", FixedFields + components);
        for (int field = 0; field < FixedFields + components; ++field) {
            if (Found(s[static_cast<std::size_t>(field)]))
                continue;
            if (field < FixedFields)
                throw ContentError(fileName, entry,
                                   std::string("brak pola: ") + FixedFieldNames[field]);
            throw ContentError(fileName, entry,
                               "brak pola: " + ComponentField(field - FixedFields + 1) +
                                   " (spis ćwiczeń podaje dla tej pozycji " +
                                   std::to_string(components) + " składników)");
        }

        ResultRow& row = table.m_rows[index];
        const int lastSeparator = s[static_cast<std::size_t>(FixedFields + components - 1)];
        // Text from the last required separator on is kept as Beyond. Format writes it back, and
        // ValuesBeyond counts its "=" characters.
        row.Beyond = line.substr(static_cast<std::size_t>(lastSeparator - 1));
        row.ResultName = FieldBetween(line, 1, s[0]);
        row.ResultPercent = ReadValue(FieldBetween(line, s[0], s[1]), fileName, entry, "procent");
        row.ResultDate = FieldBetween(line, s[1], s[2]);
        row.ResultRuns =
            ReadValue(FieldBetween(line, s[2], s[3]), fileName, entry, "liczba uruchomień");
        for (int position = 0; position <= components; ++position) {
            // Points of position p lie between s[3 + p] and s[4 + p]: position 0 is between s[3]
            // and s[4], and the last position ends at the last required separator.
            const auto from = static_cast<std::size_t>(FixedFields - 2 + position);
            const int points =
                ReadValue(FieldBetween(line, s[from], s[from + 1]), fileName, entry,
                          position == 0 ? "punkty ćwiczenia" : ComponentField(position));
            row.ResultPoints[static_cast<std::size_t>(position)] = points;
            table.m_totalPoints += points;
        }
    }
    // Entries added to the catalogue after the pupil's file was written start as a new pupil's
    // do: under their own name, so that the choosers find their results once they are run.
    for (int entry = static_cast<int>(lines.size()) + 1; entry <= catalogue.Count(); ++entry)
        table.StartEntry(entry, catalogue.Entry(entry).EntryName);
    return table;
}

std::vector<std::string> ResultTable::Format(const ExerciseCatalogue& catalogue) const {
    std::vector<std::string> lines;
    for (int entry = 1; entry <= catalogue.Count(); ++entry) {
        // An entry with no stored row writes the default row's values.
        const ResultRow& row = Row(entry);
        std::string line = row.ResultName + "=" + std::to_string(row.ResultPercent) + "=" +
                           row.ResultDate + "=" + std::to_string(row.ResultRuns);
        for (int position = 0; position <= catalogue.Entry(entry).ComponentCount(); ++position)
            line += "=" + std::to_string(row.ResultPoints[static_cast<std::size_t>(position)]);
        // Beyond goes back after one more "=", following the points fields.
        lines.push_back(line + "=" + row.Beyond);
    }
    // Lines read past the catalogue's count are written back exactly as read, so their data
    // survives a shorter catalogue.
    for (auto index = static_cast<std::size_t>(catalogue.Count()); index < m_readLines.size();
         ++index)
        lines.push_back(m_readLines[index]);
    return lines;
}

int ResultTable::ValuesBeyond(int entry) const {
    const std::string& beyond = Row(entry).Beyond;
    return static_cast<int>(std::count(beyond.begin(), beyond.end(), '='));
}

// One row per catalogue entry, each started under that entry's name.
ResultTable ResultTable::NewPupil(const ExerciseCatalogue& catalogue) {
    ResultTable table;
    for (int entry = 1; entry <= catalogue.Count(); ++entry)
        table.StartEntry(entry, catalogue.Entry(entry).EntryName);
    return table;
}

void ResultTable::StartEntry(int entry, const std::string& name) {
    ResultRow& row = Row(entry);
    row.ResultName = name;
    // A row that has never been run gets the date "00-00-00".
    row.ResultDate = "00-00-00";
}
