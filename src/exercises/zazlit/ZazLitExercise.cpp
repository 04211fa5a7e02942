/*
 * Builds the answer key in one walk of the passage: each "$" sets a flag that the next letter
 * takes up, so a doubled marker still marks one letter and a trailing one marks none. The pupil's
 * marks are a parallel bit per letter, flipped by clicks, cleared of wrong ones by Check and
 * filled in by ShowSolution.
 */
#include "ZazLitExercise.h"

#include "ZazLitFile.h"

ZazLitExercise::ZazLitExercise(std::string passage)
    : m_passage(std::move(passage)) {
    bool markNext = false;
    WalkZazLitPassage(m_passage, [this, &markNext](const ZazLitStep& step) {
        if (step.Type == ZazLitStep::Kind::Marker) {
            ++m_markerCount;
            markNext = true;
        } else if (step.Type == ZazLitStep::Kind::Letter) {
            m_toMark.push_back(markNext);
            m_toMarkCount += markNext ? 1 : 0;
            markNext = false;
        }
        return true;
    });
    // Every letter starts unmarked, one slot per letter of m_toMark.
    m_marked.assign(m_toMark.size(), false);
}

void ZazLitExercise::Toggle(int letter) {
    m_marked.at(static_cast<std::size_t>(letter)).flip();
}

bool ZazLitExercise::Check() {
    int right = 0;
    bool wrongFound = false;
    for (std::size_t i = 0; i < m_marked.size(); ++i) {
        if (!m_marked[i])
            continue;
        if (m_toMark[i]) {
            ++right;
        } else {
            // Wrong marks go during the check itself: marks on letters 2 and 5 with only 2 to be
            // marked leave 2 marked and return false.
            m_marked[i] = false;
            wrongFound = true;
        }
    }
    return !wrongFound && right == m_toMarkCount;
}

void ZazLitExercise::ShowSolution() {
    for (std::size_t i = 0; i < m_marked.size(); ++i) {
        if (m_toMark[i])
            m_marked[i] = true;
    }
}
