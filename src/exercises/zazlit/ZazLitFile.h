#pragma once

#include "exercises/KindRegistration.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int ZazLitMaxLetters = 10000;

// The markup of a letter-marking passage: a word "@" by itself breaks the line, and "$" makes
// the next letter drawn one to be marked, taking no room itself.
inline constexpr std::string_view ZazLitLineBreak = "@";
inline constexpr char ZazLitMarker = '$';

// One step through a passage in drawing order. Text views into the passage, so its position
// there can be told from Text.data().
struct ZazLitStep {
    enum class Kind {
        LineBreak, // a word "@" by itself
        Word,      // any other word, before its markers and letters; may be empty
        Marker,    // a "$" inside the word
        Letter,    // any other character of the word
    };
    Kind Type;
    std::string_view Text; // the word for LineBreak and Word, the one character otherwise
};

// Goes through a passage as it is drawn, cut into words at single spaces, handing each step
// to `visit` until it answers false. The one place that knows the markup: the reader, the
// layout and the checker all walk the passage through it.
void WalkZazLitPassage(std::string_view passage,
                       const std::function<bool(const ZazLitStep&)>& visit);

// A ".zal" file as one passage: every line read whole, each "<" and ">" turned into the Polish
// quotation marks, the lines joined with nothing between them. Remembers where each file line
// begins in the passage, so that a fault found in the passage can name its line.
struct ZazLitText {
    std::string Passage;
    std::vector<std::size_t> LineStarts;

    explicit ZazLitText(const std::vector<std::string>& lines);
    // The 1-based file line that holds the passage's byte at `offset`.
    int LineOf(std::size_t offset) const;
    // Where a view into the passage begins.
    std::size_t OffsetOf(std::string_view inPassage) const {
        return static_cast<std::size_t>(inPassage.data() - Passage.data());
    }
};

// Reads a ".zal" file from its lines (Windows-1250 bytes) into its passage. A passage of more
// letters than ZazLitMaxLetters raises a ContentError naming `fileName` and the line where the
// letter over the limit stands.
std::string ParseZazLitFile(const std::vector<std::string>& lines, const std::string& fileName);

// What a teacher cannot see by reading the file but the pupil will meet: no letter to mark at
// all, markers that land elsewhere than they seem to, "@" drawn as a letter, lines that run
// together. The file must be one ParseZazLitFile accepts.
std::vector<ExerciseFileWarning> ZazLitWarnings(const std::vector<std::string>& lines);
