/*
 * Tests the lookups used for navigation. ComponentFolder picks an area folder from an exercise
 * name. PictureFolderForPath and IsLiteraturePath read the area out of a descriptor path.
 * PlaceWorkArea, KindByName and KindByNumber give per-kind layout. PrepareExerciseMultimedia and
 * PrepareExerciseBiographies split a comma-separated attachment field into page lists.
 */
#include "exercises/ExerciseKinds.h"
#include "navigation/Areas.h"
#include "navigation/Attachments.h"
#include "navigation/ExerciseFolders.h"

#include <gtest/gtest.h>

namespace {

TEST(Areas, TheLaterMarkWins) {
    const struct {
        const char* name;
        const char* folder;
    } cases[] = {
        {"nie_czas_F", "\\1_FL\\"}, {"zdania_S", "\\2_SK\\"},    {"zd_S_F", "\\2_SK\\"},
        {"wyrazy_SL", "\\3_SL\\"},  {"pisownia_FO", "\\4_FO\\"}, {"lalka", "\\5_Lit\\"},
        {"SP006_F", "\\1_FL\\"},    {"1W013_SL", "\\3_SL\\"},
    };
    // A name with no recognised marker, such as "lalka", goes to \5_Lit\.
    for (const auto& c : cases)
        EXPECT_EQ(ComponentFolder(c.name), c.folder) << c.name;
}

TEST(Areas, PicturesFollowTheDescriptorsFolder) {
    // The folder in the path is matched without regard to case and returned in its listed
    // spelling; an unknown folder gives nullopt.
    EXPECT_EQ(PictureFolderForPath("\\1_fl\\x.fcs"), "\\1_FL\\");
    EXPECT_EQ(PictureFolderForPath("\\5_Lit\\x.fcs"), "\\5_Lit\\");
    EXPECT_EQ(PictureFolderForPath("\\inne\\x.fcs"), std::nullopt);
    EXPECT_TRUE(IsLiteraturePath("\\5_lit\\x.fcs"));
    EXPECT_FALSE(IsLiteraturePath("\\4_FO\\x.fcs"));
}

TEST(ExerciseKinds, WorkAreasNarrowAsTheirKindSays) {
    // The numbers fit a limit minus the first argument when the first plus third argument passes
    // that limit. 500 + 100 passes 540, giving 540 - 500 = 40, and 550 - 500 = 50. 30 + 500 = 530
    // stays under 540, so the width stays 500.
    EXPECT_EQ(PlaceWorkArea(WorkAreaRule::NarrowTo540, 500, 10, 100, 50).Width, 40);
    EXPECT_EQ(PlaceWorkArea(WorkAreaRule::NarrowTo550, 500, 10, 100, 50).Width, 50);
    EXPECT_EQ(PlaceWorkArea(WorkAreaRule::FixedWidth650, 500, 10, 100, 50).Width, 650);
    EXPECT_EQ(PlaceWorkArea(WorkAreaRule::NarrowTo540, 30, 10, 500, 50).Width, 500);
    EXPECT_EQ(KindByName("Spacje")->KindNumber, 12);
    // Kind names are matched with case, so "spacje" finds nothing.
    EXPECT_EQ(KindByName("spacje"), nullptr);
    EXPECT_EQ(KindByNumber(19).KindName, std::string("Wybor2"));
}

TEST(Attachments, MultimediaItemsAreThoseNotNamingABiography) {
    MultimediaList list;
    list.Pages = {"stary.txt"};
    // A blank field returns false and leaves the old list as it was.
    EXPECT_FALSE(PrepareExerciseMultimedia("   ", list));
    EXPECT_EQ(list.Pages, std::vector<std::string>{"stary.txt"});
    // Items are trimmed and "B" items are dropped; the rest get ".txt".
    EXPECT_TRUE(PrepareExerciseMultimedia(" Fzamek,Bprus,Nbociany ", list));
    EXPECT_EQ(list.Pages, (std::vector<std::string>{"Fzamek.txt", "Nbociany.txt"}));
    // A field holding only a biography returns false and clears the list.
    EXPECT_FALSE(PrepareExerciseMultimedia("Bprus", list));
    EXPECT_TRUE(list.Pages.empty());
}

TEST(Attachments, ANamedBiographyBecomesCurrentWithItsOwnPages) {
    const std::vector<std::string> index{
        "Gprzymiotnik = Przymiotnik =", "Bmickiewicz = Adam Mickiewicz = Fpan,Xinne,Ndworek =",
        "Bprus = Bolesław Prus = Flalka ="};
    DictionaryPageList pages;
    MultimediaList multimedia;
    // Index entries are separated by " = ". The biography's third field gives its multimedia
    // pages, with the "X" item left out.
    EXPECT_TRUE(PrepareExerciseBiographies("Fzamek,Bmickiewicz", index, pages, multimedia));
    ASSERT_EQ(pages.Pages.size(), 2u);
    EXPECT_EQ(pages.Pages[0].File, "Bmickiewicz.htm");
    // The index line is counted from 1: Bmickiewicz is the second entry.
    EXPECT_EQ(pages.Pages[0].Line, 2);
    EXPECT_EQ(pages.Pages[0].Folder, "S_biog");
    EXPECT_EQ(pages.Current, 1);
    EXPECT_EQ(multimedia.Pages, (std::vector<std::string>{"Fpan.txt", "Ndworek.txt"}));

    // A biography that is not the field's last item is listed but not made current.
    EXPECT_TRUE(PrepareExerciseBiographies("Bprus,Fzamek", index, pages, multimedia));
    EXPECT_EQ(pages.Current, 0);
    // With no biography in the field, the call returns false and empties the page list.
    EXPECT_FALSE(PrepareExerciseBiographies("Fzamek", index, pages, multimedia));
    EXPECT_TRUE(pages.Pages.empty());
}

} // namespace
