/*
 * Checks the parsers for the three reference lists. The dictionary index keeps whole lines as
 * written and drops blank lines and lines like "abc". The essay and multimedia lists split each
 * line on equals signs into trimmed columns. Each parser holds a fixed number of rows. At the
 * first row past that limit it throws a ContentError that names the file and line. When given a
 * sink, as the multimedia case shows, it passes that error to the sink once and returns the rows
 * read so far.
 */
#include "navigation/ReferenceLists.h"
#include "shell/ContentError.h"

#include <gtest/gtest.h>

namespace {

TEST(ReferenceLists, DictionaryIndexKeepsWholeLinesUntrimmed) {
    // Blank lines and "abc" are dropped. Kept lines keep their leading and trailing blanks. Only
    // the angle brackets change, into the bytes 0x84 and 0x94, which the codec test maps to the
    // opening and closing quotes.
    const std::vector<std::string> index = ParseDictionaryIndex(
        {"Bmickiewicz = Adam Mickiewicz =", "abc", "      ", "", " Gramatyka <Pan>=x "},
        "_Wszyst.txt");
    EXPECT_EQ(index, (std::vector<std::string>{"Bmickiewicz = Adam Mickiewicz =",
                                               " Gramatyka \x84Pan\x94=x "}));
}

TEST(ReferenceLists, EssayListHasFourTrimmedColumns) {
    // Columns are trimmed here, unlike the dictionary index. A page and a title are enough for a
    // row, as "tylko=dwa=" shows, while "kr=" with no title is dropped.
    const std::vector<EssayListRow> essays =
        ParseEssayList({"  wyp01 = Moja <przygoda> = Opowiadanie o wakacjach = Bsienkiewicz =",
                        "tylko=dwa=", "kr="},
                       "_W_1.txt");
    ASSERT_EQ(essays.size(), 2u);
    EXPECT_EQ(essays[0].Page, "wyp01");
    EXPECT_EQ(essays[0].Title, "Moja \x84przygoda\x94");
    EXPECT_EQ(essays[0].Description, "Opowiadanie o wakacjach");
    EXPECT_EQ(essays[0].Biography, "Bsienkiewicz");
    EXPECT_EQ(essays[1].Page, "tylko");
    EXPECT_EQ(essays[1].Title, "dwa");
}

TEST(ReferenceLists, MultimediaIndexHasPageAndTitle) {
    const std::vector<MultimediaIndexRow> pages =
        ParseMultimediaIndex({"F_zamek = Zamek w Malborku =", "N_bociany=Bociany="}, "_FN_1.txt");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].Page, "F_zamek");
    EXPECT_EQ(pages[0].Title, "Zamek w Malborku");
    EXPECT_EQ(pages[1].Title, "Bociany");
}

TEST(ReferenceLists, ALineBeyondTheCapacityRefusesTheFile) {
    const struct {
        const char* name;
        int capacity;
        void (*parse)(const std::vector<std::string>&);
    } cases[] = {
        {"dictionary", 1500,
         [](const std::vector<std::string>& l) { ParseDictionaryIndex(l, "_Wszyst.txt"); }},
        {"essays", 100, [](const std::vector<std::string>& l) { ParseEssayList(l, "_W_1.txt"); }},
        {"multimedia", 250,
         [](const std::vector<std::string>& l) { ParseMultimediaIndex(l, "_FN_1.txt"); }},
    };
    for (const auto& c : cases) {
        // Four columns suit all three parsers, so one row text serves every case.
        std::vector<std::string> lines(static_cast<std::size_t>(c.capacity),
                                       "strona=Tytul=Opis=B=");
        // A leading blank line takes a line number but no place in the list, so exactly capacity
        // rows still load.
        lines.insert(lines.begin(), "");
        EXPECT_NO_THROW(c.parse(lines)) << c.name;
        lines.push_back("jedna=za duzo=x=y=");
        try {
            c.parse(lines);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.line(), c.capacity + 2) << c.name;
            EXPECT_NE(error.problem().find(std::to_string(c.capacity)), std::string::npos)
                << c.name;
        }
    }
}

TEST(ReferenceLists, ASinkHearsTheOverflowOnceAndTheReadingStops) {
    std::vector<std::string> lines(252, "strona=Tytul=");
    std::vector<int> refused;
    const std::vector<MultimediaIndexRow> pages =
        ParseMultimediaIndex(lines, "_FN_1.txt", [&refused](const ContentError& error) {
            refused.push_back(error.line());
        });
    EXPECT_EQ(refused, std::vector<int>{251});
    EXPECT_EQ(pages.size(), 250u);
}

} // namespace
