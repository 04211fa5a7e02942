/*
 * Checks the handbook pages in the content root's html folder. CheckHandbook first requires each
 * distinct page the catalogue names to stay inside the root and exist, then scans every .htm and
 * .html file of the folder with CheckPage. CheckPage follows each link that names a file,
 * resolving relative links against the handbook folder and rooted ones against the content root.
 * It also requires, under the install root, each advice text that the page's scripts declare. A
 * page that cannot be read is reported as a refusal and its check ends there.
 */
#include "HandbookChecks.h"

#include "CheckContext.h"
#include "RequireFile.h"
#include "htmlview/PageScan.h"
#include "platform/Codec.h"
#include "platform/ContentPath.h"
#include "platform/TextFiles.h"
#include "reference/Handbook.h"
#include "shell/RootedFragment.h"

#include <QDir>
#include <QUrl>

#include <set>

namespace {

// Starts and ends with a backslash, so it can prefix fragments both as a QString and, through
// ToCp1250, as bytes.
const QString HandbookFolder = QStringLiteral("\\html\\");

// A link the viewer follows to another file of the content: not a jump within the page, not
// an address on the web.
std::optional<std::string> LinkedFile(const std::string& href) {
    const QUrl url(QString::fromStdString(href));
    // A scheme of two or more characters, such as http or mailto, marks a web address. A
    // one-letter scheme is not treated as one.
    if (url.scheme().size() > 1)
        return std::nullopt;
    QString path = url.path(QUrl::FullyDecoded);
    // A link such as "#part" has an empty path, so it is a jump within the page.
    if (path.isEmpty())
        return std::nullopt;
    // Forward slashes become backslashes so the fragment has the same form as the program's
    // content paths.
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return ToCp1250(path);
}

void CheckPage(const CheckContext& context, const QString& page) {
    Report& report = context.report;
    std::string bytes;
    try {
        bytes = ReadFileBytes(page);
    } catch (const ContentError& error) {
        report.refusal(error);
        return;
    }
    const PageScan scan = ScanPage(bytes);
    const std::string name = page.toStdString();
    for (const PageScan::Link& link : scan.Links) {
        const std::optional<std::string> file = LinkedFile(link.Href);
        if (!file)
            continue;
        // A leading backslash roots the link at the content root; any other link is taken relative
        // to the handbook folder, so "a\b.htm" becomes "\html\a\b.htm".
        const std::string fragment =
            file->starts_with('\\') ? *file : ToCp1250(HandbookFolder) + *file;
        // The check runs after prefixing, so a link that climbs out of the root is reported and
        // its file is not looked for.
        if (!StaysInsideRoot(fragment)) {
            report.error(name, link.Line, LeavesRootProblem("odnośnik", link.Href));
            continue;
        }
        RequireFile(report, ResolvePath(context.installation.contentRoot, fragment),
                    NamedAt{name, link.Line}, "odnośnik do strony, której nie ma:");
    }
    for (const std::string& script : scan.Scripts) {
        for (const std::string& advice :
             ScriptAdviceNames(ToCp1250(QString::fromStdString(script)))) {
            RequireFile(report,
                        ResolvePath(context.installation.installRoot,
                                    QStringLiteral("\\Ravozore\\") + FromCp1250(advice) +
                                        QStringLiteral(".txt")),
                        NamedAt{name, 0},
                        "brak strony dobrych rad, którą strona podręcznika podaje:");
        }
    }
}

} // namespace

void CheckHandbook(const CheckContext& context) {
    const Installation& installation = context.installation;
    const QDir pages(ResolvePath(installation.contentRoot, HandbookFolder));
    // Content without a handbook (a set of exercises prepared for another program's pages)
    // has nothing here to check.
    if (!pages.exists())
        return;
    const std::string catalogueName = installation.catalogueFile.name();
    std::set<std::string> named;
    // The set skips entries whose page was already checked, so a shared page is reported once, at
    // the first entry's line.
    for (const CatalogueEntry& entry : installation.catalogue.Entries()) {
        if (!named.insert(entry.EntryHandbookPage).second)
            continue;
        const std::string fragment = ToCp1250(HandbookFolder) + entry.EntryHandbookPage + ".htm";
        if (!StaysInsideRoot(fragment)) {
            context.report.error(catalogueName, entry.Line,
                                 LeavesRootProblem("strona podręcznika", entry.EntryHandbookPage));
            continue;
        }
        RequireFile(context.report, ResolvePath(installation.contentRoot, fragment),
                    NamedAt{catalogueName, entry.Line}, "brak strony podręcznika:");
    }
    // Every page file in the folder is scanned, in case-insensitive name order, whether or not the
    // catalogue names it.
    for (const QString& file : pages.entryList({QStringLiteral("*.htm"), QStringLiteral("*.html")},
                                               QDir::Files, QDir::Name | QDir::IgnoreCase))
        CheckPage(context, pages.filePath(file));
}
