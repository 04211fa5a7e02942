#pragma once

#include <string>
#include <vector>

// One question of a typed answers exercise as its file gives it.
struct WpisywanieQuestion {
    static constexpr int MaxExtraLines = 2;
    static constexpr int MaxAnswers = 5;

    int Line = 0;       // of the file, 1-based, for messages
    int ExtraLines = 0; // the question and its answer line are each 17 × (ExtraLines + 1) high
    std::string Text;   // as shown: "<" and ">" already the Polish quotation marks
    std::vector<std::string> Answers; // in file order, "<" and ">" as written
};

struct WpisywanieContents {
    int QuestionWidth = 0;
    std::vector<WpisywanieQuestion> Questions;
};

inline constexpr int WpisywanieMaxQuestions = 10;
// Wider than the stage, a question label could not be shown whole.
inline constexpr int WpisywanieMaxQuestionWidth = 640;

// Reads a ".wpi" file from its lines (Windows-1250 bytes): an 11-character label and the
// question count, an 8-character label and the question width, then one question per line.
// Anything the exercise could not be run with raises a ContentError naming `fileName`, the line
// and the limit.
WpisywanieContents ParseWpisywanieFile(const std::vector<std::string>& lines,
                                       const std::string& fileName);
