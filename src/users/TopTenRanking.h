#pragma once

#include "users/TopTenState.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// One pupil of the registry as the ranking takes them. Texts are Windows-1250 bytes.
struct RankingCandidate {
    std::string Name;
    std::string Folder; // below "\Login\", holding the pupil's dane.txt
    int Face = 0;       // 1-based in the face list
};

// One place of the ranking.
struct RankedPlayer {
    std::string Name;
    long long Points = 0;
    int Face = 0;
    std::string Folder; // empty for the invented players, who have no results
};

// Invented players with fixed points, always in the race so that the list is never empty.
// They follow the pupils in this order.
inline const std::array<RankedPlayer, 5> DefaultPlayers{{
    {"Zorina", 1200, 1, {}},
    {"Welma", 900, 2, {}},
    {"Tobik", 600, 3, {}},
    {"Hesta", 300, 10, {}},
    {"Kardian", 100, 9, {}},
}};

// The places the top-ten screen shows, and the ones a pupil is congratulated for entering.
inline constexpr int ShownPlaces = 5;

// The sum of every points value of a pupil's dane.txt: on each line the fifth field (the
// entry's own exercise) and every value after it up to the line's final "=", however many
// components the catalogue lists for that entry now. A line without a fifth field, or with a
// value that is no decimal integer, raises a ContentError naming the file and the line.
long long SumResultPoints(const std::vector<std::string>& lines, const std::string& fileName);

// The pupils with the invented players after them, best first. Equal points keep their order,
// so pupils stay in registry order among themselves and come before an invented player.
std::vector<RankedPlayer> RankPlayers(std::vector<RankedPlayer> pupils);

// The points of the fifth place, and the place (1..5) of the signed-in pupil, known by their
// folder, or 0 when they are not among the first five. A pupil who shares a name with another
// pupil or with an invented player is still told their own place.
void ApplyRanking(TopTenState& state, const std::vector<RankedPlayer>& ranking,
                  std::string_view signedInFolder);
