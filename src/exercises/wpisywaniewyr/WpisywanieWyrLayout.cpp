/*
 * Places every item of a typed expressions exercise in a column of rows from the work area's
 * corner, and checks that the result stays on the stage. The constructor works in two passes. The
 * first finds the widest prompt, the tallest prompt and the widest padded answer over all items.
 * The second builds one row per item from those shared sizes, so every field starts at the same x
 * and has the same width. Extent and RequireOnStage only read the rows built here.
 */
#include "WpisywanieWyrLayout.h"

#include "shell/ContentError.h"

#include <algorithm>

namespace {
// Added to an answer's measured width to give the field width; also the field width when there are
// no answers at all.
constexpr int FieldPadding = 20;
// The picture starts 2 pixels left of the field text so that it frames it. With prompts 80 wide
// from x 10, the picture starts at 105 and the text at 107.
constexpr int PromptToPicture = 15;
constexpr int PromptToField = 17;
} // namespace

WpisywanieWyrLayout::WpisywanieWyrLayout(const WpisywanieWyrExercise& exercise,
                                         const TextMeasure& boldMeasure, int workAreaLeft,
                                         int workAreaTop) {
    int height = 0;
    for (int k = 0; k < exercise.ItemCount(); ++k) {
        m_promptWidth = std::max(m_promptWidth, boldMeasure.Width(exercise.Prompt(k)));
        height = std::max(height, boldMeasure.Height(exercise.Prompt(k)));
        // Padding counts against the widest answer itself: an answer barely narrower than the
        // padded width of an earlier one would otherwise lose its last pixels.
        for (const std::string& answer : exercise.Answers(k))
            m_fieldWidth = std::max(m_fieldWidth, boldMeasure.Width(answer) + FieldPadding);
    }
    // An exercise without a single answer still gets a field to type into.
    m_fieldWidth = std::max(m_fieldWidth, FieldPadding);
    const int fieldLeft = workAreaLeft + m_promptWidth + PromptToField;
    const int pictureLeft = workAreaLeft + m_promptWidth + PromptToPicture;
    for (int k = 0; k < exercise.ItemCount(); ++k) {
        // Rows step by the tallest prompt plus the row spacing. With height 16 and spacing 10, the
        // third row (k = 2) starts 52 pixels below the work area's top.
        const int top = workAreaTop + k * (height + exercise.RowSpacing());
        WpisywanieWyrRow row;
        row.Prompt = {workAreaLeft, top, boldMeasure.Width(exercise.Prompt(k)), height};
        row.Field = {fieldLeft, top, m_fieldWidth - 2, height};
        // The picture reaches one pixel above the text and two below it.
        row.Picture = {pictureLeft, top - 1, m_fieldWidth, height + 3};
        // The edit box keeps a fixed height, whatever the prompt font measures.
        row.EditBox = {fieldLeft - 2, top - 1, m_fieldWidth, EditBoxHeight};
        m_rows.push_back(row);
    }
}

ScreenRect WpisywanieWyrLayout::Extent() const {
    // front() needs at least one row. Right and bottom start at 0 and only grow.
    int left = m_rows.front().Prompt.Left;
    int top = m_rows.front().Picture.Top;
    int right = 0;
    int bottom = 0;
    for (const WpisywanieWyrRow& row : m_rows) {
        for (const ScreenRect& r : {row.Prompt, row.Picture, row.EditBox}) {
            left = std::min(left, r.Left);
            top = std::min(top, r.Top);
            right = std::max(right, r.Right());
            bottom = std::max(bottom, r.Bottom());
        }
    }
    return {left, top, right - left, bottom - top};
}

void WpisywanieWyrLayout::RequireOnStage(const std::string& fileName) const {
    const ScreenRect extent = Extent();
    if (extent.Right() > ButtonColumnLeft)
        throw ContentError(fileName, 0,
                           "pola odpowiedzi sięgają do " + std::to_string(extent.Right()) +
                               " piksela i weszłyby pod przyciski (najwyżej " +
                               std::to_string(ButtonColumnLeft) +
                               "); skróć hasła lub odpowiedzi albo przesuń ramkę w opisie "
                               "ćwiczenia");
    if (extent.Bottom() > StageHeight)
        throw ContentError(fileName, 2,
                           "ostatnie hasło kończyłoby się na " + std::to_string(extent.Bottom()) +
                               " pikselu, poniżej ekranu (najwyżej " + std::to_string(StageHeight) +
                               "); zmniejsz odstęp lub liczbę haseł albo przesuń ramkę w opisie "
                               "ćwiczenia");
}
