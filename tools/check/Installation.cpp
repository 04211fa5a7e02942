/*
 * Builds the Installation the other checks share, reading its files in the order the program's
 * start-up does. LoadInstallation reads the settings file first, and gives up without it or
 * without the content folder it names. After that, each failure is reported and reading goes on,
 * so the catalogue and the three lists may come out empty while the Installation is still
 * returned. Each list keeps its path and raw lines in a ListFile beside its parsed form, because
 * later checks need file line numbers that the parsed lists do not keep.
 */
#include "Installation.h"

#include "Report.h"
#include "RequireFile.h"
#include "SettingsCheck.h"
#include "navigation/LoadCatalogue.h"
#include "platform/Codec.h"
#include "platform/ContentPath.h"
#include "platform/TextFiles.h"
#include "reference/DictionaryIndex.h"
#include "shell/ContentError.h"
#include "shell/Settings.h"
#include "shell/StartUp.h"

#include <QFileInfo>

namespace {

// Shared message for a needed file that is absent, used both for unreadable list files and for the
// two probe files.
const std::string MissingFile = "brak pliku; bez niego program nie wystartuje";

// A file the program needs could not be read: say whether it is missing or unreadable.
void ReportUnreadable(const ContentError& error, const QString& path, Report& report) {
    // Whether the file exists decides the text. An existing file that failed to read gets the
    // reader's own problem; a missing one gets MissingFile.
    report.error(error.file(), 0, QFileInfo::exists(path) ? error.problem() : MissingFile);
}

std::optional<Settings> ReadSettingsFile(const QString& installRoot, Report& report) {
    const QString path = ResolvePath(installRoot, QString::fromLatin1(SettingsFile));
    try {
        const std::vector<std::string> lines = ReadTextLines(path);
        const Settings settings = ParseSettings(lines, path.toStdString());
        // Flags are checked against the raw lines as well as the parsed settings, and only once
        // parsing has succeeded.
        CheckSettingsFlags(lines, settings, path.toStdString(), report);
        return settings;
    } catch (const ContentError& error) {
        // A line above zero means the file was read but a line was refused; zero means the file
        // itself could not be read.
        if (error.line() > 0)
            report.error(error.file(), error.line(), error.problem());
        else
            ReportUnreadable(error, path, report);
        return std::nullopt;
    }
}

ListFile ReadListFile(const QString& installRoot, std::string_view fragment, Report& report) {
    // The path is set before reading, so a failed read still leaves a ListFile that has a name for
    // reports and no lines.
    ListFile file{ResolvePath(installRoot, fragment), {}};
    try {
        file.lines = ReadTextLines(file.path);
    } catch (const ContentError& error) {
        ReportUnreadable(error, file.path, report);
    }
    return file;
}

} // namespace

std::vector<int> KeptLineNumbers(const ListFile& file, std::size_t count) {
    std::vector<int> numbers;
    for (std::size_t line = 0; line < file.lines.size() && numbers.size() < count; ++line) {
        if (ReferenceLists::KeepsLine(file.lines[line]))
            numbers.push_back(static_cast<int>(line) + 1);
    }
    return numbers;
}

std::optional<Installation> LoadInstallation(const QString& installRoot, Report& report) {
    const std::optional<Settings> settings = ReadSettingsFile(installRoot, report);
    if (!settings)
        return std::nullopt;
    Installation installation;
    installation.installRoot = installRoot;
    // The content root is taken from the settings' cp1250 text, as the program takes it.
    installation.contentRoot = FromCp1250(settings->contentRoot);
    if (!QFileInfo(installation.contentRoot).isDir()) {
        const QString settingsPath = ResolvePath(installRoot, QString::fromLatin1(SettingsFile));
        // The error names the settings file rather than the folder, since the settings line is
        // what must change.
        report.error(settingsPath.toStdString(), 2,
                     "folder treści „" + installation.contentRoot.toStdString() +
                         "” z wiersza CD= nie istnieje");
        return std::nullopt;
    }
    // Missing probe files are reported but do not stop the load, unlike a missing content folder.
    RequireFile(report,
                ResolvePath(installation.contentRoot, QString::fromLatin1(ContentProbeFile)),
                MissingFile);
    RequireFile(report, ResolvePath(installRoot, QString::fromLatin1(InstallationProbeFile)),
                MissingFile);

    // Refused lines go into the report and are left out of the parsed catalogue and lists, while
    // reading continues.
    const RefusalSink refused = [&report](const ContentError& refusal) { report.refusal(refusal); };
    // Each list is parsed from whatever lines were read, so an unreadable file gives an empty list
    // instead of stopping the load.
    installation.catalogueFile = ReadListFile(installRoot, CatalogueFile, report);
    installation.catalogue = ExerciseCatalogue::Parse(installation.catalogueFile.lines,
                                                      installation.catalogueFile.name(), refused);
    installation.dictionaryIndexFile = ReadListFile(installRoot, DictionaryIndexFile, report);
    installation.lists.DictionaryIndex = ReadDictionaryIndex(
        installation.dictionaryIndexFile.lines, installation.dictionaryIndexFile.name(), refused);
    installation.essayListFile = ReadListFile(installRoot, EssayListFile, report);
    installation.lists.EssayList = ParseEssayList(installation.essayListFile.lines,
                                                  installation.essayListFile.name(), refused);
    installation.multimediaIndexFile = ReadListFile(installRoot, MultimediaIndexFile, report);
    installation.lists.MultimediaIndex = ParseMultimediaIndex(
        installation.multimediaIndexFile.lines, installation.multimediaIndexFile.name(), refused);
    return installation;
}
