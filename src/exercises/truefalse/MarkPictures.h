#pragma once

#include "exercises/truefalse/TrueFalseExercise.h"

#include <QPixmap>

// The screen's own pictures of a mark button: the program's tick box (controls/TickBox.h),
// ticked when chosen and in its warmer form under the mouse.
QPixmap DrawMarkPicture(MarkPicture picture, qreal devicePixelRatio);
