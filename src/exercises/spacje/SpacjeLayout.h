#pragma once

#include "SpacjeExercise.h"
#include "shell/ScreenRect.h"
#include "shell/TextMeasure.h"

#include <array>
#include <optional>
#include <vector>

// Where one line is drawn inside the paint box.
struct SpacjeLineLayout {
    int Top = 0;
    std::array<int, SpacjeLine::SegmentCount> SegmentLeft{};
    ScreenRect Gap; // the editable segment, one line high
};

// Where the lines of an exercise land in the paint box, measured in the font it draws with:
// one line under the other, never wrapped, segments side by side. Built anew for every paint,
// since the pupil's typing changes the widths.
class SpacjeLayout {
public:
    static constexpr int EditBoxHeight = 16;

    SpacjeLayout(const SpacjeExercise& exercise, const TextMeasure& measure);

    int LineHeight() const { return m_lineHeight; }
    const std::vector<SpacjeLineLayout>& Lines() const { return m_lines; }

    // The first line whose gap holds the point, edges included, so a point on the border of
    // two lines selects the upper one. Also decides where the hand cursor shows.
    std::optional<int> LineAt(int x, int y) const;
    // Where the edit box goes over a line's gap, for a paint box placed at the given point of
    // the screen: same left, top and width as the gap, EditBoxHeight high.
    ScreenRect EditBox(int line, int paintBoxLeft, int paintBoxTop) const;

private:
    int m_lineHeight = 0;
    std::vector<SpacjeLineLayout> m_lines;
};
