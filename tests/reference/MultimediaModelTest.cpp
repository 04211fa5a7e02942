/*
 * Tests the multimedia reference page without drawing it. It covers reading the seven-line page
 * file and refusing what cannot be shown, naming the file, line and problem. It also covers
 * placing the picture and shrinking tall ones, wrapping a text block's words with line breaks and
 * emphasis markers, the back and next buttons across a run of pages, and the downward row search.
 * Layout uses a fixed-width measure, so every pixel position is exact.
 */
#include "reference/MultimediaPage.h"
#include "reference/RowSearch.h"
#include "support/FixedWidthMeasure.h"
#include "support/Refusals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The seven lines, in order, are picture, heading, three text blocks, media and background. Fields
// after each prefix are separated by "=". A block's fifth field is the font size and the rest is
// its words. The empty last line leaves the default background.
const Lines Page{
    "Obrazek:kot.bmp",
    "Naglowek:20=30=600=Arial=18=BOLD=Kot w <butach>=",
    "Tekst:0=0=0=Arial=10=Kot ma @ % w\xB9sy i <<dwa> >>ogony.",
    "Tekst:1=2=3=Times New Roman=12=",
    "Tekst:0=0=0=Arial=9=Koniec",
    "Film:0=0=kot.wav",
    "",
};

// line counts from 1, like the line numbers in refusals, so With(2, ...) replaces the heading.
Lines With(std::size_t line, std::string text) {
    Lines lines = Page;
    lines[line - 1] = std::move(text);
    return lines;
}

// Builds count one-letter words separated by single spaces, for the 150-word limit.
std::string Words(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += (i ? " w" : "w");
    return text;
}

TEST(MultimediaPage, ReadsTheSevenLines) {
    const MultimediaPage page = ParseMultimediaPage(Page, "Fkot.txt");
    EXPECT_EQ(page.Picture, "kot.bmp");
    EXPECT_EQ(page.Heading.Left, 20);
    EXPECT_EQ(page.Heading.Top, 30);
    EXPECT_EQ(page.Heading.Width, 600);
    EXPECT_EQ(page.Heading.FontName, "Arial");
    EXPECT_EQ(page.Heading.FontSize, 18);
    EXPECT_EQ(page.Heading.Style, HeadingStyle::Bold);
    // The heading keeps "<" and ">": only the blocks' words and the index take the marks.
    EXPECT_EQ(page.Heading.Text, "Kot w <butach>");
    EXPECT_EQ(page.Blocks[0].FontName, "Arial");
    EXPECT_EQ(page.Blocks[0].FontSize, 10);
    // In each word only the first "<" and the first ">" become quotation marks.
    EXPECT_EQ(page.Blocks[0].Words, (std::vector<std::string>{"Kot", "ma", "@", "%", "w\xB9sy", "i",
                                                              "\x84<dwa\x94", "\x94>ogony."}));
    EXPECT_EQ(page.Blocks[1].FontName, "Times New Roman");
    // A block with nothing after its font size still counts as a block, just with no words.
    EXPECT_TRUE(page.Blocks[1].Words.empty());
    EXPECT_EQ(page.Blocks[2].Words, (std::vector<std::string>{"Koniec"}));
    EXPECT_EQ(page.Media, "kot.wav");
    // The media line's third field names the file. A .wav counts as media but not as a clip, and
    // the empty seventh line gives the default Multim.bmp.
    EXPECT_TRUE(page.HasMedia());
    EXPECT_FALSE(page.MediaIsClip());
    EXPECT_EQ(page.BackgroundFragment(), "\\Back\\Multim.bmp");
}

TEST(MultimediaPage, MediaAndBackgroundChoices) {
    const struct {
        const char* name;
        std::size_t line;
        const char* text;
        bool media;
        bool clip;
        const char* background;
    } cases[] = {
        {"no media", 6, "Film:0=0=0", false, false, "\\Back\\Multim.bmp"},
        {"clip in capitals", 6, "Film:0=0=ROBOT.AVI", true, true, "\\Back\\Multim.bmp"},
        {"own background, trimmed", 7, "  Las.bmp ", true, false, "\\Back\\Las.bmp"},
        {"blank background", 7, "   ", true, false, "\\Back\\Multim.bmp"},
    };
    // A media name of "0" means no media, and the clip check ignores case, as ROBOT.AVI shows. The
    // background name is trimmed, and a blank one falls back to Multim.bmp.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MultimediaPage page = ParseMultimediaPage(With(c.line, c.text), "F.txt");
        EXPECT_EQ(page.HasMedia(), c.media);
        EXPECT_EQ(page.MediaIsClip(), c.clip);
        EXPECT_EQ(page.BackgroundFragment(), c.background);
    }
}

TEST(MultimediaPage, HeadingStyleWordsAndAnyOtherWord) {
    const struct {
        const char* style;
        HeadingStyle expected;
    } cases[] = {{"BOLD", HeadingStyle::Bold},
                 {"ITALIC", HeadingStyle::Italic},
                 {"NORMAL", HeadingStyle::Normal},
                 {"bold", HeadingStyle::Unchanged},
                 {"UNDERLINE", HeadingStyle::Unchanged}};
    // Only the exact upper-case words are recognised; "bold" and "UNDERLINE" leave the style
    // Unchanged. In every case the text is still taken from the field after the style.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        const MultimediaPage page = ParseMultimediaPage(
            With(2, std::string("Naglowek:1=2=3=Arial=12=") + c.style + "=Tytu\xB3="), "F.txt");
        EXPECT_EQ(page.Heading.Style, c.expected);
        EXPECT_EQ(page.Heading.Text, "Tytu\xB3");
    }
}

TEST(MultimediaPage, RefusesWhatItCannotShow) {
    const struct {
        const char* name;
        Lines lines;
        int line;
        const char* problem;
    } cases[] = {
        {"empty file", {}, 1, "brak wiersza 1"},
        {"three lines", Lines(Page.begin(), Page.begin() + 3), 4, "brak wiersza 4"},
        {"heading left is text", With(2, "Naglowek:abc=30=600=Arial=18=BOLD=Kot="), 2,
         "pole 1 (lewa krawędź) powinno być liczbą, a jest „abc”"},
        {"heading width beyond the screen", With(2, "Naglowek:0=0=100000=Arial=18=BOLD=Kot="), 2,
         "od 0 do 640"},
        {"heading without its fields", With(2, "Naglowek:20=30=600"), 2, "brak pola 3"},
        {"block font size is text", With(4, "Tekst:0=0=0=Arial=duzy=Ala"), 4,
         "pole 5 (wielkość czcionki)"},
        {"block font size zero", With(5, "Tekst:0=0=0=Arial=0=Ala"), 5, "od 1 do 96"},
        {"block without its fields", With(3, "Tekst:Ala ma kota"), 3, "brak pola 1"},
        {"151 words", With(3, "Tekst:0=0=0=Arial=10=" + Words(151)), 3, "więcej niż 150 słów"},
        {"media field is text", With(6, "Film:x=0=kot.wav"), 6, "pole 1 (liczba)"},
        {"media name missing", With(6, "Film:0=0="), 6, "brak nazwy pliku"},
        {"picture outside the content", With(1, "Obrazek:..\\..\\tajne.bmp"), 1, "poza folderem"},
        {"sound outside the content", With(6, "Film:0=0=..\\..\\a.wav"), 6, "poza folderem"},
        {"background outside the content", With(7, "..\\..\\t.bmp"), 7, "poza folderem"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefusal([&] { ParseMultimediaPage(c.lines, "Extras/Fkot.txt"); }, "Extras/Fkot.txt",
                      c.line, c.problem);
    }
}

TEST(MultimediaPage, HundredFiftyWordsAndASixLineFileAreTaken) {
    // Exactly 150 words are taken, against the 151 refused above.
    const MultimediaPage full =
        ParseMultimediaPage(With(3, "Tekst:0=0=0=Arial=10=" + Words(150)), "F.txt");
    EXPECT_EQ(full.Blocks[0].Words.size(), 150u);
    // An empty last line is lost at the file's end; the page keeps its own background.
    const MultimediaPage sixLines =
        ParseMultimediaPage(Lines(Page.begin(), Page.begin() + 6), "F.txt");
    EXPECT_EQ(sixLines.BackgroundFragment(), "\\Back\\Multim.bmp");
}

TEST(MultimediaPage, TheCheckerHearsEveryRefusalOfOneReading) {
    Lines lines = With(2, "Naglowek:a=b=600=Arial=18=BOLD=Kot=");
    lines[5] = "Film:0=z=kot.wav";
    std::vector<int> refusedLines;
    ParseMultimediaPage(lines, "F.txt",
                        [&](const ContentError& error) { refusedLines.push_back(error.line()); });
    EXPECT_EQ(refusedLines, (std::vector<int>{2, 2, 6}));
}

TEST(MultimediaPicture, TallPicturesShrinkToFitAndAllAreCentred) {
    const struct {
        const char* name;
        int width, height;
        PicturePlacement expected;
    } cases[] = {
        // 370 / 500 * 600 = 444.
        {"500 high", 600, 500, {98, 25, 444, 370, true}},
        // 370 / 480 * 333 = 256.69 rounds up.
        {"480 high, rounding", 333, 480, {191, 25, 257, 370, true}},
        {"300 high keeps its size", 400, 300, {120, 60, 400, 300, false}},
        {"exactly 370", 200, 370, {220, 25, 200, 370, false}},
        {"wider than the screen", 800, 100, {-80, 160, 800, 100, false}},
    };
    // Pictures are centred in 640 by 420. For 400 by 300, left is (640-400)/2 = 120 and top is
    // (420-300)/2 = 60. Scaled 257 wide gives (640-257)/2 = 191 after dropping the half. An
    // 800-wide picture is not shrunk and gets left -80.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PicturePlacement place = PlaceMultimediaPicture(c.width, c.height);
        EXPECT_EQ(place.Left, c.expected.Left);
        EXPECT_EQ(place.Top, c.expected.Top);
        EXPECT_EQ(place.Width, c.expected.Width);
        EXPECT_EQ(place.Height, c.expected.Height);
        EXPECT_EQ(place.Scaled, c.expected.Scaled);
    }
    // The shadow starts 2 pixels left of and above the picture and is 6 pixels larger each way, so
    // it reaches 4 pixels past the right and bottom edges.
    const PicturePlacement place = PlaceMultimediaPicture(400, 300);
    EXPECT_EQ(place.ShadowLeft(), 118);
    EXPECT_EQ(place.ShadowTop(), 58);
    EXPECT_EQ(place.ShadowWidth(), 406);
    EXPECT_EQ(place.ShadowHeight(), 306);
}

// Every character 7 pixels wide, lines 20 apart, the layer 71 pixels wide: "abc " is 28.
TEST(MultimediaLayout, WrapsBreaksAndEmphasises) {
    using W = std::vector<std::string>;
    using P = std::vector<PlacedWord>;
    constexpr WordStyle N = WordStyle::Normal;
    constexpr WordStyle B = WordStyle::Bold;
    constexpr WordStyle I = WordStyle::Italic;
    // Each placed word carries its trailing space and is measured with it. "ab " is 21 pixels, so
    // from left 1 the next word starts at 22. A third "abc " would end at 57 + 28 = 85, past 71,
    // so it moves to left 1, top 20. A lone @ still advances a line, so two of them put "cd" at
    // top 40.
    const struct {
        const char* name;
        W words;
        P placed;
    } cases[] = {
        {"one line", {"ab", "cd"}, {{"ab ", 1, 0, N}, {"cd ", 22, 0, N}}},
        {"wraps at the width",
         {"abc", "abc", "abc"},
         {{"abc ", 1, 0, N}, {"abc ", 29, 0, N}, {"abc ", 1, 20, N}}},
        // 22 + 49 reaches the edge without crossing it.
        {"a word reaching the edge stays",
         {"ab", "abcdef"},
         {{"ab ", 1, 0, N}, {"abcdef ", 22, 0, N}}},
        {"@ breaks the line", {"ab", "@", "cd"}, {{"ab ", 1, 0, N}, {"cd ", 1, 20, N}}},
        {"two @ leave an empty line", {"@", "@", "cd"}, {{"cd ", 1, 40, N}}},
        {"% makes the next word bold only",
         {"%", "ab", "cd"},
         {{"ab ", 1, 0, B}, {"cd ", 22, 0, N}}},
        {"^ makes the next word italic", {"^", "ab"}, {{"ab ", 1, 0, I}}},
        {"a later marker wins", {"%", "^", "ab"}, {{"ab ", 1, 0, I}}},
        // The wrap test is made for a marker too: "% " does not fit after two words.
        {"a marker at the edge wraps",
         {"abcd", "abcd", "%", "ab"},
         {{"abcd ", 1, 0, N}, {"abcd ", 36, 0, N}, {"ab ", 1, 20, B}}},
        {"an over-long word stays on its own line start",
         {"abcdefghijklmnop", "ab"},
         {{"abcdefghijklmnop ", 1, 0, N}, {"ab ", 1, 20, N}}},
        {"an empty word is a space",
         {"ab", "", "cd"},
         {{"ab ", 1, 0, N}, {" ", 22, 0, N}, {"cd ", 29, 0, N}}},
    };
    const FixedWidthMeasure measure;
    const PanelFonts fonts{measure, measure, measure};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LayOutMultimediaBlock(c.words, fonts, 71, 20), c.placed);
    }
}

TEST(MultimediaPaging, ThreePagesShowTheirNeighbours) {
    const struct {
        int position, count;
        bool back, next;
    } cases[] = {
        {1, 3, false, true}, {2, 3, true, true}, {3, 3, true, false}, {1, 1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        // Back is offered past the first page and Next before the last, so a single page gets
        // neither.
        const MultimediaPaging paging = MultimediaPagingAt(c.position, c.count);
        EXPECT_EQ(paging.Back, c.back);
        EXPECT_EQ(paging.Next, c.next);
    }
}

TEST(RowSearch, FindsDownwardsWithoutWrappingAndIgnoresAsciiCase) {
    const std::vector<std::string> rows{"Kot w butach", "Pies", "kotlet",
                                        "\xA3\xF3"
                                        "d\xBC"};
    const auto text = [&rows](int row) -> const std::string& {
        return rows[static_cast<std::size_t>(row)];
    };
    // The search starts at from itself and only moves down: "kot" from 1 finds row 2, and from 3
    // it gives -1 rather than wrapping to row 0. Case is ignored only for ASCII letters; other
    // bytes must match exactly.
    const struct {
        const char* typed;
        int from, found;
    } cases[] = {
        {"KOT", 0, 0},
        {"kot", 1, 2},
        {"kot", 3, -1},
        {"pies", 0, 1},
        // Polish letters are compared as typed: "ł" does not find "Ł".
        {"\xA3\xF3", 0, 3},
        {"\xB3\xF3", 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(FindRowContaining(static_cast<int>(rows.size()), text, c.typed, c.from), c.found);
    }
}

} // namespace
