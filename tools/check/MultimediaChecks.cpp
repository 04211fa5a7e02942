/*
 * Checks the multimedia pages in the content's Extras folder, named from three sources: the
 * multimedia index, the attachments of catalogue entries and their components, and the dictionary
 * index entries. All three go through one PageChecker. It requires each named page to stay inside
 * the root and exist, then parses each distinct existing page once, reporting what the page reader
 * refuses and what the page names but lacks. Line numbers for the index and the dictionary come
 * from KeptLineNumbers, because the parsed lists keep none.
 */
#include "MultimediaChecks.h"

#include "CheckContext.h"
#include "RequireFile.h"
#include "navigation/Attachments.h"
#include "platform/Codec.h"
#include "platform/ContentPath.h"
#include "platform/TextFiles.h"
#include "reference/DictionaryIndex.h"
#include "reference/MultimediaPage.h"
#include "shell/RootedFragment.h"

#include <set>

namespace {

// Checks pages once each, however many lines name them.
class PageChecker {
public:
    // The context is held by reference, so the checker must not outlive it.
    explicit PageChecker(const CheckContext& context)
        : m_context(context) {}

    // A page named by a line (its name with ".txt"): it must lie inside the content and exist,
    // and what it holds must be readable.
    void Check(const std::string& page, const NamedAt& namedAt) {
        const std::string fragment = "\\Extras\\" + page;
        // The root and existence checks run on every call, so each naming line gets its own
        // report. Only the check of the page's content is done once per page.
        if (!StaysInsideRoot(fragment)) {
            m_context.report.error(namedAt.file, namedAt.line,
                                   LeavesRootProblem("strona multimediów", page));
            return;
        }
        const QString path = Content(fragment);
        if (!RequireFile(m_context.report, path, namedAt, "brak strony multimediów:"))
            return;
        // Deduplication is by resolved path, so two names that resolve to the same file are parsed
        // once.
        if (m_checked.insert(path).second)
            CheckPage(path);
    }

private:
    const CheckContext& m_context;
    std::set<QString> m_checked;

    // Fragments are cp1250 bytes and are converted only here, when the path is built.
    QString Content(const std::string& fragment) const {
        return ResolvePath(m_context.installation.contentRoot, FromCp1250(fragment));
    }

    void CheckPage(const QString& path) {
        Report& report = m_context.report;
        const std::string file = path.toStdString();
        MultimediaPage page;
        try {
            // Refused lines are reported and parsing goes on. A ContentError thrown out of the
            // parse ends this page's check.
            page = ParseMultimediaPage(
                ReadTextLines(path), file,
                [&report](const ContentError& error) { report.refusal(error); });
        } catch (const ContentError& error) {
            report.refusal(error);
            return;
        }
        // Unchanged style together with a font name means a style word the reader did not
        // recognise. The warning needs the font name as well.
        if (page.Heading.Style == HeadingStyle::Unchanged && !page.Heading.FontName.empty())
            report.warning(file, 2,
                           "styl nagłówka „" + FromCp1250(page.Heading.StyleWord).toStdString() +
                               "” to nie BOLD, ITALIC ani NORMAL: nagłówek zostaje w stylu "
                               "poprzedniej strony");
        // A marker written onto its word is no marker: the pupil would see it.
        for (std::size_t block = 0; block < page.Blocks.size(); ++block) {
            for (const std::string& word : page.Blocks[block].Words) {
                if (word.size() > 1 && (word.front() == '%' || word.front() == '^')) {
                    report.warning(file, static_cast<int>(block) + 3,
                                   "znacznik „" + std::string(1, word.front()) +
                                       "” przyklejony do słowa „" + FromCp1250(word).toStdString() +
                                       "”: pokaże się jako tekst; oddziel go spacją");
                    break;
                }
            }
        }
        if (!page.Picture.empty())
            RequireFile(report, Content("\\Extras\\" + page.Picture), NamedAt{file, 1},
                        "brak obrazka:");
        if (page.HasMedia())
            RequireFile(report, Content("\\Extras\\" + page.Media), NamedAt{file, 6},
                        "brak pliku multimedialnego:");
        RequireFile(report, Content(page.BackgroundFragment()), NamedAt{file, 7}, "brak tła:");
    }
};

} // namespace

void CheckMultimedia(const CheckContext& context) {
    const Installation& installation = context.installation;
    PageChecker pages(context);

    const ListFile& indexFile = installation.multimediaIndexFile;
    const std::vector<MultimediaIndexRow>& index = installation.lists.MultimediaIndex;
    // Rows and line numbers are paired by position, and the loop stops at the shorter of the two.
    const std::vector<int> indexLines = KeptLineNumbers(indexFile, index.size());
    for (std::size_t row = 0; row < index.size() && row < indexLines.size(); ++row) {
        const std::string& name = index[row].Page;
        // An empty name is warned about too, and is still checked as the page ".txt".
        if (name.empty() || (name.front() != 'F' && name.front() != 'N'))
            context.report.warning(indexFile.name(), indexLines[row],
                                   "nazwa strony nie zaczyna się od F ani N: lista pokaże ją "
                                   "bez obrazka");
        pages.Check(name + ".txt", {indexFile.name(), indexLines[row]});
    }

    // The attachments the exercise screens open, read as the launcher reads them.
    const std::string catalogue = installation.catalogueFile.name();
    const auto checkAttachments = [&](const std::string& attachments, int line) {
        MultimediaList list;
        // Attachment text that PrepareExerciseMultimedia rejects names no pages and is skipped.
        if (!PrepareExerciseMultimedia(attachments, list))
            return;
        for (const std::string& page : list.Pages)
            pages.Check(page, {catalogue, line});
    };
    for (const CatalogueEntry& entry : installation.catalogue.Entries()) {
        checkAttachments(entry.EntryAttachments, entry.Line);
        // Components are reported at their own catalogue lines, not at their entry's.
        for (const CatalogueComponent& component : entry.Components)
            checkAttachments(component.ComponentAttachments, component.Line);
    }

    // The dictionary pages' own multimedia pages.
    const ListFile& dictionaryFile = installation.dictionaryIndexFile;
    const std::vector<std::string>& dictionary = installation.lists.DictionaryIndex;
    const std::vector<int> dictionaryLines = KeptLineNumbers(dictionaryFile, dictionary.size());
    for (std::size_t entry = 0; entry < dictionary.size() && entry < dictionaryLines.size();
         ++entry) {
        MultimediaList list;
        FillEntryMultimedia(dictionary[entry], list);
        for (const std::string& page : list.Pages)
            pages.Check(page, {dictionaryFile.name(), dictionaryLines[entry]});
    }
}
