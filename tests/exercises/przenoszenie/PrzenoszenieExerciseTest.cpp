/*
 * Tests the placement model of the matching exercise with no widgets. A fixed-width measure sizes
 * expressions and definitions, and a scripted random source feeds the shuffle. The fixture scripts
 * draws that leave the expressions in file order, so homes and indices match the file. Tests drop,
 * lift, check and solve through the model and read back rectangles and placed fields.
 */
#include "exercises/przenoszenie/PrzenoszenieExercise.h"
#include "support/FixedWidthMeasure.h"
#include "users/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace {

// Draws that swap the first two expressions back and forth; an even count keeps the order.
std::vector<int> SwapsKeepingOrder(int swaps) {
    // Each {1, 2} pair is one swap; the callers ask for as many swaps as there are expressions,
    // and the two or four expressions used here give an even count.
    std::vector<int> draws;
    for (int i = 0; i < swaps; ++i)
        draws.insert(draws.end(), {1, 2});
    return draws;
}

// Four expressions, 28 or 35 pixels wide, at (50, 60); definitions 21, 41, 21 and 61 high from
// y 150, their text from x 20 + 35 = 55, so that it overlaps the fields (x 45 to 84): field 0
// spans y 150..171, field 1 174..215, field 2 218..239, field 3 242..303.
PrzenoszenieFile FourDefinitions() {
    PrzenoszenieFile file;
    file.Expressions = {{"alfa", 1, 0}, {"beta", 2, 0}, {"gamma", 3, 0}, {"delta", 4, 0}};
    file.DefinitionWidth = 300;
    file.DefinitionLeftOffset = 20;
    file.DefinitionsTop = 150;
    file.Definitions = {{0, "pierwsza"}, {1, "druga"}, {0, "trzecia"}, {2, "czwarta"}};
    return file;
}

// Members initialise in declaration order, so measure and random exist before Make scripts random
// and builds exercise from them.
struct Fixture {
    FixedWidthMeasure measure;
    ScriptedRandom random;
    PrzenoszenieExercise exercise;

    explicit Fixture(PrzenoszenieFile file, int left = 50)
        : exercise(Make(std::move(file), left)) {}

    PrzenoszenieExercise Make(PrzenoszenieFile file, int left) {
        random.Script(SwapsKeepingOrder(static_cast<int>(file.Expressions.size())));
        // The expression row starts at the given left and at top 60.
        return PrzenoszenieExercise(std::move(file), left, 60, measure, random);
    }
};

TEST(PrzenoszenieExercise, LaysOutDefinitionsAndFieldsDownTheScreen) {
    Fixture f(FourDefinitions());
    // Four-letter names measure 28 pixels and five-letter ones 35, so the widest is 35.
    EXPECT_EQ(f.exercise.WidestExpression(), 35);
    // Each definition sits one pixel below its field's top; heights 21, 41 and 61 follow size
    // codes 0, 1 and 2.
    EXPECT_EQ(f.exercise.DefinitionRect(0), (ScreenRect{55, 151, 300, 21}));
    EXPECT_EQ(f.exercise.DefinitionRect(1), (ScreenRect{55, 175, 300, 41}));
    EXPECT_EQ(f.exercise.DefinitionRect(3), (ScreenRect{55, 243, 300, 61}));
    // The field starts 5 pixels left of the expression row, at 45, and is 35 + 4 = 39 wide; its
    // picture is one pixel shorter than the field.
    EXPECT_EQ(f.exercise.FieldRect(1), (ScreenRect{45, 174, 39, 41}));
    EXPECT_EQ(f.exercise.PictureRect(1), (ScreenRect{45, 174, 39, 40}));
    EXPECT_FALSE(f.exercise.WordWrap(0));
    EXPECT_TRUE(f.exercise.WordWrap(1));
    // Homes step by width plus 15: 50 + 15 = 65, then 65 + 28 + 15 = 108.
    EXPECT_EQ(f.exercise.Home(0), (ScreenRect{65, 60, 28, 13}));
    EXPECT_EQ(f.exercise.Home(1), (ScreenRect{108, 60, 28, 13}));
}

TEST(PrzenoszenieExercise, ExpressionsEndingBeyond545StartASecondRow) {
    const std::string long20(20, 'w'); // 140 pixels
    const struct {
        const char* name;
        int left;
        int expressions;
        std::vector<std::pair<int, int>> homes;
    } cases[] = {
        // 235 + 15 = 250; 250 + 140 + 15 = 405; 405 + 140 = 545: the row still holds it.
        {"ending at 545", 235, 2, {{250, 60}, {405, 60}}},
        {"ending at 546", 236, 2, {{251, 60}, {251, 80}}},
        {"the fourth of four", 50, 4, {{65, 60}, {220, 60}, {375, 60}, {65, 80}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrzenoszenieFile file;
        for (int k = 0; k < c.expressions; ++k) {
            file.Expressions.push_back({long20, k + 1, 0});
            file.Definitions.push_back({0, "definicja"});
        }
        file.DefinitionWidth = 200;
        Fixture f(std::move(file), c.left);
        for (std::size_t k = 0; k < c.homes.size(); ++k) {
            EXPECT_EQ(f.exercise.Home(static_cast<int>(k)).Left, c.homes[k].first) << k;
            EXPECT_EQ(f.exercise.Home(static_cast<int>(k)).Top, c.homes[k].second) << k;
        }
    }
}

// Field 0 spans x 45 to 83 and y 150 to 171; points outside that box, on the definition text or in
// a field already taken, send the expression home.
TEST(PrzenoszenieExercise, ADropLandsInAFreeFieldOrGoesHome) {
    const struct {
        const char* name;
        bool field0Taken; // by expression 1 before expression 0 is dropped
        std::pair<int, int> point;
        int field; // where expression 0 ends; -1 home
    } cases[] = {
        {"into a free field", false, {50, 160}, 0},
        {"onto the field's top left corner", false, {45, 150}, 0},
        {"onto the field's bottom left corner", false, {45, 171}, 0},
        {"onto the field's right edge, under the definition text", false, {84, 160}, -1},
        {"into a tall field", false, {50, 210}, 1},
        {"over the definition text beside the field", false, {60, 160}, -1},
        {"between two fields", false, {50, 172}, -1},
        {"onto an occupied field", true, {50, 160}, -1},
        {"far from everything", false, {600, 20}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(FourDefinitions());
        if (c.field0Taken) {
            ASSERT_TRUE(f.exercise.Drop(1, 50, 160));
        }
        // Drop returns true only when a field takes the expression.
        EXPECT_EQ(f.exercise.Drop(0, c.point.first, c.point.second), c.field >= 0);
        EXPECT_EQ(f.exercise.PlacedField(0), c.field);
        if (c.field < 0) {
            EXPECT_EQ(f.exercise.ExpressionRect(0), f.exercise.Home(0));
            EXPECT_EQ(f.exercise.PlacedField(1), c.field0Taken ? 0 : -1);
        } else {
            // Centred in the field: 28 of 35 pixels, on the definition's middle.
            const ScreenRect definition = f.exercise.DefinitionRect(c.field);
            EXPECT_EQ(f.exercise.ExpressionRect(0),
                      (ScreenRect{47 + 3, definition.Top + definition.Height / 2 - 6, 28, 13}));
        }
    }
}

// Lifting empties the field before any drop, so the same field can take the expression again.
TEST(PrzenoszenieExercise, LiftingAnExpressionFreesItsFieldAtOnce) {
    Fixture f(FourDefinitions());
    ASSERT_TRUE(f.exercise.Drop(0, 50, 160));
    EXPECT_TRUE(f.exercise.Occupied(0));
    f.exercise.Lift(0);
    EXPECT_FALSE(f.exercise.Occupied(0));
    EXPECT_EQ(f.exercise.PlacedField(0), -1);
    // Dropped back, it takes the same field again.
    EXPECT_TRUE(f.exercise.Drop(0, 50, 160));
    EXPECT_EQ(f.exercise.PlacedField(0), 0);
}

// An expression's Definition is 1-based and maps to field Definition - 1: alfa (1) fits field 0,
// beta (2) does not fit field 2, and delta (4) fits field 3.
TEST(PrzenoszenieExercise, TheCheckSendsOnlyWrongExpressionsHome) {
    Fixture f(FourDefinitions());
    f.exercise.Drop(0, 50, 160); // alfa → pierwsza, right
    f.exercise.Drop(1, 50, 230); // beta → trzecia, wrong
    f.exercise.Drop(3, 50, 260); // delta → czwarta, right; gamma stays home
    EXPECT_FALSE(f.exercise.Check());
    EXPECT_EQ(f.exercise.PlacedField(0), 0);
    EXPECT_EQ(f.exercise.PlacedField(1), -1);
    EXPECT_FALSE(f.exercise.Occupied(2));
    EXPECT_EQ(f.exercise.PlacedField(3), 3);
    // Beta goes to field 1 and gamma to field 2, so every expression is now right.
    f.exercise.Drop(1, 50, 190);
    f.exercise.Drop(2, 50, 230);
    EXPECT_TRUE(f.exercise.Check());
}

// Only four definitions exist, so a Definition of 7 has no field and the solution leaves that
// expression at home.
TEST(PrzenoszenieExercise, TheSolutionPutsEachExpressionAtItsDefinition) {
    PrzenoszenieFile file = FourDefinitions();
    file.Expressions[3].Definition = 7; // no such definition: stays home
    Fixture f(std::move(file));
    f.exercise.Drop(0, 50, 190);
    f.exercise.ShowSolution();
    EXPECT_EQ(f.exercise.PlacedField(0), 0);
    EXPECT_EQ(f.exercise.ExpressionRect(0).Left, 50 + (35 - 28) / 2);
    EXPECT_EQ(f.exercise.PlacedField(2), 2);
    EXPECT_EQ(f.exercise.PlacedField(3), -1);
    EXPECT_EQ(f.exercise.ExpressionRect(3), f.exercise.Home(3));
}

} // namespace
