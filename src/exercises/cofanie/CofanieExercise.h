#pragma once

#include "CofanieFile.h"

#include <string>
#include <string_view>
#include <vector>

// A running move-back passage: which words still wait to be moved, what every slot holds, and
// the slot the edit box serves. Words are numbered from 0. Whether the exercise is finished
// belongs to the frame.
class CofanieExercise {
public:
    static constexpr int NoSlot = -1;

    // What an open slot keeps when the pupil leaves it empty.
    enum class EmptySlot {
        GivesBackTheWord, // leaving it for another word: the word as the file has it
        ShowsADash,       // checking or turning to the instruction: "(-)", which is wrong
    };

    // `file` as ParseCofanieFile gives it: at least one slot, an expected text per slot.
    explicit CofanieExercise(CofanieFile file);

    int SlotWidth() const { return m_slotWidth; }
    int WordCount() const { return static_cast<int>(m_words.size()); }
    // Back and slot distances as they stand now: a filled slot has both at 0, a moved word is
    // emptied and has both at -1.
    const CofanieWord& Word(int index) const { return m_words.at(static_cast<std::size_t>(index)); }
    int SlotCount() const { return static_cast<int>(m_slots.size()); }
    // The word number of the k-th slot in passage order.
    int SlotWord(int slot) const { return m_slots.at(static_cast<std::size_t>(slot)); }
    bool IsFilledSlot(int word) const;
    // Results of the last check, per slot in passage order.
    bool Right(int slot) const { return m_right.at(static_cast<std::size_t>(slot)); }

    // A word still to be moved or a filled slot: what a click opens.
    bool Movable(int word) const { return Word(word).BackDistance != -1; }

    int OpenSlot() const { return m_open; }
    // Opens the slot the given movable word belongs to (a filled slot opens itself): a word
    // still to be moved leaves its place for good. Answers the text the edit box starts with:
    // what the slot holds, or the moved word as the file has it for a slot still empty. An
    // open slot must be closed first; a word that is not movable throws std::invalid_argument.
    std::string Open(int word);
    // Stores the edit box's text into the open slot and closes it; nothing when none is open.
    void Close(std::string_view editText, EmptySlot empty);

    // The next movable word after `word`, or NoSlot when there is none after it.
    int NextMovableAfter(int word) const;
    // The next movable word after `word`, going round the passage and ending at `word` itself.
    int NextMovableRound(int word) const;

    // Judges every slot with AnswersEqual against its expected text; a filled slot that is
    // wrong gets its word back as the file has it, losing the pupil's change of form. Answers
    // whether every slot is right. The open slot must be closed first.
    bool Check();
    // Every slot shows its expected text and counts as filled; every word not yet moved goes.
    void ShowSolution();

private:
    int m_slotWidth = 0;
    std::vector<CofanieWord> m_words;
    std::vector<int> m_slots;             // word numbers of the slots, in passage order
    std::vector<int> m_slotOf;            // per word: its slot's index, or -1
    std::vector<std::string> m_expected;  // per slot
    std::vector<std::string> m_movedWord; // per slot: the word that belongs there, as read
    std::vector<bool> m_right;            // per slot
    int m_open = NoSlot;

    CofanieWord& At(int word) { return m_words.at(static_cast<std::size_t>(word)); }
};
