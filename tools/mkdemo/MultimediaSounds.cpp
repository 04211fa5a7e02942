/*
 * Lists the spoken readings of the multimedia pages as generated content assets. A fixed table
 * pairs each WAV file name with the Polish text to read aloud. MultimediaSoundAssets turns each
 * row into an asset under Extras/ whose generator voices the text through SpokenPolish. Nothing is
 * synthesised while the list is built; each asset carries a callable that does the work when it is
 * run.
 */
#include "mkdemo/MultimediaSounds.h"

#include "mkdemo/Speech.h"

namespace {

// One spoken reading: the WAV file name, plain ASCII and decoded as Latin-1, and the text handed
// to the speech generator.
struct Reading {
    const char* file;
    const char* text; // UTF-8, written out as spoken: years in words
};

// Each entry becomes one sound asset, in this order, under Extras/ in the content tree, so adding
// a row is enough to add a reading. Each file name forms the asset's path, so duplicate names
// would give two assets with the same path.
const Reading Readings[] = {
    {"NMickiewicz.wav",
     "Ballady Adama Mickiewicza. W roku tysiąc osiemset dwudziestym drugim ukazały się "
     "Ballady i romanse młodego poety. Tak zaczął się w Polsce romantyzm. Posłuchaj, o czym "
     "opowiada "
     "ballada Świtezianka. Nad jeziorem Świteź młody strzelec spotyka tajemniczą dziewczynę i "
     "przysięga jej wierną miłość. Dziewczyna ostrzega go, że kto złamie przysięgę, tego spotka "
     "kara. Wkrótce z wody wynurza się piękna rusałka i kusi strzelca. Chłopiec zapomina o "
     "przysiędze i biegnie za nią. Wtedy okazuje się, że rusałka to ta sama dziewczyna. Jezioro "
     "pochłania wiarołomnego strzelca. Jak w innych balladach, świat ludzi spotyka się tu ze "
     "światem duchów, a zło nie zostaje bez kary."},
    {"NKrasicki.wav",
     "Bajki Ignacego Krasickiego. Ignacy Krasicki żył w osiemnastym wieku. Był biskupem "
     "warmińskim, a nazywano go księciem poetów polskich. Najbardziej znane są jego bajki. To "
     "krótkie utwory, w których zwierzęta mówią i zachowują się jak ludzie. Lis bywa w nich "
     "sprytny, wilk silny i okrutny, a jagnię słabe i bezbronne. W bajce Jagnię i wilcy dwa "
     "wilki porywają jagnię. Jagnię pyta, jakim prawem chcą je zjeść. Wilki odpowiadają krótko: "
     "bo jest smaczne, słabe i samo w lesie. Z tej bajki płynie gorzka nauka: silniejszy zawsze "
     "znajdzie powód, żeby skrzywdzić słabszego. Taką naukę nazywamy morałem."},
    {"NKochanowski.wav",
     "Jan Kochanowski pod lipą. Jan Kochanowski żył w szesnastym wieku. Po latach spędzonych na "
     "dworach wrócił do rodzinnego Czarnolasu. Tam pisał pieśni, treny i fraszki. Fraszka to "
     "krótki, często żartobliwy wiersz. Kochanowski pisał fraszki o przyjaciołach, o zwykłych "
     "sprawach i o swojej ulubionej lipie. Posłuchaj początku fraszki Na zdrowie. Ślachetne "
     "zdrowie, nikt się nie dowie, jako smakujesz, aż się zepsujesz. Poeta pisał dawnym "
     "językiem: ślachetne to znaczy szlachetne, a jako to znaczy jak."},
    {"NFredro.wav",
     "Paweł i Gaweł. Aleksander Fredro to autor komedii Zemsta i Śluby panieńskie, ale także "
     "zabawnych bajek. Posłuchaj początku bajki Paweł i Gaweł. Paweł i Gaweł w jednym stali "
     "domu, Paweł na górze, a Gaweł na dole. Paweł spokojny nie wadził nikomu, Gaweł najdziksze "
     "wymyślał swawole. Gaweł polował w swoim pokoju, hałasował i strzelał. Gdy Paweł poprosił o "
     "spokój, usłyszał: wolnoć, Tomku, w swoim domku. Następnego dnia Paweł łowił ryby w swoim "
     "pokoju, a woda pociekła na Gawła. Kiedy Gaweł przybiegł na górę, Paweł odpowiedział mu "
     "tymi samymi słowami. Morał tej bajki brzmi: jak ty komu, tak on tobie."},
    {"NKonopnicka.wav",
     "O krasnoludkach i sierotce Marysi. Maria Konopnicka żyła na przełomie dziewiętnastego i "
     "dwudziestego wieku. Pisała wiersze, nowele i utwory dla dzieci. Jej najsłynniejsza baśń to "
     "O krasnoludkach i sierotce Marysi. Królem krasnoludków jest Błystek, a ich uczony "
     "kronikarz to Koszałek-Opałek. Krasnoludki wędrują wśród ludzi i poznają biedną sierotkę "
     "Marysię, która pasie gęsi. Mali ludzie w czerwonych czapeczkach pomagają dobrej i "
     "pracowitej dziewczynce w trudnych chwilach. Baśń uczy, że dobroć i życzliwość wracają do "
     "nas."},
    {"NSienkiewicz.wav",
     "W pustyni i w puszczy. Henryk Sienkiewicz otrzymał w roku tysiąc dziewięćset piątym "
     "Literacką Nagrodę Nobla. Dla młodych czytelników napisał powieść W pustyni i w puszczy. "
     "Czternastoletni Staś Tarkowski i ośmioletnia Nel Rawlison zostają porwani w Egipcie. "
     "Dzieci uciekają porywaczom i wędrują przez pustynię i dziką puszczę Afryki. Staś opiekuje "
     "się małą Nel: szuka dla niej jedzenia, chroni ją przed dzikimi zwierzętami i nie traci "
     "nadziei. W drodze pomaga im ogromny słoń King. Ta powieść opowiada o odwadze, przyjaźni i "
     "odpowiedzialności."},
};

} // namespace

std::vector<GeneratedAsset> MultimediaSoundAssets() {
    std::vector<GeneratedAsset> assets;
    for (const Reading& reading : Readings) {
        // Converts the name once, because it is needed both for the asset path and, as a
        // std::string, for the generator.
        const QString file = QString::fromLatin1(reading.file);
        // The lambda copies the Reading, whose pointers refer to string literals that last for the
        // whole program, and the QString name. It therefore stays valid after this function
        // returns. The text is decoded from UTF-8 to keep the Polish letters, and it is
        // synthesised only when the lambda runs.
        assets.push_back({AssetTree::Content, QStringLiteral("Extras/") + file, [reading, file] {
                              return SpokenPolish(QString::fromUtf8(reading.text),
                                                  file.toStdString());
                          }});
    }
    return assets;
}
