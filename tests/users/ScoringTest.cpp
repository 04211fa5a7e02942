/*
 * Checks the scoring rules. A position earns its weight times five less the check, with the check
 * held to 1..4. An entry's maximum is the sum of all its weights times 4, and the percentage
 * rounds exact halves to the even neighbour and stays within 0..100. Weights are read from
 * catalogue text and must be whole numbers from 0 up, small enough for their points; otherwise
 * ContentError names _Spis.txt, the entry's number and name, and which weight failed.
 */
#include "users/Scoring.h"
#include "navigation/Catalogue.h"
#include "shell/ContentError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The first string is the entry's own weight and each further one a component's; the component
// names do not matter here.
CatalogueEntry EntryWithWeights(const std::vector<std::string>& weights) {
    CatalogueEntry entry;
    entry.EntryName = "cw_S";
    entry.EntryWeight = weights.front();
    for (std::size_t i = 1; i < weights.size(); ++i)
        entry.Components.push_back({"skladnik_S", "", weights[i]});
    return entry;
}

TEST(Scoring, PointsAreTheWeightTimesFiveLessTheCheck) {
    const struct {
        int attempt;
        int points;
    } cases[] = {
        {1, 12},
        {2, 9},
        {3, 6},
        {4, 3},
        // Outside 1..4 the check is taken as its nearest end.
        {0, 12},
        {-3, 12},
        {5, 3},
        {9, 3},
    };
    // With weight 3, points run from 3 × 4 = 12 at check 1 down to 3 × 1 = 3 at check 4.
    for (const auto& c : cases)
        EXPECT_EQ(PositionPoints(3, c.attempt), c.points) << "check " << c.attempt;
}

TEST(Scoring, EntryPercentages) {
    // Checks per position; 0 marks a position given up, which scores nothing.
    const struct {
        const char* name;
        std::vector<std::string> weights; // the entry's own, then its components'
        std::vector<int> checks;
        long long maximum;
        int percent;
    } cases[] = {
        {"weight 3 at the first check", {"3"}, {1}, 12, 100},
        {"weight 3 at the second check", {"3"}, {2}, 12, 75},
        {"weight 3 at the third check", {"3"}, {3}, 12, 50},
        {"weight 3 at the fourth choice", {"3"}, {4}, 12, 25},
        {"a test of three: 30 of 32 is 93.75", {"2", "2", "4"}, {1, 2, 1}, 32, 94},
        {"two of weight 1: 5 of 8, the half goes to the even 62", {"1", "1"}, {1, 4}, 8, 62},
        {"a failed last position still counts in the maximum", {"1", "1"}, {1, 0}, 8, 50},
        {"weights are trimmed", {" 2 ", "\t2"}, {1, 1}, 16, 100},
        {"weight 0 everywhere", {"0", "0"}, {1, 1}, 0, 0},
        {"nothing solved", {"5"}, {0}, 20, 0},
    };
    for (const auto& c : cases) {
        const CatalogueEntry entry = EntryWithWeights(c.weights);
        long long achieved = 0;
        // A given-up position adds no points, yet EntryMaximum still counts its weight: weights 1
        // and 1 with checks 1 and 0 earn 4 of 8, which is 50 %.
        for (std::size_t position = 0; position < c.checks.size(); ++position)
            if (c.checks[position] != 0)
                achieved += PositionPoints(PositionWeight(entry, 1, static_cast<int>(position)),
                                           c.checks[position]);
        // Position weights are indexed from 0, the entry's own; the entry number 1 goes into error
        // messages.
        const long long maximum = EntryMaximum(entry, 1);
        EXPECT_EQ(maximum, c.maximum) << c.name;
        EXPECT_EQ(EntryPercentage(achieved, maximum), c.percent) << c.name;
    }
}

TEST(Scoring, PercentageRoundsExactHalvesToTheEvenNeighbour) {
    const struct {
        long long achieved;
        long long maximum;
        int percent;
    } cases[] = {
        {3, 40, 8},      // 7.5
        {1, 40, 2},      // 2.5
        {1, 3, 33},      // 33.33…
        {2, 3, 67},      // 66.66…
        {23, 40, 58},    // 57.5 exactly; in floating point 57.4999…, which would give 57
        {199, 200, 100}, // 99.5 rounds up to the even 100
        {7, 0, 100},     // a maximum of 0 with points is reached
        {13, 12, 100},   {-3, 12, 0}, // left over from an older file
    };
    for (const auto& c : cases)
        EXPECT_EQ(EntryPercentage(c.achieved, c.maximum), c.percent)
            << c.achieved << " of " << c.maximum;
}

// 536870912 × 4 would be 2147483648 points at the first check, one past the largest 32-bit signed
// value, so it is refused. 536870911 gives 2147483644 and is read.
TEST(Scoring, AWeightThatIsNoWholeNumberNamesTheEntryAndPosition) {
    const struct {
        const char* name;
        std::vector<std::string> weights;
        int position;
        const char* where;
    } cases[] = {
        {"letters", {"dwa"}, 0, "waga ćwiczenia"},
        {"empty", {""}, 0, "waga ćwiczenia"},
        {"a fraction", {"2.5"}, 0, "waga ćwiczenia"},
        {"negative", {"-1"}, 0, "waga ćwiczenia"},
        {"too large for its points", {"536870912"}, 0, "waga ćwiczenia"},
        {"a component's", {"2", "3", "x"}, 2, "waga składnika 2"},
    };
    for (const auto& c : cases) {
        const CatalogueEntry entry = EntryWithWeights(c.weights);
        try {
            // Entry number 7 is what the message shows as pozycja 7.
            PositionWeight(entry, 7, c.position);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), "_Spis.txt") << c.name;
            EXPECT_NE(error.problem().find("pozycja 7 (cw_S)"), std::string::npos) << c.name;
            EXPECT_NE(error.problem().find(c.where), std::string::npos) << c.name;
        }
        // EntryMaximum reads every weight, so it fails on the same entry.
        EXPECT_THROW(EntryMaximum(entry, 7), ContentError) << c.name;
    }
    EXPECT_EQ(PositionWeight(EntryWithWeights({"536870911"}), 1, 0), 536870911);
}

} // namespace
