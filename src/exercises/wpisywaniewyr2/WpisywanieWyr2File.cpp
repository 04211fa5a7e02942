/*
 * Reads a gap passage file. The first line holds a labelled slot width. The passage runs on the
 * lines up to one that reads exactly "POPRAWNE:", and after it comes one line of accepted answers
 * per gap, in passage order. PassageReader walks the passage word by word: a marker word ($, +, &
 * or _) makes the next word a gap and says which side of it has no space. The reader counts words
 * and gaps against their limits as they come. In Finish it refuses a passage that ends on a marker
 * or holds no gap. Errors throw a ContentError with the 1-based line.
 */
#include "WpisywanieWyr2File.h"

#include "exercises/LabelledNumber.h"
#include "shell/ContentError.h"
#include "shell/FlowingText.h"
#include "shell/Numbers.h"
#include "shell/TextServices.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int LabelLength = 11;
constexpr std::string_view AnswersHeading = "POPRAWNE:";

struct GapMarker {
    bool NoSpaceBefore = false;
    bool NoSpaceAfter = false;
};

// "$" keeps spaces on both sides of the gap, "+" drops the one after it, "&" the one before it,
// and "_" both.
std::optional<GapMarker> MarkerOf(std::string_view word) {
    if (word == "$")
        return GapMarker{};
    if (word == "+")
        return GapMarker{false, true};
    if (word == "&")
        return GapMarker{true, false};
    if (word == "_")
        return GapMarker{true, true};
    return std::nullopt;
}

class PassageReader {
public:
    explicit PassageReader(const std::string& fileName)
        : m_fileName(fileName) {}

    void ReadLine(std::string_view line, int lineNumber) {
        // The pending marker survives between calls, so a marker at the end of one line makes the
        // first word of the next line the gap.
        ForEachRawWord(line, [&](std::string_view raw) {
            if (!m_marker) {
                if ((m_marker = MarkerOf(raw))) {
                    m_markerLine = lineNumber;
                    return true;
                }
                Add({RewriteFlowingWord(raw), false, false, false, lineNumber});
                return true;
            }
            std::string placeholder = RewriteFlowingWord(raw);
            // Any star left after RewriteFlowingWord becomes a space, so a placeholder can show
            // several words.
            std::ranges::replace(placeholder, '*', ' ');
            Add({std::move(placeholder), true, m_marker->NoSpaceBefore, m_marker->NoSpaceAfter,
                 lineNumber});
            m_marker.reset();
            return true;
        });
    }

    std::vector<Wyr2Word> Finish(int gapCount) {
        if (m_marker)
            throw ContentError(m_fileName, m_markerLine,
                               "po znaku luki nie ma już wyrazu; luka musi mieć swój tekst");
        if (gapCount == 0)
            throw ContentError(m_fileName, m_words.empty() ? 2 : m_words.back().Line,
                               "w tekście nie ma ani jednej luki (znaku „$”, „+”, „&” lub „_” "
                               "przed wyrazem)");
        return std::move(m_words);
    }

    int GapCount() const { return m_gaps; }

private:
    // Held by reference, so the reader must not outlive the file name it was given.
    const std::string& m_fileName;
    std::vector<Wyr2Word> m_words;
    std::optional<GapMarker> m_marker;
    int m_markerLine = 0;
    int m_gaps = 0;

    void Add(Wyr2Word word) {
        // Checked before adding, so the word that would be one too many is the one reported.
        if (static_cast<int>(m_words.size()) == Wyr2MaxWords)
            throw ContentError(m_fileName, word.Line,
                               "tekst ma więcej niż " + std::to_string(Wyr2MaxWords) +
                                   " wyrazów; ćwiczenie mieści najwyżej " +
                                   std::to_string(Wyr2MaxWords));
        // The gap count rises before the comparison, so the first gap past Wyr2MaxGaps throws on
        // its own line.
        if (word.Gap && ++m_gaps > Wyr2MaxGaps)
            throw ContentError(m_fileName, word.Line,
                               "tekst ma więcej niż " + std::to_string(Wyr2MaxGaps) +
                                   " luk; ćwiczenie mieści najwyżej " +
                                   std::to_string(Wyr2MaxGaps));
        m_words.push_back(std::move(word));
    }
};

// Each answer ends at a "*", the last one may end at the line's end. Blank answers are left out:
// a typed answer is never blank, so one could never be matched.
std::vector<std::string> ReadAnswers(std::string_view line, const std::string& fileName,
                                     int lineNumber) {
    std::vector<std::string> answers;
    // For " tak* yes**" the answers are "tak" and "yes". The empty text between the last two stars
    // is skipped, and the loop stops once nothing is left.
    while (!line.empty()) {
        const std::size_t star = line.find('*');
        std::string answer = Trim(line.substr(0, star));
        line.remove_prefix(star == line.npos ? line.size() : star + 1);
        if (answer.empty())
            continue;
        // Only kept answers count towards the limit.
        if (static_cast<int>(answers.size()) == Wyr2MaxAnswers)
            throw ContentError(fileName, lineNumber,
                               "luka ma więcej niż " + std::to_string(Wyr2MaxAnswers) +
                                   " poprawnych odpowiedzi; ćwiczenie mieści najwyżej " +
                                   std::to_string(Wyr2MaxAnswers));
        answers.push_back(std::move(answer));
    }
    return answers;
}

} // namespace

Wyr2File ParseWpisywanieWyr2File(const std::vector<std::string>& lines,
                                 const std::string& fileName) {
    Wyr2File file;
    // Every slot is two pixels wider than the number the file gives.
    file.SlotWidth = ReadLabelledNumber(lines, 1, LabelLength, "szerokość luki w pikselach", 1,
                                        Wyr2MaxSlotNumber, fileName) +
                     2;
    PassageReader passage(fileName);
    std::size_t i = 1;
    // The heading must match the whole line exactly. Without it, every remaining line is read as
    // passage and every gap ends up with no answers.
    for (; i < lines.size() && lines[i] != AnswersHeading; ++i)
        passage.ReadLine(lines[i], static_cast<int>(i) + 1);
    const int gaps = passage.GapCount();
    file.Words = passage.Finish(gaps);
    // One answer list and one line number per gap; they stay empty and 0 until an answer line
    // fills them.
    file.Answers.resize(static_cast<std::size_t>(gaps));
    file.AnswerLines.resize(static_cast<std::size_t>(gaps));
    std::size_t gap = 0;
    // ++i steps over the heading line. Every line after it, blank ones too, belongs to the next
    // gap in order. Only once each gap has its line are blank lines skipped, and the first
    // non-blank one is recorded as unused.
    for (++i; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        if (gap == file.Answers.size()) {
            if (!Trim(lines[i]).empty()) {
                file.UnusedAnswerLine = lineNumber;
                break;
            }
            continue;
        }
        file.Answers[gap] = ReadAnswers(lines[i], fileName, lineNumber);
        file.AnswerLines[gap] = lineNumber;
        ++gap;
    }
    return file;
}
