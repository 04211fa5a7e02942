/*
 * Checks StaysInsideRoot, which accepts a path fragment only if walking its parts never rises
 * above the starting directory. Backslash and slash both separate parts. A "." part stays put and
 * a ".." part climbs one level. Names that merely contain dots, such as "..." or "..x", count as
 * ordinary names, and the empty fragment counts as inside.
 */
#include "shell/RootedFragment.h"

#include <gtest/gtest.h>

namespace {

TEST(RootedFragment, OnlyAFragmentThatNeverClimbsAboveItsRootStaysInside) {
    const struct {
        const char* fragment;
        bool inside;
    } cases[] = {
        {"\\1_FL\\odmiana_F.fcs", true},
        {"odmiana_F", true},
        {"", true},
        {"\\1_FL\\..\\2_SK\\zdanie_S.fcs", true},
        {"a\\.\\..\\b", true},
        {"...\\x", true},
        {"..x\\y..", true},
        {"..", false},
        {"\\1_FL\\..\\..\\Login\\1\\dane.txt", false},
        {"\\1_FL\\..\\..\\..\\etc\\passwd", false},
        {"a/../../b", false},
        {"\\1_FL\\.\\..\\..", false},
        {"a\\b\\..\\..\\..\\c", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StaysInsideRoot(c.fragment), c.inside) << c.fragment;
}

} // namespace
