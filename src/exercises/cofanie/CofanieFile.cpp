/*
 * Parses a move-back file in three parts: the slot width, the passage up to the heading, then the
 * expected texts. PassageReader collects the words and counts the "$n" slots while reading. Finish
 * links each slot to the word it names only after the whole passage is in, because a slot points
 * at words that come after it. ParseCofanieFile then takes as many expected lines as there are
 * slots.
 */
#include "CofanieFile.h"

#include "exercises/LabelledNumber.h"
#include "shell/ContentError.h"
#include "shell/FlowingText.h"
#include "shell/TextServices.h"

namespace {

constexpr int LabelLength = 12;
constexpr std::string_view ExpectedHeading = "POPRAWNE:";

std::string Limit(int limit) {
    return std::to_string(limit);
}

class PassageReader {
public:
    explicit PassageReader(const std::string& fileName)
        : m_fileName(fileName) {}

    void ReadLine(std::string_view line, int lineNumber) {
        ForEachRawWord(line, [&](std::string_view raw) {
            Add(raw, lineNumber);
            return true;
        });
    }

    // Gives every claimed word its back distance; refuses what would tear the passage apart.
    std::vector<CofanieWord> Finish(int lastLine) {
        // With no words at all the error names the last passage line; otherwise it names the line
        // of the last word.
        if (m_slots == 0)
            throw ContentError(m_fileName, m_words.empty() ? lastLine : m_words.back().Line,
                               "w tekście nie ma ani jednego miejsca na wyraz (wyrazu „$1” do "
                               "„$9”); nie ma czego przenosić");
        const int count = static_cast<int>(m_words.size());
        for (int slot = 0; slot < count; ++slot) {
            const CofanieWord& word = m_words[static_cast<std::size_t>(slot)];
            if (word.SlotDistance < 0)
                continue;
            // Example: a "$2" at word 4 claims word 6. In a 6-word passage (words 0 to 5) that is
            // past the end, and the error reports 6 - 1 - 4 = 1 word left.
            const int target = slot + word.SlotDistance;
            const std::string which = "miejsce „$" + std::to_string(word.SlotDistance) + "”";
            if (target >= count)
                throw ContentError(m_fileName, word.Line,
                                   which + " wskazuje wyraz za końcem tekstu; tekst kończy się " +
                                       std::to_string(count - 1 - slot) +
                                       " wyrazów dalej, a odległość może wynosić od 1 do " +
                                       Limit(CofanieMaxDistance));
            CofanieWord& claimed = m_words[static_cast<std::size_t>(target)];
            // A slot may not claim another slot, and no word may be claimed twice, so each claimed
            // word belongs to exactly one slot.
            if (claimed.SlotDistance >= 0)
                throw ContentError(m_fileName, word.Line,
                                   which + " wskazuje inne miejsce „$…”, a nie wyraz do "
                                           "przeniesienia");
            if (claimed.BackDistance >= 0)
                throw ContentError(m_fileName, word.Line,
                                   which + " wskazuje ten sam wyraz co wcześniejsze miejsce; "
                                           "każdy wyraz może mieć najwyżej jedno miejsce");
            // Neither an empty word nor a line break can be moved, so neither may be claimed.
            if (Trim(claimed.Text).empty() || claimed.Text == "@")
                throw ContentError(m_fileName, word.Line,
                                   which + " wskazuje pusty wyraz albo znak nowego wiersza „@”, "
                                           "którego nie da się przenieść");
            claimed.BackDistance = word.SlotDistance;
        }
        // Moves the words out, which leaves the reader empty; Finish is meant to be called once.
        return std::move(m_words);
    }

    int SlotCount() const { return m_slots; }

private:
    // Held by reference, so the reader must not outlive the file name it was given.
    const std::string& m_fileName;
    std::vector<CofanieWord> m_words;
    int m_slots = 0;

    void Add(std::string_view raw, int lineNumber) {
        if (static_cast<int>(m_words.size()) == CofanieMaxWords)
            throw ContentError(m_fileName, lineNumber,
                               "tekst ma więcej niż " + Limit(CofanieMaxWords) +
                                   " wyrazów; ćwiczenie mieści najwyżej " + Limit(CofanieMaxWords));
        CofanieWord word{RewriteFlowingWord(raw), -1, -1, lineNumber};
        if (!raw.empty() && raw.front() == '$') {
            // A lone "$" gets a space as its digit and fails the range check. Only the character
            // right after "$" is read, so "$3x" is a slot at distance 3.
            const char digit = raw.size() > 1 ? raw[1] : ' ';
            if (digit < '1' || digit > '0' + CofanieMaxDistance)
                throw ContentError(m_fileName, lineNumber,
                                   "po znaku „$” ma stać cyfra od 1 do " +
                                       Limit(CofanieMaxDistance) +
                                       ": o ile wyrazów dalej stoi wyraz, który tu należy");
            // The slot's text becomes "{}", which CofanieExercise treats as a slot not yet filled.
            word.Text = CofanieSlotText;
            word.SlotDistance = digit - '0';
            ++m_slots;
        }
        m_words.push_back(std::move(word));
    }
};

} // namespace

CofanieFile ParseCofanieFile(const std::vector<std::string>& lines, const std::string& fileName) {
    CofanieFile file;
    file.SlotWidth = ReadLabelledNumber(lines, 1, LabelLength, "szerokość okienka w pikselach", 1,
                                        CofanieMaxSlotWidth, fileName);
    PassageReader passage(fileName);
    // lines[0] is not part of the passage; the passage starts at lines[1], and each error line
    // number is the index + 1.
    std::size_t i = 1;
    // The heading must match the whole line exactly. Without it, every remaining line is read as
    // passage and no expected text is found.
    for (; i < lines.size() && lines[i] != ExpectedHeading; ++i)
        passage.ReadLine(lines[i], static_cast<int>(i) + 1);
    const int slots = passage.SlotCount();
    // `i` is the heading's index, which as a 1-based number is the last passage line before it.
    file.Words = passage.Finish(static_cast<int>(i));
    // ++i steps past the heading line.
    for (++i; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        // Once every slot has its text, blank lines are skipped and the first other line is only
        // recorded. Example: two slots followed by "a", "b", "", "c" give Expected "a", "b", with
        // UnusedExpectedLine at the line of "c".
        if (static_cast<int>(file.Expected.size()) == slots) {
            if (!Trim(lines[i]).empty()) {
                file.UnusedExpectedLine = lineNumber;
                break;
            }
            continue;
        }
        if (Trim(lines[i]).empty())
            throw ContentError(fileName, lineNumber,
                               "wiersz poprawnego tekstu miejsca nr " +
                                   std::to_string(file.Expected.size() + 1) +
                                   " jest pusty; takiego miejsca nie da się wypełnić dobrze");
        file.Expected.push_back(lines[i]);
        file.ExpectedLines.push_back(lineNumber);
    }
    // Too few expected lines are reported against the file's last line.
    if (static_cast<int>(file.Expected.size()) < slots)
        throw ContentError(fileName, static_cast<int>(lines.size()),
                           "tekst ma " + std::to_string(slots) +
                               " miejsc na wyrazy, a po "
                               "„POPRAWNE:” stoi tylko " +
                               std::to_string(file.Expected.size()) +
                               " wierszy poprawnego tekstu; każde miejsce potrzebuje swojego");
    return file;
}
