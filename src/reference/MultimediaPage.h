#pragma once

#include "guidance/PanelMarkup.h"
#include "shell/ContentError.h"

#include <array>
#include <string>
#include <vector>

// The style line of a heading: "BOLD", "ITALIC", "NORMAL"; any other word leaves the style the
// heading had before.
enum class HeadingStyle { Bold, Italic, Normal, Unchanged };

struct MultimediaHeading {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    std::string FontName;
    int FontSize = 0;
    HeadingStyle Style = HeadingStyle::Unchanged;
    std::string StyleWord; // as the line gives it, trimmed
    std::string Text;
};

// One of the three caption blocks: its font and its words, each with the Polish quotation
// marks already put in; "@", "%" and "^" stay words of their own.
struct MultimediaTextBlock {
    std::string FontName;
    int FontSize = 0;
    std::vector<std::string> Words;
};

// A multimedia page: a text file of seven lines below "\Extras\".
struct MultimediaPage {
    static constexpr int LineCount = 7;
    static constexpr int BlockCount = 3;
    static constexpr int WordsPerBlock = 150;
    // The font sizes a heading or a block may ask for.
    static constexpr int SmallestFont = 1;
    static constexpr int LargestFont = 96;
    // How far the heading may stand from the screen's corner, and how wide it may be.
    static constexpr int ScreenWidth = 640;
    static constexpr int ScreenHeight = 480;

    std::string Picture; // below "\Extras\"; empty: no picture
    MultimediaHeading Heading;
    std::array<MultimediaTextBlock, BlockCount> Blocks;
    std::string Media = "0"; // below "\Extras\"; "0": none
    std::string Background;  // below "\Back\", trimmed; empty: the corner's own

    bool HasMedia() const { return Media != "0"; }
    // A clip with pictures rather than a sound: its name ends in ".avi".
    bool MediaIsClip() const;
    // The background's fragment below the content root.
    std::string BackgroundFragment() const;
};

// Reads a page from its lines. A missing line, text where a number belongs, a number out of
// its range or a block of more than WordsPerBlock words is refused with a ContentError naming
// the file, the line and what was expected. With a sink that does not throw, the reading goes
// on with the field left at its default, so the checker names every such line at once.
MultimediaPage ParseMultimediaPage(const std::vector<std::string>& lines,
                                   const std::string& fileName,
                                   const RefusalSink& refused = ThrowRefusal);

// Where the page picture stands: a picture more than MaxHeight high is shrunk to that height
// with its width in proportion, then it is centred over the text area.
struct PicturePlacement {
    static constexpr int MaxHeight = 370;

    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Scaled = false;

    // The shadow around the picture, reaching further to the bottom right.
    int ShadowLeft() const { return Left - 2; }
    int ShadowTop() const { return Top - 2; }
    int ShadowWidth() const { return Width + 6; }
    int ShadowHeight() const { return Height + 6; }
};

PicturePlacement PlaceMultimediaPicture(int width, int height);

// Lays one block out on its layer: words flow from the layer's left edge, a word that would
// cross the right edge starts a new line (the markers too), "@" breaks the line, "%" and "^"
// make the next shown word bold or italic. `fonts` measure the block's font in its styles,
// `lineHeight` is the distance between lines.
std::vector<PlacedWord> LayOutMultimediaBlock(const std::vector<std::string>& words,
                                              const PanelFonts& fonts, int layerWidth,
                                              int lineHeight);

// The text the layers take their line height from.
inline constexpr std::string_view MultimediaLineSample = "Qywvpq";

// Which stepping buttons the viewer shows at a position (1-based) of a list of `count` pages.
struct MultimediaPaging {
    bool Back = false;
    bool Next = false;
};

MultimediaPaging MultimediaPagingAt(int position, int count);
