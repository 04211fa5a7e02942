/*
 * Tests TrueFalseExercise's answer state. Clicks set one answer per statement, and Check wipes
 * wrong answers, or every answer when all answers are alike. Hovering switches a mark to its
 * lighter picture, and ShowSolution sets every correct answer. Helpers build a file from a "P"/"F"
 * string and turn the answers back into a "T"/"F"/"-" string, so each case fits on one table row.
 */
#include "exercises/truefalse/TrueFalseExercise.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "P" and "F" per statement, as the file marks them.
TrueFalseFile FileOf(const std::string& correct) {
    TrueFalseFile file;
    // The headings and width are never checked here; they only make the file complete.
    file.Headings = {std::vector<std::string>{"Prawda"}, std::vector<std::string>{"Fa\xb3sz"}};
    file.StatementWidth = 300;
    for (const char mark : correct)
        file.Statements.push_back({0, mark == 'P', "zdanie", 0});
    return file;
}

// "T" clicks the "true" mark, "F" the "false" one, "-" leaves the statement alone.
void Answer(TrueFalseExercise& exercise, const std::string& clicks) {
    for (std::size_t k = 0; k < clicks.size(); ++k) {
        if (clicks[k] != '-')
            exercise.Click(static_cast<int>(k),
                           clicks[k] == 'T' ? MarkColumn::True : MarkColumn::False);
    }
}

// The answers as "T", "F" and "-" (not answered).
std::string Answers(const TrueFalseExercise& exercise) {
    std::string answers;
    for (int k = 0; k < exercise.StatementCount(); ++k) {
        switch (exercise.Answer(k)) {
        case TrueFalseAnswer::True:
            answers += 'T';
            break;
        case TrueFalseAnswer::False:
            answers += 'F';
            break;
        case TrueFalseAnswer::None:
            answers += '-';
            break;
        }
    }
    return answers;
}

struct CheckCase {
    const char* name;
    std::string correct;
    std::string clicks;
    std::string afterCheck;
    bool allRight;
};

// "PPF" answered "TTT" is wiped completely even though two answers are right. "FFT" on "PFP" wipes
// only the first answer. A single statement is always wiped, because one answer is always all
// alike.
const CheckCase CheckCases[] = {
    {"a right set solves", "PFP", "TFT", "TFT", true},
    {"three true wipe all, two of them right", "PPF", "TTT", "---", false},
    {"all false wiped too", "PFF", "FFF", "---", false},
    {"unanswered is wrong, the right keep their marks", "PFP", "TF-", "TF-", false},
    {"a wrong answer is wiped", "PFP", "FFT", "-FT", false},
    {"nothing answered", "PF", "--", "--", false},
    {"all-true answers can never be right", "PP", "TT", "--", false},
    {"a single statement is always all alike", "P", "T", "-", false},
};

TEST(TrueFalseExercise, CheckWipesAlikeAndWrongAnswers) {
    for (const CheckCase& c : CheckCases) {
        SCOPED_TRACE(c.name);
        TrueFalseExercise exercise(FileOf(c.correct));
        Answer(exercise, c.clicks);
        // Check returns true only when every statement is answered correctly and not every answer
        // is the same.
        EXPECT_EQ(exercise.Check(), c.allRight);
        EXPECT_EQ(Answers(exercise), c.afterCheck);
        // A wiped statement shows two empty marks; a kept one its chosen mark.
        for (int k = 0; k < exercise.StatementCount(); ++k) {
            const char kept = c.afterCheck[static_cast<std::size_t>(k)];
            EXPECT_EQ(exercise.Picture(k, MarkColumn::True),
                      kept == 'T' ? MarkPicture::Chosen : MarkPicture::NotChosen);
            EXPECT_EQ(exercise.Picture(k, MarkColumn::False),
                      kept == 'F' ? MarkPicture::Chosen : MarkPicture::NotChosen);
        }
    }
}

struct HoverCase {
    const char* name;
    std::string clicks; // before the mouse comes
    MarkColumn column;
    MarkPicture entered;
    MarkPicture left;
};

const HoverCase HoverCases[] = {
    {"over an unanswered mark", "-", MarkColumn::True, MarkPicture::HoverNotChosen,
     MarkPicture::NotChosen},
    {"over the chosen true mark", "T", MarkColumn::True, MarkPicture::HoverChosen,
     MarkPicture::Chosen},
    {"over the other mark of a true answer", "T", MarkColumn::False, MarkPicture::HoverNotChosen,
     MarkPicture::NotChosen},
    {"over the chosen false mark", "F", MarkColumn::False, MarkPicture::HoverChosen,
     MarkPicture::Chosen},
};

TEST(TrueFalseExercise, HoverShowsTheLighterFormAndLeavingRestoresIt) {
    for (const HoverCase& c : HoverCases) {
        SCOPED_TRACE(c.name);
        TrueFalseExercise exercise(FileOf("PF"));
        Answer(exercise, c.clicks);
        // Entering and then leaving the same mark restores the picture the answer gives it.
        exercise.MouseEnter(0, c.column);
        EXPECT_EQ(exercise.Picture(0, c.column), c.entered);
        exercise.MouseLeave(0, c.column);
        EXPECT_EQ(exercise.Picture(0, c.column), c.left);
    }
}

// A click under the mouse shows the plain picture until the mouse comes back.
TEST(TrueFalseExercise, AClickUnderTheMouseShowsThePlainChosenMark) {
    TrueFalseExercise exercise(FileOf("PF"));
    exercise.Click(0, MarkColumn::False);
    exercise.MouseEnter(0, MarkColumn::True);
    // The answer switches from false to true with one click, and the false mark drops back to
    // NotChosen.
    exercise.Click(0, MarkColumn::True);
    EXPECT_EQ(exercise.Answer(0), TrueFalseAnswer::True);
    EXPECT_EQ(exercise.Picture(0, MarkColumn::True), MarkPicture::Chosen);
    EXPECT_EQ(exercise.Picture(0, MarkColumn::False), MarkPicture::NotChosen);
    EXPECT_EQ(exercise.Answer(1), TrueFalseAnswer::None);
}

TEST(TrueFalseExercise, TheSolutionMarksEveryCorrectAnswer) {
    TrueFalseExercise exercise(FileOf("PFFP"));
    // Against "PFFP", the wrong first answer is corrected, the unanswered third is filled, and the
    // right answers stay.
    Answer(exercise, "FF-T");
    exercise.ShowSolution();
    EXPECT_EQ(Answers(exercise), "TFFT");
    EXPECT_EQ(exercise.Picture(0, MarkColumn::True), MarkPicture::Chosen);
    EXPECT_EQ(exercise.Picture(0, MarkColumn::False), MarkPicture::NotChosen);
    EXPECT_EQ(exercise.Picture(2, MarkColumn::False), MarkPicture::Chosen);
}

} // namespace
