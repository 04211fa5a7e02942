/*
 * Checks the handbook's rules without any forms. It covers the page history's back, forward and
 * truncating follow, and its wrap on overflow. It also covers which addresses count as grammar
 * dictionary pages and which area a page names, which catalogue entries a page offers under each
 * area, and how advice names are read from a page script. The table tests use SCOPED_TRACE so that
 * a failing row is named.
 */
#include "navigation/Catalogue.h"
#include "reference/Handbook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(HandbookHistory, BackStepsToTheStartAndANewLinkDropsWhatFollowed) {
    HandbookHistory history;
    // After Reset the history holds one entry, the start page, and Current counts from 1. Three
    // followed links therefore give a length of 4.
    history.Reset();
    history.Follow("A.htm");
    history.Follow("B.htm");
    history.Follow("C.htm");
    ASSERT_EQ(history.Length(), 4);
    EXPECT_TRUE(history.Back());
    EXPECT_TRUE(history.Back());
    EXPECT_EQ(history.CurrentPage(), "A.htm");
    EXPECT_TRUE(history.Forward());
    EXPECT_EQ(history.CurrentPage(), "B.htm");
    EXPECT_TRUE(history.Back());
    // Following a link from B.htm (entry 2) drops C.htm. D.htm becomes entry 3 and the length is
    // cut to 3, so At(4) is empty and Forward fails.
    history.Follow("D.htm");
    EXPECT_EQ(history.Length(), 3);
    EXPECT_EQ(history.CurrentPage(), "D.htm");
    EXPECT_EQ(history.At(4), "");
    EXPECT_FALSE(history.Forward());
    EXPECT_TRUE(history.Back());
    EXPECT_TRUE(history.Back());
    EXPECT_TRUE(history.AtStartPage());
    EXPECT_FALSE(history.Back());
    EXPECT_EQ(history.Current(), 1);
}

TEST(HandbookHistory, The498thLinkInARowWrapsToEntryTwo) {
    HandbookHistory history;
    history.Reset();
    for (int link = 1; link <= 497; ++link)
        history.Follow("P" + std::to_string(link) + ".htm");
    // Reset plus 497 links fills entries 1 to 498. The next link does not become entry 499; it
    // wraps to entry 2, leaving only the start page before it.
    ASSERT_EQ(history.Current(), 498);
    history.Follow("last.htm");
    EXPECT_EQ(history.Current(), 2);
    EXPECT_EQ(history.Length(), 2);
    EXPECT_EQ(history.CurrentPage(), "last.htm");
    EXPECT_EQ(history.At(1), "1ST.htm");
}

TEST(HandbookPages, GrammarDictionaryPagesAndAreasByName) {
    struct Row {
        const char* name;
        const char* address;
        bool grammar;
        HandbookArea area;
    };
    // The G_ prefix counts only on the file name, not on a folder. Only the five names listed here
    // map to an area; any other page gives None.
    const Row rows[] = {
        {"grammar page", "G_akc.htm", true, HandbookArea::None},
        {"grammar page in a folder", "..\\s_gram/G_akc.htm", true, HandbookArea::None},
        {"folder named G_", "G_x/Rzecz.htm", false, HandbookArea::None},
        {"inflection", "Fleksja.htm", false, HandbookArea::Fleksja},
        {"syntax", "Skladnia.htm", false, HandbookArea::Skladnia},
        {"word formation", "Slowotw.htm", false, HandbookArea::Slowotworstwo},
        {"phonetics", "Fonetyka.htm", false, HandbookArea::Fonetyka},
        {"ordinary page", "Rzeczownik.htm", false, HandbookArea::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(IsGrammarDictionaryPage(row.address), row.grammar);
        EXPECT_EQ(AreaOfPage(row.address), row.area);
    }
}

// Entries are numbered from 1 in file order, as the trailing comments mark, and the expected lists
// below use these numbers. The name in brackets is the page an exercise belongs to.
ExerciseCatalogue SmallCatalogue() {
    return ExerciseCatalogue::Parse(
        {
            "rz01_F =Rzeczownik=x=(Rzeczownik)= =2=",            // 1
            "rz02_F =Test z rzeczownika=x=(Rzeczownik)= =2=",    // 2
            "gl01_FO =Gloski=x=(Gloski)= =2=",                   // 3
            "fl_F =Test z fleksji=x=(x)= =2=",                   // 4
            "fo_FO =Test z fonetyki=x=(x)= =2=",                 // 5
            "sk_S =Test ze skladni=x=(x)= =2=",                  // 6
            "sl_SL =Test ze slowotworstwa=x=(x)= =2=",           // 7
            "lit0 =Test sprawdzajacy - literatura 0=x=(x)= =2=", // 8
            "lit1 =Test sprawdzajacy - literatura 1=x=(x)= =2=", // 9
            "wstep_S =Na poczatek=x=(1ST)= =2=",                 // 10
            "rz03_F =Rzeczownik - odmiana=x=(Rzeczownik)= =2=",  // 11
        },
        "_Spis.txt");
}

TEST(HandbookExercises, ThePageExercisesThenTheAreaTests) {
    const ExerciseCatalogue catalogue = SmallCatalogue();
    struct Row {
        const char* name;
        HandbookArea areaBefore;
        const char* entry;
        const char* page;
        std::vector<int> expected;
        HandbookArea areaAfter;
    };
    // Worked row: on Rzeczownik under Fleksja, the page's own entries 1 and 11 come first, then
    // the Fleksja tests 2 and 4. With area None only 1 and 11 remain. The area is passed in and
    // out: an area page sets it, and the start page sets All and offers every test but entry 8.
    const Row rows[] = {
        {"start page: tests of all areas but literature 0, and its own exercise",
         HandbookArea::Fleksja,
         "1ST.htm",
         "1ST",
         {10, 2, 4, 5, 6, 7, 9},
         HandbookArea::All},
        {"below the inflection page",
         HandbookArea::Fleksja,
         "Rzeczownik.htm",
         "Rzeczownik",
         {1, 11, 2, 4},
         HandbookArea::Fleksja},
        {"the area page sets the area",
         HandbookArea::Fonetyka,
         "Fleksja.htm",
         "Fleksja",
         {2, 4},
         HandbookArea::Fleksja},
        {"phonetics, not inflection",
         HandbookArea::Fonetyka,
         "Gloski.htm",
         "Gloski",
         {3, 5},
         HandbookArea::Fonetyka},
        {"word formation, not syntax",
         HandbookArea::Slowotworstwo,
         "X.htm",
         "X",
         {7},
         HandbookArea::Slowotworstwo},
        {"syntax", HandbookArea::Skladnia, "X.htm", "X", {6}, HandbookArea::Skladnia},
        {"no area yet: the page's exercises alone",
         HandbookArea::None,
         "Rzeczownik.htm",
         "Rzeczownik",
         {1, 11},
         HandbookArea::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HandbookArea area = row.areaBefore;
        EXPECT_EQ(HandbookExercises(catalogue, row.entry, row.page, area), row.expected);
        EXPECT_EQ(area, row.areaAfter);
    }
}

TEST(HandbookScript, ItemsBeginningWithRAreAdviceNames) {
    struct Row {
        const char* name;
        const char* script;
        std::vector<std::string> expected;
    };
    // A script is read as comma-terminated items. Text after the last comma is dropped, empty
    // items are skipped, and only items like R_A are kept, in script order.
    const Row rows[] = {
        {"two of three", "R_CZPRZ,X_INNE,R_CZASP,", {"R_CZPRZ", "R_CZASP"}},
        {"none", "A1,B2,", {}},
        {"empty", "", {}},
        {"an item without its comma is not one", "R_A,R_B", {"R_A"}},
        {"an empty item", ",,R_A,", {"R_A"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ScriptAdviceNames(row.script), row.expected);
    }
}

} // namespace
