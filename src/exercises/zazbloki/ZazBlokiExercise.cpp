#include "ZazBlokiExercise.h"

#include <algorithm>

ZazBlokiExercise::ZazBlokiExercise(std::vector<ZazBlokiWord> words)
    : m_words(std::move(words))
    , m_selected(m_words.size(), false) {}

template <typename Action> void ZazBlokiExercise::ForEachWordOfBlock(int block, Action action) {
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        if (m_words[i].Block == block)
            action(i);
    }
}

void ZazBlokiExercise::ToggleBlockOf(int index) {
    const int block = Word(index).Block;
    ForEachWordOfBlock(block, [this](std::size_t i) { m_selected[i] = !m_selected[i]; });
}

bool ZazBlokiExercise::EveryWordSelected() const {
    return std::ranges::all_of(m_selected, [](bool selected) { return selected; });
}

BlockCheck ZazBlokiExercise::Check() {
    if (EveryWordSelected()) {
        std::fill(m_selected.begin(), m_selected.end(), false);
        return BlockCheck::AllMarked;
    }
    std::vector<int> wrongBlocks;
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        if (m_selected[i] != m_words[i].Answer)
            wrongBlocks.push_back(m_words[i].Block);
    }
    // A block loses its marking as a whole: unmarking only its wrong words would leave a block
    // that holds answer and other words half marked, showing the pupil which words are right.
    for (const int block : wrongBlocks)
        ForEachWordOfBlock(block, [this](std::size_t i) { m_selected[i] = false; });
    return wrongBlocks.empty() ? BlockCheck::Right : BlockCheck::Wrong;
}

void ZazBlokiExercise::ShowSolution() {
    for (const ZazBlokiWord& word : m_words) {
        if (word.Answer)
            ForEachWordOfBlock(word.Block, [this](std::size_t i) { m_selected[i] = true; });
    }
}
