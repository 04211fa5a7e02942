#include "DemoTree.h"

#include "htmlview/PageScan.h"
#include "navigation/ReferenceLists.h"
#include "platform/ContentPath.h"
#include "shell/TextServices.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

// The reference library of the demo: the handbook pages below html/, the four dictionaries and
// their index. The pages are read with the program's own HTML scan, so that nothing a pupil can
// click leads nowhere.

namespace {

struct Dictionary {
    const char* prefix;
    const char* folder;
    int leastPages; // what the demo promises its pupils
};

const Dictionary Dictionaries[] = {
    {"P_", "S_pora", 10}, {"G_", "S_gram", 15}, {"L_", "S_lite", 15}, {"B_", "S_biog", 10}};

const QStringList PageFolders = {QStringLiteral("html"), QStringLiteral("S_pora"),
                                 QStringLiteral("S_gram"), QStringLiteral("S_lite"),
                                 QStringLiteral("S_biog")};

QString ContentFile(const QString& folder, const QString& name) {
    return ResolvePath(DemoContentRoot(), QStringLiteral("\\%1\\%2").arg(folder, name));
}

QStringList PagesIn(const QString& folder) {
    return QDir(ContentFile(folder, QString()))
        .entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name);
}

// The links of a page, as written, read the way the program reads them.
std::vector<std::string> Links(const std::string& page) {
    std::vector<std::string> links;
    for (const PageScan::Link& link : ScanPage(page).Links)
        links.push_back(link.Href);
    return links;
}

std::vector<std::string> Pictures(const std::string& page) {
    std::vector<std::string> pictures;
    for (const PageScan::Picture& picture : ScanPage(page).Pictures)
        pictures.push_back(picture.Source);
    return pictures;
}

std::string PageText(const QString& folder, const QString& name) {
    return FileBytes(ContentFile(folder, name)).toStdString();
}

TEST(DemoReference, EveryIndexLineOpensAPageOfItsDictionary) {
    const std::vector<std::string> index = ParseDictionaryIndex(
        FileLines(ResolvePath(DemoInstallRoot(), QStringLiteral("_Wszyst.txt"))), "_Wszyst.txt");
    std::map<std::string, int> pages;
    for (const std::string& line : index) {
        SCOPED_TRACE(line);
        // Four fields, each ended by "=", and nothing after the fourth but blanks: the chooser
        // appends the entry number there and reads it back.
        ASSERT_EQ(std::count(line.begin(), line.end(), '='), 4);
        EXPECT_EQ(Trim(line.substr(line.rfind('=') + 1)), "");
        const std::string name = Trim(line.substr(0, line.find('=')));
        const std::size_t titleStart = line.find('=') + 1;
        EXPECT_NE(Trim(line.substr(titleStart, line.find('=', titleStart) - titleStart)), "");
        const auto dictionary =
            std::find_if(std::begin(Dictionaries), std::end(Dictionaries),
                         [&](const Dictionary& d) { return name.rfind(d.prefix, 0) == 0; });
        ASSERT_NE(dictionary, std::end(Dictionaries)) << "no dictionary has this prefix";
        EXPECT_TRUE(QFileInfo::exists(ContentFile(QString::fromLatin1(dictionary->folder),
                                                  QString::fromLatin1(name + ".htm"))));
        EXPECT_EQ(++pages[name], 1) << "listed twice";
    }
    for (const Dictionary& dictionary : Dictionaries) {
        const auto count = std::count_if(pages.begin(), pages.end(), [&](const auto& page) {
            return page.first.rfind(dictionary.prefix, 0) == 0;
        });
        EXPECT_GE(count, dictionary.leastPages) << dictionary.folder;
        // A page nobody can choose is lost to the pupils.
        EXPECT_EQ(count, PagesIn(QString::fromLatin1(dictionary.folder)).size())
            << dictionary.folder;
    }
}

TEST(DemoReference, EveryHandbookPageTheCatalogueNamesExists) {
    const ExerciseCatalogue catalogue = DemoCatalogue();
    for (const CatalogueEntry& entry : catalogue.Entries()) {
        SCOPED_TRACE(entry.EntryName);
        EXPECT_TRUE(QFileInfo::exists(
            ResolvePath(DemoContentRoot(), "\\html\\" + entry.EntryHandbookPage + ".htm")));
    }
}

TEST(DemoReference, LinksAndPicturesLeadToRealFiles) {
    for (const QString& folder : PageFolders) {
        for (const QString& name : PagesIn(folder)) {
            SCOPED_TRACE((folder + QLatin1Char('/') + name).toStdString());
            const std::string page = PageText(folder, name);
            // The installed bytes are Windows-1250, so the page must say so.
            EXPECT_NE(page.find("charset=windows-1250"), std::string::npos);
            for (const std::string& link : Links(page))
                EXPECT_TRUE(QFileInfo::exists(ContentFile(folder, QString::fromStdString(link))))
                    << link;
            for (const std::string& picture : Pictures(page))
                EXPECT_FALSE(QImage(ContentFile(folder, QString::fromStdString(picture))).isNull())
                    << picture;
        }
    }
}

TEST(DemoReference, HandbookAdviceNamesExistInRavozore) {
    int advisedPages = 0;
    for (const QString& name : PagesIn(QStringLiteral("html"))) {
        for (const std::string& script : ScanPage(PageText(QStringLiteral("html"), name)).Scripts) {
            SCOPED_TRACE(name.toStdString() + ": " + script);
            // The handbook cuts at each comma and takes items beginning with "R": a blank or a
            // line break before a name would hide it.
            EXPECT_EQ(script.find_first_of(" \r\n\t"), std::string::npos);
            std::size_t start = 0;
            for (std::size_t comma = script.find(','); comma != std::string::npos;
                 start = comma + 1, comma = script.find(',', start)) {
                const std::string item = script.substr(start, comma - start);
                ASSERT_EQ(item.rfind('R', 0), 0u) << item;
                EXPECT_TRUE(QFileInfo::exists(
                    ResolvePath(DemoInstallRoot(), "\\Ravozore\\" + item + ".txt")))
                    << item;
            }
            ++advisedPages;
        }
    }
    EXPECT_GE(advisedPages, 20);
}

// Every handbook page can be reached from the start page by following links, and leads back
// to the start page or to its area.
TEST(DemoReference, HandbookPagesHangTogether) {
    const QStringList pages = PagesIn(QStringLiteral("html"));
    const auto key = [](const QString& name) { return name.toLower(); };
    std::set<QString> reached{key(QStringLiteral("1ST.htm"))};
    std::vector<QString> waiting{QStringLiteral("1ST.htm")};
    while (!waiting.empty()) {
        const QString page = waiting.back();
        waiting.pop_back();
        for (const std::string& link : Links(PageText(QStringLiteral("html"), page))) {
            if (reached.insert(key(QString::fromStdString(link))).second)
                waiting.push_back(QString::fromStdString(link));
        }
    }
    const std::set<QString> waysBack = {
        QStringLiteral("1st.htm"), QStringLiteral("fleksja.htm"), QStringLiteral("skladnia.htm"),
        QStringLiteral("slowotw.htm"), QStringLiteral("fonetyka.htm")};
    EXPECT_GE(pages.size(), 25);
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        EXPECT_TRUE(reached.count(key(page)));
        if (key(page) == QStringLiteral("1st.htm"))
            continue;
        const std::vector<std::string> links = Links(PageText(QStringLiteral("html"), page));
        EXPECT_TRUE(std::any_of(links.begin(), links.end(), [&](const std::string& link) {
            return waysBack.count(key(QString::fromStdString(link))) > 0;
        }));
    }
}

} // namespace
