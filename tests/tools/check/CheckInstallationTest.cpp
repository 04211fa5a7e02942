/*
 * Tests CheckInstallation, which inspects an installation and its content folder, records findings
 * in a Report and returns a Verdict. Each BrokenCases row starts from a MiniInstallation holding
 * one exercise, applies one change through its prepare function and lists the expected findings in
 * order, each by file, line, severity and a message fragment, plus the verdict; warnings alone
 * leave it Clean. Further tests check that a complete installation in order gives no finding and
 * that a broken settings file stops the check with a single error.
 */
#include "check/CheckInstallation.h"
#include "CheckedExercises.h"
#include "check/Report.h"
#include "shell/TextLines.h"
#include "support/MiniInstallation.h"

#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// Lets gtest print a Severity by name in failure messages; any value other than Error prints as
// "warning".
void PrintTo(Severity severity, std::ostream* out) {
    *out << (severity == Severity::Error ? "error" : "warning");
}

// The checker's verdicts on small installations, each made from the plain one by a change.
namespace {

struct Expected {
    const char* file; // below the temporary tree
    // 0 for findings about a file as a whole, such as a missing file.
    int line;
    Severity severity;
    // Matched as a substring, so the empty fragment in one row accepts any message.
    const char* fragment; // of the message
};

struct CheckCase {
    const char* name;
    // Runs on an installation that already holds one exercise, so it changes only what its row is
    // about.
    void (*prepare)(const MiniInstallation&);
    // In the order the Report gives them; the test compares position by position.
    std::vector<Expected> findings;
    // Clean when every finding is a warning, Errors once any is an error.
    Verdict verdict;
};

void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << c.name;
}

// Catalogue lines hold six "="-separated fields, the sixth being the weight, here 2. Component's
// title starts with ".B ", marking a component of the entry before it, and FleksjaTest gives
// components an entry to follow.
const std::string Exercise = "odmiana_F =Odmiana rzeczownika=x=(rzecz)= =2=";
const std::string Component = "odmiana_F =.B skladnik=x=(rzecz)= =1=";
const std::string FleksjaTest = "test_F =Test z fleksji=x=(rzecz)= =1=";

void WriteCatalogue(const MiniInstallation& mini, const std::vector<std::string>& lines) {
    // Written with CRLF line ends, replacing the catalogue the mini installation holds.
    mini.tree().write("Zelmora/_Spis.txt", joinCrLf(lines));
}

void WriteSettingsLines(const MiniInstallation& mini, std::vector<std::string> lines) {
    lines.insert(lines.begin(), {"[Main]", "CD=" + mini.contentRoot().toStdString()});
    mini.tree().write("Zelmora/Dravik.ini", joinCrLf(lines));
}

// A line padded with blanks so that `tail` begins at the 254th character.
std::string WithTailAt254(std::string line, const std::string& tail) {
    // resize pads with blanks or cuts a longer line, so the tail's first character sits at
    // zero-based index 253.
    line.resize(253, ' ');
    return line + tail;
}

// A multimedia page without a picture, with the given media and background.
std::string MultimediaPage(const std::string& media, const std::string& background) {
    // Seven lines: an empty picture, a heading, three text lines, the film line with the given
    // media and the background last; the broken-page row below numbers its findings the same way.
    return "Obrazek:\r\nNaglowek:20=20=600=Arial=18=BOLD=Zamek=\r\nTekst:0=0=0=Arial=10=Mury."
           "\r\nTekst:0=0=0=Arial=10=\r\nTekst:0=0=0=Arial=10=\r\nFilm:0=0=" +
           media + "\r\n" + background + "\r\n";
}

const CheckCase BrokenCases[] = {
    {"OptionValueOtherThanZeroOrOne",
     [](const MiniInstallation& mini) {
         // Three of the six values are faulty, yet all draw warnings, so the verdict stays Clean.
         WriteSettingsLines(mini, {"O_Info=1", "O_Info_Wave=tak", "O_Ravozore_Wave=1",
                                   "O_Animki=", "O_Intro=0", "O_Animki2=10"});
     },
     {{"Zelmora/Dravik.ini", 4, Severity::Warning, "O_Info_Wave: wartość „tak”"},
      {"Zelmora/Dravik.ini", 6, Severity::Warning, "O_Animki: brak wartości"},
      {"Zelmora/Dravik.ini", 8, Severity::Warning, "uzna ją za włączoną"}},
     Verdict::Clean},
    {"ContentProbeMissing",
     [](const MiniInstallation& mini) { mini.remove("CD/Back/About.bmp"); },
     {{"CD/Back/About.bmp", 0, Severity::Error, "brak pliku"}},
     Verdict::Errors},
    {"CreditsPageMissing",
     [](const MiniInstallation& mini) { mini.remove("Zelmora/Autorzy/Autorzy.htm"); },
     {{"Zelmora/Autorzy/Autorzy.htm", 0, Severity::Error, "brak strony autorów"}},
     Verdict::Errors},
    {"SettingsBackgroundMissing",
     [](const MiniInstallation& mini) { mini.remove("CD/Back/Ustawie.bmp"); },
     {{"CD/Back/Ustawie.bmp", 0, Severity::Error, "brak tła ekranu ustawień"}},
     Verdict::Errors},
    {"InstallationProbeMissing",
     [](const MiniInstallation& mini) { mini.remove("Zelmora/Ravozore/X001_WS.txt"); },
     {{"Zelmora/Ravozore/X001_WS.txt", 0, Severity::Error, "brak pliku"}},
     Verdict::Errors},
    {"ListFileMissing",
     [](const MiniInstallation& mini) { mini.remove("Zelmora/_W_1.txt"); },
     {{"Zelmora/_W_1.txt", 0, Severity::Error, "brak pliku"}},
     Verdict::Errors},
    {"LastSeparatorMissing",
     [](const MiniInstallation& mini) {
         // With no closing "=" the weight runs to the line's end and "12" is still read, so only a
         // warning follows.
         WriteCatalogue(mini, {"odmiana_F =Odmiana=x=(rzecz)= =12"});
         AddDescriptors(mini, {"1_FL/odmiana_F.fcs"});
     },
     {{"Zelmora/_Spis.txt", 1, Severity::Warning, "(jest 5 z 6); pole 6. (waga) sięga do końca"}},
     Verdict::Clean},
    // The search for the sixth separator starts past the line's end, so the weight is lost.
    {"LastSeparatorMissingAfterAOneCharacterWeight",
     [](const MiniInstallation& mini) {
         WriteCatalogue(mini, {"odmiana_F =Odmiana=x=(rzecz)= =2"});
         AddDescriptors(mini, {"1_FL/odmiana_F.fcs"});
     },
     {{"Zelmora/_Spis.txt", 1, Severity::Warning, "(jest 5 z 6); pole 6. (waga) będzie puste"},
      {"Zelmora/_Spis.txt", 1, Severity::Error, "waga jest pusta"}},
     Verdict::Errors},
    {"SeparatorAt254",
     [](const MiniInstallation& mini) {
         // The padding puts an extra "=" at character 254 of an otherwise complete line; it draws
         // only a warning.
         WriteCatalogue(mini, {WithTailAt254("odmiana_F =Odmiana=x=(rzecz)= =2", "=")});
         AddDescriptors(mini, {"1_FL/odmiana_F.fcs"});
     },
     {{"Zelmora/_Spis.txt", 1, Severity::Warning, "„=” na 254. pozycji"}},
     Verdict::Clean},
    {"ComponentMarkerAt254",
     [](const MiniInstallation& mini) {
         WriteCatalogue(mini,
                        {FleksjaTest, WithTailAt254("odmiana_F =skladnik=x=(rzecz)= =1=", ".B ")});
         AddDescriptors(mini, {"1_FL/test_F.fcs", "1_FL/odmiana_F.fcs"});
     },
     {{"Zelmora/_Spis.txt", 2, Severity::Warning, "znacznik składnika „.B ” na 254. pozycji"}},
     Verdict::Clean},
    {"QuotationMarkAt254",
     [](const MiniInstallation& mini) {
         WriteCatalogue(mini, {WithTailAt254(Exercise, "<")});
         AddDescriptors(mini, {"1_FL/odmiana_F.fcs"});
     },
     {{"Zelmora/_Spis.txt", 1, Severity::Warning, "znak < na 254. pozycji"}},
     Verdict::Clean},
    {"EntryNameTooLongForTheResultFile",
     [](const MiniInstallation& mini) {
         // 225 letters plus "_F" make a 227-character name, one more than the 226 named in the
         // message; the next row's 226-character name draws no finding.
         const std::string name = std::string(225, 'a') + "_F";
         WriteCatalogue(mini, {name + " =Odmiana=x=(rzecz)= =2="});
         AddDescriptors(mini, {"1_FL/" + name + ".fcs"});
     },
     {{"Zelmora/_Spis.txt", 1, Severity::Error, "skróć nazwę do 226 znaków"}},
     Verdict::Errors},
    {"EntryNameLongestTheResultFileTakes",
     [](const MiniInstallation& mini) {
         const std::string name = std::string(224, 'a') + "_F";
         WriteCatalogue(mini, {name + " =Odmiana=x=(rzecz)= =2="});
         AddDescriptors(mini, {"1_FL/" + name + ".fcs"});
     },
     {},
     Verdict::Clean},
    {"WeightNotANumber",
     [](const MiniInstallation& mini) {
         // A weight that is not a number is an error, not a warning.
         WriteCatalogue(mini, {"odmiana_F =Odmiana=x=(rzecz)= =dwa="});
         AddDescriptors(mini, {"1_FL/odmiana_F.fcs"});
     },
     {{"Zelmora/_Spis.txt", 1, Severity::Error, "waga „dwa” nie jest liczbą"}},
     Verdict::Errors},
    {"DescriptorWithAnUnknownKind",
     [](const MiniInstallation& mini) {
         WriteCatalogue(mini, {Exercise});
         AddDescriptors(mini, {"1_FL/odmiana_F.fcs"});
         mini.tree().write(
             "Zelmora/1_FL/odmiana_F.fcs",
             "Polecenie:20,20,500,Arial CE,10,P\r\nRamka:1,2,3,4\r\n"
             "Tlo:tlo01\r\nObrazki:   \r\nTemat:   \r\nDobre rady: 0\r\nR: Kropki\r\n");
     },
     {{"Zelmora/1_FL/odmiana_F.fcs", 7, Severity::Error, "nieznany rodzaj ćwiczenia „Kropki”"}},
     Verdict::Errors},
    {"DescriptorWithABrokenNumber",
     [](const MiniInstallation& mini) {
         WriteCatalogue(mini, {Exercise});
         AddDescriptors(mini, {"1_FL/odmiana_F.fcs"});
         mini.tree().write(
             "Zelmora/1_FL/odmiana_F.fcs",
             "Polecenie:20,20,500,Arial CE,10,P\r\nRamka:1,dwa,3,4\r\n"
             "Tlo:tlo01\r\nObrazki:   \r\nTemat:   \r\nDobre rady: 0\r\nR: Spacje\r\n");
     },
     {{"Zelmora/1_FL/odmiana_F.fcs", 2, Severity::Error, "„dwa” nie jest liczbą całkowitą"}},
     Verdict::Errors},
    {"MissingBackgroundAndExerciseFile",
     [](const MiniInstallation& mini) {
         WriteCatalogue(mini, {Exercise});
         AddDescriptors(mini, {"1_FL/odmiana_F.fcs"});
         std::filesystem::remove(mini.tree().path() / "CD/1_FL/tlo01.bmp");
         std::filesystem::remove(mini.tree().path() / "Zelmora/1_FL/odmiana_F.spc");
     },
     {{"Zelmora/1_FL/odmiana_F.fcs", 3, Severity::Error, "brak obrazka tła"},
      {"Zelmora/1_FL/odmiana_F.spc", 0, Severity::Error, "brak pliku ćwiczenia"}},
     Verdict::Errors},
    {"SpacesFileBrokenOrUnsolvable",
     [](const MiniInstallation& mini) {
         WriteCatalogue(mini, {Exercise, "zdanie_S =Zdanie=x=(zd)= =2="});
         AddDescriptors(mini, {"1_FL/odmiana_F.fcs", "2_SK/zdanie_S.fcs"});
         mini.tree().write("Zelmora/1_FL/odmiana_F.spc", "Ile linii: dwa\r\nA*$b*c*b*\r\n");
         mini.tree().write("Zelmora/2_SK/zdanie_S.spc", "Ile linii: 2\r\nA*$b*c*b*\r\nA*$b*b*\r\n");
     },
     {{"Zelmora/1_FL/odmiana_F.spc", 1, Severity::Error, ""},
      {"Zelmora/2_SK/zdanie_S.spc", 3, Severity::Warning, "nie ma żadnej poprawnej odpowiedzi"}},
     Verdict::Errors},
    {"ComponentWeightMissing",
     [](const MiniInstallation& mini) {
         // The component's weight field holds only a blank.
         WriteCatalogue(mini, {FleksjaTest, "odmiana_F =.B skladnik=x=(rzecz)= = ="});
         AddDescriptors(mini, {"1_FL/test_F.fcs", "1_FL/odmiana_F.fcs"});
     },
     {{"Zelmora/_Spis.txt", 2, Severity::Error, "waga składnika jest pusta"}},
     Verdict::Errors},
    {"ZeroWeightsEverywhere",
     [](const MiniInstallation& mini) {
         // All weights zero draw one warning, on the test's line and not the component's.
         WriteCatalogue(mini, {"test_F =Test z fleksji=x=(rzecz)= =0=",
                               "odmiana_F =.B skladnik=x=(rzecz)= =0="});
         AddDescriptors(mini, {"1_FL/test_F.fcs", "1_FL/odmiana_F.fcs"});
     },
     {{"Zelmora/_Spis.txt", 1, Severity::Warning, "Dzielenie przez 0"}},
     Verdict::Clean},
    // The refused line is named and the lines after it are still checked.
    {"ComponentBeforeAnyEntry",
     [](const MiniInstallation& mini) {
         // No descriptors are added, so the accepted second line is still reported for lacking its
         // descriptor.
         WriteCatalogue(mini, {Component, Exercise});
     },
     {{"Zelmora/_Spis.txt", 1, Severity::Error, "przed pierwszą pozycją spisu"},
      {"Zelmora/_Spis.txt", 2, Severity::Error, "brak opisu ćwiczenia „odmiana_F”"}},
     Verdict::Errors},
    {"ThirtyOneComponents",
     [](const MiniInstallation& mini) {
         std::vector<std::string> lines{FleksjaTest};
         lines.insert(lines.end(), 31, Component);
         WriteCatalogue(mini, lines);
         AddDescriptors(mini, {"1_FL/test_F.fcs", "1_FL/odmiana_F.fcs"});
     },
     {{"Zelmora/_Spis.txt", 32, Severity::Error, "więcej niż 30 składników"}},
     Verdict::Errors},
    {"MoreEntriesThanTheCatalogueHolds",
     [](const MiniInstallation& mini) {
         WriteCatalogue(mini, std::vector<std::string>(1501, Exercise));
         AddDescriptors(mini, {"1_FL/odmiana_F.fcs"});
     },
     {{"Zelmora/_Spis.txt", 1501, Severity::Error, "więcej niż 1500 pozycji"}},
     Verdict::Errors},
    {"EssayListBeyondItsCapacity",
     [](const MiniInstallation& mini) {
         mini.tree().write("Zelmora/_W_1.txt",
                           joinCrLf(std::vector<std::string>(101, "wyp = Tytul = Opis = B =")));
         mini.tree().write("CD/S_wypr/wyp.htm", "<html><body>Wypracowanie</body></html>");
         mini.tree().write("Zelmora/_Wszyst.txt", "B = Pisarz = = =\r\n");
         mini.tree().write("CD/S_biog/B.htm", "<html><body>Pisarz</body></html>");
     },
     {{"Zelmora/_W_1.txt", 101, Severity::Error, "więcej niż 100 pozycji"}},
     Verdict::Errors},
    {"MultimediaLineWithoutItsSecondSeparator",
     [](const MiniInstallation& mini) {
         // One "=" where two are expected only draws a warning about the title field.
         mini.tree().write("Zelmora/_FN_1.txt", "F_zamek = Zamek\r\n");
         mini.tree().write("CD/Extras/F_zamek.txt", MultimediaPage("0", "About.bmp"));
     },
     {{"Zelmora/_FN_1.txt", 1, Severity::Warning, "(jest 1 z 2); pole 2. (tytuł)"}},
     Verdict::Clean},
    {"PlainExerciseOfNoArea",
     [](const MiniInstallation& mini) {
         // A plain entry whose name has no area suffix such as _F is an error even with a
         // descriptor in 5_Lit.
         WriteCatalogue(mini, {"wiersz =Wiersz=x=(rzecz)= =1="});
         AddDescriptors(mini, {"5_Lit/wiersz.fcs"});
     },
     {{"Zelmora/_Spis.txt", 1, Severity::Error, "nie wskazuje działu"}},
     Verdict::Errors},
    {"TestNoChooserLists",
     [](const MiniInstallation& mini) {
         // The name ends in _Fx, not _F, so the test chooser passes it by; its descriptor in 1_FL
         // is still found and only a warning follows.
         WriteCatalogue(mini, {"test_Fx =Test z fleksji=x=(rzecz)= =1="});
         AddDescriptors(mini, {"1_FL/test_Fx.fcs"});
     },
     {{"Zelmora/_Spis.txt", 1, Severity::Warning, "nie trafi na listę wyboru testów"}},
     Verdict::Clean},
    {"DescriptorMissing",
     [](const MiniInstallation& mini) { WriteCatalogue(mini, {Exercise}); },
     {{"Zelmora/_Spis.txt", 1, Severity::Error, "Zelmora/1_FL/odmiana_F.fcs"}},
     Verdict::Errors},
    // Each starter decides by its own test: the test chooser by the end of the name, the Next
    // button giving a name without markers to literature.
    {"DescriptorsWhereEachStarterLooks",
     [](const MiniInstallation& mini) {
         // The first name ends in _F, so its descriptor is sought in 1_FL, not 2_SK; the component
         // named without markers is sought in 5_Lit, not 1_FL.
         WriteCatalogue(mini, {"test_S_F =Test=x=(rzecz)= =1=", "wiersz =.B =x=(rzecz)= =1="});
         AddDescriptors(mini, {"2_SK/test_S_F.fcs", "1_FL/wiersz.fcs"});
     },
     {{"Zelmora/_Spis.txt", 1, Severity::Error, "Zelmora/1_FL/test_S_F.fcs"},
      {"Zelmora/_Spis.txt", 2, Severity::Error, "Zelmora/5_Lit/wiersz.fcs"}},
     Verdict::Errors},
    {"LiteratureTestDescriptorMissing",
     [](const MiniInstallation& mini) {
         // The entry named lit01 has its descriptor sought in 5_Lit.
         WriteCatalogue(mini, {"lit01 =Test sprawdzaj\xB9"
                               "cy - literatura=x=(rzecz)= =1="});
     },
     {{"Zelmora/_Spis.txt", 1, Severity::Error, "Zelmora/5_Lit/lit01.fcs"}},
     Verdict::Errors},
    {"RegistryLineWithoutItsFields",
     [](const MiniInstallation& mini) {
         // The second registry line has only two fields, so its folder number is missing.
         mini.tree().write("Zelmora/Login/Logosy.txt", "Ola=1=1=woman\r\nKuba=2\r\n");
         mini.tree().write("Zelmora/Login/1/dane.txt", "");
     },
     {{"Zelmora/Login/Logosy.txt", 2, Severity::Error, "brak pola: numer folderu"}},
     Verdict::Errors},
    // Made by a name that held "=": the folder read is another pupil's.
    {"RegistryNameThatHeldASeparator",
     [](const MiniInstallation& mini) {
         // A line with four separators is refused outright.
         mini.tree().write("Zelmora/Login/Logosy.txt", "Ola=1=1=woman\r\nA=1=2=2=man\r\n");
         mini.tree().write("Zelmora/Login/1/dane.txt", "");
     },
     {{"Zelmora/Login/Logosy.txt", 2, Severity::Error, "więcej niż trzy znaki „=”"}},
     Verdict::Errors},
    {"RegistryFaceOutsideTheList",
     [](const MiniInstallation& mini) {
         mini.tree().write("Zelmora/Login/Logosy.txt", "\r\nOla=1=4=woman\r\n");
         mini.tree().write("Zelmora/Login/1/dane.txt", "");
     },
     {{"Zelmora/Login/Logosy.txt", 2, Severity::Error, "podobizna nr 4 spoza spisu"}},
     Verdict::Errors},
    {"PupilsFolderMissingOrShared",
     [](const MiniInstallation& mini) {
         mini.tree().write("Zelmora/Login/Logosy.txt",
                           "Ola=1=1=woman\r\nKuba=1=2=man\r\nEwa=3=3=woman\r\n");
         mini.tree().write("Zelmora/Login/1/dane.txt", "");
     },
     {{"Zelmora/Login/Logosy.txt", 2, Severity::Error, "folder 1 ma już uczeń z wiersza 1"},
      {"Zelmora/Login/Logosy.txt", 3, Severity::Error, "brak folderu ucznia"}},
     Verdict::Errors},
    {"PupilsSexNeitherManNorWoman",
     [](const MiniInstallation& mini) {
         // An unrecognised sex value only warns.
         mini.tree().write("Zelmora/Login/Logosy.txt", "Ola=1=1=dziewczynka\r\n");
         mini.tree().write("Zelmora/Login/1/dane.txt", "");
     },
     {{"Zelmora/Login/Logosy.txt", 1, Severity::Warning, "program przyjmie „woman”"}},
     Verdict::Clean},
    {"ResultFileOutOfStepWithTheCatalogue",
     [](const MiniInstallation& mini) {
         // The catalogue has a test with one component, so the result line lacks the component's
         // points field.
         WriteCatalogue(mini, {FleksjaTest, Component});
         AddDescriptors(mini, {"1_FL/test_F.fcs", "1_FL/odmiana_F.fcs"});
         mini.tree().write("Zelmora/Login/Logosy.txt", "Ola=1=1=woman\r\n");
         mini.tree().write("Zelmora/Login/1/dane.txt", "test_F=0=00-00-00=0=0=\r\n");
     },
     {{"Zelmora/Login/1/dane.txt", 1, Severity::Error, "brak pola: punkty składnika 1"}},
     Verdict::Errors},
    {"ResultFileWrittenForAnotherCatalogue",
     [](const MiniInstallation& mini) {
         // The result file's second line names an entry other than the catalogue's second and
         // carries two values beyond its components, and a third line exceeds the two-entry
         // catalogue; all are warnings, so Clean.
         WriteCatalogue(mini, {FleksjaTest, Exercise});
         AddDescriptors(mini, {"1_FL/test_F.fcs", "1_FL/odmiana_F.fcs"});
         mini.tree().write("Zelmora/Login/Logosy.txt", "Ola=1=1=woman\r\n");
         mini.tree().write("Zelmora/Login/1/dane.txt",
                           "test_F=0=00-00-00=0=0=\r\nzdanie_S=0=00-00-00=0=0=4=4=\r\n"
                           "odmiana_F=0=00-00-00=0=0=\r\n");
     },
     {{"Zelmora/Login/1/dane.txt", 2, Severity::Warning, "pozycja 2 spisu ćwiczeń to „odmiana_F”"},
      {"Zelmora/Login/1/dane.txt", 2, Severity::Warning, "ma 2 wartości ponad składniki"},
      {"Zelmora/Login/1/dane.txt", 3, Severity::Warning, "plik ma 3 wierszy"}},
     Verdict::Clean},
    {"NamesThatLeaveTheirFolder",
     [](const MiniInstallation& mini) {
         // A catalogue name and a background path that climb out with "..\" are both refused; the
         // second catalogue line draws nothing.
         WriteCatalogue(mini, {"..\\..\\Login\\1\\x_F =Obcy=x=(rzecz)= =1=", Exercise});
         AddDescriptors(mini, {"1_FL/odmiana_F.fcs"});
         mini.tree().write("Zelmora/1_FL/odmiana_F.fcs",
                           "Polecenie:20,20,500,Arial CE,10,Popraw.\r\nRamka:30,120,500,300\r\n"
                           "Tlo:..\\..\\tlo01\r\nObrazki:   aaa\r\nTemat:   x\r\n"
                           "Dobre rady: 0\r\nR: Spacje\r\n");
     },
     {{"Zelmora/_Spis.txt", 1, Severity::Error, "poza folderem"},
      {"Zelmora/1_FL/odmiana_F.fcs", 3, Severity::Error, "obrazek tła"}},
     Verdict::Errors},
    {"CatalogueWithoutEntries",
     [](const MiniInstallation& mini) { WriteCatalogue(mini, {}); },
     {{"Zelmora/_Spis.txt", 0, Severity::Error, "nie ma żadnej pozycji"}},
     Verdict::Errors},
    // "ż" as UTF-8 writes two bytes the program reads as two other letters.
    {"TextsSavedAsUtf8",
     [](const MiniInstallation& mini) {
         // The first catalogue line is plain ASCII; only lines holding the two-byte sequence are
         // reported, one per file.
         WriteCatalogue(mini, {"odmiana_F =Odmiana=x=(rzecz)= =2=",
                               "zdanie_S =Zdanie z \xC5\xBC=x=(skl)= =1="});
         AddDescriptors(mini, {"1_FL/odmiana_F.fcs", "2_SK/zdanie_S.fcs"});
         mini.tree().write("Zelmora/1_FL/odmiana_F.spc",
                           "Ile linii: 2\r\nA*$b*c*b*\r\nMo*$\xC5\xBC*e*\xC5\xBC*\r\n");
         mini.tree().write("Zelmora/Info/Spacje.txt", "Popraw \xC5\xBC.\r\n");
     },
     {{"Zelmora/_Spis.txt", 2, Severity::Error, "UTF-8"},
      {"Zelmora/1_FL/odmiana_F.spc", 3, Severity::Error, "UTF-8"},
      {"Zelmora/Info/Spacje.txt", 1, Severity::Error, "UTF-8"}},
     Verdict::Errors},
    // Windows-1250 Polish letters are no UTF-8, whatever bytes follow them.
    {"Windows1250TextsAreNoUtf8",
     [](const MiniInstallation& mini) {
         mini.tree().write("Zelmora/1_FL/rzeczownik_F.spc",
                           "Ile linii: 1\r\nMo*$\xBF*e*\xBF\xA9*\r\n");
         mini.tree().write("Zelmora/Info/Spacje.txt", "Popraw \x84tak\x94 \xB3\xB9ka.\r\n");
     },
     {},
     Verdict::Clean},
    {"NulBytesInNamesAndAnswers",
     [](const MiniInstallation& mini) {
         // The length arguments keep each NUL inside its string; the quoted name must show the NUL
         // as "\0".
         WriteCatalogue(mini, {"odmiana_F =Odmiana=x=(rzecz)= =2=",
                               std::string("zd\0anie_S =Zdanie=x=(skl)= =1=", 30)});
         AddDescriptors(mini, {"1_FL/odmiana_F.fcs"});
         mini.tree().write("Zelmora/1_FL/odmiana_F.spc",
                           std::string("Ile linii: 1\r\nA*$b*c*b\0*\r\n", 26));
     },
     {{"Zelmora/_Spis.txt", 2, Severity::Error, "bajt NUL"},
      {"Zelmora/_Spis.txt", 2, Severity::Error, "„zd\\0anie_S”"},
      {"Zelmora/1_FL/odmiana_F.spc", 2, Severity::Error, "bajt NUL"}},
     Verdict::Errors},
    {"ResultFileWithAValueThatIsNoNumber",
     [](const MiniInstallation& mini) {
         mini.tree().write("Zelmora/Login/Logosy.txt", "Ola=1=1=woman\r\n");
         // The second field of the result line is a word where a number belongs.
         mini.tree().write("Zelmora/Login/1/dane.txt", "x=sto=00-00-00=0=0=\r\n");
     },
     {{"Zelmora/Login/1/dane.txt", 1, Severity::Error, "procent"}},
     Verdict::Errors},
    {"FacePictureMissing",
     [](const MiniInstallation& mini) { mini.remove("Zelmora/Facjaty/Pies.bmp"); },
     {{"Zelmora/Facjaty/spis.txt", 2, Severity::Error, "brak obrazka"}},
     Verdict::Errors},
    {"GuidanceTextsMissingOrTooLong",
     [](const MiniInstallation& mini) {
         WriteCatalogue(mini, {Exercise});
         AddDescriptors(mini, {"1_FL/odmiana_F.fcs"});
         mini.tree().write("Zelmora/1_FL/odmiana_F.fcs",
                           "Polecenie:20,20,500,Arial CE,10,Popraw.\r\nRamka:30,120,500,300\r\n"
                           "Tlo:tlo01\r\nObrazki:   aaa\r\nTemat:   x\r\n"
                           "Dobre rady: R_JEST,R_BRAK\r\nR: Spacje\r\n");
         mini.tree().write("Zelmora/Ravozore/R_JEST.txt", "Rada\r\n");
         // A 4-byte stub draws no finding here, so only the recording's presence is checked.
         mini.tree().write("CD/Sound/R_JEST.wav", "RIFF");
         mini.remove("Zelmora/Info/Spacje.txt");
         std::string words;
         for (int word = 0; word < 301; ++word)
             words += "slowo ";
         mini.tree().write("Zelmora/Info/Listy.txt", words + "\r\n");
     },
     {{"Zelmora/Info/Listy.txt", 0, Severity::Warning, "więcej niż 300 wyrazów"},
      {"Zelmora/1_FL/odmiana_F.fcs", 6, Severity::Error, "brak strony dobrych rad"},
      {"Zelmora/1_FL/odmiana_F.fcs", 6, Severity::Error, "brak nagrania strony dobrych rad"},
      {"Zelmora/1_FL/odmiana_F.fcs", 7, Severity::Error, "brak tekstu"}},
     Verdict::Errors},
    {"DictionaryLineWithoutItsFourthSeparator",
     [](const MiniInstallation& mini) {
         mini.tree().write("CD/S_gram/G_rzecz.htm", "<html><body>rzeczownik</body></html>");
         // The second dictionary line has three separators where four are needed.
         mini.tree().write("Zelmora/_Wszyst.txt",
                           "G_rzecz = rzeczownik = = =\r\nG_rzecz = znowu = =\r\n");
     },
     {{"Zelmora/_Wszyst.txt", 2, Severity::Error, "4 pola"}},
     Verdict::Errors},
    {"DictionaryEntryNumberUnreadable",
     [](const MiniInstallation& mini) {
         mini.tree().write("CD/S_gram/G_rzecz.htm", "<html><body>rzeczownik</body></html>");
         // Text after the fourth separator cannot be read.
         mini.tree().write("Zelmora/_Wszyst.txt", "G_rzecz = rzeczownik = = = 12\r\n");
     },
     {{"Zelmora/_Wszyst.txt", 1, Severity::Error, "po czwartym znaku"}},
     Verdict::Errors},
    {"DictionaryOfNoKnownName",
     [](const MiniInstallation& mini) {
         // An entry whose prefix no dictionary uses only warns.
         mini.tree().write("Zelmora/_Wszyst.txt", "X_inne = Inne = = =\r\n");
     },
     {{"Zelmora/_Wszyst.txt", 1, Severity::Warning, "nie należy do żadnego słownika"}},
     Verdict::Clean},
    {"DictionaryPageMissing",
     [](const MiniInstallation& mini) {
         mini.tree().write("Zelmora/_Wszyst.txt", "\r\nL_rym = Rym = = =\r\n");
     },
     {{"Zelmora/_Wszyst.txt", 2, Severity::Error, "brak strony słownika"}},
     Verdict::Errors},
    {"DictionaryPageOutsideTheContent",
     [](const MiniInstallation& mini) {
         // Backslash steps out of the content folder are refused.
         mini.tree().write("Zelmora/_Wszyst.txt", "B\\..\\..\\..\\sekret = Sekret = = =\r\n");
     },
     {{"Zelmora/_Wszyst.txt", 1, Severity::Error, "poza folderem"}},
     Verdict::Errors},
    {"DictionaryPagePictureMissingOrOutside",
     [](const MiniInstallation& mini) {
         mini.tree().write("Zelmora/_Wszyst.txt", "P_rada = Rada = = =\r\n");
         mini.tree().write("CD/s_pora/obrazki/Jest.GIF", "GIF89a");
         // The first picture matches "obrazki/Jest.GIF" despite letter case and draws nothing; the
         // second is missing and the third climbs out of the folder.
         mini.tree().write("CD/s_pora/P_rada.htm",
                           "<html><body>\n<img src=\"Obrazki/jest.gif\">\n<img src=\"brak.png\">"
                           "\n<img src=\"../../x.png\"></body></html>");
     },
     {{"CD/s_pora/P_rada.htm", 3, Severity::Error, "brak obrazka strony"},
      {"CD/s_pora/P_rada.htm", 4, Severity::Error, "poza folderem"}},
     Verdict::Errors},
    {"EssayPageMissingTitleEmptyWriterUnknown",
     [](const MiniInstallation& mini) {
         mini.tree().write("Zelmora/_Wszyst.txt", "B_prus = Prus = = =\r\n");
         mini.tree().write("CD/S_biog/B_prus.htm", "<html><body>Prus</body></html>");
         mini.tree().write("CD/S_wypr/Lalka.htm", "<html><body>Lalka</body></html>");
         mini.tree().write("CD/S_wypr/pokoj.htm", "<html><body>\n<img src=\"brak.png\">"
                                                  "</body></html>");
         mini.tree().write("Zelmora/_W_1.txt", "lalka = Lalka = Opis = B_prus =\r\n\r\n"
                                               "brak = Brak = Opis = =\r\n"
                                               "pokoj =   = Opis = B_sienkiewicz =\r\n"
                                               "..\\..\\sekret = Sekret = Opis = =\r\n");
     },
     {{"Zelmora/_W_1.txt", 3, Severity::Error, "brak strony wypracowania"},
      {"Zelmora/_W_1.txt", 4, Severity::Warning, "nie ma tytułu"},
      {"Zelmora/_W_1.txt", 4, Severity::Error, "„B_sienkiewicz”"},
      {"Zelmora/_W_1.txt", 5, Severity::Error, "poza folderem"},
      {"CD/S_wypr/pokoj.htm", 2, Severity::Error, "brak obrazka strony"}},
     Verdict::Errors},
    {"HandbookPageMissingLinkBrokenAdviceMissing",
     [](const MiniInstallation& mini) {
         mini.tree().write("Zelmora/Ravozore/R_JEST.txt", "Rada\r\n");
         mini.tree().write("CD/html/1ST.htm",
                           "<html><head><script>R_JEST,X_INNE,R_BRAK,</script></head><body>\n"
                           "<a href=\"1st.htm\">start</a> <a href=\"#dol\">dol</a>\n"
                           "<a href=\"Brak.htm\">brak</a>\n<a href=\"../../x.htm\">x</a>"
                           "</body></html>");
     },
     {{"Zelmora/_Spis.txt", 1, Severity::Error, "brak strony podręcznika"},
      {"CD/html/1ST.htm", 0, Severity::Error, "R_BRAK"},
      {"CD/html/1ST.htm", 3, Severity::Error, "odnośnik do strony, której nie ma"},
      {"CD/html/1ST.htm", 4, Severity::Error, "poza folderem"}},
     Verdict::Errors},
    {"MultimediaPageMissingOrWithoutItsLetter",
     [](const MiniInstallation& mini) {
         // The F entry lacks its page; the X entry has one but starts with neither F nor N, a
         // warning.
         mini.tree().write("Zelmora/_FN_1.txt", "Fbrak = Brak =\r\nXinne = Inne =\r\n");
         mini.tree().write("CD/Extras/Xinne.txt", MultimediaPage("0", "About.bmp"));
     },
     {{"Zelmora/_FN_1.txt", 1, Severity::Error, "brak strony multimediów"},
      {"Zelmora/_FN_1.txt", 2, Severity::Warning, "nie zaczyna się od F ani N"}},
     Verdict::Errors},
    {"MultimediaPageBrokenAndItsFilesMissing",
     [](const MiniInstallation& mini) {
         mini.tree().write("Zelmora/_FN_1.txt", "Nkot = Kot =\r\n");
         // Every line but the plain third carries a fault: a missing picture, an unreadable left
         // edge and unknown style on the heading, a marker stuck to a word, a missing film and a
         // missing background.
         mini.tree().write("CD/Extras/Nkot.txt",
                           "Obrazek:kot.bmp\r\nNaglowek:abc=0=600=Arial=18=GRUBO=Kot=\r\n"
                           "Tekst:0=0=0=Arial=10=Ala\r\nTekst:0=0=0=Arial=10=Ala ma ^kota\r\n"
                           "Tekst:0=0=0=Arial=10=\r\nFilm:0=0=kot.wav\r\nBrak.bmp\r\n");
     },
     {{"CD/Extras/Nkot.txt", 1, Severity::Error, "brak obrazka"},
      {"CD/Extras/Nkot.txt", 2, Severity::Error, "pole 1 (lewa krawędź)"},
      {"CD/Extras/Nkot.txt", 2, Severity::Warning, "styl nagłówka „GRUBO”"},
      {"CD/Extras/Nkot.txt", 4, Severity::Warning, "znacznik „^” przyklejony do słowa „^kota”"},
      {"CD/Extras/Nkot.txt", 6, Severity::Error, "brak pliku multimedialnego"},
      {"CD/Extras/Nkot.txt", 7, Severity::Error, "brak tła"}},
     Verdict::Errors},
    {"MultimediaAttachmentsNamingNoPage",
     [](const MiniInstallation& mini) {
         // Each list gives one finding, for the multimedia name whose page is missing; the
         // dictionary's trailing comma adds none.
         WriteCatalogue(mini, {"rzeczownik_F =Rzeczownik=x=(rzecz)=Fzamek,Bprus=2="});
         mini.tree().write("CD/S_gram/G_rzecz.htm", "<html><body>rzeczownik</body></html>");
         mini.tree().write("Zelmora/_Wszyst.txt", "G_rzecz = rzeczownik = Nszum, = =\r\n");
     },
     {{"Zelmora/_Spis.txt", 1, Severity::Error, "brak strony multimediów"},
      {"Zelmora/_Wszyst.txt", 1, Severity::Error, "brak strony multimediów"}},
     Verdict::Errors},
    {"FaceListMissing",
     [](const MiniInstallation& mini) { mini.remove("Zelmora/Facjaty/spis.txt"); },
     {{"Zelmora/Facjaty/spis.txt", 0, Severity::Error, "nie można otworzyć"}},
     Verdict::Errors},
    {"CommentVoiceMissingButItsFallbackIsThere",
     [](const MiniInstallation& mini) { mini.remove("CD/Koment/M/M_KC_o02.wav"); },
     {{"CD/Koment/M/M_KC_o02.wav", 0, Severity::Warning, "M_kc_o09"}},
     Verdict::Clean},
    {"CommentVoiceAndItsFallbackMissing",
     [](const MiniInstallation& mini) {
         // A comment voice and the recording it falls back on are both gone, so each gets an error
         // naming the fallback; the row before shows a missing voice with its fallback present
         // only warns.
         mini.remove("CD/Koment/C/C_KC_o01.wav");
         mini.remove("CD/Koment/C/C_KC_o07.wav");
     },
     {{"CD/Koment/C/C_KC_o01.wav", 0, Severity::Error, "C_kc_o07"},
      {"CD/Koment/C/C_KC_o07.wav", 0, Severity::Error, "C_kc_o07"}},
     Verdict::Errors},
};

class BrokenInstallation : public testing::TestWithParam<CheckCase> {};

TEST_P(BrokenInstallation, IsReportedWhereItIsBroken) {
    const CheckCase& c = GetParam();
    const MiniInstallation mini;
    // Every row starts from the same one-exercise installation before its own change.
    WriteOneExercise(mini);
    c.prepare(mini);
    Report report;
    EXPECT_EQ(CheckInstallation(mini.installRoot(), report), c.verdict);

    const std::vector<Finding> findings = report.findings();
    std::string shown;
    // All findings are formatted first, so a count mismatch shows what was found.
    for (const Finding& finding : findings)
        shown += FormatFinding(finding) + "\n";
    ASSERT_EQ(findings.size(), c.findings.size()) << shown;
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const Expected& expected = c.findings[i];
        // Expected files are relative to the temporary tree; findings carry full paths.
        EXPECT_EQ(findings[i].file, (mini.tree().path() / expected.file).string());
        EXPECT_EQ(findings[i].line, expected.line) << findings[i].message;
        EXPECT_EQ(findings[i].severity, expected.severity) << findings[i].message;
        EXPECT_NE(findings[i].message.find(expected.fragment), std::string::npos)
            << findings[i].message << "\nexpected to hold: " << expected.fragment;
        // No message may hold a raw NUL byte, even when it quotes a name containing one.
        EXPECT_EQ(findings[i].message.find('\0'), std::string::npos) << findings[i].message;
    }
}

INSTANTIATE_TEST_SUITE_P(Checker, BrokenInstallation, testing::ValuesIn(BrokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An installation using every list correctly must give no finding; each one is reported as a
// failure.
TEST(Checker, AnInstallationInOrderGivesNoFinding) {
    const MiniInstallation mini;
    // Covers every area suffix, one name used both as a plain entry and as a component, and a line
    // with text after its sixth separator, none of which draws a finding.
    WriteCatalogue(mini, {
                             "odmiana_F =1. Odmiana <rzeczownika>=x=(rzecz)=Bmickiewicz=2=",
                             "zdanie_S =Zdanie=x=(skl)= =1=",
                             "wyraz_SL =Wyraz=x=(slowo)= =1=",
                             "gloska_FO =Gloska=x=(fon)= =1=reszta",
                             "test_F =Test z fleksji=x=(rzecz)= =1=",
                             "odmiana_F =.B skladnik=x=(rzecz)=F_zamek=3=",
                             "wiersz =.C skladnik=x=(lit)= =1=",
                             "lit01 =Test sprawdzaj\xB9"
                             "cy - literatura 01=x=(lit)= =1=",
                             "ballada =.B skladnik=x=(lit)= =1=",
                         });
    // Names and folders in another letter case: the program matches them without regard to it.
    AddDescriptors(mini, {"1_fl/ODMIANA_F.FCS", "2_SK/zdanie_S.fcs", "3_SL/wyraz_SL.fcs",
                          "4_FO/gloska_FO.fcs", "1_fl/test_F.fcs", "5_LIT/wiersz.fcs",
                          "5_LIT/lit01.fcs", "5_LIT/Ballada.fcs"});
    mini.tree().write("Zelmora/_Wszyst.txt", "Bmickiewicz = Adam Mickiewicz = F_zamek, = =\r\n");
    mini.tree().write("CD/S_biog/Bmickiewicz.htm", "<html><body>Adam Mickiewicz</body></html>");
    mini.tree().write("Zelmora/_W_1.txt",
                      "wyp01 = Moja przygoda = Opowiadanie = Bmickiewicz =\r\n");
    mini.tree().write("CD/s_wypr/WYP01.htm", "<html><body>Moja przygoda</body></html>");
    mini.tree().write("Zelmora/_FN_1.txt", "F_zamek = Zamek w Malborku =\r\n");
    mini.tree().write("CD/Extras/F_zamek.txt", MultimediaPage("0", "About.bmp"));
    // A blank line between registry lines is allowed; one result file is empty and one named in
    // capitals holds a line for odmiana_F.
    mini.tree().write("Zelmora/Login/Logosy.txt", "Ola=1=2=woman\r\n\r\nKuba=2=3=man\r\n");
    mini.tree().write("Zelmora/Login/1/dane.txt", "");
    mini.tree().write("Zelmora/Login/2/DANE.TXT", "odmiana_F=50=01-02-03=1=8=\r\n");

    Report report;
    EXPECT_EQ(CheckInstallation(mini.installRoot(), report), Verdict::Clean);
    for (const Finding& finding : report.findings())
        ADD_FAILURE() << FormatFinding(finding);
}

// Settings faults stop the check: the verdict is Unreadable with exactly one error against the
// settings file.
TEST(Checker, AnUnreadableInstallationStopsTheCheck) {
    const struct {
        const char* name;
        void (*prepare)(const MiniInstallation&);
        int line;
        const char* fragment;
    } cases[] = {
        {"no settings file",
         [](const MiniInstallation& mini) { mini.remove("Zelmora/Dravik.ini"); }, 0, "brak pliku"},
        {"a settings file of five lines",
         [](const MiniInstallation& mini) {
             mini.tree().write(
                 "Zelmora/Dravik.ini",
                 joinCrLf({"[Main]", "CD=/x", "O_Info=1", "O_Info_Wave=1", "O_Ravozore_Wave=1"}));
         },
         6, "brak wiersza 6"},
        {"no content folder",
         [](const MiniInstallation& mini) {
             mini.tree().write(
                 "Zelmora/Dravik.ini",
                 joinCrLf({"[Main]", "CD=" + mini.contentRoot().toStdString() + "-brak", "O_Info=1",
                           "O_Info_Wave=1", "O_Ravozore_Wave=1", "O_Animki=1", "O_Intro=0",
                           "O_Animki2=1"}));
         },
         2, "nie istnieje"},
    };
    for (const auto& c : cases) {
        const MiniInstallation mini;
        c.prepare(mini);
        // A broken catalogue too: nothing past the settings may be looked at.
        WriteCatalogue(mini, {"wiersz =Wiersz=x=(rzecz)= =dwa="});
        Report report;
        EXPECT_EQ(CheckInstallation(mini.installRoot(), report), Verdict::Unreadable) << c.name;
        const std::vector<Finding> findings = report.findings();
        // Only one finding: the catalogue's non-numeric weight is never looked at.
        ASSERT_EQ(findings.size(), 1u) << c.name;
        EXPECT_EQ(findings[0].file, (mini.tree().path() / "Zelmora/Dravik.ini").string()) << c.name;
        EXPECT_EQ(findings[0].line, c.line) << c.name;
        EXPECT_EQ(findings[0].severity, Severity::Error) << c.name;
        EXPECT_NE(findings[0].message.find(c.fragment), std::string::npos) << findings[0].message;
    }
}

} // namespace
