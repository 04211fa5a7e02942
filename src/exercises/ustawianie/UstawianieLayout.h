#pragma once

#include "UstawianieExercise.h"
#include "shell/ScreenRect.h"
#include "shell/TextMeasure.h"

#include <string>
#include <vector>

// Where the two columns of a pair matching exercise land on the screen, in the bold font of its
// items: one row under the other from the work area's top left corner, the right column 65
// pixels past the widest left item, and the short line that joins the two items of a row.
class UstawianieLayout {
public:
    static constexpr int RowGap = 2;
    static constexpr int ColumnGap = 65;
    static constexpr int LineWidth = 45;
    static constexpr int LineHeight = 3;
    // The items must end before the column of buttons and above the screen's bottom edge.
    static constexpr int StageRight = 573;
    static constexpr int StageBottom = 480;

    // Only the texts matter, not their order, so the pairs as read lay the exercise out too.
    UstawianieLayout(const std::vector<UstawianiePair>& pairs, const TextMeasure& measure,
                     int areaLeft, int areaTop);

    int ItemHeight() const { return m_itemHeight; }
    int RowTop(int row) const;
    int ColumnLeft(UstawianieColumn column) const;
    // The item's rectangle: its column's left, its row's top, as wide as its text.
    ScreenRect Item(UstawianieColumn column, int row, const std::string& text) const;
    // The line of a row: the check draws it a little higher and further left than the
    // solution does. Empty for PairLine::None.
    ScreenRect Line(int row, PairLine line) const;

    // Refuses, naming the pair's line and the limit, an exercise whose items would run under
    // the buttons or off the bottom of the screen.
    void RequireOnStage(const std::vector<UstawianiePair>& pairs,
                        const std::string& fileName) const;

private:
    const TextMeasure& m_measure;
    int m_areaLeft;
    int m_areaTop;
    int m_itemHeight;
    int m_leftWidth = 0;
};
