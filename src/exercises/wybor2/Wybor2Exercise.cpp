#include "Wybor2Exercise.h"
#include "exercises/SwapShuffle.h"

#include "exercises/LabelledNumber.h"
#include "shell/ContentError.h"

#include <algorithm>

namespace {

constexpr int PassageLabel = 9;
constexpr int AnswerCountLabel = 12;

} // namespace

Wybor2File ParseWybor2File(const std::vector<std::string>& lines, const std::string& fileName) {
    if (lines.empty())
        throw ContentError(fileName, 1, "brak wiersza z położeniem ramki i tekstem");
    Wybor2File file;
    file.Passage = ReadChoicePassage(lines[0], PassageLabel, fileName, 1);
    const int answers = ReadLabelledNumber(lines, 2, AnswerCountLabel, "liczba odpowiedzi", 1,
                                           Wybor2File::MaxAnswers, fileName);
    for (int i = 0; i < answers; ++i) {
        const int lineNumber = 3 + i;
        if (static_cast<int>(lines.size()) < lineNumber)
            throw ContentError(fileName, lineNumber,
                               "brak wiersza z odpowiedzią nr " + std::to_string(i + 1));
        file.Answers.push_back(ReadChoiceAnswerLine(lines[static_cast<std::size_t>(lineNumber - 1)],
                                                    fileName, lineNumber)
                                   .Answer);
    }
    return file;
}

Wybor2Exercise::Wybor2Exercise(Wybor2File file, RandomSource& random)
    : m_file(std::move(file))
    , m_ticked(m_file.Answers.size(), false) {
    // Every tick is still false here, so reordering the answers alone keeps ticks and answers
    // aligned.
    ShuffleBySwaps(m_file.Answers, static_cast<int>(m_file.Answers.size()), random);
}

bool Wybor2Exercise::ShowsTicked(int index) const {
    return m_solutionShown ? Answer(index).IsRight : Ticked(index);
}

void Wybor2Exercise::Toggle(int index) {
    m_ticked.at(static_cast<std::size_t>(index)).flip();
}

Wybor2Check Wybor2Exercise::Check() {
    Wybor2Check check;
    // AllTicked can only be true with exactly MaxAnswers answers.
    check.AllTicked = AnswerCount() == Wybor2File::MaxAnswers &&
                      std::ranges::all_of(m_ticked, [](bool ticked) { return ticked; });
    if (check.AllTicked)
        m_ticked.assign(m_ticked.size(), false);
    bool allRight = true;
    for (int i = 0; i < AnswerCount(); ++i) {
        // For example, with right answers [yes, no, yes] and ticks [yes, yes, no], answer 1 loses
        // its wrong tick, answer 2 stays unticked and allRight becomes false.
        if (Ticked(i) != Answer(i).IsRight) {
            allRight = false;
            m_ticked[static_cast<std::size_t>(i)] = false;
        }
    }
    check.AllRight = allRight;
    return check;
}
