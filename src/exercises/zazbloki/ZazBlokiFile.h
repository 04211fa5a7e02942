#pragma once

#include <string>
#include <vector>

// One word of a block marking passage as its file gives it.
struct ZazBlokiWord {
    std::string Text;      // as shown: markers gone, quotation marks converted; may start with
                           // indent marks, or be "@", a line break
    int Block = 1;         // counted from 1 in file order
    bool Answer = false;   // the pupil is to mark it
    bool Clickable = true; // false for a bold word ("%")
    bool Italic = false;   // "^"
    bool Barrier = false;  // "|": drawn plain, never clicked
    int Line = 0;          // the file line it stands on, 1-based, for messages

    // Whether a click on the word marks its block.
    bool Hittable() const { return Clickable && !Italic && !Barrier; }
};

inline constexpr int ZazBlokiMaxWords = 300;

// Reads a ".zab" file from its lines (Windows-1250 bytes): words cut at single spaces, with
// "|", "%" and "^" as markers for the next word (and, glued to a word, for that word and the
// one after it), "#" starting a new block and "$" a run of answer words. A file with more words
// than the exercise holds, or with none, raises a ContentError naming `fileName` and the line.
std::vector<ZazBlokiWord> ParseZazBlokiFile(const std::vector<std::string>& lines,
                                            const std::string& fileName);

// What a teacher cannot see by reading a ".zab" file but the pupil would meet.
enum class ZazBlokiTrapKind {
    MixedBlock,       // a block of answer and other words: marked together, never right
    UnclickableBlock, // an answer block none of whose words takes a click
    NoAnswer,         // no answer word: the first check is right without any marking
    AllAnswer,        // every word is an answer word: marking everything is turned away
    GluedBlockSign,   // "#" glued to a word: shown as text, starts no block
    GluedAnswerSign,  // "$" glued to a word: shown as text, starts no answer run
};

struct ZazBlokiTrap {
    ZazBlokiTrapKind Kind;
    int Line;         // 1-based
    std::string Word; // the word concerned, as shown (Windows-1250); the block's first word
};

std::vector<ZazBlokiTrap> FindZazBlokiTraps(const std::vector<ZazBlokiWord>& words);
