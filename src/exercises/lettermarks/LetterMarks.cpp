/*
 * Keeps per-letter marks of table forms and converts between them and answers written with "$"
 * before each marked letter; it also lays letters out on screen and finds the one under a click.
 * Marks are indexed by letter of the form, with every "$" left out of the count.
 */
#include "LetterMarks.h"

#include <algorithm>

std::string WithoutMarks(std::string_view answer) {
    std::string form;
    form.reserve(answer.size());
    for (const char c : answer) {
        if (c != '$')
            form.push_back(c);
    }
    return form;
}

bool MarksCanMatch(std::string_view answer) {
    for (std::size_t i = 0; i < answer.size(); ++i) {
        // A "$" at the end or before another "$" marks nothing clickable, so "ab$" and "a$$b" both
        // fail.
        if (answer[i] == '$' && (i + 1 == answer.size() || answer[i + 1] == '$'))
            return false;
    }
    return true;
}

bool LetterMarks::Marked(int letter) const {
    // Out of range reads as unmarked, so the flags need not cover the whole form.
    return letter >= 0 && letter < static_cast<int>(m_flags.size()) &&
           m_flags[static_cast<std::size_t>(letter)];
}

void LetterMarks::Toggle(int letter) {
    // A toggle beyond MaxCellLetters is ignored; below it, the flags grow on demand.
    if (letter < 0 || letter >= MaxCellLetters)
        return;
    if (letter >= static_cast<int>(m_flags.size()))
        m_flags.resize(static_cast<std::size_t>(letter) + 1, false);
    m_flags[static_cast<std::size_t>(letter)] = !m_flags[static_cast<std::size_t>(letter)];
}

bool LetterMarks::Any() const {
    return std::ranges::any_of(m_flags, [](bool flag) { return flag; });
}

void LetterMarks::MarkAsIn(std::string_view answer) {
    int letter = 0;
    bool markNext = false;
    for (const char c : answer) {
        if (c == '$') {
            markNext = true;
            continue;
        }
        // In "ko$ta" the "$" is skipped, so letter 2, the "t", is marked; a mark already set stays
        // and is never toggled off.
        if (markNext && !Marked(letter))
            Toggle(letter);
        markNext = false;
        ++letter;
    }
}

std::string LetterMarks::Spelled(std::string_view form) const {
    std::string spelled;
    // At most one "$" per letter, so twice the form's length.
    spelled.reserve(form.size() * 2);
    for (std::size_t i = 0; i < form.size(); ++i) {
        if (Marked(static_cast<int>(i)))
            spelled.push_back('$');
        spelled.push_back(form[i]);
    }
    return spelled;
}

std::vector<ScreenRect> LayOutLetters(std::string_view form, int left, int top, int letterTopOffset,
                                      const TextMeasure& measure) {
    std::vector<ScreenRect> letters;
    letters.reserve(form.size());
    int x = left;
    for (std::size_t i = 0; i < form.size(); ++i) {
        const std::string_view letter = form.substr(i, 1);
        // Each character is measured alone and the next starts where it ends, one character per
        // letter.
        const int width = measure.Width(letter);
        letters.push_back({x, top + letterTopOffset, width, measure.Height(letter)});
        x += width;
    }
    return letters;
}

std::optional<int> LetterAt(const std::vector<ScreenRect>& letters, int x, int y) {
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const ScreenRect& r = letters[i];
        if (x >= r.Left && x <= r.Right() && y >= r.Top && y <= r.Bottom())
            return static_cast<int>(i);
    }
    return std::nullopt;
}
