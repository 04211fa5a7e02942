#include "exercises/przecinki/PrzecinkiLayout.h"
#include "support/FixedWidthMeasure.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int W = FixedWidthMeasure::CharWidth;
constexpr int H = FixedWidthMeasure::TextHeight;

// A font whose bold comma is far wider than a space, so that commas make the text wrap.
class WideCommaMeasure : public FixedWidthMeasure {
public:
    int Width(std::string_view text) const override {
        return FixedWidthMeasure::Width(text) +
               5 * W * static_cast<int>(std::ranges::count(text, ','));
    }
};

PrzecinkiExercise Exercise(const std::string& text) {
    return PrzecinkiExercise(ParsePrzecinkiFile({text}, "x.znk"));
}

PrzecinkiLayout LayOut(const PrzecinkiExercise& exercise, const TextMeasure& measure,
                       int boxWidth) {
    return PrzecinkiLayout(exercise, PrzecinkiMeasures(exercise.Words(), measure, measure),
                           boxWidth);
}

PrzecinkiLayout::Extent MostLines(const PrzecinkiExercise& exercise, const TextMeasure& measure,
                                  int boxWidth) {
    return PrzecinkiLayout::MostLines(PrzecinkiMeasures(exercise.Words(), measure, measure),
                                      boxWidth);
}

// "Ala" takes 7 characters with its mark and gap (49 pixels) and moves the next word on by
// 3 + 1 + 3 characters less two pixels (47): two such words fit in 100 pixels, three do not.
TEST(PrzecinkiLayout, WordsWrapWhenTheirGroupPassesTheRightEdge) {
    const FixedWidthMeasure measure;
    const PrzecinkiLayout layout = LayOut(Exercise("Ala, ma kot psa"), measure, 100);
    EXPECT_EQ(layout.LineHeight(), H);
    EXPECT_EQ(layout.Places(),
              (std::vector<PrzecinkiPlace>{
                  {0, 0, 7 * W}, {7 * W - 2, 0, 6 * W}, {0, H, 7 * W}, {47, H, 7 * W}}));
    EXPECT_EQ(layout.LineStarts(), (std::vector<int>{0, 2}));
}

TEST(PrzecinkiLayout, AWordWiderThanTheBoxStandsAloneWithoutABlankLineBefore) {
    const FixedWidthMeasure measure;
    const PrzecinkiLayout layout = LayOut(Exercise("Konstantynopolita\xf1"
                                                   "czyk a"),
                                          measure, 60);
    EXPECT_EQ(layout.LineStarts(), (std::vector<int>{0, 1}));
    EXPECT_EQ(layout.Places().front().Y, 0);
}

struct HitCase {
    const char* name;
    int x;
    int y;
    std::optional<int> slot;
};

// Slot 0's group ends at 49 and the gap is 21 wide: its zone runs from x = 39 to 60.
const HitCase HitCases[] = {
    {"just left of the zone", 38, 5, std::nullopt},
    {"the zone's left edge", 39, 5, 0},
    {"the zone's right edge", 60, 5, 0},
    {"just right of the zone", 61, 5, std::nullopt},
    {"on the border of two lines the upper one wins", 40, H, 0},
    {"the second line", 40, H + 1, 2},
    {"below the text", 40, 2 * H + 1, std::nullopt},
    {"the word itself is no zone", 5, 5, std::nullopt},
};

TEST(PrzecinkiLayout, AClickHitsTheSlotZoneBehindAWord) {
    const FixedWidthMeasure measure;
    const PrzecinkiLayout layout = LayOut(Exercise("Ala ma kot psa"), measure, 100);
    for (const HitCase& c : HitCases)
        EXPECT_EQ(layout.SlotAt(c.x, c.y), c.slot) << c.name;
    EXPECT_EQ(layout.CursorPlace(2, 30, 120), (PrzecinkiPoint{30 + 7 * W - 12, 120 + H}));
}

TEST(PrzecinkiLayout, TheLineLimitCountsTheWidestMarksTheTextCanGet) {
    const WideCommaMeasure measure;
    // With empty slots both words fit on one line; with commas they cannot.
    PrzecinkiExercise exercise = Exercise("ab cd");
    EXPECT_EQ(LayOut(exercise, measure, 110).LineStarts().size(), 1u);
    exercise.StoreCursorText(",");
    EXPECT_EQ(LayOut(exercise, measure, 110).LineStarts().size(), 2u);
    EXPECT_EQ(MostLines(exercise, measure, 110).Lines, 2);

    std::string fifty;
    for (int i = 0; i < PrzecinkiMaxLines; ++i)
        fifty += "abcdefgh ";
    const auto atLimit = MostLines(Exercise(fifty), measure, 60);
    EXPECT_EQ(atLimit.Lines, PrzecinkiMaxLines);
    EXPECT_FALSE(atLimit.FirstWordBeyondLimit);
    const auto beyond = MostLines(Exercise(fifty + "x"), measure, 60);
    EXPECT_EQ(beyond.Lines, PrzecinkiMaxLines + 1);
    EXPECT_EQ(beyond.FirstWordBeyondLimit, PrzecinkiMaxLines);
}

} // namespace
