#pragma once

#include "shell/ScreenRect.h"
#include "shell/TextMeasure.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The second phase of the table kinds: once every form is right, the pupil clicks single
// letters of the forms to mark them (an ending, a prefix), and the marks are compared with the
// answer, where a "$" stands before every letter to be marked.

// The longest form (and answer, "$" included) a table cell holds.
inline constexpr int MaxCellLetters = 200;

// The answer as the pupil types it: every "$" removed.
std::string WithoutMarks(std::string_view answer);

// Whether every "$" of the answer stands before a letter that is not another "$": only such
// marks can ever be matched by clicking letters.
bool MarksCanMatch(std::string_view answer);

// The mark flags of one form, one per letter.
class LetterMarks {
public:
    bool Marked(int letter) const;
    void Toggle(int letter);
    void Clear() { m_flags.clear(); }
    bool Any() const;
    // Sets the flag of every letter the answer marks; marks already set stay.
    void MarkAsIn(std::string_view answer);
    // The form with a "$" before every marked letter, to compare exactly with an answer.
    std::string Spelled(std::string_view form) const;

private:
    std::vector<bool> m_flags;
};

// Where each letter of a form lands when drawn one after another from (left, top); each
// rectangle begins `letterTopOffset` pixels below the drawing line's top.
std::vector<ScreenRect> LayOutLetters(std::string_view form, int left, int top, int letterTopOffset,
                                      const TextMeasure& measure);

// The first letter whose rectangle holds the point, edges included.
std::optional<int> LetterAt(const std::vector<ScreenRect>& letters, int x, int y);
