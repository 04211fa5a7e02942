/*
 * Sums a result file's points line by line, ranks pupils with the invented players, and reads the
 * fifth place's points and the signed-in pupil's place from that ranking.
 */
#include "TopTenRanking.h"

#include "shell/ContentError.h"
#include "shell/Numbers.h"

#include <algorithm>

namespace {

// Name, percent, date and runs come before the points of the entry's own exercise.
constexpr int FieldsBeforePoints = 4;

std::string PointsFieldName(int position) {
    return position == 0 ? "punkty ćwiczenia" : "punkty składnika " + std::to_string(position);
}

long long LinePoints(std::string_view line, const std::string& fileName, int lineNumber) {
    const auto missingPoints = [&] {
        return ContentError(fileName, lineNumber, "brak pola: " + PointsFieldName(0));
    };
    std::size_t start = 0;
    // Skips name, percent, date and runs by hopping over four "="; if any of them is missing, the
    // line has no fifth field.
    for (int field = 0; field < FieldsBeforePoints; ++field) {
        const std::size_t separator = line.find('=', start);
        if (separator == std::string_view::npos)
            throw missingPoints();
        start = separator + 1;
    }
    // Every value closed by an "=" counts; whatever follows the last one is no value.
    long long sum = 0;
    int position = 0;
    // Example: "Ala=80=d=3=12=4=" leaves start after the fourth "=", then adds 12 and 4 and ends
    // with position 2; text after the last "=" is never parsed.
    for (std::size_t end = line.find('=', start); end != std::string_view::npos;
         end = line.find('=', start)) {
        const auto value = ParseDecimalInteger(line.substr(start, end - start));
        if (!value)
            throw ContentError(fileName, lineNumber,
                               PointsFieldName(position) + ": wartość nie jest liczbą całkowitą");
        sum += *value;
        start = end + 1;
        ++position;
    }
    // Without any closed value the line lacks its fifth field, rather than merely scoring zero.
    if (position == 0)
        throw missingPoints();
    return sum;
}

} // namespace

long long SumResultPoints(const std::vector<std::string>& lines, const std::string& fileName) {
    long long sum = 0;
    for (std::size_t index = 0; index < lines.size(); ++index)
        sum += LinePoints(lines[index], fileName, static_cast<int>(index) + 1);
    return sum;
}

std::vector<RankedPlayer> RankPlayers(std::vector<RankedPlayer> pupils) {
    pupils.insert(pupils.end(), DefaultPlayers.begin(), DefaultPlayers.end());
    std::stable_sort(
        pupils.begin(), pupils.end(),
        [](const RankedPlayer& a, const RankedPlayer& b) { return a.Points > b.Points; });
    return pupils;
}

void ApplyRanking(TopTenState& state, const std::vector<RankedPlayer>& ranking,
                  std::string_view signedInFolder) {
    // RankPlayers appends five invented players, so its ranking holds at least ShownPlaces entries
    // and these indexes stay in range.
    state.TopTenThreshold = ranking.at(ShownPlaces - 1).Points;
    state.TopTenPlace = 0;
    for (int place = 1; place <= ShownPlaces; ++place) {
        const RankedPlayer& player = ranking[static_cast<std::size_t>(place - 1)];
        // The empty check keeps invented players, whose folder is empty, from matching when the
        // signed-in folder is empty.
        if (!player.Folder.empty() && player.Folder == signedInFolder) {
            state.TopTenPlace = place;
            return;
        }
    }
}
