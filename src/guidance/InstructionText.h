#pragma once

#include "guidance/PanelMarkup.h"

#include <string>
#include <vector>

// How one exercise kind is solved: the words of its instruction text, laid out anew at every
// paint into the instruction panel's box.
class InstructionText {
public:
    static constexpr std::size_t WordCapacity = 300;

    // Takes the file's lines; words beyond the capacity are left out.
    void Load(const std::vector<std::string>& lines);

    const std::vector<std::string>& Words() const { return m_words; }
    // Whether the file held more words than are kept.
    bool Truncated() const { return m_truncated; }

    // Where each shown word lands in a box of the given width. Text below the box is the
    // box's to clip.
    std::vector<PlacedWord> LayOut(const PanelFonts& fonts, int boxWidth, int lineHeight) const;

private:
    std::vector<std::string> m_words;
    bool m_truncated = false;
};
