/*
 * Keeps an instruction text as at most WordCapacity rewritten words and turns them into placed
 * words at each paint. Load fills the words through ForEachPanelWord and stops the cutting once
 * the capacity is reached. LayOut walks them left to right with one EmphasisState, wrapping at the
 * box edge, breaking at "@", skipping markers and moving x on by each drawn word's width.
 */
#include "InstructionText.h"

#include <algorithm>

void InstructionText::Load(const std::vector<std::string>& lines) {
    m_words.clear();
    m_truncated = false;
    for (const std::string& line : lines) {
        ForEachPanelWord(line, [this](std::string&& word) {
            // A word arriving when 300 are kept sets the flag and stops the cutting; the check
            // below then ends the line loop too.
            if (m_words.size() == WordCapacity) {
                m_truncated = true;
                return false;
            }
            m_words.push_back(std::move(word));
            return true;
        });
        if (m_truncated)
            return;
    }
}

std::vector<PlacedWord> InstructionText::LayOut(const PanelFonts& fonts, int boxWidth,
                                                int lineHeight) const {
    std::vector<PlacedWord> placed;
    EmphasisState emphasis;
    int x = 0;
    int y = 0;
    for (const std::string& stored : m_words) {
        // The wrap is judged on the word as stored, markers and indent marks included.
        if (x + fonts.In(emphasis.Style()).Width(stored + " ") > boxWidth) {
            y += lineHeight;
            x = 0;
        }
        // A "@" is never drawn; when the wrap above has already fired for it, y moves down two
        // lines.
        if (stored == "@") {
            y += lineHeight;
            x = 0;
            continue;
        }
        std::string word = stored;
        // x moves right by IndentWidth for each indent mark TakeIndentMarks reports.
        x += IndentWidth * TakeIndentMarks(word);
        // A marker only sets the style of the next drawn word and takes no room.
        if (emphasis.TakeMarker(word))
            continue;
        word += ' ';
        const int width = fonts.In(emphasis.Style()).Width(word);
        placed.push_back({std::move(word), x, y, emphasis.Style()});
        x += width;
        emphasis.WordDrawn();
    }
    return placed;
}
