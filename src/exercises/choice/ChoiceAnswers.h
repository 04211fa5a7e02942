#pragma once

#include "shell/ScreenRect.h"

#include <string>
#include <vector>

// One answer of a choice exercise as its file line gives it.
struct ChoiceAnswer {
    std::string Text; // Polish quotation marks already in place
    bool IsRight = false;
    bool TwoLine = false; // drawn in a box two lines high, wrapped at the answer area's width

    bool operator==(const ChoiceAnswer&) const = default;
};

// An answer line: an optional "!" (TwoLine), the text, "*", then the digit "1" (right) or "0"
// (wrong). `Rest` is what follows the digit, for the kind that reads more from it. A line
// without "*" or without a digit after it raises a ContentError naming the file and line.
struct ChoiceAnswerLine {
    ChoiceAnswer Answer;
    std::string Rest;
};
ChoiceAnswerLine ReadChoiceAnswerLine(const std::string& line, const std::string& fileName,
                                      int lineNumber);

// Where an answer's label and its marker picture go in the answer column. A one-line answer
// is OneLineHeight high (its label as high as its text, at least) with the marker two pixels
// above its top; a TwoLine answer is TwoLineHeight high at the area's width with the marker
// four pixels below. Answers stand AnswerGap apart; markers MarkerOffset left of the labels.
struct AnswerPlace {
    ScreenRect Label; // a one-line label's width is left to the label's text (0 here)
    int MarkerLeft = 0;
    int MarkerTop = 0;

    bool operator==(const AnswerPlace&) const = default;
};

struct AnswerArea {
    int Left = 0;
    int Top = 0;
    int Width = 0;
};

inline constexpr int OneLineHeight = 16;
inline constexpr int TwoLineHeight = 32;
inline constexpr int AnswerGap = 10;
inline constexpr int MarkerOffset = 26;

// `oneLineHeight` is a one-line label's height once its text is set: OneLineHeight, or the
// font's own height when that is larger, as an auto-sized label grows to its text.
std::vector<AnswerPlace> LayOutAnswerColumn(const std::vector<ChoiceAnswer>& answers,
                                            const AnswerArea& area, int oneLineHeight);
