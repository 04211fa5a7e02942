/*
 * Tests which marker picture a drop-down gets for a background name. Five names give fixed
 * pictures whatever the own picture is, and names are matched exactly, letter case included. Among
 * these cases the own picture comes back only for the bare "tlo"; tlo15 gets nothing even when an
 * own picture is given.
 */
#include "exercises/DropDownMarker.h"

#include <gtest/gtest.h>

namespace {

TEST(DropDownMarkerTest, ChoosesTheMarkerByTheBackgroundsExactName) {
    const char* const own = "\\Back\\_PCb_1.bmp";
    const struct {
        const char* background;
        const char* ownTlo;
        std::optional<std::string> picture;
    } cases[] = {
        {"tlo01", nullptr, "\\Back\\trojkat-01.bmp"},
        {"tlo11", nullptr, "\\Back\\trojkat-02.bmp"},
        {"tlo14", nullptr, "\\Back\\trojkat-03.bmp"},
        {"tlo1", nullptr, "\\Back\\trojkat-04.bmp"},
        {"tlo06", nullptr, "\\Back\\trojkat-05.bmp"},
        {"TLO01", nullptr, std::nullopt}, // compared exactly
        {"tlo15", own, std::nullopt},
        {"tlo", nullptr, std::nullopt},
        {"tlo", own, own},
        {"tlo03", own, "\\Back\\trojkat-02.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.background);
        EXPECT_EQ(DropDownMarkerPicture(c.background, c.ownTlo), c.picture);
    }
}

} // namespace
