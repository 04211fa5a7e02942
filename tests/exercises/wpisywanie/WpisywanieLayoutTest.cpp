/*
 * Tests WpisywanieLayout with FixedWidthMeasure, where every character is W wide, so text widths
 * are plain products. Questions stack down from the given origin, each question rectangle followed
 * by its answer line, and all answer lines share one width. FirstOutside reports the first
 * question that leaves a given screen size.
 */
#include "exercises/wpisywanie/WpisywanieLayout.h"
#include "support/FixedWidthMeasure.h"

#include <gtest/gtest.h>

namespace {

constexpr int W = FixedWidthMeasure::CharWidth;

TEST(WpisywanieLayout, StacksQuestionsAndAnswerLinesByTheirExtraLines) {
    WpisywanieContents contents;
    contents.QuestionWidth = 40 * W;
    contents.Questions = {
        {3, 2, std::string(9, 'a'), {"x"}},  // 63 px measured: box 63 + 21 = 84
        {4, 0, std::string(12, 'b'), {"y"}}, // 84 + 28 = 112, the widest
        {5, 1, std::string(60, 'c'), {"z"}}, // more than the question width: 280
    };
    const FixedWidthMeasure measure;
    const WpisywanieLayout layout(contents, 44, 112, measure);
    // Question 2 needs 420 + 140 = 560, which is cut to the question width of 280; that beats 112,
    // so it becomes every answer line's width.
    const int widest = 40 * W;
    // Each line of text is 17 px tall, each extra line adds 17, and a 2 px gap follows each answer
    // line: 112 + 51 + 51 + 2 = 216, then 216 + 17 + 17 + 2 = 252.
    const struct {
        ScreenRect question;
        ScreenRect answer;
        bool wraps;
    } expected[] = {
        {{44, 112, 40 * W, 51}, {44, 163, widest, 51}, true},
        {{44, 216, 40 * W, 17}, {44, 233, widest, 17}, false},
        {{44, 252, 40 * W, 34}, {44, 286, widest, 34}, true},
    };
    ASSERT_EQ(layout.Questions.size(), 3u);
    EXPECT_EQ(layout.AnswerWidth, widest);
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(layout.Questions[k].Question, expected[k].question);
        EXPECT_EQ(layout.Questions[k].Answer, expected[k].answer);
        EXPECT_EQ(layout.Questions[k].Wraps, expected[k].wraps);
    }
    // Question 2's answer line ends at 286 + 34 = 320, which is past a height of 300. From
    // question 0 on, 44 + 280 = 324 is past a width of 300.
    EXPECT_EQ(layout.FirstOutside(640, 480), std::nullopt);
    EXPECT_EQ(layout.FirstOutside(640, 300), 2);
    EXPECT_EQ(layout.FirstOutside(300, 480), 0);
}

TEST(WpisywanieLayout, AShortQuestionGetsAThirdMoreThanItsText) {
    WpisywanieContents contents;
    contents.QuestionWidth = 300;
    contents.Questions = {{3, 0, std::string(10, 'a'), {}}};
    const WpisywanieLayout layout(contents, 0, 0, FixedWidthMeasure());
    // 70 + 70 / 3 = 70 + 23 = 93, because integer division drops the remainder.
    EXPECT_EQ(layout.AnswerWidth, 10 * W + 10 * W / 3);
}

} // namespace
