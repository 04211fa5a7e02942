/*
 * Stacks the typed answers questions down the screen and refuses a file whose questions would
 * leave the 640×480 stage. The constructor places each question label with its answer line below
 * it. Only after every question is measured does it give all answer lines the widest box width.
 * FirstOutside walks those places in order, and RefuseQuestionsOutsideStage turns the first one it
 * finds into a ContentError carrying that question's file line. That index is also used on
 * contents, so the layout and the contents must come from the same file.
 */
#include "WpisywanieLayout.h"

#include "shell/ContentError.h"

#include <algorithm>

WpisywanieLayout::WpisywanieLayout(const WpisywanieContents& contents, int left, int top,
                                   const TextMeasure& measure) {
    int y = top;
    for (const WpisywanieQuestion& question : contents.Questions) {
        const int measured = measure.Width(question.Text);
        // The third is an integer division: text measured at 90 gives 90 + 30 = 120, which is cut
        // to 100 if the label is 100 wide.
        const int boxWidth = std::min(measured + measured / 3, contents.QuestionWidth);
        AnswerWidth = std::max(AnswerWidth, boxWidth);
        const int height = LineHeight * (question.ExtraLines + 1);
        WpisywanieQuestionPlace place;
        place.Question = {left, y, contents.QuestionWidth, height};
        // The width is 0 for now, because the widest box is known only after this loop; the second
        // loop sets it.
        place.Answer = {left, y + height, 0, height};
        place.Wraps = question.ExtraLines > 0;
        Questions.push_back(place);
        // The next question starts below the label, the answer line and the gap: with one extra
        // line that is 34 + 34 + 2 = 70 pixels down.
        y += height + height + Gap;
    }
    for (WpisywanieQuestionPlace& place : Questions)
        place.Answer.Width = AnswerWidth;
}

std::optional<int> WpisywanieLayout::FirstOutside(int stageWidth, int stageHeight) const {
    for (std::size_t k = 0; k < Questions.size(); ++k) {
        const WpisywanieQuestionPlace& place = Questions[k];
        const int right = std::max(place.Question.Left + place.Question.Width,
                                   place.Answer.Left + place.Answer.Width);
        if (place.Question.Left < 0 || place.Question.Top < 0 || right > stageWidth ||
            place.Answer.Bottom() > stageHeight)
            return static_cast<int>(k);
    }
    return std::nullopt;
}

void RefuseQuestionsOutsideStage(const WpisywanieContents& contents, const WpisywanieLayout& layout,
                                 const std::string& fileName) {
    constexpr int StageWidth = 640;
    constexpr int StageHeight = 480;
    const std::optional<int> outside = layout.FirstOutside(StageWidth, StageHeight);
    if (!outside)
        return;
    const auto index = static_cast<std::size_t>(*outside);
    const WpisywanieQuestionPlace& place = layout.Questions[index];
    const int right = std::max(place.Question.Left + place.Question.Width,
                               place.Answer.Left + place.Answer.Width);
    throw ContentError(
        fileName, contents.Questions[index].Line,
        "pytanie nr " + std::to_string(*outside + 1) + " nie mieści się na ekranie " +
            std::to_string(StageWidth) + "×" + std::to_string(StageHeight) + ": od punktu (" +
            std::to_string(place.Question.Left) + ", " + std::to_string(place.Question.Top) +
            ") sięga do (" + std::to_string(right) + ", " + std::to_string(place.Answer.Bottom()) +
            "); zmniejsz szerokość pytań, ich liczbę albo dodatkowe wiersze, albo przesuń "
            "ramkę w opisie ćwiczenia");
}
