/*
 * Turns free-flowing text into ZazBlokiWord entries and finds authoring traps in the result.
 * ParseZazBlokiFile feeds every raw word of every line, with its 1-based line number, to one
 * Reader. Reader keeps a running block number, an answer flag and two pending mark sets. A '#'
 * token starts a new block, a '$' token starts answer words, and a marker ends the answer run.
 * FindZazBlokiTraps walks the finished words block by block, relying on block numbers only rising.
 */
#include "ZazBlokiFile.h"

#include "shell/ContentError.h"
#include "shell/FlowingText.h"

#include <array>
#include <string_view>

namespace {

// What a marker does to the words it reaches.
struct WordMarks {
    bool Bold = false;
    bool Italic = false;
    bool Barrier = false;

    // Marks only ever accumulate. Reader clears them by assigning new WordMarks values.
    void Add(const WordMarks& other) {
        Bold = Bold || other.Bold;
        Italic = Italic || other.Italic;
        Barrier = Barrier || other.Barrier;
    }
};

struct Marker {
    char Sign;
    WordMarks Marks;
};

// Each sign adds one mark. A bold word becomes unclickable, and the others set Italic or Barrier
// on the stored word.
constexpr std::array<Marker, 3> Markers{{
    {'|', {.Barrier = true}},
    {'%', {.Bold = true}},
    {'^', {.Italic = true}},
}};

class Reader {
public:
    explicit Reader(const std::string& fileName)
        : m_fileName(fileName) {}

    // Answers false once the file holds more words than the exercise does.
    bool Take(std::string_view rawWord, int line) {
        std::string token = RewriteFlowingWord(rawWord);
        // A token may carry several different markers, and only the first occurrence of each is
        // removed.
        for (const Marker& marker : Markers) {
            const std::size_t at = token.find(marker.Sign);
            if (at == std::string::npos)
                continue;
            m_next.Add(marker.Marks);
            // Any marker, glued or standalone, ends the current answer run until the next '$'.
            m_inAnswer = false;
            // A lone marker is consumed whole and affects only the next stored word. For example,
            // "%" makes the following word bold, while "%word" makes both "word" and the word
            // after it bold.
            if (token.size() == 1)
                return true;
            // Glued to a word, the marker reaches the word after it as well.
            token.erase(at, 1);
            m_afterNext.Add(marker.Marks);
        }
        // These tests come after marker removal, so "|#" is also read as a block sign.
        if (token == "#") {
            ++m_block;
            m_inAnswer = false;
            return true;
        }
        if (token == "$") {
            m_inAnswer = true;
            return true;
        }
        // The limit counts stored words only, and the error names the line of the word that would
        // exceed it.
        if (static_cast<int>(m_words.size()) == ZazBlokiMaxWords)
            throw ContentError(m_fileName, line,
                               "tekst ma więcej wyrazów, niż mieści ćwiczenie (najwyżej " +
                                   std::to_string(ZazBlokiMaxWords) + ")");
        m_words.push_back({.Text = std::move(token),
                           .Block = m_block,
                           .Answer = m_inAnswer,
                           .Clickable = !m_next.Bold,
                           .Italic = m_next.Italic,
                           .Barrier = m_next.Barrier,
                           .Line = line});
        // The marks pending for the word after this one move up to the next word.
        m_next = m_afterNext;
        m_afterNext = {};
        return true;
    }

    std::vector<ZazBlokiWord> Words() && { return std::move(m_words); }

private:
    const std::string& m_fileName;
    std::vector<ZazBlokiWord> m_words;
    WordMarks m_next;      // for the next word stored
    WordMarks m_afterNext; // for the one after it
    int m_block = 1;
    bool m_inAnswer = false;
};

} // namespace

std::vector<ZazBlokiWord> ParseZazBlokiFile(const std::vector<std::string>& lines,
                                            const std::string& fileName) {
    Reader reader(fileName);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        ForEachRawWord(lines[i],
                       [&reader, line](std::string_view word) { return reader.Take(word, line); });
    }
    // Words() is callable only on an rvalue and moves the vector out of the reader.
    std::vector<ZazBlokiWord> words = std::move(reader).Words();
    // Nothing to mark: every check would find the whole (empty) text marked and refuse it.
    if (words.empty())
        throw ContentError(fileName, static_cast<int>(lines.size()),
                           "plik nie zawiera żadnego wyrazu do pokazania");
    return words;
}

std::vector<ZazBlokiTrap> FindZazBlokiTraps(const std::vector<ZazBlokiWord>& words) {
    std::vector<ZazBlokiTrap> traps;
    bool anyAnswer = false;
    bool allAnswer = true;
    for (std::size_t first = 0; first < words.size();) {
        // Blocks are runs of words, since block numbers only count up.
        std::size_t end = first;
        bool answer = false;
        bool other = false;
        bool hittable = false;
        // The run ends at the first word with a different block number.
        for (; end < words.size() && words[end].Block == words[first].Block; ++end) {
            const ZazBlokiWord& word = words[end];
            (word.Answer ? answer : other) = true;
            // A word whose text is "@" does not count toward the block being clickable.
            hittable = hittable || (word.Hittable() && word.Text != "@");
            // A '#' or '$' glued to other text was stored as a plain word rather than read as a
            // sign.
            for (const auto& [sign, kind] : {std::pair{'#', ZazBlokiTrapKind::GluedBlockSign},
                                             std::pair{'$', ZazBlokiTrapKind::GluedAnswerSign}}) {
                if (word.Text.find(sign) != std::string::npos)
                    traps.push_back({kind, word.Line, word.Text});
            }
        }
        const ZazBlokiWord& head = words[first];
        if (answer && other)
            traps.push_back({ZazBlokiTrapKind::MixedBlock, head.Line, head.Text});
        // An answer block with no hittable word can never be marked by a click.
        if (answer && !hittable)
            traps.push_back({ZazBlokiTrapKind::UnclickableBlock, head.Line, head.Text});
        anyAnswer = anyAnswer || answer;
        allAnswer = allAnswer && !other;
        first = end;
    }
    if (!anyAnswer)
        traps.push_back({ZazBlokiTrapKind::NoAnswer, 1, {}});
    else if (allAnswer)
        traps.push_back({ZazBlokiTrapKind::AllAnswer, 1, {}});
    return traps;
}
