/*
 * Checks how ExerciseCatalogue::Parse turns catalogue lines into numbered entries and their
 * components. Each line is cut at its equals signs into a name, a title, an ignored field, a
 * handbook page in parentheses, attachments and a weight. A title starting with the ".B" marker
 * turns the line into a component of the entry above it. Entries are numbered from 1 and
 * components take no number. Capacity breaches either throw a ContentError or, when a sink is
 * given, go to the sink while reading goes on.
 */
#include "navigation/Catalogue.h"
#include "shell/ContentError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds the padding for the length cases and the expected five-blank name.
std::string repeat(char c, std::size_t n) {
    return std::string(n, c);
}

TEST(Catalogue, EntryFieldsAreCutAtTheirSeparators) {
    // Traced: the name stops before " =", and the third field "x" is dropped. The handbook page
    // loses its parentheses and the blanks inside them. Everything after the sixth separator
    // ("reszta") is not kept.
    const ExerciseCatalogue catalogue =
        ExerciseCatalogue::Parse({"pisownia_nie_F =1. Pisownia nie z czasownikami=x=( nie_czas "
                                  ")=Bmickiewicz,Pan_T=2=reszta"},
                                 "_Spis.txt");
    ASSERT_EQ(catalogue.Count(), 1);
    const CatalogueEntry& entry = catalogue.Entry(1);
    EXPECT_EQ(entry.EntryName, "pisownia_nie_F");
    // "1. Pisownia" loses the full stop and the blank that follows it, giving "1Pisownia".
    EXPECT_EQ(entry.EntryTitle, "1Pisownia nie z czasownikami");
    EXPECT_EQ(entry.EntryHandbookPage, "nie_czas");
    EXPECT_EQ(entry.EntryAttachments, "Bmickiewicz,Pan_T");
    EXPECT_EQ(entry.EntryWeight, "2");
    // The title holds no ".B" marker, and no later line exists, so the entry has no components.
    EXPECT_EQ(entry.ComponentCount(), 0);
}

TEST(Catalogue, EdgeCasesOfTheFormat) {
    // Bytes that every field holds where the quoted case writes "<" and ">".
    const std::string q = "\x84";
    const std::string e = "\x94";
    // Each case is parsed on its own. The full-stop cases show that the full stop goes together
    // with the one character after it, whatever that is: "A.b.c" keeps "A.c". Only the first such
    // pair goes.
    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::vector<std::string> titles; // one per entry, in order
        // Components count toward their entry only, so the numbering case still yields entries 1
        // and 2 and not 4.
        std::vector<int> components;     // per entry
        // In the other cases the name loses the blank before its first equals sign. A line of five
        // blanks has no equals sign and keeps all five blanks as its name.
        std::string firstName;
    } cases[] = {
        {"a line of four characters is skipped, even with an equals sign",
         {"a=b=", "nazwa =Tytul=x=(s)= =1="},
         {"Tytul"},
         {0},
         "nazwa"},
        {"five blanks make an entry of blanks", {"     "}, {""}, {0}, repeat(' ', 5)},
        {"blank line between entries",
         {"a_F =A=x=(s)= =1=", "", "b_F =B=x=(s)= =1="},
         {"A", "B"},
         {0, 0},
         "a_F"},
        {"a full stop and the blank after it go",
         {"a_F =Odmiana. czasownika=x=(s)= =1="},
         {"Odmianaczasownika"},
         {0},
         "a_F"},
        {"a title without a full stop stays whole",
         {"a_F =Odmiana czasownika=x=(s)= =1="},
         {"Odmiana czasownika"},
         {0},
         "a_F"},
        {"only the first full stop goes", {"a_F =A.b.c=x=(s)= =1="}, {"A.c"}, {0}, "a_F"},
        {"a marker inside a title makes a component line",
         {"a_F =Test=x=(s)= =1=", "b_F =Zdanie.B ma marker=x=(s)= =2="},
         {"Test"},
         {1},
         "a_F"},
        {"quotes in every field",
         {"<a>_F =<Pan> Tadeusz=x=(<s>)=<m>=<1>="},
         {q + "Pan" + e + " Tadeusz"},
         {0},
         q + "a" + e + "_F"},
        {"numbering goes on after components",
         {"t_S =Test z budowy zdania=x=(s)= =2=", "c1_S =.B skladnik=x=(s)=M1=3=",
          "c2_S =.C skladnik=x=(s)= =4=", "n_F =Nastepne=x=(s)= =1="},
         {"Test z budowy zdania", "Nastepne"},
         {2, 0},
         "t_S"},
        {"an equals sign right after a separator is data",
         {"a_F ==Tytul=x=(s)= =1="},
         {"=Tytul"},
         {0},
         "a_F"},
    };
    // Entry takes 1-based numbers, so i runs from 1 to Count and indexes the expected vectors at i
    // - 1.
    for (const auto& c : cases) {
        const ExerciseCatalogue catalogue = ExerciseCatalogue::Parse(c.lines, "_Spis.txt");
        ASSERT_EQ(catalogue.Count(), static_cast<int>(c.titles.size())) << c.name;
        for (int i = 1; i <= catalogue.Count(); ++i) {
            EXPECT_EQ(catalogue.Entry(i).EntryTitle, c.titles[static_cast<std::size_t>(i - 1)])
                << c.name;
            EXPECT_EQ(catalogue.Entry(i).ComponentCount(),
                      c.components[static_cast<std::size_t>(i - 1)])
                << c.name;
        }
        // Every case expects at least one entry, so Entry(1) is always there to check.
        EXPECT_EQ(catalogue.Entry(1).EntryName, c.firstName) << c.name;
    }
}

// A component line keeps its own name, attachments and weight. Its title after ".B" is not stored.
TEST(Catalogue, ComponentsKeepNameAttachmentsAndWeight) {
    const ExerciseCatalogue catalogue = ExerciseCatalogue::Parse(
        {"t_S =Test=x=(s)= =2=", "skladnik_S =.B ignorowane=x=(s)=Mzdanie,Bprus=3="}, "_Spis.txt");
    const CatalogueComponent& component = catalogue.Entry(1).Components.at(0);
    EXPECT_EQ(component.ComponentName, "skladnik_S");
    EXPECT_EQ(component.ComponentAttachments, "Mzdanie,Bprus");
    EXPECT_EQ(component.ComponentWeight, "3");
}

TEST(Catalogue, TheSearchReachesOnly253Characters) {
    // Six separators of which the sixth stands at position 254: it reads as absent, so the
    // weight runs on to the 253rd character.
    std::string line = "a_F =T=x=(s)= =";
    // The prefix is 15 characters, so 238 sevens pad the line to 253 characters. The next "=" then
    // lands at index 253, the 254th character.
    line += repeat('7', 253 - line.size());
    line += "=rest";
    ASSERT_EQ(line[253], '=');
    const ExerciseCatalogue catalogue = ExerciseCatalogue::Parse({line}, "_Spis.txt");
    // With the sixth separator unseen, the weight runs from index 15 to the end of the searched
    // part: 253 - 15 = 238 sevens.
    EXPECT_EQ(catalogue.Entry(1).EntryWeight, repeat('7', 253 - 15));

    // A marker at 254 is absent too: the line is an entry, not a component.
    std::string marked = "b_F =T=x=(s)= =1=";
    // The prefix is 17 characters, padded to 253, so ".B" starts at the 254th character and is
    // never seen.
    marked += repeat(' ', 253 - marked.size());
    marked += ".B ";
    const ExerciseCatalogue second = ExerciseCatalogue::Parse({line, marked}, "_Spis.txt");
    EXPECT_EQ(second.Count(), 2);
}

// The line has only two separators. The title runs to the end of the line and the later fields
// stay empty.
TEST(Catalogue, LinesWithTooFewSeparatorsAreStillRead) {
    const ExerciseCatalogue catalogue =
        ExerciseCatalogue::Parse({"samo_F =Tytul bez reszty"}, "_Spis.txt");
    ASSERT_EQ(catalogue.Count(), 1);
    EXPECT_EQ(catalogue.Entry(1).EntryName, "samo_F");
    EXPECT_EQ(catalogue.Entry(1).EntryTitle, "Tytul bez reszty");
    EXPECT_EQ(catalogue.Entry(1).EntryWeight, "");
}

TEST(Catalogue, CapacitiesRefuseTheFileWithTheLine) {
    std::vector<std::string> tooManyComponents{"t_S =Test=x=(s)= =2="};
    for (int i = 0; i < 31; ++i)
        tooManyComponents.push_back("c_S =.B =x=(s)= =1=");
    std::vector<std::string> tooManyEntries(1501, "e_F =Cw=x=(s)= =1=");
    std::vector<std::string> fullCatalogue(1500, "e_F =Cw=x=(s)= =1=");
    // The 30 components follow the first entry, so 1530 lines still make exactly 1500 entries.
    // This shows both limits are inclusive.
    fullCatalogue.insert(fullCatalogue.begin() + 1, 30, "c_S =.B =x=(s)= =1=");
    EXPECT_EQ(ExerciseCatalogue::Parse(fullCatalogue, "_Spis.txt").Count(), 1500);

    const struct {
        const char* name;
        std::vector<std::string> lines;
        int line;
        const char* limit;
    } cases[] = {
        {"component before any entry", {"", "c_S =.B =x=(s)= =1="}, 2, "pierwszą"},
        {"a 31st component", tooManyComponents, 32, "30"},
        {"a 1501st entry", tooManyEntries, 1501, "1500"},
    };
    for (const auto& c : cases) {
        try {
            // The error carries back the path exactly as passed to Parse.
            ExerciseCatalogue::Parse(c.lines, "/inst/_Spis.txt");
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.file(), "/inst/_Spis.txt") << c.name;
            EXPECT_EQ(error.line(), c.line) << c.name;
            EXPECT_NE(error.problem().find(c.limit), std::string::npos)
                << c.name << ": " << error.problem();
        }
    }
}

TEST(Catalogue, ASinkHearsEveryRefusalAndTheReadingGoesOn) {
    const std::string entry = "e_F =Cw=x=(s)= =1=";
    const std::string component = "c_S =.B =x=(s)= =1=";
    std::vector<std::string> thirtyTwoComponents{entry};
    thirtyTwoComponents.insert(thirtyTwoComponents.end(), 32, component);
    thirtyTwoComponents.push_back(entry);
    std::vector<std::string> entriesBeyondTheLimit(1503, entry);
    entriesBeyondTheLimit.insert(entriesBeyondTheLimit.begin() + 1501, component);

    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::vector<int> refusedLines;
        int entries;
        int firstComponents;
        int lastComponents;
    } cases[] = {
        {"components before any entry are left out",
         {component, component, entry},
         {1, 2},
         1,
         0,
         0},
        {"every component past the 30th is left out", thirtyTwoComponents, {32, 33}, 2, 30, 0},
        // The component after the 1501st entry would otherwise join the 1500th.
        {"the 1501st entry ends the reading", entriesBeyondTheLimit, {1501}, 1500, 0, 0},
    };
    for (const auto& c : cases) {
        std::vector<int> refused;
        const ExerciseCatalogue catalogue =
            ExerciseCatalogue::Parse(c.lines, "_Spis.txt", [&refused](const ContentError& error) {
                refused.push_back(error.line());
            });
        // The sink sees one call per refused line, in file order. Parse then returns what it kept
        // instead of throwing.
        EXPECT_EQ(refused, c.refusedLines) << c.name;
        EXPECT_EQ(catalogue.Count(), c.entries) << c.name;
        EXPECT_EQ(catalogue.Entry(1).ComponentCount(), c.firstComponents) << c.name;
        EXPECT_EQ(catalogue.Entry(catalogue.Count()).ComponentCount(), c.lastComponents) << c.name;
    }
}

TEST(Catalogue, EntriesAndComponentsKnowTheirLines) {
    const ExerciseCatalogue catalogue = ExerciseCatalogue::Parse(
        {"", "a_F =A=x=(s)= =1=", "abc", "c_F =.B =x=(s)= =1=", "b_F =B=x=(s)= =1="}, "_Spis.txt");
    ASSERT_EQ(catalogue.Count(), 2);
    EXPECT_EQ(catalogue.Entry(1).Line, 2);
    EXPECT_EQ(catalogue.Entry(1).Components.at(0).Line, 4);
    EXPECT_EQ(catalogue.Entry(2).Line, 5);
}

} // namespace
