/*
 * Checks the dictionary chooser and index over lines of the form page = title = multimedia = =.
 * The page's first letter picks one of four dictionaries: P_ advice, G_ grammar, L_ literature, B_
 * biography. BuildDictionaryRows sorts the titles of the dictionaries switched on, and each row
 * keeps its 1-based line as Entry and its dictionary's picture as Icon. OpenDictionaryPages lists
 * those dictionaries' pages with their folders and locates the chosen entry. FillEntryMultimedia
 * reads that entry's multimedia. FindDictionaryRow searches the rows, and ReadDictionaryIndex
 * refuses malformed lines and more pages than the list holds.
 */
#include "navigation/Attachments.h"
#include "navigation/TitleOrder.h"
#include "reference/DictionaryChooser.h"
#include "reference/DictionaryIndex.h"
#include "support/Refusals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// One page of each dictionary, titles out of order; a literary term shares its title with a
// grammar term. Lines 1-based: P_ 1, G_ 2, L_ 3, B_ 4, L_ 5, G_ 6 (second grammar page).
const Lines Index{
    "P_ortografia = Ortografia bez tajemnic = = =",
    "G_rzecz = rzeczownik = Frzecz,Nrzecz,Xpomin, = =",
    "L_rym = Rym = = =",
    "B_prus = Bolesław Prus = Fprus, = =",
    "L_rzecz = rzeczownik = = =",
    "G_akcent = Akcent = = =",
};

// Collects each row's line number so the order can be compared.
std::vector<int> Entries(const std::vector<DictionaryRow>& rows) {
    std::vector<int> entries;
    for (const DictionaryRow& row : rows)
        entries.push_back(row.Entry);
    return entries;
}

// Switches exactly one dictionary on; the enum value indexes the four switches.
DictionarySwitches OnlyOn(DictionaryId id) {
    DictionarySwitches switches;
    switches.On = {false, false, false, false};
    switches.On[static_cast<std::size_t>(id)] = true;
    return switches;
}

TEST(DictionaryChooser, ListsTheTitlesOfTheDictionariesSwitchedOn) {
    // A default DictionarySwitches has every dictionary on, as the first case shows.
    DictionarySwitches allOff;
    allOff.On = {false, false, false, false};
    // Icons are 0 for advice, 1 for literature, 2 for grammar and 3 for biographies. Sorting gives
    // Akcent, Bolesław Prus, Ortografia, Rym, then the two rzeczownik lines in file order, so the
    // entries are 6, 4, 1, 3, 2, 5.
    const struct {
        const char* name;
        DictionarySwitches switches;
        std::vector<int> entries;
        std::vector<int> icons;
    } cases[] = {
        // Alphabetical over all four, each row with its own dictionary's picture; the two
        // equal titles stand together.
        {"all on", {}, {6, 4, 1, 3, 2, 5}, {2, 3, 0, 1, 2, 1}},
        {"all off", allOff, {}, {}},
        {"advice alone", OnlyOn(AdviceDictionary), {1}, {0}},
        {"grammar alone", OnlyOn(GrammarDictionary), {6, 2}, {2, 2}},
        {"literature alone", OnlyOn(LiteratureDictionary), {3, 5}, {1, 1}},
        {"biographies alone", OnlyOn(BiographyDictionary), {4}, {3}},
    };
    for (const auto& c : cases) {
        const std::vector<DictionaryRow> rows = BuildDictionaryRows(Index, c.switches);
        EXPECT_EQ(Entries(rows), c.entries) << c.name;
        std::vector<int> icons;
        for (const DictionaryRow& row : rows)
            icons.push_back(row.Icon);
        EXPECT_EQ(icons, c.icons) << c.name;
    }
}

// The chooser sorts by keys worked out once; they must order titles as the exercise chooser's
// comparison does.
TEST(DictionaryChooser, TitleKeysOrderAsTheChoosersCompare) {
    const char* const titles[] = {
        "\x84Nie\x94 z czasownikami",
        "nie",
        "Nie ",
        "\xA3\xB9ka",
        "Laka",
        "lato",
        "\xAF\xF3\xB3w",
        "zebra",
        "Zebra",
        "1 klasa",
        " 1 klasa",
        "e\xE9",
        "ez",
        "",
        "-",
        "\xB3\xB9ka",
    };
    for (const char* a : titles) {
        for (const char* b : titles) {
            const std::u16string keyA = TitleKey(a);
            const std::u16string keyB = TitleKey(b);
            // Equal keys fall back to the raw bytes. The key order with that tie-break must agree
            // with TitleBefore for all 256 pairs.
            const bool byKey = keyA != keyB ? keyA < keyB : std::string(a) < std::string(b);
            EXPECT_EQ(byKey, TitleBefore(a, b)) << a << " / " << b;
        }
    }
}

TEST(DictionaryChooser, RowsShowTheTitleAsStoredWithOneBlank) {
    const std::vector<DictionaryRow> rows =
        BuildDictionaryRows({"G_x =  odstępy  = = ="}, DictionarySwitches{});
    ASSERT_EQ(rows.size(), 1u);
    // The stored field keeps its blanks and one more blank is added: two before the word and three
    // after.
    EXPECT_EQ(rows[0].Text, "  odstępy   ");
}

TEST(DictionaryChooser, OpeningListsThePagesOfTheSwitchedOnDictionaries) {
    DictionaryPageList pages;
    MultimediaList multimedia;
    // Entry 2 is the chosen line, and both lists are filled in place.
    OpenDictionaryPages(Index, DictionarySwitches{}, 2, pages, multimedia);
    std::vector<std::string> files;
    for (const DictionaryPage& page : pages.Pages)
        files.push_back(page.Folder + "/" + page.File);
    // Pages are grouped by dictionary in the order advice, grammar, literature, biographies, each
    // in its own folder and in file order within a dictionary.
    EXPECT_EQ(files, (std::vector<std::string>{"S_pora/P_ortografia.htm", "S_gram/G_rzecz.htm",
                                               "S_gram/G_akcent.htm", "S_lite/L_rym.htm",
                                               "S_lite/L_rzecz.htm", "S_biog/B_prus.htm"}));
    // Current is the 1-based place of entry 2 in that list, where G_rzecz comes second.
    EXPECT_EQ(pages.Current, 2);
    EXPECT_EQ(pages.Pages[1].Title, "rzeczownik");
    // The chosen entry's third field gives its multimedia, and the X name is skipped.
    EXPECT_EQ(multimedia.Pages, (std::vector<std::string>{"Frzecz.txt", "Nrzecz.txt"}));

    // A second opening replaces both lists rather than adding to them.
    OpenDictionaryPages(Index, OnlyOn(BiographyDictionary), 4, pages, multimedia);
    ASSERT_EQ(pages.Pages.size(), 1u);
    EXPECT_EQ(pages.Current, 1);
    EXPECT_EQ(multimedia.Pages, std::vector<std::string>{"Fprus.txt"});
}

// Only names starting with F or N are kept, each trimmed and given .txt, in field order.
TEST(DictionaryChooser, MultimediaPagesComeFromFieldThree) {
    const struct {
        const char* name;
        const char* line;
        std::vector<std::string> pages;
    } cases[] = {
        {"picture and sound", "B_x = X = Fzamek,Ndzwon, = =", {"Fzamek.txt", "Ndzwon.txt"}},
        {"other letters passed over", "B_x = X = Xinne,Fzamek, = =", {"Fzamek.txt"}},
        {"empty field", "B_x = X =   = =", {}},
        {"blanks around", "B_x = X =  Nkot,  = =", {"Nkot.txt"}},
    };
    for (const auto& c : cases) {
        MultimediaList multimedia;
        // The old page must disappear even when the new field is empty.
        multimedia.Pages = {"stara.txt"};
        FillEntryMultimedia(c.line, multimedia);
        EXPECT_EQ(multimedia.Pages, c.pages) << c.name;
    }
}

TEST(DictionarySearch, UpperCasesAsciiLettersOnly) {
    // Row texts end in a blank, as BuildDictionaryRows makes them.
    const std::vector<DictionaryRow> rows{{"GRAMATYKA ", 1, 2},
                                          {"\xA5WIEK ", 2, 2}, // "ĄWIEK": Ą is 0xA5
                                          {"gramatyka opisowa ", 3, 2}};
    const struct {
        const char* name;
        const char* typed;
        int from;
        int row;
    } cases[] = {
        {"lower finds upper", "gram", 0, 0},
        {"upper finds lower", "OPISOWA", 0, 2},
        {"next below the last find", "gram", 1, 2},
        {"after a find at the last row nothing more", "gram", 3, -1},
        {"a Polish letter keeps its case", "\xB9wiek", 0, -1}, // "ąwiek"
        {"a Polish letter as typed", "\xA5W", 0, 1},
    };
    // The search starts at row `from` itself, returns a 0-based row or -1, and does not wrap. A
    // match need not start the text, as OPISOWA shows. Only ASCII letters change case, so a Polish
    // letter matches only as typed.
    for (const auto& c : cases)
        EXPECT_EQ(FindDictionaryRow(rows, c.typed, c.from), c.row) << c.name;
}

TEST(DictionaryIndex, RefusesLinesWhoseEntryNumberCouldNotBeRead) {
    const struct {
        const char* name;
        Lines lines;
        int line;
        const char* problem;
    } cases[] = {
        {"three fields", {"", "G_a = A = = =", "G_b = B = x ="}, 3, "4 pola"},
        {"text after the fourth", {"G_a = A = = = 7"}, 1, "czwartym"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefusal([&] { ReadDictionaryIndex(c.lines, "_Wszyst.txt"); }, "_Wszyst.txt", c.line,
                      c.problem);
    }
    // Blanks after the fourth field are allowed, and a line like "abc" is skipped without a
    // refusal.
    EXPECT_EQ(ReadDictionaryIndex({"G_a = A = = =   ", "abc"}, "_Wszyst.txt").size(), 1u);
}

TEST(DictionaryIndex, RefusesMorePagesThanTheListHolds) {
    // DictionaryPageCapacity dictionary lines fill the list exactly; the refusal below mentions
    // 700.
    Lines lines(DictionaryPageCapacity, "G_a = A = = =");
    // Lines of no dictionary do not count.
    lines.insert(lines.begin(), "X_inne = Inne = = =");
    // The X_ line is kept in the result even though it does not count toward the limit.
    EXPECT_EQ(ReadDictionaryIndex(lines, "_Wszyst.txt").size(), lines.size());
    lines.push_back("B_b = B = = =");
    // The refused line is the last one, so its line number equals the line count.
    ExpectRefusal([&] { ReadDictionaryIndex(lines, "_Wszyst.txt"); }, "_Wszyst.txt",
                  static_cast<int>(lines.size()), "700");

    std::vector<ContentError> reported;
    const Lines kept = ReadDictionaryIndex(
        lines, "_Wszyst.txt", [&](const ContentError& error) { reported.push_back(error); });
    EXPECT_EQ(kept.size(), lines.size() - 1);
    EXPECT_EQ(reported.size(), 1u);
}

} // namespace
