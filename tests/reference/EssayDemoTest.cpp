#include "htmlview/PageScan.h"
#include "htmlview/PageViewer.h"
#include "navigation/ReferenceLists.h"
#include "platform/Codec.h"
#include "platform/ContentPath.h"
#include "platform/TextFiles.h"
#include "reference/DictionaryIndex.h"
#include "shell/TextServices.h"
#include "support/RecordingMessages.h"

#include <QUrl>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

const std::filesystem::path Install = ZELMORA_DEMO_INSTALL;
const QString InstallRoot = QString::fromStdString(Install.string());
const QString ContentRoot = QString::fromStdString((Install.parent_path() / "Zelmora-CD").string());
const QString EssayFolder = QStringLiteral("\\S_wypr\\");
const QString PolishLetters = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");

std::vector<std::string> InstalledLines(const char* file) {
    return ReadTextLines(ResolvePath(InstallRoot, QString::fromLatin1(file)));
}

// The page names of the biography dictionary, as the essay screen compares them with an
// essay's fourth field: trimmed.
std::set<std::string> BiographyPages() {
    std::set<std::string> pages;
    for (const std::string& line :
         ReadDictionaryIndex(InstalledLines("\\_Wszyst.txt"), "_Wszyst.txt")) {
        if (PageDictionary(line) == BiographyDictionary)
            pages.insert(Trim(SplitDictionaryLine(line).PageName));
    }
    return pages;
}

// The demo's essays as the pupil meets them: the installed index read by the program's own
// reader, every page shown in the program's page viewer, every writer's biography present.
TEST(EssayDemo, EveryEssayOfTheIndexOpensAndNamesAnExistingBiography) {
    const std::vector<EssayListRow> essays =
        ParseEssayList(InstalledLines("\\_W_1.txt"), "_W_1.txt");
    ASSERT_GE(essays.size(), 6u);
    const std::set<std::string> biographies = BiographyPages();
    ASSERT_FALSE(biographies.empty());

    RecordingMessages messages;
    PageViewer viewer(messages, nullptr);
    // The box every model page opens with.
    const QString howItIsWritten = QStringLiteral("Jak napisano to wypracowanie?");
    int withBiography = 0;
    std::set<std::string> pages;
    for (const EssayListRow& essay : essays) {
        SCOPED_TRACE(essay.Page);
        EXPECT_TRUE(pages.insert(essay.Page).second) << "one page listed twice";
        EXPECT_FALSE(essay.Title.empty());
        EXPECT_FALSE(essay.Description.empty());
        // Titles of readings are written with "<" and ">", which the reader turns into „ ”.
        EXPECT_EQ(essay.Title.find_first_of("<>"), std::string::npos);

        const QString fragment = EssayFolder + FromCp1250(essay.Page) + QStringLiteral(".htm");
        ASSERT_TRUE(viewer.LoadPage(ContentRoot, fragment))
            << messages.shown.join('\n').toStdString();
        const QString shown = viewer.toPlainText();
        EXPECT_TRUE(shown.contains(howItIsWritten));
        // A page saved in another code page shows foreign letters where the Polish ones were.
        QString foreignLetters;
        bool polishLetters = false;
        for (const QChar c : shown) {
            if (!c.isLetter() || c.unicode() < 128)
                continue;
            if (PolishLetters.contains(c))
                polishLetters = true;
            else
                foreignLetters += c;
        }
        EXPECT_TRUE(polishLetters);
        EXPECT_TRUE(foreignLetters.isEmpty()) << foreignLetters.toStdString();
        EXPECT_FALSE(viewer.documentTitle().isEmpty());

        const PageScan scan = ScanPage(ReadFileBytes(viewer.CurrentFile()));
        // A script names advice pages for the handbook; nothing on the essay screen reads it.
        EXPECT_TRUE(scan.Scripts.empty());
        for (const PageScan::Link& link : scan.Links) {
            const QUrl url(QString::fromStdString(link.Href));
            // Jumps within the page and addresses on the web are not content files.
            if (url.scheme().size() > 1 || url.path().isEmpty())
                continue;
            EXPECT_TRUE(ContentFileExists(ContentRoot, EssayFolder + url.path()))
                << "line " << link.Line << ": " << link.Href;
        }
        for (const PageScan::Picture& picture : scan.Pictures) {
            EXPECT_TRUE(ContentFileExists(ContentRoot,
                                          EssayFolder + QString::fromStdString(picture.Source)))
                << "line " << picture.Line << ": " << picture.Source;
        }

        if (!essay.Biography.empty()) {
            ++withBiography;
            EXPECT_TRUE(biographies.contains(essay.Biography)) << essay.Biography;
        }
    }
    // Both ways the essay screen treats "Biografie" are met in the demo.
    EXPECT_GE(withBiography, 1);
    EXPECT_GE(static_cast<int>(essays.size()) - withBiography, 2);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join('\n').toStdString();
}

} // namespace
