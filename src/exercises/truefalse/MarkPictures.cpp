/*
 * Draws a mark button's pictures by mapping each MarkPicture onto a look of the program's tick
 * box.
 */
#include "MarkPictures.h"

#include "controls/TickBox.h"
#include "exercises/truefalse/TrueFalseLayout.h"

// The layout sizes mark buttons by MarkSize, so the tick box has to be drawn at that same size.
static_assert(TrueFalseLayout::MarkSize == TickBoxSize);

namespace {

TickBoxLook LookOf(MarkPicture picture) {
    switch (picture) {
    case MarkPicture::Chosen:
        return TickBoxLook::Ticked;
    case MarkPicture::HoverNotChosen:
        return TickBoxLook::EmptyUnderMouse;
    case MarkPicture::HoverChosen:
        return TickBoxLook::TickedUnderMouse;
    case MarkPicture::NotChosen:
        break;
    }
    // NotChosen, and any value outside the enumeration, gives the empty box.
    return TickBoxLook::Empty;
}

} // namespace

QPixmap DrawMarkPicture(MarkPicture picture, qreal devicePixelRatio) {
    return DrawTickBox(LookOf(picture), devicePixelRatio);
}
