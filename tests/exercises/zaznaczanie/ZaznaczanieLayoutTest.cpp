/*
 * Checks how ZaznaczanieLayout places the items of a parsed passage and how it answers clicks.
 * Each case parses its lines with ParseZaznaczanieFile and lays them out at a given width, using
 * three measures whose character widths differ by style: regular 7, bold 9 and italic 8. The
 * result is compared in one of two ways. DrawnItems reduces the layout to the drawn places, each
 * with its index, or single places and ItemAt are probed directly. Positions are written as
 * multiples of those widths, so a wrong style or a lost space shows up as a shifted left edge.
 */
#include "exercises/zaznaczanie/ZaznaczanieLayout.h"
#include "support/FixedWidthMeasure.h"

#include <gtest/gtest.h>

namespace {

// Bold and italic letters are wider than regular ones, so a style shows in every position.
class WiderMeasure : public FixedWidthMeasure {
public:
    explicit WiderMeasure(int charWidth)
        : m_charWidth(charWidth) {}
    // The width is the character width times the byte count, so a multi-byte character counts once
    // per byte.
    int Width(std::string_view text) const override {
        return m_charWidth * static_cast<int>(text.size());
    }

private:
    int m_charWidth;
};

// Every expected left edge is a sum of these widths. For example, in "Ala ma kota" the word "ma"
// starts at 4 * R = 28, which is "Ala" plus its space.
constexpr int R = FixedWidthMeasure::CharWidth; // 7
constexpr int B = 9;
constexpr int I = 8;
constexpr int H = FixedWidthMeasure::TextHeight; // 13

using enum WordStyle;

// A drawn item: its number, where it lands and in which style.
struct Drawn {
    int item;
    int left;
    int top;
    WordStyle style;

    friend bool operator==(const Drawn&, const Drawn&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Drawn& d) {
        return out << "{" << d.item << ": " << d.left << "," << d.top << " style "
                   << static_cast<int>(d.style) << "}";
    }
};

struct LayoutCase {
    const char* name;
    std::vector<std::string> lines;
    int width;
    std::vector<Drawn> drawn;
};

// The wrap cases choose widths on either side of a word's end. At 7 * R + 1 = 50, "kota" would
// start at 49 and end at 77, so it drops to (0, H). At 7 * R - 1 = 48, "ma" ends at 42, but with
// its trailing space it ends at 49, so it wraps as well.
const LayoutCase LayoutCases[] = {
    {"word after word",
     {"Ala ma kota"},
     500,
     {{0, 0, 0, Normal}, {1, 4 * R, 0, Normal}, {2, 7 * R, 0, Normal}}},
    {"a new file line goes on in the same line",
     {"Ala", "ma"},
     500,
     {{0, 0, 0, Normal}, {1, 4 * R, 0, Normal}}},
    {"a word that would end past the edge wraps",
     {"Ala ma kota"},
     7 * R + 1,
     {{0, 0, 0, Normal}, {1, 4 * R, 0, Normal}, {2, 0, H, Normal}}},
    {"the space after a word counts for the wrap",
     {"Ala ma"},
     7 * R - 1,
     {{0, 0, 0, Normal}, {1, 0, H, Normal}}},
    {"@ breaks the line", {"Ala @ ma"}, 500, {{0, 0, 0, Normal}, {2, 0, H, Normal}}},
    {"@ at a wrap point moves down two lines",
     {"Ala ma @ kot"},
     7 * R + 1,
     {{0, 0, 0, Normal}, {1, 4 * R, 0, Normal}, {3, 0, 2 * H, Normal}}},
    {"two tabs indent by 60",
     {"Ala \t\tma kot"},
     500,
     {{0, 0, 0, Normal}, {1, 4 * R + 60, 0, Normal}, {2, 4 * R + 60 + 3 * R, 0, Normal}}},
    {"the indent marks count for the wrap, and the indent is lost",
     {"Ala \tma"},
     4 * R + 30 + 3 * R,
     {{0, 0, 0, Normal}, {1, 0, H, Normal}}},
    {"% makes the next word bold only",
     {"% kot pies"},
     500,
     {{1, 0, 0, Bold}, {2, 4 * B, 0, Normal}}},
    {"^ makes the next word italic only",
     {"^ kot pies"},
     500,
     {{1, 0, 0, Italic}, {2, 4 * I, 0, Normal}}},
    {"| is not drawn, the next word is",
     {"a | kot"},
     500,
     {{0, 0, 0, Normal}, {2, 2 * R, 0, Normal}}},
    {"an indented % keeps bold until a plain marker's word",
     {"\t% kot pies ^ lis ryba"},
     500,
     {{1, 30, 0, Bold},
      {2, 30 + 4 * B, 0, Bold},
      {4, 30 + 9 * B, 0, Italic},
      {5, 30 + 9 * B + 4 * I, 0, Normal}}},
    {"a marker to be marked is drawn as a word",
     {"$ @ kot"},
     500,
     {{0, 0, 0, Normal}, {1, 2 * R, 0, Normal}}},
    {"an indented @ is drawn", {"\t@ kot"}, 500, {{0, 30, 0, Normal}, {1, 30 + 2 * R, 0, Normal}}},
};

// Each index is kept as the item number, so skipped markers leave gaps such as {0, 2}. Those gaps
// are part of what the cases check.
std::vector<Drawn> DrawnItems(const ZaznaczanieLayout& layout) {
    std::vector<Drawn> drawn;
    for (std::size_t i = 0; i < layout.Places().size(); ++i) {
        const ZaznaczaniePlace& place = layout.Places()[i];
        if (place.Drawn)
            drawn.push_back({static_cast<int>(i), place.Left, place.Top, place.Style});
    }
    return drawn;
}

struct ZaznaczanieLayoutFixture : ::testing::Test {
    FixedWidthMeasure regular;
    WiderMeasure bold{B};
    WiderMeasure italic{I};
    // This member is declared after the three measures it is built from, because members are
    // constructed in declaration order.
    PanelFonts fonts{regular, bold, italic};

    ZaznaczanieLayout LayOut(const std::vector<std::string>& lines, int width) const {
        return ZaznaczanieLayout(ParseZaznaczanieFile(lines, "x.zaz"), width, fonts);
    }
};

TEST_F(ZaznaczanieLayoutFixture, PlacesEveryDrawnItem) {
    for (const LayoutCase& c : LayoutCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DrawnItems(LayOut(c.lines, c.width)), c.drawn);
    }
}

// The shown text is 8 bytes long, so its width is 8 * R. The next item starts one space later, at
// 9 * R. The clicks at x = 1 and x = 6 * R fall inside each of the two joined words.
TEST_F(ZaznaczanieLayoutFixture, WordsJoinedByStarsShowAsOneItemWithSpaces) {
    const ZaznaczanieLayout layout = LayOut({"$ pod*st\xf3\xb3 a"}, 500);
    EXPECT_EQ(layout.Places()[0].Shown, "pod st\xf3\xb3");
    EXPECT_EQ(layout.Places()[0].Width, 8 * R);
    EXPECT_EQ(layout.Places()[1].Left, 9 * R);
    // Either word of the group hits the one item.
    EXPECT_EQ(layout.ItemAt(1, 1), 0);
    EXPECT_EQ(layout.ItemAt(6 * R, 1), 0);
}

TEST_F(ZaznaczanieLayoutFixture, AClickHitsTheFirstItemWhoseBoxHoldsIt) {
    // "Ala" covers 0..21 and "ma" 28..42 of line 0; "@" is not drawn; "kot" starts line 1.
    const ZaznaczanieLayout layout = LayOut({"Ala ma @ kot"}, 500);
    EXPECT_EQ(layout.LineHeight(), H);
    const struct {
        const char* name;
        int x, y;
        std::optional<int> item;
    } cases[] = {
        {"left edge", 0, 0, 0},
        {"right edge", 3 * R, H, 0},
        {"in the space", 3 * R + 1, 5, {}},
        {"next word", 4 * R, 5, 1},
        {"a shared edge goes to the earlier item", 1, H, 0},
        {"the next line", 1, H + 1, 3},
        {"past the last word", 6 * R + 1, 5, {}},
        {"below the text", 1, 2 * H + 1, {}},
        {"left of the area", -1, 5, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layout.ItemAt(c.x, c.y), c.item) << c.name;
}

// The double space yields a drawn place at 2 * R with no width to hit. A click there finds
// nothing, while "b" one space further on is item 2.
TEST_F(ZaznaczanieLayoutFixture, AnEmptyItemBetweenTwoSpacesCannotBeHit) {
    const ZaznaczanieLayout layout = LayOut({"a  b"}, 500);
    ASSERT_TRUE(layout.Places()[1].Drawn);
    EXPECT_EQ(layout.Places()[1].Left, 2 * R);
    EXPECT_EQ(layout.ItemAt(2 * R, 5), std::nullopt);
    EXPECT_EQ(layout.ItemAt(3 * R, 5), 2);
}

} // namespace
