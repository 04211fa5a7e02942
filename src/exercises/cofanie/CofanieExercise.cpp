/*
 * Runs one move-back passage over the words ParseCofanieFile gave. The constructor indexes the
 * slots and saves the word each one expects. Open and Close then move one word at a time into its
 * slot through the edit box, with at most one slot open. Check and ShowSolution judge or fill
 * every slot at once.
 */
#include "CofanieExercise.h"

#include "shell/TextServices.h"

#include <stdexcept>
#include <utility>

namespace {

constexpr std::string_view Dash = "(-)";

} // namespace

CofanieExercise::CofanieExercise(CofanieFile file)
    : m_slotWidth(file.SlotWidth)
    , m_words(std::move(file.Words))
    , m_slotOf(m_words.size(), -1)
    , m_expected(std::move(file.Expected)) {
    // m_movedWord keeps each target's text as read, because Open empties the target once it moves.
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        const int distance = m_words[i].SlotDistance;
        if (distance < 0)
            continue;
        const std::size_t target = i + static_cast<std::size_t>(distance);
        if (target >= m_words.size() || m_words[target].BackDistance != distance)
            throw std::invalid_argument("CofanieExercise: a slot without its word");
        m_slotOf[i] = static_cast<int>(m_slots.size());
        m_slots.push_back(static_cast<int>(i));
        m_movedWord.push_back(m_words[target].Text);
    }
    if (m_slots.empty() || m_expected.size() < m_slots.size())
        throw std::invalid_argument("CofanieExercise: every slot needs its expected text");
    // Expected texts beyond the slot count are dropped, which leaves exactly one per slot.
    m_expected.resize(m_slots.size());
    m_right.assign(m_slots.size(), false);
}

bool CofanieExercise::IsFilledSlot(int word) const {
    return m_slotOf.at(static_cast<std::size_t>(word)) >= 0 && Word(word).BackDistance == 0;
}

std::string CofanieExercise::Open(int word) {
    if (!Movable(word))
        throw std::invalid_argument("CofanieExercise: word " + std::to_string(word) +
                                    " cannot be moved");
    if (m_open != NoSlot)
        throw std::logic_error("CofanieExercise: a slot is open already");
    CofanieWord& moving = At(word);
    // A filled slot has BackDistance 0, so it opens itself. A waiting word 5 with BackDistance 2
    // opens slot 3.
    const int slot = word - moving.BackDistance;
    if (moving.BackDistance > 0) {
        // With both distances at -1, Movable answers false for this word from now on.
        moving.Text.clear();
        moving.BackDistance = -1;
        moving.SlotDistance = -1;
    }
    CofanieWord& target = At(slot);
    target.BackDistance = 0;
    target.SlotDistance = 0;
    m_open = slot;
    // A slot never filled still holds "{}", so the edit box starts with the word that belongs
    // there instead.
    if (Trim(target.Text).empty() || target.Text == CofanieSlotText)
        return m_movedWord[static_cast<std::size_t>(m_slotOf[static_cast<std::size_t>(slot)])];
    return target.Text;
}

void CofanieExercise::Close(std::string_view editText, EmptySlot empty) {
    if (m_open == NoSlot)
        return;
    std::string text = Trim(editText);
    if (text.empty())
        text =
            empty == EmptySlot::ShowsADash
                ? std::string(Dash)
                : m_movedWord[static_cast<std::size_t>(m_slotOf[static_cast<std::size_t>(m_open)])];
    At(m_open).Text = std::move(text);
    m_open = NoSlot;
}

int CofanieExercise::NextMovableAfter(int word) const {
    for (int i = word + 1; i < WordCount(); ++i) {
        if (Movable(i))
            return i;
    }
    return NoSlot;
}

int CofanieExercise::NextMovableRound(int word) const {
    const int count = WordCount();
    for (int step = 1; step <= count; ++step) {
        // Steps 1 to count end on `word` itself: with 5 words, starting from word 3 the order is
        // 4, 0, 1, 2, 3.
        const int i = (word + step) % count;
        if (Movable(i))
            return i;
    }
    return NoSlot;
}

bool CofanieExercise::Check() {
    bool allRight = true;
    for (std::size_t slot = 0; slot < m_slots.size(); ++slot) {
        CofanieWord& word = At(m_slots[slot]);
        // Each slot is judged against its own expected text, so a slot filled early is not
        // held against the text of a slot still waiting before it.
        m_right[slot] = IsFilledSlot(m_slots[slot]) && AnswersEqual(word.Text, m_expected[slot]);
        if (m_right[slot])
            continue;
        allRight = false;
        // A slot never opened keeps its "{}". Only a filled slot that is wrong gets its word back.
        if (IsFilledSlot(m_slots[slot]))
            word.Text = m_movedWord[slot];
    }
    return allRight;
}

void CofanieExercise::ShowSolution() {
    m_open = NoSlot;
    for (CofanieWord& word : m_words) {
        // Words still waiting (BackDistance above 0) are emptied and made unmovable, as if they
        // had been moved.
        if (word.BackDistance > 0) {
            word.Text.clear();
            word.BackDistance = -1;
        }
    }
    for (std::size_t slot = 0; slot < m_slots.size(); ++slot) {
        CofanieWord& word = At(m_slots[slot]);
        word.Text = m_expected[slot];
        word.BackDistance = 0;
        word.SlotDistance = 0;
    }
}
