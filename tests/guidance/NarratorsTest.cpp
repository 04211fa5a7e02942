/*
 * Tests the narrator tables and the helpers that read them. NarratorFor maps one capital letter to
 * a NarratorKind entry. VoiceFragment, NextBlinkFrame, BlinkPauseMs and DrawMouth all take that
 * entry. Random draws come from ScriptedRandom, so each pause and mouth choice follows the
 * scripted values. The last test links AllCommentNames back to NarratorFor through the first
 * character of each name.
 */
#include "guidance/Narrators.h"
#include "shell/TextServices.h"
#include "users/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(Narrators, TheFirstLetterChoosesTheNarratorAndItsFallback) {
    const struct {
        char letter;
        const char* fallback;
        const char* voice;
        const char* picture;
    } cases[] = {
        {'D', "D_kc_o06", "\\Koment\\D\\D_KC_o01.wav", "\\Back\\A_Dziew.bmp"},
        {'M', "M_kc_o09", "\\Koment\\M\\D_KC_o01.wav", "\\Back\\A_Sher.bmp"},
        {'C', "C_kc_o07", "\\Koment\\C\\D_KC_o01.wav", "\\Back\\A_Chlop.bmp"},
    };
    for (const auto& c : cases) {
        const NarratorKind* narrator = NarratorFor(c.letter);
        ASSERT_NE(narrator, nullptr) << c.letter;
        EXPECT_STREQ(narrator->fallback, c.fallback);
        // All three narrators get the same fragment name, and only the folder letter in the
        // expected path changes. So the fragment name goes into the path unchanged.
        EXPECT_EQ(VoiceFragment(*narrator, "D_KC_o01"), c.voice);
        EXPECT_STREQ(narrator->picture, c.picture);
    }
    // Lowercase letters, an unknown capital and NUL all give nullptr, so the lookup is
    // case-sensitive.
    for (const char letter : {'X', 'c', 'd', '\0'})
        EXPECT_EQ(NarratorFor(letter), nullptr) << letter;
}

TEST(Narrators, AtMostTwoCommentsBetweenResets) {
    // The argument is a count: 1 and 2 pass, and 3 and anything above it are refused.
    EXPECT_TRUE(CommentAllowed(1));
    EXPECT_TRUE(CommentAllowed(2));
    EXPECT_FALSE(CommentAllowed(3));
    EXPECT_FALSE(CommentAllowed(40));
}

TEST(Narrators, TheEyesRunThroughTheBlinkAndStayOpenForAPause) {
    const struct {
        char letter;
        int frames;
        int shortestPauseMs;
        int longestPauseMs;
    } cases[] = {{'D', 5, 2100, 4900}, {'M', 7, 2100, 4900}, {'C', 5, 1400, 4900}};
    for (const auto& c : cases) {
        const NarratorKind& narrator = *NarratorFor(c.letter);
        int frame = 1;
        // Starting at frame 1, frames-1 steps reach the last frame. For example, five frames take
        // four steps to reach 5, and the next step wraps back to 1.
        for (int tick = 1; tick < c.frames; ++tick)
            frame = NextBlinkFrame(narrator, frame);
        EXPECT_EQ(frame, c.frames) << c.letter;
        EXPECT_EQ(NextBlinkFrame(narrator, frame), 1) << c.letter;
        // The first and the last blink pictures are both the open eyes, the middle one shut.
        EXPECT_EQ(narrator.blink.front(), narrator.eyePictures) << c.letter;
        EXPECT_EQ(narrator.blink.back(), narrator.eyePictures) << c.letter;
        // Index size()/2 picks the middle of an odd-length sequence, for example index 2 of five
        // entries.
        EXPECT_EQ(narrator.blink[narrator.blink.size() / 2], 1) << c.letter;

        ScriptedRandom random;
        // The scripted draws are the smallest and the largest, 0 and pauseExtraSteps, so the two
        // calls give the shortest and the longest pause. D and M share 2100 to 4900, while C
        // starts lower, at 1400.
        random.Script({0, narrator.pauseExtraSteps});
        EXPECT_EQ(BlinkPauseMs(narrator, random), c.shortestPauseMs) << c.letter;
        EXPECT_EQ(BlinkPauseMs(narrator, random), c.longestPauseMs) << c.letter;
    }
}

TEST(Narrators, TheMouthDrawsFromItsSequence) {
    const struct {
        char letter;
        int last;
        std::vector<int> draws;
        std::vector<int> mouths;
    } cases[] = {
        {'D', 2, {0, 2}, {1, 3}},
        {'M', 8, {0, 4, 5, 8}, {1, 5, 4, 1}},
        {'C', 3, {0, 3}, {1, 4}},
    };
    for (const auto& c : cases) {
        const NarratorKind& narrator = *NarratorFor(c.letter);
        ScriptedRandom random;
        random.Script(c.draws);
        // Each DrawMouth call uses one scripted draw. For M, draws 0, 4, 5 and 8 give mouths 1, 5,
        // 4 and 1, so the mouth comes from the sequence entry at the drawn index.
        for (const int mouth : c.mouths)
            EXPECT_EQ(DrawMouth(narrator, random), mouth) << c.letter;
        // The highest draw in each case is the last valid index of the mouth sequence.
        EXPECT_EQ(static_cast<int>(narrator.mouth.size()) - 1, c.last) << c.letter;
    }
}

TEST(Narrators, EveryCommentNameIsListedOnceAndHasANarrator) {
    const std::vector<std::string> names = AllCommentNames();
    std::set<std::string> seen;
    for (const std::string& name : names) {
        EXPECT_NE(NarratorFor(name.front()), nullptr) << name;
        // Names are compared in upper case, so two names that differ only in case count as a
        // duplicate.
        EXPECT_TRUE(seen.insert(UpperAscii(name)).second) << name << " twice";
    }
    // These names have mixed case, for example "M_W_O01" next to "M_WC_o01", and they are still
    // found because the lookup is upper-cased too.
    for (const char* name : {"C_KC_o07", "D_KC_o06", "M_KC_o09", "M_WC_o01", "M_W_O01", "C_PF_C01",
                             "M_KC_D05", "D_T_o03", "M_T_O02", "C_N_o01"})
        EXPECT_TRUE(seen.count(UpperAscii(name))) << name;
}

} // namespace
