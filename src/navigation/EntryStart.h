#pragma once

#include <string>

class ResultTable;
struct CatalogueEntry;

// The date of a start as the results rows keep it: two-digit year, month and day joined by
// hyphens ("26-03-09"), the Polish short date form and the form of the "00-00-00" a new
// pupil's file holds. Fixed rather than taken from the machine's settings, so every pupil's
// file reads the same wherever it was written.
std::string ShortDate(int year, int month, int day);

// What starting an entry from a chooser does to the pupil's results: the entry's row gets the
// date and one more start, and the points of every position of the entry go back to 0, so the
// pupil's total counts each position once however often the entry runs. A row that carries no
// name yet (an entry added to the catalogue after the pupil's file was made) takes the
// entry's name, so that its results are found again.
void RecordStart(ResultTable& results, int entryNumber, const CatalogueEntry& entry,
                 const std::string& date);
