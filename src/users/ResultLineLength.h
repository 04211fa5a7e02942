#pragma once

#include <cstddef>

struct CatalogueEntry;

// The reader's search answers a separator at position 254 of a line as it answers "absent", so
// a dane.txt line keeps all its "=" readable only while it is no longer than this.
inline constexpr std::size_t LongestReadableResultLine = 253;

// The longest line a pupil's dane.txt can come to hold for an entry: its name, the percentage
// at 100, the date as the choosers stamp it, the most starts a count holds, and at every
// position the most points its weight gives.
std::size_t LongestResultLine(const CatalogueEntry& entry);
