#pragma once

#include "WpisywanieFile.h"
#include "shell/ScreenRect.h"
#include "shell/TextMeasure.h"

#include <optional>
#include <string>
#include <vector>

// Where one question lands on the screen: its label, and below it the answer line that the
// answer box and the answer label share.
struct WpisywanieQuestionPlace {
    ScreenRect Question;
    ScreenRect Answer;
    bool Wraps = false; // the answer wraps its words only when it has extra lines
};

// The questions one under the other from the work area's top left corner, in screen pixels.
// Every answer line is as wide as the widest of them, and each is sized by its question's text
// in the screen's font: a third more than the text, but never wider than the question label.
struct WpisywanieLayout {
    static constexpr int LineHeight = 17;
    static constexpr int Gap = 2;

    std::vector<WpisywanieQuestionPlace> Questions;
    int AnswerWidth = 0;

    WpisywanieLayout(const WpisywanieContents& contents, int left, int top,
                     const TextMeasure& measure);

    // The first question (0-based) whose label or answer line leaves a stage of the given
    // size, so that the pupil would see it cut off.
    std::optional<int> FirstOutside(int stageWidth, int stageHeight) const;
};

// Refuses with a ContentError naming `fileName`, the line and the screen's size an exercise
// whose questions, laid out as given, would run off the 640×480 screen and be shown cut off.
void RefuseQuestionsOutsideStage(const WpisywanieContents& contents, const WpisywanieLayout& layout,
                                 const std::string& fileName);
