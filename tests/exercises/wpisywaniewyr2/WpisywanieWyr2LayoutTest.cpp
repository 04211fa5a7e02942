#include "exercises/wpisywaniewyr2/WpisywanieWyr2Layout.h"
#include "support/FixedWidthMeasure.h"

#include <gtest/gtest.h>

namespace {

constexpr int W = FixedWidthMeasure::CharWidth;  // 7
constexpr int H = FixedWidthMeasure::TextHeight; // 13

// Wraps the passage in the header and answer lines the file reader expects; the answer lines are
// only filler, and slotNumber becomes the "Szer. luki" value (with the default 40 the cases below
// count a 40-pixel box inside a 42-pixel slot).
WpisywanieWyr2Exercise ExerciseOf(const std::string& passage, int slotNumber = 40) {
    return WpisywanieWyr2Exercise(ParseWpisywanieWyr2File(
        {"Szer. luki:" + std::to_string(slotNumber), passage, "POPRAWNE:", "x", "x", "x"},
        "x.wp2"));
}

// One expectation per row: word indexes Places(), where markers and gaps count as words too. x and
// y are the place's top-left corner, and textX is where its text starts, which for an untyped gap
// is centred in the slot.
struct PlaceCase {
    const char* name;
    std::string passage;
    int boxWidth;
    int word;
    int x;
    int y;
    int textX;
};

// Slot G = 42. Widths: every byte 7 pixels, a space 7.
const PlaceCase PlaceCases[] = {
    {"gap centred in its slot", "ab $ cd ef", 500, 1, 3 * W, 0, 3 * W + (42 - 3 * W) / 2},
    {"word after an untouched gap", "ab $ cd ef", 500, 2, 3 * W + 42, 0, 3 * W + 42},
    {"glued gap after: next word starts at the slot's end", "ab + cd ef", 500, 2, 3 * W + 42, 0,
     3 * W + 42},
    {"glued gap before: back one space", "ab & cd ef", 500, 1, 2 * W, 0, 2 * W + (42 - 3 * W) / 2},
    {"punctuation against the word", "ab , cd", 500, 1, 2 * W, 0, 2 * W},
    {"punctuation at a line start stays in", ", cd", 500, 0, 0, 0, 0},
    // "abcd " ends at 35, pulled back to 28: ". " fits by its own 14 pixels, not the slot's 42.
    {"punctuation never wraps away from its word", "abcd . ef", 42, 1, 4 * W, 0, 4 * W},
    {"line break", "ab @ cd", 500, 2, 0, H, 0},
    {"a line break at the right edge breaks once", "abcd @ ef", 40, 2, 0, H, 0},
    {"indent marks", "\t\tab cd", 500, 0, 60, 0, 60},
    {"wrap when the slot does not fit", "abcd ef", 60, 1, 0, H, 0},
    {"fits when the slot fits", "a bc", 70, 1, 2 * W, 0, 2 * W},
    // 13 letters are 98 pixels, more than the slot: the word's own width decides, so it does
    // not run out of the box.
    {"a long word wraps by its own width", "a abcdefghijklm", 100, 1, 0, H, 0},
    {"a placeholder wider than the slot gets a slot of its own width", "$ abcdefghijklm x", 500, 1,
     14 * W, 0, 14 * W},
};

// Rows are traced in pixels, e.g. the centred gap in "ab $ cd ef" starts at 3*7 = 21, and its text
// at 21 + (42 - 21) / 2 = 31, since integer division drops the half pixel.
TEST(WpisywanieWyr2Layout, PlacesWordsAndGaps) {
    const FixedWidthMeasure measure;
    for (const PlaceCase& c : PlaceCases) {
        SCOPED_TRACE(c.name);
        // A passage with none of the gap marks $ + & _ gets " $ z" appended so that it has a gap;
        // the added words come after every checked word, so they cannot move it.
        const WpisywanieWyr2Exercise exercise = c.passage.find_first_of("$+&_") == std::string::npos
                                                    ? ExerciseOf(c.passage + " $ z")
                                                    : ExerciseOf(c.passage);
        // All three measures are the same fixed-width one, so no width depends on which of them
        // the layout uses.
        const WpisywanieWyr2Layout layout(exercise, c.boxWidth, {measure, measure, measure});
        // at() throws on a bad index, so a row naming a word past the end fails instead of reading
        // out of range.
        const Wyr2Place& place = layout.Places().at(static_cast<std::size_t>(c.word));
        EXPECT_TRUE(place.Drawn);
        EXPECT_EQ(place.X, c.x);
        EXPECT_EQ(place.Y, c.y);
        EXPECT_EQ(place.TextX, c.textX);
    }
}

// Marker words take no room and are not drawn, the style a marker sets covers only the next word,
// a star inside a word is shown as a space, an untouched gap is green and plain words are black.
TEST(WpisywanieWyr2Layout, MarkersAreNotDrawnAndStylesLastOneWord) {
    const FixedWidthMeasure measure;
    const WpisywanieWyr2Exercise exercise = ExerciseOf("% ab $ c^d ^ e*f g");
    const WpisywanieWyr2Layout layout(exercise, 500, {measure, measure, measure});
    const std::vector<Wyr2Place>& places = layout.Places();
    EXPECT_FALSE(places[0].Drawn);
    EXPECT_EQ(places[1].Style, WordStyle::Bold);
    EXPECT_EQ(places[2].Style, WordStyle::Normal);
    EXPECT_EQ(places[2].Colour, Wyr2Colour::Green);
    EXPECT_EQ(places[1].Colour, Wyr2Colour::Black);
    EXPECT_FALSE(places[3].Drawn);
    EXPECT_EQ(places[4].Style, WordStyle::Italic);
    EXPECT_EQ(places[4].Shown, "e f");
    EXPECT_EQ(places[5].Style, WordStyle::Normal);
}

// With box width 500 the whole passage stays on one line, so every gap's y is 0.
TEST(WpisywanieWyr2Layout, HitsGapsByTheirBoxes) {
    const FixedWidthMeasure measure;
    WpisywanieWyr2Exercise exercise = ExerciseOf("ab $ c d $ e", 40);
    // "ab " 21 px, gap 1 slot 42 (box 40 wide), "d " at 63..77, gap 3 from 77.
    const struct {
        const char* name;
        int x;
        int y;
        // nullopt means the point hits no gap.
        std::optional<int> gap;
    } cases[] = {
        {"on a word", 5, 5, std::nullopt},
        {"left edge of a gap", 21, 0, 1},
        {"right edge of its box", 21 + 40, H, 1},
        {"the slot's last two pixels", 21 + 41, 5, std::nullopt},
        {"second gap", 80, 5, 3},
        {"below the line", 80, H + 1, std::nullopt},
    };
    // The box's right and bottom edges still count (x 61 and y H hit gap 1), but the slot's pixels
    // past the 40-pixel box do not: hits go by the box, not the slot.
    const WpisywanieWyr2Layout layout(exercise, 500, {measure, measure, measure});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(layout.GapAt(c.x, c.y), c.gap);
    }
    // EditBox adds the given origin and a 1-pixel inset to the gap's box: x = 100 + 21 + 1 = 122,
    // y = 50 + 1 = 51, width 40, height 15.
    EXPECT_EQ(layout.EditBox(1, 100, 50), (Wyr2Rect{100 + 21 + 1, 50 + 1, 40, 15}));

    // Typed, a gap is as wide as its text and drawn where its box starts, blue.
    exercise.SelectGap(1);
    exercise.StoreCurrentText("abcdefgh");
    const WpisywanieWyr2Layout typed(exercise, 100, {measure, measure, measure});
    const Wyr2Place& gap = typed.Places()[1];
    EXPECT_EQ(gap.Colour, Wyr2Colour::Blue);
    EXPECT_EQ(gap.TextX, gap.X);
    // Eight letters give a width of 9 * 7 = 63, one character more than the text itself.
    EXPECT_EQ(gap.Width, 9 * W);
    // The right edge is inclusive here too: X + 63 still hits gap 1.
    EXPECT_EQ(typed.GapAt(gap.X + 9 * W, gap.Y), 1);
    // The edit box never reaches past the paint box, even where the slot is wider than it.
    const WpisywanieWyr2Exercise narrow = ExerciseOf("$ c", 40);
    EXPECT_EQ(WpisywanieWyr2Layout(narrow, 30, {measure, measure, measure}).EditBox(0, 0, 0),
              (Wyr2Rect{1, 1, 29, 15}));
}

} // namespace
