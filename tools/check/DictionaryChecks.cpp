/*
 * Walks the dictionary index, maps each line to a dictionary by its page name, and requires each
 * named page as a file inside the content. It then scans every distinct page once for its
 * pictures. KeptLineNumbers maps each kept index entry back to its file line for messages.
 * CheckPagePictures is also used for essay pages.
 */
#include "DictionaryChecks.h"

#include "CheckContext.h"
#include "RequireFile.h"
#include "htmlview/PageScan.h"
#include "platform/Codec.h"
#include "platform/ContentPath.h"
#include "platform/TextFiles.h"
#include "reference/DictionaryIndex.h"
#include "shell/RootedFragment.h"
#include "shell/TextServices.h"

#include <QUrl>

#include <set>

namespace {

// A scheme of more than one character counts as a web address. A single-letter scheme, as a drive
// letter before a colon would parse, is checked as a local file.
bool IsWebAddress(const std::string& source) {
    const QUrl url(QString::fromStdString(source));
    return !url.scheme().isEmpty() && url.scheme().size() > 1;
}

} // namespace

void CheckPagePictures(const CheckContext& context, const QString& page,
                       const std::string& folder) {
    std::string bytes;
    try {
        // An unreadable page is reported as a refusal, and its pictures are skipped.
        bytes = ReadFileBytes(page);
    } catch (const ContentError& error) {
        context.report.refusal(error);
        return;
    }
    for (const PageScan::Picture& picture : ScanPage(bytes).Pictures) {
        if (picture.Source.empty() || IsWebAddress(picture.Source))
            continue;
        // The source is URL-decoded and slashes become backslashes. "img/a%20b.gif" in folder "G"
        // becomes "\G\img\a b.gif", while a leading backslash counts from the content root.
        QString written = QUrl(QString::fromStdString(picture.Source)).path(QUrl::FullyDecoded);
        written.replace(QLatin1Char('/'), QLatin1Char('\\'));
        const std::string fragment = written.startsWith(QLatin1Char('\\'))
                                         ? written.toStdString()
                                         : "\\" + folder + "\\" + written.toStdString();
        if (!StaysInsideRoot(fragment)) {
            context.report.error(page.toStdString(), picture.Line,
                                 LeavesRootProblem("obrazek", picture.Source));
            continue;
        }
        RequireFile(context.report,
                    ResolvePath(context.installation.contentRoot, QString::fromStdString(fragment)),
                    NamedAt{page.toStdString(), picture.Line}, "brak obrazka strony:");
    }
}

void CheckDictionaries(const CheckContext& context) {
    const Installation& installation = context.installation;
    const std::vector<std::string>& index = installation.lists.DictionaryIndex;
    const ListFile& file = installation.dictionaryIndexFile;
    // The loop is bounded by both sizes, so an index with more entries than recorded lines cannot
    // read past lineNumbers.
    const std::vector<int> lineNumbers = KeptLineNumbers(file, index.size());
    std::set<QString> checkedPages;
    for (std::size_t entry = 0; entry < index.size() && entry < lineNumbers.size(); ++entry) {
        const std::string& line = index[entry];
        const int lineNumber = lineNumbers[entry];
        // A negative value means the name matches no dictionary prefix.
        const int dictionary = PageDictionary(line);
        if (dictionary < 0) {
            context.report.warning(file.name(), lineNumber,
                                   "nazwa strony nie zaczyna się od P_, G, L ani B: strona nie "
                                   "należy do żadnego słownika i nikt jej nie otworzy");
            continue;
        }
        const std::string folder = Dictionaries()[static_cast<std::size_t>(dictionary)].Folder;
        const std::string fragment =
            "\\" + folder + "\\" + Trim(SplitDictionaryLine(line).PageName) + ".htm";
        if (!StaysInsideRoot(fragment)) {
            context.report.error(file.name(), lineNumber,
                                 LeavesRootProblem("strona", SplitDictionaryLine(line).PageName));
            continue;
        }
        const QString page = ResolvePath(installation.contentRoot, fragment);
        if (!RequireFile(context.report, page, NamedAt{file.name(), lineNumber},
                         "brak strony słownika:"))
            continue;
        // A page named by several index lines is scanned once. A missing page was skipped above.
        if (checkedPages.insert(page).second)
            CheckPagePictures(context, page, folder);
    }
}
