/*
 * Keeps the rules of one choice exercise: which answers still show, the tries left, the answer
 * found and the word picked. The form calls ClickAnswer for each judged click and, in mode 2, Pick
 * for each drop-down choice, then reads the state back to redraw. The free functions choose
 * narrator comments by tries left, drawing from the session's RandomSource.
 */
#include "WyborExercise.h"
#include "exercises/SwapShuffle.h"

#include "users/RandomSource.h"

WyborExercise::WyborExercise(WyborFile file, RandomSource& random)
    : m_file(std::move(file))
    , m_shown(m_file.Answers.size(), true) {
    // Shuffled once here; every index afterwards refers to the shuffled order.
    ShuffleBySwaps(m_file.Answers, static_cast<int>(m_file.Answers.size()), random);
}

AnswerClick WyborExercise::ClickAnswer(int index) {
    AnswerClick click;
    // A hidden answer, or a click after the find, returns the default result without using up a
    // try.
    if (!Shown(index) || m_found)
        return click;
    --m_triesLeft;
    click.Right = Answer(index).IsRight;
    if (!click.Right) {
        m_shown[static_cast<std::size_t>(index)] = false;
        // Mode 2 counts its attempts in the drop-down only.
        if (!DropDownMode())
            click.AttemptNumber = 4 - m_triesLeft;
        return click;
    }
    m_found = index;
    for (int other = 0; other < AnswerCount(); ++other)
        m_shown[static_cast<std::size_t>(other)] = other == index;
    if (!DropDownMode()) {
        click.AttemptNumber = 4 - m_triesLeft;
        click.Solved = true;
    }
    return click;
}

PickOutcome WyborExercise::Pick(int index) {
    // The word is kept even when wrong, so the drop-down shows it. RightChoice counts from 1, so
    // entry 0 matches RightChoice 1.
    m_picked = m_file.Choices.at(static_cast<std::size_t>(index));
    if (index + 1 == m_file.RightChoice)
        return PickOutcome::Right;
    ++m_wrongChoices;
    --m_triesLeft;
    // The third wrong pick gives up the exercise.
    return m_wrongChoices >= 3 ? PickOutcome::Failed : PickOutcome::Wrong;
}

void WyborExercise::ShowSolution() {
    for (int index = 0; index < AnswerCount(); ++index) {
        if (!Answer(index).IsRight)
            m_shown[static_cast<std::size_t>(index)] = false;
    }
    // A RightChoice outside the entries leaves the picked word as it was.
    if (DropDownMode() && m_file.RightChoice >= 1 &&
        m_file.RightChoice <= static_cast<int>(m_file.Choices.size()))
        m_picked = m_file.Choices[static_cast<std::size_t>(m_file.RightChoice - 1)];
}

std::optional<NarratorComment> ChooseWrongAnswerComment(int triesLeft, RandomSource& random) {
    // Nobody speaks unless tries left are 1 to 3 and the first draw is above 17.
    if (triesLeft < 1 || triesLeft > 3 || random.Draw(1, 20) <= 17)
        return std::nullopt;
    switch (triesLeft) {
    case 3:
        if (random.Draw(1, 10) > 5)
            return NarratorComment{'D', "D_T_o01"};
        return NarratorComment{'M', "M_T_o01"};
    case 2:
        if (random.Draw(1, 10) > 5)
            return NarratorComment{'D', random.Draw(2, 3) == 2 ? "D_T_o02" : "D_T_o03"};
        return NarratorComment{'M', "M_T_o01"};
    // Only 1 try left reaches this branch.
    default:
        if (random.Draw(0, 2) == 2)
            return NarratorComment{'C', "C_kt_o01"};
        return NarratorComment{'M', "M_t_o02"};
    }
}

std::optional<NarratorComment> ChooseLateRightComment(int triesLeft, RandomSource& random) {
    // Tries left reach 0 only when the right answer comes at the fourth click.
    if (triesLeft != 0 || random.Draw(1, 10) > 4)
        return std::nullopt;
    return NarratorComment{'C', "C_kt_o02"};
}
