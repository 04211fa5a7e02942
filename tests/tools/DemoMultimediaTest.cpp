#include "DemoTree.h"

#include "guidance/PanelMarkup.h"
#include "navigation/Attachments.h"
#include "navigation/ReferenceLists.h"
#include "platform/ContentPath.h"
#include "platform/FfmpegMedia.h"
#include "platform/Fonts.h"
#include "platform/QtTextMeasure.h"
#include "reference/DictionaryIndex.h"
#include "shell/TextServices.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

// The demo's multimedia corner: the index, the seven-line pages below Extras/ with the
// pictures, readings and films they name, and the exercises and dictionary entries that offer
// them. Each page is checked the way the viewer will lay it out on its 640×480 screen.

namespace {

// Where the viewer puts things: the caption blocks start at y 412 in a 284-wide layer and the
// screen ends at 480; a picture is centred above them, never taller than 370.
constexpr int TextTop = 412;
constexpr int TextWidth = 284;
constexpr int ScreenBottom = 480;
constexpr int TallestPicture = 370;
constexpr int HeadingLabelHeight = 113;

QString ExtrasFile(const std::string& name) {
    return ResolvePath(DemoContentRoot(), "\\Extras\\" + name);
}

std::vector<MultimediaIndexRow> DemoIndex() {
    return ParseMultimediaIndex(
        FileLines(ResolvePath(DemoInstallRoot(), QStringLiteral("_FN_1.txt"))), "_FN_1.txt");
}

std::set<std::string> IndexedPages() {
    std::set<std::string> pages;
    for (const MultimediaIndexRow& row : DemoIndex())
        pages.insert(row.Page + ".txt");
    return pages;
}

bool IsNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(),
                                        [](unsigned char c) { return std::isdigit(c) != 0; });
}

// A page line after its prefix, cut at its first `count` equals signs; the rest of the line
// comes last. Empty when the line has fewer.
std::optional<std::vector<std::string>> Fields(const std::string& rest, int count) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (int i = 0; i < count; ++i) {
        const std::size_t end = rest.find('=', start);
        if (end == std::string::npos)
            return std::nullopt;
        fields.push_back(rest.substr(start, end - start));
        start = end + 1;
    }
    fields.push_back(rest.substr(start));
    return fields;
}

// Font sizes in the pages are points of a 96-dpi screen.
QFont PageFont(const std::string& family, const std::string& points, bool bold = false) {
    return PixelFont(QString::fromStdString(family), (std::stoi(points) * 96 + 36) / 72, bold);
}

// How far down a caption block reaches when laid out as the viewer does: words cut at single
// spaces, "@" a new line, a word that would pass the layer's width starting the next line,
// "%" and "^" styling the one word after them.
int CaptionBottom(const std::string& text, const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    QFont italic = font;
    italic.setItalic(true);
    const QtTextMeasure normalMeasure(font);
    const QtTextMeasure boldMeasure(bold);
    const QtTextMeasure italicMeasure(italic);
    const TextMeasure* measure = &normalMeasure;
    const int lineHeight = normalMeasure.Height("Qywvpq");
    int x = 1;
    int y = 0;
    for (const std::string& word : PanelWords(text)) {
        if (word == "@") {
            x = 1;
            y += lineHeight;
            continue;
        }
        if (x + measure->Width(word + " ") > TextWidth) {
            x = 1;
            y += lineHeight;
        }
        if (word == "%")
            measure = &boldMeasure;
        else if (word == "^")
            measure = &italicMeasure;
        else {
            x += measure->Width(word + " ");
            measure = &normalMeasure;
        }
    }
    return y + lineHeight;
}

class DemoMultimediaPage : public ::testing::TestWithParam<std::string> {};

TEST_P(DemoMultimediaPage, FollowsThePageFormatAndFitsTheViewer) {
    InstallFontSubstitutions();
    const std::string page = GetParam();
    const std::vector<std::string> lines = FileLines(ExtrasFile(page + ".txt"));
    ASSERT_EQ(lines.size(), 7u);
    const struct {
        const char* prefix;
        int fields; // equals signs that end fields before the rest of the line
    } layout[] = {{"Obrazek:", 0}, {"Naglowek:", 7}, {"Tekst:", 5},
                  {"Tekst:", 5},   {"Tekst:", 5},    {"Film:", 2}};
    std::vector<std::vector<std::string>> fields;
    for (std::size_t i = 0; i < std::size(layout); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        const std::string prefix = layout[i].prefix;
        ASSERT_EQ(lines[i].substr(0, prefix.size()), prefix);
        const auto cut = Fields(lines[i].substr(prefix.size()), layout[i].fields);
        ASSERT_TRUE(cut);
        fields.push_back(*cut);
    }

    // The picture, its name starting with the page's own, centred at the top.
    const std::string pictureName = fields[0][0];
    EXPECT_EQ(pictureName.rfind(page, 0), 0u) << pictureName;
    const QImage picture(ExtrasFile(pictureName));
    ASSERT_FALSE(picture.isNull()) << pictureName;
    EXPECT_LE(picture.height(), TallestPicture);
    EXPECT_LE(picture.width(), 640);
    const int pictureTop = (410 - picture.height()) / 2 + 5;

    // The heading: whole numbers, a known style, one line that ends above the picture.
    const std::vector<std::string>& heading = fields[1];
    for (const int number : {0, 1, 2, 4})
        ASSERT_TRUE(IsNumber(heading[number])) << heading[number];
    EXPECT_TRUE(heading[5] == "BOLD" || heading[5] == "ITALIC" || heading[5] == "NORMAL");
    EXPECT_TRUE(heading[7].empty()) << "nothing after the heading's text";
    const QtTextMeasure headingMeasure(PageFont(heading[3], heading[4], heading[5] == "BOLD"));
    EXPECT_LE(headingMeasure.Width(heading[6]), std::stoi(heading[2])) << heading[6];
    // The label is 113 high; its line stays clear of the picture at the label's top and
    // centred in it alike.
    const int headingHeight = headingMeasure.Height(heading[6]);
    EXPECT_LE(std::stoi(heading[1]) + headingHeight, pictureTop);
    EXPECT_LE(std::stoi(heading[1]) + (HeadingLabelHeight + headingHeight) / 2, pictureTop);
    EXPECT_LE(std::stoi(heading[0]) + std::stoi(heading[2]), 640);

    // The three caption layers lie over one another: each must end on the screen.
    for (int block = 2; block <= 4; ++block) {
        SCOPED_TRACE("text block " + std::to_string(block - 1));
        const std::vector<std::string>& caption = fields[block];
        ASSERT_TRUE(IsNumber(caption[4])) << caption[4];
        EXPECT_LE(PanelWords(caption[5]).size(), 150u);
        if (!caption[5].empty()) {
            EXPECT_LE(TextTop + CaptionBottom(caption[5], PageFont(caption[3], caption[4])),
                      ScreenBottom)
                << caption[5];
        }
    }
    EXPECT_FALSE(fields[2][5].empty()) << "the page says something";

    // A picture page has no media; a sound or film page names its reading or its film.
    const std::vector<std::string>& film = fields[5];
    EXPECT_TRUE(IsNumber(film[0]) && IsNumber(film[1]));
    const std::string media = film[2];
    if (page[0] == 'F') {
        EXPECT_EQ(media, "0");
    } else {
        ASSERT_EQ(page[0], 'N');
        ASSERT_EQ(media.rfind(page, 0), 0u) << media;
        const QString mediaPath = ExtrasFile(media);
        if (QFileInfo(mediaPath).suffix().compare(QLatin1String("avi"), Qt::CaseInsensitive) == 0) {
            const std::vector<QImage> frames = DecodeClipFrames(mediaPath);
            const std::optional<double> rate = ProbeClipFrameRate(mediaPath);
            ASSERT_FALSE(frames.empty());
            ASSERT_TRUE(rate && *rate > 0);
            const double seconds = frames.size() / *rate;
            EXPECT_GE(seconds, 2.0);
            EXPECT_LE(seconds, 6.0);
            // The film plays in the picture's place, starting where the still picture is.
            EXPECT_EQ(frames.front().size(), picture.size());
            EXPECT_EQ(frames.front().convertToFormat(QImage::Format_RGB32),
                      picture.convertToFormat(QImage::Format_RGB32));
        } else {
            const WaveInfo wave = ReadWave(FileBytes(mediaPath));
            EXPECT_EQ(wave.format, 1) << "PCM";
            EXPECT_GT(wave.seconds(), 10.0);
            EXPECT_LT(wave.seconds(), 120.0);
            EXPECT_GT(wave.peak(), 3000) << "audible";
        }
    }

    // Blank keeps the corner's own background; a name must be a background there is.
    const std::string background = Trim(lines[6]);
    if (!background.empty()) {
        EXPECT_FALSE(QImage(ResolvePath(DemoContentRoot(), "\\Back\\" + background)).isNull());
    }
}

std::vector<std::string> DemoPages() {
    std::vector<std::string> pages;
    for (const MultimediaIndexRow& row : DemoIndex())
        pages.push_back(row.Page);
    return pages;
}

INSTANTIATE_TEST_SUITE_P(Extras, DemoMultimediaPage, ::testing::ValuesIn(DemoPages()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

TEST(DemoMultimedia, TheIndexListsEveryPageOnceWithItsKind) {
    const std::vector<MultimediaIndexRow> index = DemoIndex();
    std::set<std::string> listed;
    int sounds = 0;
    int films = 0;
    for (const MultimediaIndexRow& row : index) {
        SCOPED_TRACE(row.Page);
        EXPECT_FALSE(row.Title.empty());
        EXPECT_TRUE(listed.insert(row.Page).second) << "listed twice";
        // The chooser's icon says what the page holds.
        ASSERT_TRUE(row.Page[0] == 'F' || row.Page[0] == 'N');
        EXPECT_TRUE(QFileInfo::exists(ExtrasFile(row.Page + ".txt")));
        if (row.Page[0] == 'N') {
            const bool film = QFileInfo::exists(ExtrasFile(row.Page + ".avi"));
            films += film ? 1 : 0;
            sounds += film ? 0 : 1;
        }
    }
    EXPECT_GE(index.size(), 12u);
    EXPECT_GE(sounds, 6);
    EXPECT_GE(films, 2);
    // A page the index leaves out is lost to the pupils.
    for (const QString& file : QDir(ExtrasFile("")).entryList({QStringLiteral("*.txt")})) {
        EXPECT_TRUE(listed.count(QFileInfo(file).completeBaseName().toStdString()))
            << file.toStdString();
    }
}

// An attachment the viewer cannot open would stop the pupil with an error message.
void ExpectKnownPages(const MultimediaList& list, const std::set<std::string>& pages) {
    for (const std::string& page : list.Pages) {
        EXPECT_TRUE(pages.count(page)) << page << " is not in the index";
        EXPECT_TRUE(QFileInfo::exists(ExtrasFile(page))) << page;
    }
}

TEST(DemoMultimedia, ExercisesOfferTheirPagesAndKeepTheirBiographies) {
    const std::set<std::string> pages = IndexedPages();
    const std::vector<std::string> dictionary = ParseDictionaryIndex(
        FileLines(ResolvePath(DemoInstallRoot(), QStringLiteral("_Wszyst.txt"))), "_Wszyst.txt");
    int exercisesWithPages = 0;
    const auto check = [&](const std::string& name, const std::string& attachments) {
        SCOPED_TRACE(name + ": " + attachments);
        MultimediaList list;
        if (PrepareExerciseMultimedia(attachments, list)) {
            ++exercisesWithPages;
            EXPECT_LE(list.Pages.size(), MultimediaList::Capacity);
            ExpectKnownPages(list, pages);
        }
        // A biography is found only as the field's last item, so pages must come before it.
        if (attachments.find("B_") != std::string::npos) {
            DictionaryPageList biographies;
            MultimediaList biographyPages;
            ASSERT_TRUE(
                PrepareExerciseBiographies(attachments, dictionary, biographies, biographyPages));
            EXPECT_NE(biographies.Current, 0) << "the named biography is not found";
            ExpectKnownPages(biographyPages, pages);
        }
    };
    const ExerciseCatalogue catalogue = DemoCatalogue();
    for (const CatalogueEntry& entry : catalogue.Entries()) {
        check(entry.EntryName, entry.EntryAttachments);
        for (const CatalogueComponent& component : entry.Components)
            check(component.ComponentName, component.ComponentAttachments);
    }
    EXPECT_GE(exercisesWithPages, 4);
}

TEST(DemoMultimedia, DictionaryEntriesOfferTheirPages) {
    const std::set<std::string> pages = IndexedPages();
    int entriesWithPages = 0;
    for (const std::string& line : ParseDictionaryIndex(
             FileLines(ResolvePath(DemoInstallRoot(), QStringLiteral("_Wszyst.txt"))),
             "_Wszyst.txt")) {
        SCOPED_TRACE(line);
        MultimediaList list;
        FillEntryMultimedia(line, list);
        EXPECT_LE(list.Pages.size(), MultimediaList::Capacity);
        ExpectKnownPages(list, pages);
        entriesWithPages += list.Pages.empty() ? 0 : 1;
    }
    EXPECT_GE(entriesWithPages, 4);
}

} // namespace
