#pragma once

#include "exercises/truefalse/TrueFalseExercise.h"

#include <QPixmap>

// The screen's own pictures of a mark button, 23 × 23 stage pixels, drawn at the given
// device pixel ratio so that they stay sharp on a scaled stage: a rounded box, with a green
// tick when chosen; the hover forms are lighter and warmer, so the pupil sees where a click
// would land.
QPixmap DrawMarkPicture(MarkPicture picture, qreal devicePixelRatio);
