#include "Scoring.h"

#include "shell/ContentError.h"
#include "shell/Numbers.h"
#include "shell/TextServices.h"

#include <algorithm>

namespace {

// The name in the message without the bytes that are not plain ASCII, which would not be
// readable UTF-8.
std::string Readable(const std::string& name) {
    std::string readable = name;
    for (char& c : readable)
        if (static_cast<unsigned char>(c) >= 0x80)
            c = '?';
    return readable;
}

} // namespace

std::optional<int> ReadWeight(std::string_view weight) {
    const std::optional<int> value = ParseDecimalInteger(Trim(weight));
    if (value && *value >= 0 && *value <= MaxWeight)
        return value;
    return std::nullopt;
}

int PositionWeight(const CatalogueEntry& entry, int entryNumber, int position) {
    const std::string& weight =
        position == 0 ? entry.EntryWeight
                      : entry.Components.at(static_cast<std::size_t>(position - 1)).ComponentWeight;
    const int line = position == 0
                         ? entry.Line
                         : entry.Components.at(static_cast<std::size_t>(position - 1)).Line;
    if (const std::optional<int> value = ReadWeight(weight))
        return *value;
    const std::string where = position == 0 ? std::string("waga ćwiczenia")
                                            : "waga składnika " + std::to_string(position);
    throw ContentError("_Spis.txt", line,
                       "pozycja " + std::to_string(entryNumber) + " (" + Readable(entry.EntryName) +
                           "): " + where + " nie jest liczbą całkowitą od 0 do " +
                           std::to_string(MaxWeight));
}

int PositionPoints(int weight, int attemptNumber) {
    return weight * (5 - std::clamp(attemptNumber, 1, 4));
}

long long EntryMaximum(const CatalogueEntry& entry, int entryNumber) {
    long long sum = 0;
    for (int position = 0; position <= entry.ComponentCount(); ++position)
        sum += PositionWeight(entry, entryNumber, position);
    return 4 * sum;
}

int EntryPercentage(long long achieved, long long maximum) {
    // Points left over from an older file can be negative; a percentage below 0 means nothing.
    if (achieved <= 0)
        return 0;
    if (achieved >= maximum)
        return 100;
    // Whole numbers rather than floating point, so that an exact half is seen as one.
    const long long scaled = achieved * 100;
    long long percent = scaled / maximum;
    const long long twiceRest = 2 * (scaled % maximum);
    if (twiceRest > maximum || (twiceRest == maximum && percent % 2 == 1))
        ++percent;
    return static_cast<int>(std::min(percent, 100LL));
}
