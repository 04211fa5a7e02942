#pragma once

#include <string>
#include <vector>

// One item of a typed expressions exercise: a bold prompt and the answers that lock its field.
struct WpisywanieWyrItem {
    static constexpr int MaxAnswers = 5;

    std::string Prompt;
    std::vector<std::string> Answers; // in file order, never empty texts, at most MaxAnswers
    // Whatever the line holds after the answers its digit announced; the program never reads
    // it, so the checker points it out.
    std::string Unread;
};

struct WpisywanieWyrFile {
    static constexpr int MaxItems = 12;
    static constexpr int MaxRowSpacing = 100;
    // Longer texts could not stand in a field or beside one on a 640 pixels wide screen.
    static constexpr int MaxTextLength = 100;

    int RowSpacing = 0;
    std::vector<WpisywanieWyrItem> Items; // 1 to MaxItems
};

// Reads a ".wp1" file from its lines (Windows-1250 bytes): an 11-character label and the item
// count, an 11-character label and the row spacing, then one line per item: the answer-count
// digit, one separator character, the prompt up to the first "*" and the answers, each up to
// the next "*". Anything the exercise could not be run with raises a ContentError naming
// `fileName`, the line and the limit.
WpisywanieWyrFile ParseWpisywanieWyrFile(const std::vector<std::string>& lines,
                                         const std::string& fileName);
