/*
 * Checks each row of the essay list: its page must be a file below the essay folder inside the
 * content, and that page's pictures are checked too. The title should be present, and any named
 * biography must be among the index's biography pages. checkedPages is shared across rows, so each
 * page's pictures are scanned once.
 */
#include "EssayChecks.h"

#include "CheckContext.h"
#include "DictionaryChecks.h"
#include "Installation.h"
#include "RequireFile.h"
#include "platform/Codec.h"
#include "platform/ContentPath.h"
#include "reference/EssayNavigation.h"
#include "shell/RootedFragment.h"

#include <set>

namespace {

const std::string EssayFolder = "S_wypr";

// Names in the lists are Windows-1250; the report is UTF-8.
std::string Utf8(const std::string& name) {
    return FromCp1250(name).toStdString();
}

void CheckEssayPage(const CheckContext& context, const EssayListRow& essay, const NamedAt& at,
                    std::set<QString>& checkedPages) {
    // Page "abc" gives "\S_wypr\abc.htm".
    const std::string fragment = "\\" + EssayFolder + "\\" + essay.Page + ".htm";
    if (!StaysInsideRoot(fragment)) {
        context.report.error(at.file, at.line, LeavesRootProblem("strona", Utf8(essay.Page)));
        return;
    }
    const QString page = ResolvePath(context.installation.contentRoot, fragment);
    // The && means pictures are scanned only when the page exists, and only the first time that
    // page is met.
    if (RequireFile(context.report, page, at, "brak strony wypracowania:") &&
        checkedPages.insert(page).second)
        CheckPagePictures(context, page, EssayFolder);
}

} // namespace

void CheckEssays(const CheckContext& context) {
    const Installation& installation = context.installation;
    const std::vector<EssayListRow>& essays = installation.lists.EssayList;
    const ListFile& file = installation.essayListFile;
    const std::vector<int> lineNumbers = KeptLineNumbers(file, essays.size());
    std::set<QString> checkedPages;
    for (std::size_t n = 0; n < essays.size() && n < lineNumbers.size(); ++n) {
        const EssayListRow& essay = essays[n];
        const NamedAt at{file.name(), lineNumbers[n]};
        // An empty page name is an error on its own; no path is built from it.
        if (essay.Page.empty())
            context.report.error(at.file, at.line, "wypracowanie nie ma nazwy strony (pole 1.)");
        else
            CheckEssayPage(context, essay, at, checkedPages);
        if (essay.Title.empty())
            context.report.warning(
                at.file, at.line,
                "wypracowanie nie ma tytułu (pole 2.): wiersz listy będzie pusty");
        // A position of 0 means the biography was not found among the B pages of the index.
        if (!essay.Biography.empty() &&
            EssayBiographyPosition(installation.lists.DictionaryIndex, essay.Biography) == 0)
            context.report.error(at.file, at.line,
                                 "biografii „" + Utf8(essay.Biography) +
                                     "” (pole 4.) nie ma wśród stron B indeksu słowników "
                                     "_Wszyst.txt: „Biografie” pokaże innego pisarza");
    }
}
