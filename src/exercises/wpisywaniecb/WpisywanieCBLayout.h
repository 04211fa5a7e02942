#pragma once

#include "exercises/wpisywaniecb/WpisywanieCBFile.h"
#include "shell/ScreenRect.h"
#include "shell/TextMeasure.h"

#include <optional>

// The measures a typing and choosing table is laid out with: the prompts in the paint box's
// font, the answers in the typing cells' font, the titles and choices bold.
struct WpisywanieCBMeasures {
    const TextMeasure& Prompt;
    const TextMeasure& Typing;
    const TextMeasure& Bold;
};

// Where the columns of the typing and choosing table land, for a work area whose top left
// corner is (areaLeft, areaTop). Screen positions are stage pixels; the typing cells and the
// rows are in the paint box, which lies at the work area's corner.
class WpisywanieCBLayout {
public:
    static constexpr int RowPitch = 22;
    static constexpr int TitleRise = 20;
    static constexpr int EditBoxHeight = 20;

    WpisywanieCBLayout(const WpisywanieCBFile& file, const WpisywanieCBMeasures& measures,
                       int areaLeft, int areaTop);

    int PromptWidth() const { return m_promptWidth; }
    int TypingWidth() const { return m_typingWidth; }
    int ChoiceWidth() const { return m_choiceWidth; }

    // In the paint box.
    int TypingCellX() const { return m_typingCellX; }
    static int RowY(int row) { return RowPitch * row; }
    // The row whose typing cell holds the point (x from the cell's left to TW further, y one
    // `lineHeight` down from the row's top), edges included.
    std::optional<int> TypingRowAt(int x, int y, int rowCount, int lineHeight) const;

    // On the stage.
    ScreenRect EditBox(int row) const;
    ScreenRect TypingFace(int row, int faceHeight) const;
    ScreenRect DropDownFace(int row, int faceHeight) const;
    ScreenRect TypingTitle(int height) const;
    ScreenRect DropDownTitle(int height) const;
    // The right edge of whichever column ends further right.
    int Right() const;
    // The bottom of the last row's faces.
    int Bottom(int rowCount, int faceHeight) const;

private:
    int m_areaLeft;
    int m_areaTop;
    int m_promptWidth = 0;
    int m_typingWidth = 0;
    int m_choiceWidth = 0;
    int m_typingCellX = 0;
    int m_typingFaceLeft = 0;
    int m_dropDownFaceLeft = 0;
    int m_typingTitleLeft = 0;
    int m_dropDownTitleLeft = 0;
};
