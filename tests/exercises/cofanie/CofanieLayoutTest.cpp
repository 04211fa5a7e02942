/*
 * Tests where the layout of a word-moving exercise puts each word with text of fixed width, how it
 * colours words, which movable word lies under a point, where the edit box goes and which word
 * first starts below a height. A layout is built from an exercise and a box width, so each block
 * builds a new one after the exercise changes.
 */
#include "exercises/cofanie/CofanieLayout.h"
#include "support/FixedWidthMeasure.h"

#include <gtest/gtest.h>

namespace {

constexpr int W = FixedWidthMeasure::CharWidth;         // 7, a space too
constexpr int Step = FixedWidthMeasure::TextHeight + 3; // one line lower

// The passage, followed on a line of its own by a slot that the cases do not look at.
CofanieExercise ExerciseOf(const std::string& passage, int slotWidth = 40) {
    // The extra line "$1 zz" gives every file a slot even when the passage has none, and two
    // expected lines cover a passage with one slot of its own.
    return CofanieExercise(ParseCofanieFile(
        {"Szer. okna: " + std::to_string(slotWidth), passage, "$1 zz", "POPRAWNE:", "zz", "zz"},
        "x.cof"));
}

struct PlaceCase {
    const char* name;
    std::string passage;
    int boxWidth;
    int word;
    int x;
    int y;
};

// Comma, full stop and semicolon sit against the word before, while a colon keeps its space; an @
// after a full line moves down only one Step.
const PlaceCase PlaceCases[] = {
    {"comma against the word before", "ab , cd", 500, 1, 2 * W, 0},
    {"full stop against the word before", "ab . cd", 500, 1, 2 * W, 0},
    {"semicolon against the word before", "ab ; cd", 500, 1, 2 * W, 0},
    {"a colon keeps its space", "ab : cd", 500, 1, 3 * W, 0},
    {"a word after punctuation", "ab , cd", 500, 2, 4 * W, 0},
    {"punctuation at a line start stays in", ", cd", 500, 0, 0, 0},
    // "abcd " ends at 35; pulled back to 28, ". " fits the 42 pixels.
    {"punctuation never wraps away from its word", "abcd . ef", 42, 1, 4 * W, 0},
    {"a word that does not fit starts a line", "abcd efgh", 60, 1, 0, Step},
    {"line break", "ab @ cd", 500, 2, 0, Step},
    {"a line break at the right edge breaks once", "abcd @ ef", 35, 2, 0, Step},
    {"indent marks", "\t\tab cd", 500, 0, 60, 0},
    {"an empty slot takes no space after it", "ab $1 cd", 500, 2, 3 * W + 2 * W, 0},
};

TEST(CofanieLayout, PlacesWordsAsTheyFlow) {
    for (const PlaceCase& c : PlaceCases) {
        SCOPED_TRACE(c.name);
        const CofanieExercise exercise = ExerciseOf(c.passage);
        const CofanieLayout layout(exercise, c.boxWidth, FixedWidthMeasure());
        const CofaniePlace& place = layout.Places()[static_cast<std::size_t>(c.word)];
        EXPECT_TRUE(place.Placed);
        EXPECT_EQ(place.X, c.x);
        EXPECT_EQ(place.Y, c.y);
    }
}

TEST(CofanieLayout, AnOpenSlotKeepsRoomForTheEditBoxAndAMovedWordGoes) {
    // Words: 0 "Ja", 1 slot for 3, 2 "widze", 3 "go", 4 ".".
    CofanieExercise exercise = ExerciseOf("Ja $2 widze go .", 40);
    const FixedWidthMeasure measure;
    {
        const CofanieLayout layout(exercise, 500, measure);
        const auto& places = layout.Places();
        EXPECT_FALSE(places[1].Drawn);
        // A closed empty slot is not drawn, but it still takes 2W.
        EXPECT_EQ(places[1].Width, 2 * W);
        EXPECT_EQ(places[0].Colour, CofanieColour::Black);
        EXPECT_EQ(places[3].Colour, CofanieColour::Green);
        EXPECT_EQ(places[4].X, places[3].X + 2 * W); // the full stop against "go"
        EXPECT_EQ(layout.MovableAt(places[3].X, 0), 3);
        // The hit area runs from X to X + Width, both included, and from 0 to 13 down; 14 misses.
        EXPECT_EQ(layout.MovableAt(places[3].X + places[3].Width, 13), 3);
        EXPECT_EQ(layout.MovableAt(places[3].X + 2, 14), std::nullopt);
        EXPECT_EQ(layout.MovableAt(1, 1), std::nullopt); // "Ja" stays where it is
    }
    exercise.Open(3);
    {
        const CofanieLayout layout(exercise, 500, measure);
        const auto& places = layout.Places();
        // Six spaces reach the slot's 40 pixels; the seventh is the space after the slot.
        EXPECT_EQ(SlotBlank(40, measure), std::string(6, ' '));
        EXPECT_EQ(places[1].Width, 7 * W);
        EXPECT_EQ(places[2].X, 3 * W + 7 * W);
        EXPECT_FALSE(places[3].Placed);
        // The box starts at the slot's X, which is 3W, and is as wide as the slot width from the
        // file.
        EXPECT_EQ(layout.EditBox(10, 20), (ScreenRect{10 + 3 * W, 20, 40, 16}));
        EXPECT_EQ(layout.MovableAt(places[1].X + 1, 1), std::nullopt); // under the edit box
    }
    exercise.Close("", CofanieExercise::EmptySlot::GivesBackTheWord);
    const CofanieLayout layout(exercise, 500, measure);
    EXPECT_EQ(layout.Places()[1].Colour, CofanieColour::Blue);
    EXPECT_EQ(layout.Places()[1].Shown, "go ");
    EXPECT_EQ(layout.MovableAt(layout.Places()[1].X + 1, 1), 1);
}

TEST(CofanieLayout, TellsTheFirstWordBelowAHeight) {
    const CofanieExercise exercise = ExerciseOf("a @ b @ c");
    const CofanieLayout layout(exercise, 500, FixedWidthMeasure());
    EXPECT_EQ(layout.FirstWordBelow(2 * Step + 13), std::nullopt);
    // "c" sits at 2 × Step after two @ breaks; a height up to 12 below its top still finds it, and
    // 13 does not.
    EXPECT_EQ(layout.FirstWordBelow(2 * Step + 12), 4);
}

} // namespace
