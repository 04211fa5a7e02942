/*
 * Reads the seven-line multimedia page format and works out where its picture and caption words
 * go. ParseMultimediaPage wraps each line in a LineReader, which drops the line's label by a fixed
 * length, cuts fields at equals signs, checks numbers against ranges and reports problems with
 * file and line to the RefusalSink. Each fault leaves a default in place, and reading goes on
 * unless the sink throws. LayOutMultimediaBlock is what MultimediaLayer calls to place its words,
 * PlaceMultimediaPicture sizes and centres the picture, and MultimediaPagingAt decides the
 * stepping buttons.
 */
#include "MultimediaPage.h"

#include "shell/Fields.h"
#include "shell/FlowingText.h"
#include "shell/Numbers.h"
#include "shell/RootedFragment.h"
#include "shell/TextServices.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The labels before each line's content, skipped by their length and never compared.
constexpr std::array<int, MultimediaPage::LineCount> PrefixLengths{8, 9, 6, 6, 6, 5, 0};
// A heading line is cut at six signs (HeadingFields - 1) with its text after them, a block line at
// five and a media line at two.
constexpr int HeadingFields = 7;
constexpr int BlockFields = 5;
constexpr int MediaFields = 2;

// Reads the fields of one line and says what is wrong with them, file and line included.
class LineReader {
public:
    LineReader(const std::string& line, const std::string& fileName, int lineNumber,
               const RefusalSink& refused)
        : m_fileName(fileName)
        , m_lineNumber(lineNumber)
        , m_refused(refused)
        , m_rest(CopyText(line, PrefixLengths[static_cast<std::size_t>(lineNumber - 1)] + 1,
                          static_cast<int>(line.size()))) {}

    const std::string& Rest() const { return m_rest; }

    // The positions (as PosFrom answers them) of the first `count` equals signs; false, and
    // the line refused, when there are fewer.
    bool Cut(int count) {
        m_separators = SeparatorChain(m_rest, "=", count);
        for (int i = 0; i < count; ++i) {
            // PosFrom answers 255 for absent, -1 for a search begun past the end.
            const int found = m_separators[static_cast<std::size_t>(i)];
            // Checking stops at the first missing field, so a short line yields one refusal and no
            // fields are read from it.
            if (found == 255 || found < 1) {
                Refuse("brak pola " + std::to_string(i + 1) + " zakończonego znakiem „=”");
                return false;
            }
        }
        return true;
    }

    // Field `index` (1-based) of those cut.
    std::string Field(int index) const {
        // Field 1 runs from the start of the rest up to the first sign; field n lies between signs
        // n-1 and n.
        if (index == 1)
            return CopyText(m_rest, 1, m_separators[0] - 2);
        return FieldBetween(m_rest, m_separators[static_cast<std::size_t>(index - 2)],
                            m_separators[static_cast<std::size_t>(index - 1)]);
    }

    // Everything after separator `index`.
    std::string After(int index) const {
        return CopyText(m_rest, m_separators[static_cast<std::size_t>(index - 1)],
                        static_cast<int>(m_rest.size()));
    }

    // The field is trimmed first, so " 12 " reads as 12. Text that does not parse and values
    // outside lowest..highest both refuse the line and return fallback, so the caller always gets
    // a usable number.
    int Number(int index, std::string_view what, int lowest, int highest, int fallback) {
        const std::string text = Trim(Field(index));
        const std::optional<int> value = ParseDecimalInteger(text);
        if (!value) {
            Refuse("pole " + std::to_string(index) + " (" + std::string(what) +
                   ") powinno być liczbą, a jest „" + text + "”");
            return fallback;
        }
        if (*value < lowest || *value > highest) {
            Refuse("pole " + std::to_string(index) + " (" + std::string(what) +
                   ") powinno być liczbą od " + std::to_string(lowest) + " do " +
                   std::to_string(highest) + ", a jest " + text);
            return fallback;
        }
        return *value;
    }

    void Refuse(const std::string& problem) const {
        m_refused(ContentError(m_fileName, m_lineNumber, problem));
    }

private:
    const std::string& m_fileName;
    int m_lineNumber;
    const RefusalSink& m_refused;
    std::string m_rest;
    std::vector<int> m_separators;
};

HeadingStyle StyleOf(std::string_view word) {
    if (word == "BOLD")
        return HeadingStyle::Bold;
    if (word == "ITALIC")
        return HeadingStyle::Italic;
    if (word == "NORMAL")
        return HeadingStyle::Normal;
    return HeadingStyle::Unchanged;
}

MultimediaHeading ReadHeading(LineReader& line) {
    MultimediaHeading heading;
    // If the cut fails, the heading keeps all its defaults, including Unchanged style and empty
    // text.
    if (!line.Cut(HeadingFields - 1))
        return heading;
    // A Left of 700 exceeds ScreenWidth 640, is refused and stays 0; font sizes fall back to
    // SmallestFont rather than 0.
    heading.Left = line.Number(1, "lewa krawędź", 0, MultimediaPage::ScreenWidth, 0);
    heading.Top = line.Number(2, "górna krawędź", 0, MultimediaPage::ScreenHeight, 0);
    heading.Width = line.Number(3, "szerokość", 0, MultimediaPage::ScreenWidth, 0);
    heading.FontName = Trim(line.Field(4));
    heading.FontSize = line.Number(5, "wielkość czcionki", MultimediaPage::SmallestFont,
                                   MultimediaPage::LargestFont, MultimediaPage::SmallestFont);
    heading.StyleWord = Trim(line.Field(6));
    heading.Style = StyleOf(heading.StyleWord);
    // The heading ends at its own equals sign; without one it runs to the line's end.
    std::string text = line.After(HeadingFields - 1);
    const std::size_t end = text.find('=');
    if (end != std::string::npos)
        text.resize(end);
    heading.Text = std::move(text);
    return heading;
}

MultimediaTextBlock ReadBlock(LineReader& line) {
    MultimediaTextBlock block;
    // Fields 1 to 3 are cut but never read; only the font fields and the words after the fifth
    // sign are kept.
    if (!line.Cut(BlockFields))
        return block;
    block.FontName = Trim(line.Field(4));
    block.FontSize = line.Number(5, "wielkość czcionki", MultimediaPage::SmallestFont,
                                 MultimediaPage::LargestFont, MultimediaPage::SmallestFont);
    bool tooMany = false;
    ForEachRawWord(line.After(BlockFields), [&](std::string_view word) {
        // The 151st word is not stored and the callback answers false; the refusal is raised once,
        // after the walk, and the first 150 words stay.
        if (block.Words.size() == static_cast<std::size_t>(MultimediaPage::WordsPerBlock)) {
            tooMany = true;
            return false;
        }
        block.Words.push_back(RewriteWordQuotes(word));
        return true;
    });
    if (tooMany)
        line.Refuse("tekst ma więcej niż " + std::to_string(MultimediaPage::WordsPerBlock) +
                    " słów");
    return block;
}

std::string ReadMedia(LineReader& line) {
    // Every failure in this reader yields "0", the page's no-media value.
    if (!line.Cut(MediaFields))
        return "0";
    constexpr int Lowest = std::numeric_limits<int>::min();
    constexpr int Highest = std::numeric_limits<int>::max();
    // Both numbers are only checked for being integers over the full int range, and their values
    // are dropped.
    line.Number(1, "liczba", Lowest, Highest, 0);
    line.Number(2, "liczba", Lowest, Highest, 0);
    std::string media = Trim(line.After(MediaFields));
    if (media.empty()) {
        line.Refuse("brak nazwy pliku multimedialnego (dla strony bez dźwięku: „0”)");
        return "0";
    }
    return media;
}

bool EndsWithNoCase(std::string_view text, std::string_view ending) {
    // Both sides are compared in ASCII upper case, so "CLIP.AVI" ends in ".avi".
    return text.size() >= ending.size() &&
           UpperAscii(text.substr(text.size() - ending.size())) == UpperAscii(ending);
}

} // namespace

bool MultimediaPage::MediaIsClip() const {
    return HasMedia() && EndsWithNoCase(Media, ".avi");
}

std::string MultimediaPage::BackgroundFragment() const {
    // An empty Background falls back to Multim.bmp under \Back\.
    return Background.empty() ? std::string("\\Back\\Multim.bmp") : "\\Back\\" + Background;
}

MultimediaPage ParseMultimediaPage(const std::vector<std::string>& lines,
                                   const std::string& fileName, const RefusalSink& refused) {
    MultimediaPage page;
    if (lines.size() < static_cast<std::size_t>(MultimediaPage::LineCount)) {
        // The last line may be empty and a file's end drops an empty last line.
        const bool onlyBackgroundMissing =
            lines.size() == static_cast<std::size_t>(MultimediaPage::LineCount - 1);
        if (!onlyBackgroundMissing) {
            refused(ContentError(fileName, static_cast<int>(lines.size()) + 1,
                                 "brak wiersza " + std::to_string(lines.size() + 1) +
                                     "; strona ma " + std::to_string(MultimediaPage::LineCount) +
                                     " wierszy"));
            return page;
        }
    }
    const auto line = [&](int number) {
        static const std::string empty;
        const std::string& text = static_cast<std::size_t>(number) <= lines.size()
                                      ? lines[static_cast<std::size_t>(number - 1)]
                                      : empty;
        return LineReader(text, fileName, number, refused);
    };

    // A name read from the page stays below the content root.
    const auto inside = [&](std::string name, int number, std::string_view what,
                            std::string_view folder, std::string fallback) {
        // Each name is tested with its folder in front; a name that would leave the root is
        // refused and replaced by the fallback, "" for picture and background and "0" for media.
        if (StaysInsideRoot(std::string(folder) + name))
            return name;
        refused(ContentError(fileName, number, LeavesRootProblem(what, name)));
        return fallback;
    };
    page.Picture = inside(Trim(line(1).Rest()), 1, "Obrazek", "\\Extras\\", "");
    // The readers are named variables because ReadHeading, ReadBlock and ReadMedia take a
    // non-const reference, which a temporary cannot bind to.
    LineReader heading = line(2);
    page.Heading = ReadHeading(heading);
    for (int block = 0; block < MultimediaPage::BlockCount; ++block) {
        LineReader text = line(3 + block);
        page.Blocks[static_cast<std::size_t>(block)] = ReadBlock(text);
    }
    LineReader media = line(6);
    page.Media = inside(ReadMedia(media), 6, "Plik multimedialny", "\\Extras\\", "0");
    page.Background = inside(Trim(line(7).Rest()), 7, "Tło", "\\Back\\", "");
    return page;
}

PicturePlacement PlaceMultimediaPicture(int width, int height) {
    PicturePlacement place;
    // Negative sizes count as 0. A 500x740 picture exceeds MaxHeight 370: its width becomes
    // round(370/740*500)=250 and its height 370, giving Left (640-250)/2=195 and Top
    // (410-370)/2+5=25.
    place.Width = std::max(width, 0);
    place.Height = std::max(height, 0);
    if (place.Height > PicturePlacement::MaxHeight) {
        place.Scaled = true;
        place.Width = static_cast<int>(std::lround(
            static_cast<double>(PicturePlacement::MaxHeight) / place.Height * place.Width));
        place.Height = PicturePlacement::MaxHeight;
    }
    // Pascal's div: truncation towards zero, also for a picture wider than the screen.
    place.Left = (MultimediaPage::ScreenWidth - place.Width) / 2;
    place.Top = (410 - place.Height) / 2 + 5;
    return place;
}

std::vector<PlacedWord> LayOutMultimediaBlock(const std::vector<std::string>& words,
                                              const PanelFonts& fonts, int layerWidth,
                                              int lineHeight) {
    std::vector<PlacedWord> placed;
    EmphasisState emphasis;
    // Each line starts at x 1, and every break moves y down by lineHeight.
    int x = 1;
    int y = 0;
    for (const std::string& word : words) {
        if (word == "@") {
            x = 1;
            y += lineHeight;
            continue;
        }
        const std::string shown = word + " ";
        // A word wider than the whole layer stays on the line it starts: moving it down would
        // only leave an empty line above it.
        if (x > 1 && x + fonts.In(emphasis.Style()).Width(shown) > layerWidth) {
            x = 1;
            y += lineHeight;
        }
        // A marker takes no space and only sets the style; WordDrawn after the next shown word
        // ends that emphasis.
        if (emphasis.TakeMarker(word))
            continue;
        placed.push_back({shown, x, y, emphasis.Style()});
        x += fonts.In(emphasis.Style()).Width(shown);
        emphasis.WordDrawn();
    }
    return placed;
}

MultimediaPaging MultimediaPagingAt(int position, int count) {
    // Position 1 of 3 shows only Next, 3 of 3 only Back, and 1 of 1 neither.
    return {position > 1, position < count};
}
