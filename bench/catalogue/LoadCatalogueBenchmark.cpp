/*
 * Builds a full-size installation of four list files in a temporary folder once per process, then
 * times how long LoadCatalogue takes to read it. CatalogueLines and ListLines make the lines,
 * Write stores them under the names the loader reads, and Installation keeps the folder for every
 * run. One load is checked against the expected counts before any timing starts.
 */
#include "navigation/LoadCatalogue.h"
#include "shell/TextLines.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

// Reading the catalogue and the three reference lists from files at their limits, as the
// program does at start: 1500 entries, every other one a test of 30 components (24 000 lines
// in all), and reference lists of 1500, 100 and 250 lines.
namespace {

constexpr int Entries = 1500;
constexpr int ComponentsPerTest = 30;
const char* const Areas[] = {"_F", "_S", "_SL", "_FO"};

// Zero-pads to four digits: Numbered("CW", 7) gives "CW0007" and Numbered("CW", 1500) gives
// "CW1500".
std::string Numbered(const char* prefix, int number) {
    std::string digits = std::to_string(number);
    return prefix + std::string(4 - digits.size(), '0') + digits;
}

std::vector<std::string> CatalogueLines() {
    std::vector<std::string> lines;
    for (int entry = 1; entry <= Entries; ++entry) {
        // Areas cycle with the entry number: entry 1 gets "_S" and entry 4 gets "_F".
        const std::string area = Areas[entry % 4];
        // Even entries are tests, so the last entry, 1500, is one; the component count checked in
        // LoadCatalogueFromFiles relies on that.
        const bool test = entry % 2 == 0;
        // Titles in Windows-1250 with the quotation marks the reader converts.
        lines.push_back(Numbered("CW", entry) + area + " =" + std::to_string(entry % 9) + ". " +
                        (test ? "Test sprawdzaj\xB9"
                                "cy <odmiana> nr "
                              : "\xA6wiczenie z odmiany nr ") +
                        std::to_string(entry) + "=x=(rozdz_" + std::to_string(entry % 40) +
                        ")=Bmickiewicz,F_zamek=3=");
        for (int k = 1; test && k <= ComponentsPerTest; ++k)
            lines.push_back(Numbered("SK", k) + area +
                            " =.B sk\xB3"
                            "adnik=x=(r)=N_bociany=2=");
    }
    return lines;
}

std::vector<std::string> ListLines(int count, const char* prefix, const char* rest) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back(Numbered(prefix, i) + rest);
    return lines;
}

void Write(const QTemporaryDir& dir, const char* name, const std::vector<std::string>& lines) {
    // Binary mode stops the stream from translating line ends, so the file holds exactly the
    // joined bytes.
    std::ofstream(dir.filePath(QString::fromLatin1(name)).toStdString(), std::ios::binary)
        << joinCrLf(lines);
}

// The installation's four lists, written once for every run of the benchmark.
const QTemporaryDir& Installation() {
    // A function-local static, so the lists are written on first use only, and the folder, which
    // QTemporaryDir removes when destroyed, lasts until the process ends.
    static const QTemporaryDir dir = [] {
        QTemporaryDir made;
        Write(made, "_Spis.txt", CatalogueLines());
        Write(made, "_Wszyst.txt",
              ListLines(1500, "Bpisarz", " = Adam <Mickiewicz> = F_zamek,N_bociany, = ="));
        Write(made, "_W_1.txt",
              ListLines(100, "wyp", " = Moja przygoda = Opowiadanie = Bpisarz0001 ="));
        Write(made, "_FN_1.txt", ListLines(250, "F_strona", " = Zamek w Malborku ="));
        return made;
    }();
    return dir;
}

void LoadCatalogueFromFiles(benchmark::State& state) {
    const QString root = Installation().path();
    const StartUpLists lists = LoadCatalogue(root);
    // Checked once, outside the timed loop; a mismatch skips the benchmark rather than timing a
    // load that read less than the limits.
    if (lists.Catalogue.Count() != Entries ||
        lists.Catalogue.Entry(Entries).ComponentCount() != ComponentsPerTest ||
        lists.References.DictionaryIndex.size() != 1500 ||
        lists.References.EssayList.size() != 100 ||
        lists.References.MultimediaIndex.size() != 250) {
        state.SkipWithError("the generated lists are not read at their limits");
        return;
    }
    // Each iteration calls the loader on the folder again, and DoNotOptimize keeps the result from
    // being thrown away.
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadCatalogue(root));
}
BENCHMARK(LoadCatalogueFromFiles)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
