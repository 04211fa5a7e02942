/*
 * Checks the two decimal-number readers against tables of inputs. ParseDecimalInteger gives a
 * value only for an optional minus sign followed by digits that fits in an int. IsDecimalNumeral
 * accepts the same shape at any length, so "99999999999" passes. Both refuse surrounding blanks,
 * letters, fractions and a lone sign. A plus sign is checked only against IsDecimalNumeral, which
 * refuses it.
 */
#include "shell/Numbers.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

TEST(ParseDecimalInteger, TakesOnlyAWholeDecimalNumber) {
    // The largest value is built with std::to_string so it follows the platform's int. The row
    // after it spells out 2147483648, which is one past a 32-bit maximum, as the point where a
    // value stops being returned.
    const int largest = std::numeric_limits<int>::max();
    const struct {
        const char* name;
        std::string text;
        std::optional<int> value;
    } cases[] = {
        {"digits", "12", 12},
        {"zero", "0", 0},
        {"leading zeros", "007", 7},
        {"minus sign", "-3", -3},
        {"largest int", std::to_string(largest), largest},
        {"one past the largest int", "2147483648", std::nullopt},
        {"empty", "", std::nullopt},
        {"a blank around it", " 2", std::nullopt},
        {"a word", "dwa", std::nullopt},
        {"digits then letters", "2a", std::nullopt},
        {"a fraction", "1.5", std::nullopt},
        {"a lone sign", "-", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseDecimalInteger(c.text), c.value) << c.name;
}

TEST(IsDecimalNumeral, TakesTheShapeOfANumberWhateverItsSize) {
    const struct {
        const char* text;
        bool numeral;
    } cases[] = {
        {"12", true}, {"-3", true},  {"99999999999", true}, {"", false},
        {"-", false}, {"+3", false}, {" 2", false},         {"2a", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsDecimalNumeral(c.text), c.numeral) << "\"" << c.text << "\"";
}

} // namespace
