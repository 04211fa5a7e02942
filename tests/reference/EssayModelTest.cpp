/*
 * Checks the essay logic apart from any screen: which neighbour buttons and hints an essay gets,
 * how the biography list and its multimedia pages are built from the dictionary index for an
 * essay's writer, and when the commentary speaks. Each case table runs in a loop, with the case
 * name added to every failure. The commentary takes its draws from a ScriptedRandom, so every case
 * also checks how many draws were used.
 */
#include "navigation/Attachments.h"
#include "navigation/ReferenceLists.h"
#include "reference/EssayNavigation.h"
#include "users/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Builds count essays wyp1, wyp2 and on, with titles and descriptions numbered alike and no
// writer, so each hint can be matched to a position.
std::vector<EssayListRow> Essays(int count) {
    std::vector<EssayListRow> essays;
    for (int n = 1; n <= count; ++n)
        essays.push_back({"wyp" + std::to_string(n), "Tytu\xB3 " + std::to_string(n),
                          "Opis " + std::to_string(n), ""});
    return essays;
}

// Numbers count from 1. Back shows when an essay comes before, and Next when one follows. Each
// hint is that neighbour's title, empty where the button is off; in the middle of three, the hints
// are titles 1 and 3.
TEST(EssaySteps, ShowTheNeighboursThatExistWithTheirTitles) {
    const struct {
        const char* name;
        int count;
        int number;
        EssaySteps expected;
    } cases[] = {
        {"the only essay", 1, 1, {false, false, "", ""}},
        {"the first of three", 3, 1, {false, true, "", "Tytu\xB3 2"}},
        {"the middle of three", 3, 2, {true, true, "Tytu\xB3 1", "Tytu\xB3 3"}},
        {"the last of three", 3, 3, {true, false, "Tytu\xB3 2", ""}},
        {"back from 2 to 1 of two", 2, 1, {false, true, "", "Tytu\xB3 2"}},
    };
    for (const auto& c : cases) {
        const EssaySteps steps = StepsOfEssay(Essays(c.count), c.number);
        EXPECT_EQ(steps.Back, c.expected.Back) << c.name;
        EXPECT_EQ(steps.Next, c.expected.Next) << c.name;
        EXPECT_EQ(steps.BackHint, c.expected.BackHint) << c.name;
        EXPECT_EQ(steps.NextHint, c.expected.NextHint) << c.name;
    }
}

// Three writers among other entries, the second with two multimedia pages.
const std::vector<std::string> Index{
    "G_rzecz = rzeczownik = Frzecz, = =",
    "B_mickiewicz = Adam Mickiewicz = = =",
    "L_rym = Rym = = =",
    "B_prus = Boles\xB3"
    "aw Prus = Flalka,Nwiatr,Xinne = =",
    "B_krasicki = Ignacy Krasicki = = =",
};

// Only the B_ rows become pages, three here, all in S_biog, and Current becomes the named writer's
// place among them, so B_prus is 2. An unknown writer keeps a Current inside 1 to 3 and otherwise
// starts at 1. Multimedia is replaced by the current writer's list: Flalka and Nwiatr gain .txt,
// Xinne is left out, and the old Fstare.txt never survives. With no writer in the index, nothing
// is shown.
TEST(EssayBiographies, ListEveryWriterAndStartAtTheNamedOne) {
    const struct {
        const char* name;
        std::vector<std::string> index;
        std::string biography;
        int currentBefore;
        bool shown;
        std::size_t pages;
        int current;
        std::vector<std::string> multimedia;
    } cases[] = {
        {"named writer with multimedia",
         Index,
         "B_prus",
         3,
         true,
         3,
         2,
         {"Flalka.txt", "Nwiatr.txt"}},
        {"named first writer", Index, "B_mickiewicz", 2, true, 3, 1, {}},
        {"unknown writer keeps the position",
         Index,
         "B_nieznany",
         2,
         true,
         3,
         2,
         {"Flalka.txt", "Nwiatr.txt"}},
        {"unknown writer, position past the list", Index, "B_nieznany", 40, true, 3, 1, {}},
        {"unknown writer, no position yet", Index, "B_nieznany", 0, true, 3, 1, {}},
        {"no writer in the index", {"G_rzecz = rzeczownik = = ="}, "B_prus", 0, false, 0, 0, {}},
    };
    for (const auto& c : cases) {
        DictionaryPageList pages;
        pages.Current = c.currentBefore;
        MultimediaList multimedia;
        multimedia.Pages = {"Fstare.txt"};
        const bool shown = PrepareEssayBiographies(c.biography, c.index, pages, multimedia);
        EXPECT_EQ(shown, c.shown) << c.name;
        ASSERT_EQ(pages.Pages.size(), c.pages) << c.name;
        if (!c.shown)
            continue;
        EXPECT_EQ(pages.Current, c.current) << c.name;
        EXPECT_EQ(multimedia.Pages, c.multimedia) << c.name;
        for (const DictionaryPage& page : pages.Pages) {
            EXPECT_EQ(page.Folder, "S_biog") << c.name;
            EXPECT_EQ(page.File.front(), 'B') << c.name;
        }
    }
}

// An empty writer is refused before anything is touched: the page, its place and its multimedia
// stay as they were.
TEST(EssayBiographies, AnEssayWithoutAWriterLeavesTheListsAlone) {
    DictionaryPageList pages;
    pages.Pages.push_back({1, "G_rzecz.htm", "S_gram", "rzeczownik"});
    pages.Current = 1;
    MultimediaList multimedia;
    multimedia.Pages = {"Frzecz.txt"};
    EXPECT_FALSE(PrepareEssayBiographies("", Index, pages, multimedia));
    EXPECT_EQ(pages.Pages.size(), 1u);
    EXPECT_EQ(pages.Current, 1);
    EXPECT_EQ(multimedia.Pages, std::vector<std::string>{"Frzecz.txt"});
}

// In these cases, a first draw of 4 or less stays quiet after one draw, and 5 or more leads to a
// second draw. On the second draw, 5 or less gives M_W_O01 to either pupil; more gives M_W_D01 to
// a girl and M_W_C01 to a boy.
TEST(EssayComment, SpeaksOnceByTheDrawsAndThePupil) {
    const struct {
        const char* name;
        bool man;
        std::vector<int> draws;
        std::optional<std::string> comment;
    } cases[] = {
        {"first draw 4 says nothing", false, {4}, std::nullopt},
        {"first draw 1 says nothing", true, {1}, std::nullopt},
        {"girl, second draw above 5", false, {5, 6}, "M_W_D01"},
        {"girl, second draw 5", false, {10, 5}, "M_W_O01"},
        {"boy, second draw above 5", true, {7, 10}, "M_W_C01"},
        {"boy, second draw 1", true, {5, 1}, "M_W_O01"},
    };
    for (const auto& c : cases) {
        ScriptedRandom random;
        random.Script(c.draws);
        EssayComment comment;
        EXPECT_EQ(comment.Tick(c.man, random), c.comment) << c.name;
        // Every scripted draw is used, so a quiet tick takes one draw and a spoken one takes two.
        EXPECT_TRUE(random.Exhausted()) << c.name;
        EXPECT_EQ(comment.Given(), c.comment.has_value()) << c.name;
    }
}

// 3 makes a quiet tick, and 9 then 1 speaks M_W_O01. The third tick draws nothing, which the
// used-up script confirms. After Rearm, 8 then 8 gives a boy M_W_C01.
TEST(EssayComment, IsNotRepeatedUntilRearmed) {
    ScriptedRandom random;
    EssayComment comment;
    random.Script({3, 9, 1});
    EXPECT_EQ(comment.Tick(true, random), std::nullopt);
    EXPECT_EQ(comment.Tick(true, random), "M_W_O01");
    // Spoken: no more draws, no more words.
    EXPECT_EQ(comment.Tick(true, random), std::nullopt);
    EXPECT_TRUE(random.Exhausted());
    comment.Rearm();
    random.Script({8, 8});
    EXPECT_EQ(comment.Tick(true, random), "M_W_C01");
}

} // namespace
