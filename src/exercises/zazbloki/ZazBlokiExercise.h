#pragma once

#include "exercises/NarratorComment.h"

#include "ZazBlokiFile.h"

#include <optional>
#include <string>
#include <vector>

// What a check makes of the marked blocks.
enum class BlockCheck {
    Right,     // exactly the answer blocks are marked
    Wrong,     // the blocks holding a wrong word have lost their marking
    AllMarked, // every word was marked: turned away, and every mark cleared
};

// A running block marking exercise: the words and which of them the pupil has marked. Words
// are numbered from 0. A block is always marked or unmarked as a whole.
class ZazBlokiExercise {
public:
    explicit ZazBlokiExercise(std::vector<ZazBlokiWord> words);

    int WordCount() const { return static_cast<int>(m_words.size()); }
    const ZazBlokiWord& Word(int index) const {
        return m_words.at(static_cast<std::size_t>(index));
    }
    bool Selected(int index) const { return m_selected.at(static_cast<std::size_t>(index)); }

    // A click on a word: every word of its block, bold, italic and barrier words included,
    // switches its marking. Only hittable words take clicks; the layout sees to that.
    void ToggleBlockOf(int index);
    // Whether marking everything is what is being checked; asked before Check() refuses it.
    bool EveryWordSelected() const;
    BlockCheck Check();
    // Marks every block that holds an answer word.
    void ShowSolution();

private:
    std::vector<ZazBlokiWord> m_words;
    std::vector<bool> m_selected;

    template <typename Action> void ForEachWordOfBlock(int block, Action action);
};
