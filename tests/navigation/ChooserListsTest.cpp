#include "navigation/ChooserLists.h"
#include "navigation/TitleOrder.h"
#include "users/ResultTable.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Windows-1250 bytes of a UTF-8 text of Polish letters, quotation marks and dashes, so that
// the cases read as they are shown.
std::string W(std::string_view utf8) {
    static const std::pair<std::string_view, char> Letters[] = {
        {"ą", '\xb9'}, {"ć", '\xe6'}, {"ę", '\xea'}, {"ł", '\xb3'}, {"ń", '\xf1'},
        {"ó", '\xf3'}, {"ś", '\x9c'}, {"ź", '\x9f'}, {"ż", '\xbf'}, {"Ł", '\xa3'},
        {"Ś", '\x8c'}, {"Ż", '\xaf'}, {"„", '\x84'}, {"”", '\x94'}, {"–", '\x96'},
    };
    std::string bytes;
    for (std::size_t at = 0; at < utf8.size();) {
        bool replaced = false;
        for (const auto& [letter, byte] : Letters) {
            if (utf8.substr(at).starts_with(letter)) {
                bytes += byte;
                at += letter.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            bytes += utf8[at++];
    }
    return bytes;
}

// Titles of the entries, in the order given.
std::vector<std::string> Titles(const ExerciseCatalogue& catalogue,
                                const std::vector<int>& entries) {
    std::vector<std::string> titles;
    for (const int entry : entries)
        titles.push_back(catalogue.Entry(entry).EntryTitle);
    return titles;
}

// Exercises and tests of every area, a test of two components, an exercise of no area,
// two literature tests, and a name two areas claim.
ExerciseCatalogue MixedCatalogue() {
    const char* const lines[] = {
        "rzecz_F =Rzeczownik=x=(s)= =2=",                     // 1
        "zdanie_S =Zdanie=x=(s)= =2=",                        // 2
        "wyraz_SL =Budowa wyrazu=x=(s)= =2=",                 // 3
        "gloska_FO =Głoski=x=(s)= =2=",                       // 4
        "odmiana_F =Test z odmiany=x=(s)= =2=",               // 5
        "czas_F =.B część testu=x=(s)= =1=",                  //   its component
        "skladnia_S =Test ze zdań=x=(s)= =2=",                // 6
        "wiersz =Rytm wiersza=x=(s)= =2=",                    // 7
        "lit01 =Test sprawdzający - literatura 1=x=(s)= =2=", // 8
        "ortog_FO =Test z ortografii=x=(s)= =2=",             // 9
        "lit02 =Test sprawdzający - literatura 2=x=(s)= =2=", // 10
        "zlozony_SL_S =Wyrazy złożone=x=(s)= =2=",            // 11: Składnia and Słowotwórstwo
        "aaa_F =Akcent=x=(s)= =2=",                           // 12
    };
    std::vector<std::string> bytes;
    for (const char* line : lines)
        bytes.push_back(W(line));
    return ExerciseCatalogue::Parse(bytes, "_Spis.txt");
}

TEST(ChooserLists, TheAreaSwitchesNarrowTheExercises) {
    const ExerciseCatalogue catalogue = MixedCatalogue();
    const struct {
        const char* name;
        AreaSelection areas;
        std::vector<int> exercises;
        std::vector<int> tests;
    } cases[] = {
        {"all four, area after area", AllAreas, {1, 12, 2, 11, 3, 4}, {5, 6, 9}},
        {"Fleksja alone", {true, false, false, false}, {1, 12}, {5}},
        {"Składnia alone", {false, true, false, false}, {2, 11}, {6}},
        {"Słowotwórstwo alone claims the shared name", {false, false, true, false}, {3, 11}, {}},
        {"Fonetyka and Fleksja", {true, false, false, true}, {1, 12, 4}, {5, 9}},
        {"none", {false, false, false, false}, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExercisesOfAreas(catalogue, c.areas), c.exercises) << c.name;
        EXPECT_EQ(TestsOfAreas(catalogue, c.areas), c.tests) << c.name;
        EXPECT_EQ(AnyAreaSelected(c.areas), !std::string(c.name).starts_with("none")) << c.name;
    }
}

TEST(ChooserLists, OpeningListsEveryExerciseAndTheLiteratureChooserItsTests) {
    const ExerciseCatalogue catalogue = MixedCatalogue();
    // The exercise of no area is there as the chooser opens, though no area switch claims it.
    EXPECT_EQ(EveryExercise(catalogue), (std::vector<int>{1, 2, 3, 4, 7, 11, 12}));
    EXPECT_EQ(LiteratureTests(catalogue), (std::vector<int>{8, 10}));
}

TEST(ChooserLists, TitlesFollowThePolishAlphabet) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"Lato", "Łąka"},        // Ł after L
        {"Łąka", "Mama"},        // and before M
        {"Wyrazy", "Wyrażenia"}, // z before ż
        {"zebra", "źródło"},     // z, ź, ż
        {"źródło", "żaba"},
        {"cel", "ćwiczenie"},              // ć after c
        {"Nauka", "„Nie” z czasownikami"}, // quotation marks passed over
        {"„Nie” z czasownikami", "Odmiana"},
        {"akcent", "Budowa"},                                    // capitals and small letters alike
        {"Test 1", "Testy"},                                     // a blank before any letter
        {"Klasa 2", "Klasa a"},                                  // digits before letters
        {"Klasa 10", "Klasa 9"},                                 // digit by digit
        {"Liczebniki - razem", "Liczebniki – razem czy osobno"}, // dashes passed over
        {"Odmiana", "odmiana"},                                  // equal letters: the bytes decide
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(TitleBefore(W(c.before), W(c.after))) << c.before << " / " << c.after;
        EXPECT_FALSE(TitleBefore(W(c.after), W(c.before))) << c.after << " / " << c.before;
    }
    EXPECT_FALSE(TitleBefore("Rzeczownik", "Rzeczownik"));
}

TEST(ChooserLists, SortingKeepsTheCatalogueOrderOfEqualTitles) {
    const ExerciseCatalogue catalogue =
        ExerciseCatalogue::Parse({"b_F =Zdania=x=(s)= =1=", "a_F =Akcent=x=(s)= =1=",
                                  "c_S =Zdania=x=(s)= =1=", W("d_S =„By” osobno=x=(s)= =1=")},
                                 "_Spis.txt");
    std::vector<int> entries{3, 1, 2, 4};
    SortByTitle(entries, catalogue);
    EXPECT_EQ(Titles(catalogue, entries),
              (std::vector<std::string>{"Akcent", W("„By” osobno"), "Zdania", "Zdania"}));
    EXPECT_EQ(entries, (std::vector<int>{2, 4, 3, 1}));
}

TEST(ChooserLists, RowPicturesFollowTheName) {
    const struct {
        const char* name;
        ChooserIcon icon;
    } cases[] = {
        {"gloska_FO", FonetykaIcon}, {"odmiana_F", FleksjaIcon},    {"wyraz_SL", SlowotworstwoIcon},
        {"zdanie_S", SkladniaIcon},  {"a_F_S", FleksjaIcon}, // "_F" is tested before "_S"
        {"a_SL_FO", FonetykaIcon},   {"wiersz", OtherExerciseIcon},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExerciseRowIcon(c.name), c.icon) << c.name;
}

TEST(ChooserLists, TheStatisticsLineComesFromTheFirstStartedRowOfTheName) {
    const ExerciseCatalogue catalogue = ExerciseCatalogue::Parse(
        {"a_F =A=x=(s)= =1=", "b_F =B=x=(s)= =1=", "c_F =C=x=(s)= =1=", "d_F =D=x=(s)= =1="},
        "_Spis.txt");
    const ResultTable results =
        ResultTable::Parse({"a_F=0=00-00-00=0=0=", "b_F=75=26-03-09=3=6=", "a_F=50=25-12-01=1=3=",
                            "x_F=100=26-01-02=9=4="},
                           "dane.txt", catalogue);
    const struct {
        const char* name;
        int rows;
        std::string line;
        std::string runs;
    } cases[] = {
        {"b_F", 4, "Ostatnio: 26-03-09, Wynik: 75 %", W("Liczba rozwiązywań: 3")},
        // The first row of the name was never started; a later one under the name was.
        {"a_F", 4, "Ostatnio: 25-12-01, Wynik: 50 %", W("Liczba rozwiązywań: 1")},
        {"a_F", 2, "", ""},
        {"c_F", 4, "", ""}, // no row carries its name
    };
    for (const auto& c : cases) {
        const ChooserStatistics statistics = StatisticsFor(results, c.rows, c.name);
        EXPECT_EQ(statistics.lbl_data, c.line) << c.name << " " << c.rows;
        EXPECT_EQ(statistics.lbl_IleRazy, c.runs) << c.name << " " << c.rows;
    }
}

} // namespace
