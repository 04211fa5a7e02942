#pragma once

#include "guidance/Narrators.h"

#include <QPixmap>

// The narrators' eyes and mouths, painted to sit on their pictures: the eyes from shut
// (picture 1) to wide open (the last), the mouth from closed (picture 1) to wide open.
QPixmap PaintNarratorEyes(const NarratorKind& narrator, int picture);
QPixmap PaintNarratorMouth(const NarratorKind& narrator, int picture);
