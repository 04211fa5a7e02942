#pragma once

#include "navigation/Catalogue.h"

#include <optional>
#include <string_view>

// Turning the check at which an exercise was solved into points, and an entry's points into
// its percentage.

// The largest weight a catalogue may give: four times it still fits a points field.
inline constexpr int MaxWeight = 536870911;

// A catalogue weight as scoring takes it: trimmed, a decimal integer from 0 to MaxWeight;
// nothing for anything else.
std::optional<int> ReadWeight(std::string_view weight);

// The point base of one position of catalogue entry `entryNumber`: its own weight for
// position 0, else the weight of that component, read by ReadWeight. A weight it refuses
// raises a ContentError naming the entry and the position.
int PositionWeight(const CatalogueEntry& entry, int entryNumber, int position);

// Points for a position solved at check `attemptNumber`: weight × (5 − attemptNumber). The
// check is taken as 1..4, so the points are never negative nor above four times the weight.
int PositionPoints(int weight, int attemptNumber);

// Four times the sum of the weights of every position of the entry.
long long EntryMaximum(const CatalogueEntry& entry, int entryNumber);

// The entry's percentage: 0 when nothing was achieved, 100 when the maximum was reached,
// otherwise the nearest whole percent with exact halves going to the even neighbour.
int EntryPercentage(long long achieved, long long maximum);
