/*
 * Catalogue checks that report weights scoring cannot read or that add up to zero, entries no
 * chooser can start, missing descriptor files, a wrongly encoded or empty catalogue, and entries
 * whose result line could outgrow what the program reads. Names and weights are Windows-1250 and
 * are turned into UTF-8 before they enter a message. Each public check walks catalogue.Entries()
 * on its own, with its messages placed at the entry's or component's catalogue line.
 */
#include "CatalogueChecks.h"

#include "CheckContext.h"
#include "RequireFile.h"
#include "TextEncoding.h"
#include "navigation/ExerciseFolders.h"
#include "platform/Codec.h"
#include "platform/ContentPath.h"
#include "shell/RootedFragment.h"
#include "shell/TextServices.h"
#include "users/ResultLineLength.h"
#include "users/Scoring.h"

#include <QFileInfo>

namespace {

// The report is UTF-8, while catalogue text is Windows-1250.
std::string Utf8(std::string_view cp1250) {
    return FromCp1250(cp1250).toStdString();
}

// A weight scoring cannot read: scoring the entry will fail.
std::optional<long long> CheckWeight(const std::string& weight, const std::string& file, int line,
                                     const char* whose, Report& report) {
    // ReadWeight's result is returned as it is, so the caller can sum it. A blank weight and a
    // non-number get different messages.
    const std::optional<int> value = ReadWeight(weight);
    if (!value) {
        const std::string what = Trim(weight).empty() ? std::string(whose) + " jest pusta"
                                                      : std::string(whose) + " „" + Utf8(weight) +
                                                            "” nie jest liczbą całkowitą od 0 do " +
                                                            std::to_string(MaxWeight);
        report.error(file, line, what + "; punktowanie tego ćwiczenia się nie powiedzie");
    }
    return value;
}

void RequireDescriptor(const CheckContext& context, std::string_view folder,
                       const std::string& name, int line, const char* what) {
    // A name leading out of the installation is reported and never resolved into a path.
    if (!StaysInsideRoot(std::string(folder) + name)) {
        context.report.error(context.installation.catalogueFile.name(), line,
                             LeavesRootProblem(std::string("opis ") + what, Utf8(name)));
        return;
    }
    // The descriptor is the folder plus the name plus ".fcs", resolved below installRoot.
    const QString path =
        ResolvePath(context.installation.installRoot, std::string(folder) + name + ".fcs");
    RequireFile(context.report, path, {context.installation.catalogueFile.name(), line},
                std::string("brak opisu ") + what + " „" + Utf8(name) + "”: nie ma pliku");
}

// An entry that no chooser can start, or that the test chooser never lists.
void ReportUnstartable(const CheckContext& context, const CatalogueEntry& entry) {
    const std::string& file = context.installation.catalogueFile.name();
    const std::string& name = entry.EntryName;
    // A non-test entry with no exercise chooser folder is an error. A test that is not a
    // literature test and has no test chooser folder only warns, because it never appears on the
    // test list.
    if (!IsTestTitle(entry.EntryTitle)) {
        if (!ExerciseChooserFolder(name))
            context.report.error(file, entry.Line,
                                 "nazwa „" + Utf8(name) +
                                     "” nie wskazuje działu (_F, _S, _SL, _FO), więc wybór ćwiczeń "
                                     "nie wie, z którego folderu uruchomić ćwiczenie");
        return;
    }
    if (!IsLiteratureTestTitle(entry.EntryTitle) && !TestChooserFolder(name))
        context.report.warning(file, entry.Line,
                               "test „" + Utf8(name) +
                                   "” nie trafi na listę wyboru testów: nazwa nie kończy się na _F "
                                   "ani _S i nie zawiera _SL ani _FO");
}

} // namespace

// Entry weights are checked at the entry's line and component weights at each component's line.
void CheckWeights(const CheckContext& context) {
    const std::string& file = context.installation.catalogueFile.name();
    for (const CatalogueEntry& entry : context.installation.catalogue.Entries()) {
        std::optional<long long> total =
            CheckWeight(entry.EntryWeight, file, entry.Line, "waga", context.report);
        for (const CatalogueComponent& component : entry.Components) {
            const std::optional<long long> weight = CheckWeight(
                component.ComponentWeight, file, component.Line, "waga składnika", context.report);
            // An unreadable weight makes the total nullopt for the rest of the entry. So weights
            // 0, 0 and "x" give only the error for "x" and no zero-sum warning.
            total = total && weight ? std::optional(*total + *weight) : std::nullopt;
        }
        // An optional compared with 0 is false when empty, so only a fully readable total of 0
        // warns.
        if (total == 0)
            context.report.warning(
                file, entry.Line,
                "wagi pozycji i jej składników dają razem 0; po ćwiczeniu program "
                "pokaże „Dzielenie przez 0” i wynik 0%");
    }
}

// Unstartable entries are reported first. Descriptors are then required only for starts that have
// a folder, so such an entry is not also reported as a missing file.
void CheckDescriptors(const CheckContext& context) {
    for (const CatalogueEntry& entry : context.installation.catalogue.Entries())
        ReportUnstartable(context, entry);
    ForEachStartableDescriptor(
        context.installation.catalogue,
        [&context](std::string_view folder, const std::string& name, int line, const char* what) {
            RequireDescriptor(context, folder, name, line, what);
        });
}

void CheckCatalogueText(const CheckContext& context) {
    const ListFile& file = context.installation.catalogueFile;
    // A missing catalogue file is skipped here, so no encoding or emptiness messages pile onto it.
    if (!QFileInfo(file.path).isFile())
        return; // reported as missing
    CheckTextEncoding(context.report, file.name(), file.lines);
    if (context.installation.catalogue.Count() == 0)
        context.report.error(file.name(), 0,
                             "spis nie ma żadnej pozycji: wybór ćwiczeń i testów będzie pusty");
}

void CheckResultLineLengths(const CheckContext& context) {
    const std::string& file = context.installation.catalogueFile.name();
    for (const CatalogueEntry& entry : context.installation.catalogue.Entries()) {
        const std::size_t longest = LongestResultLine(entry);
        if (longest <= LongestReadableResultLine)
            continue;
        const std::size_t excess = longest - LongestReadableResultLine;
        // When the excess reaches the name's length, shortening cannot help, so the remedy turns
        // to the weights or the number of components.
        const std::string remedy =
            excess < entry.EntryName.size()
                ? "skróć nazwę do " + std::to_string(entry.EntryName.size() - excess) + " znaków"
                : std::string("zmniejsz wagi albo liczbę składników");
        context.report.error(
            file, entry.Line,
            "nazwa „" + Utf8(entry.EntryName) +
                "” jest za długa dla pliku wyników ucznia: jej "
                "wiersz w dane.txt może urosnąć do " +
                std::to_string(longest) +
                " znaków, a znaku „=” na 254. miejscu program nie widzi, więc uczeń nie mógłby "
                "się potem zalogować; " +
                remedy);
    }
}
