/*
 * Checks the top-ten ranking and the point sums it is built from. RankPlayers merges the
 * registry's pupils with the invented DefaultPlayers, most points first. On equal points a pupil
 * goes before an invented player, and pupils keep their registry order. ApplyRanking then sets the
 * threshold to the fifth place's points and sets the place of the pupil whose folder is signed in,
 * or 0 when that pupil is outside the first five. SumResultPoints adds every value from the fifth
 * field of each result file line without a catalogue, and raises ContentError with its exact
 * problem text otherwise. Both are table-driven, with PrintTo naming each case in gtest's output.
 */
#include "users/TopTenRanking.h"
#include "shell/ContentError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A RankedPlayer without its folder, so the expected first five compare with ==.
struct Standing {
    std::string name;
    long long points;
    int face;

    bool operator==(const Standing&) const = default;
};

// gtest prints values through PrintTo in failure messages; the one for RankingCase prints just the
// case name.
void PrintTo(const Standing& standing, std::ostream* out) {
    *out << standing.name << " " << standing.points << " (face " << standing.face << ")";
}

struct RankingCase {
    const char* name;
    std::vector<RankedPlayer> pupils; // in registry order
    std::string signedInFolder;
    std::vector<Standing> firstFive;
    long long threshold;
    int place;
};

void PrintTo(const RankingCase& row, std::ostream* out) {
    *out << row.name;
}

// Pupils get face 4 unless given one, which is why they show face 4 in the expected lists.
RankedPlayer Ranked(const char* name, long long points, const char* folder, int face = 4) {
    return {name, points, face, folder};
}

// The invented players in the order RankPlayers gives them when no pupil reaches any of them.
const std::vector<Standing> Invented{{"Zorina", 1200, 1},
                                     {"Welma", 900, 2},
                                     {"Tobik", 600, 3},
                                     {"Hesta", 300, 10},
                                     {"Kardian", 100, 9}};

class Ranking : public testing::TestWithParam<RankingCase> {};

TEST_P(Ranking, PlacesThePupilsAmongTheInventedPlayers) {
    const RankingCase& row = GetParam();
    const std::vector<RankedPlayer> ranking = RankPlayers(row.pupils);
    // No player is dropped: every pupil and every invented player is ranked.
    ASSERT_EQ(ranking.size(), row.pupils.size() + DefaultPlayers.size());
    std::vector<Standing> firstFive;
    // Each expected list holds five standings.
    for (int place = 0; place < ShownPlaces; ++place)
        firstFive.push_back({ranking[place].Name, ranking[place].Points, ranking[place].Face});
    EXPECT_EQ(firstFive, row.firstFive);

    // Both fields start at -1 so the checks show that ApplyRanking set them.
    TopTenState state{-1, -1};
    ApplyRanking(state, ranking, row.signedInFolder);
    EXPECT_EQ(state.TopTenThreshold, row.threshold);
    EXPECT_EQ(state.TopTenPlace, row.place);
}

// The threshold is the fifth standing's points: 100 while the invented five stand alone, and 300
// once a pupil pushes the last one out. Places are matched by folder, not name. The pupil named
// Zorina and the signed-in second Ala with 5 points both get place 0. Six pupils above 1200 leave
// the signed-in F sixth, also 0. Points beyond the int range still sort above 2147483647.
INSTANTIATE_TEST_SUITE_P(
    TopTen, Ranking,
    testing::Values(
        RankingCase{"one pupil without points", {Ranked("Ala", 0, "1")}, "1", Invented, 100, 0},
        RankingCase{"a pupil equal to the first invented player goes before her",
                    {Ranked("Ala", 1200, "1")},
                    "1",
                    {{"Ala", 1200, 4},
                     {"Zorina", 1200, 1},
                     {"Welma", 900, 2},
                     {"Tobik", 600, 3},
                     {"Hesta", 300, 10}},
                    300,
                    1},
        RankingCase{"one point more is first as well",
                    {Ranked("Ala", 1201, "1")},
                    "1",
                    {{"Ala", 1201, 4},
                     {"Zorina", 1200, 1},
                     {"Welma", 900, 2},
                     {"Tobik", 600, 3},
                     {"Hesta", 300, 10}},
                    300,
                    1},
        RankingCase{
            "equal sums stay in registry order",
            {Ranked("Ola", 50, "1"), Ranked("Ela", 700, "2", 5), Ranked("Iza", 700, "3", 6)},
            "3",
            {{"Zorina", 1200, 1},
             {"Welma", 900, 2},
             {"Ela", 700, 5},
             {"Iza", 700, 6},
             {"Tobik", 600, 3}},
            600,
            4},
        RankingCase{"fewer than five pupils, the signed-in one last of the five",
                    {Ranked("Ola", 300, "1"), Ranked("Ela", 20, "2")},
                    "1",
                    {{"Zorina", 1200, 1},
                     {"Welma", 900, 2},
                     {"Tobik", 600, 3},
                     {"Ola", 300, 4},
                     {"Hesta", 300, 10}},
                    300,
                    4},
        RankingCase{
            "six pupils push every invented player out",
            {Ranked("A", 2000, "1"), Ranked("B", 3000, "2"), Ranked("C", 1500, "3"),
             Ranked("D", 1300, "4"), Ranked("E", 1250, "5"), Ranked("F", 1210, "6")},
            "6",
            {{"B", 3000, 4}, {"A", 2000, 4}, {"C", 1500, 4}, {"D", 1300, 4}, {"E", 1250, 4}},
            1250,
            0},
        RankingCase{"a pupil named like an invented player is not given her place",
                    {Ranked("Zorina", 10, "1")},
                    "1",
                    Invented,
                    100,
                    0},
        RankingCase{"of two pupils of one name only the signed-in one counts",
                    {Ranked("Ala", 950, "1"), Ranked("Ala", 5, "2")},
                    "2",
                    {{"Zorina", 1200, 1},
                     {"Ala", 950, 4},
                     {"Welma", 900, 2},
                     {"Tobik", 600, 3},
                     {"Hesta", 300, 10}},
                    300,
                    0},
        RankingCase{"sums beyond an int keep their order",
                    {Ranked("Ala", 3'000'000'000, "1"), Ranked("Ola", 2'147'483'647, "2")},
                    "1",
                    {{"Ala", 3'000'000'000, 4},
                     {"Ola", 2'147'483'647, 4},
                     {"Zorina", 1200, 1},
                     {"Welma", 900, 2},
                     {"Tobik", 600, 3}},
                    600,
                    1}));

struct PointsCase {
    const char* name;
    std::vector<std::string> lines;
    long long points;
    // 0 means the lines must be read; otherwise the line counted from 1 that fails, with the whole
    // problem text.
    int faultyLine; // 0 when the file reads
    const char* fault;
};

void PrintTo(const PointsCase& row, std::ostream* out) {
    *out << row.name;
}

class ResultPoints : public testing::TestWithParam<PointsCase> {};

TEST_P(ResultPoints, CountEveryValueFromTheFifthField) {
    const PointsCase& row = GetParam();
    if (row.faultyLine == 0) {
        // Only the file name is given, for errors; no catalogue is needed.
        EXPECT_EQ(SumResultPoints(row.lines, "Login/1/dane.txt"), row.points);
        return;
    }
    try {
        SumResultPoints(row.lines, "Login/1/dane.txt");
        ADD_FAILURE() << "the file was read";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "Login/1/dane.txt");
        EXPECT_EQ(error.line(), row.faultyLine);
        // The problem text is compared whole, not searched.
        EXPECT_EQ(error.problem(), row.fault);
    }
}

// The first two lines give 6 + 12 = 18. The component lines give 8 + 6 + 16 + 1 + 2 + 3 + 4 = 40,
// though a catalogue would list fewer. Text after the last equals sign, such as the 7, is not
// counted. A line without that final sign, or a blank one, lacks its points field.
INSTANTIATE_TEST_SUITE_P(
    TopTen, ResultPoints,
    testing::Values(
        PointsCase{"an empty file", {}, 0, 0, ""},
        PointsCase{"percent and runs are no points",
                   {"rzeczownik_F=75=2024-03-05=3=6=", "g\xb3oski_FO=100=05.03.2024=12=12="},
                   18,
                   0,
                   ""},
        PointsCase{"components beyond what the catalogue lists still count",
                   {"zdanie_S=94=05.03.2024=12=8=6=16=", "x=0=00-00-00=0=1=2=3=4="},
                   40,
                   0,
                   ""},
        PointsCase{"what follows the final equals sign is no value",
                   {"rzeczownik_F=75=2024-03-05=3=6=7"},
                   6,
                   0,
                   ""},
        PointsCase{"a component value that is no number",
                   {"rzeczownik_F=75=2024-03-05=3=6=", "zdanie_S=94=05.03.2024=12=8=6x=16="},
                   0,
                   2,
                   "punkty składnika 1: wartość nie jest liczbą całkowitą"},
        PointsCase{"a blank line",
                   {"rzeczownik_F=75=2024-03-05=3=6=", "", "g\xb3oski_FO=0=00-00-00=0=0="},
                   0,
                   2,
                   "brak pola: punkty ćwiczenia"},
        PointsCase{"a line cut short before its points",
                   {"rzeczownik_F=75=2024-03-05=3=6"},
                   0,
                   1,
                   "brak pola: punkty ćwiczenia"}));

} // namespace
