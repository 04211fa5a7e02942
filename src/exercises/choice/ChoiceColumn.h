#pragma once

#include "exercises/choice/ChoiceAnswers.h"
#include "guidance/PanelPainting.h"

#include <QPixmap>

#include <vector>

class QPainter;
class QWidget;
class TFreshOnMouse;
class TFreshOnMouseImage;

// The pictures the choice screens keep for their answer markers.
enum class MarkerLook {
    Round,        // an answer to click
    RoundHovered, // under the mouse
    RoundGood,    // the right answer, found
    Box,          // a check box, not ticked
    BoxHovered,
    BoxTicked,
    BoxTickedHovered,
};
QPixmap ChoiceMarkerPicture(MarkerLook look);

// The answer column of a choice screen: a bold label per answer with its marker picture in
// front, both numbered from 1 as the screen's components are (lbl_1 with IT_1, …), all hidden
// until an exercise places them.
class ChoiceColumn {
public:
    static constexpr int MarkerWidth = 37;
    static constexpr int MarkerHeight = 23;

    ChoiceColumn(QWidget* screen, int capacity);

    std::vector<TFreshOnMouse*> Labels;
    std::vector<TFreshOnMouseImage*> Markers;

    // Lays the answers out from the area's top, in their order; the others stay hidden.
    void Place(const std::vector<ChoiceAnswer>& answers, const AnswerArea& area);
    // Shows or hides answer `index` (0-based), label and marker together.
    void SetAnswerShown(int index, bool shown);
    void SetCursors(Qt::CursorShape cursor);
    void HideAll();
};

// The passage above the answers: "MS Sans Serif" 10 points in its three styles, lines spaced
// by the paint box's own smaller font, as the content was laid out.
class ChoicePassageView {
public:
    ChoicePassageView();

    void LayOut(const std::vector<std::string>& words, int boxWidth);
    void Paint(QPainter& painter) const;
    int LineHeight() const { return m_lineHeight; }
    const std::vector<PlacedWord>& Placed() const { return m_placed; }

private:
    PanelFontSet m_fonts;
    int m_lineHeight;
    std::vector<PlacedWord> m_placed;
};
