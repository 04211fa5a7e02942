#pragma once

#include "navigation/ExerciseDescriptor.h"

#include <QString>

#include <optional>

// For the content checker's look at where a kind's items land: the descriptor beside an
// exercise file, which says where the work area begins. Empty when there is none, or when the
// checker runs without the fonts of a graphical application and so cannot measure; the
// program itself refuses a misplaced exercise when it starts it. A descriptor that cannot be
// read raises its ContentError.
std::optional<ExerciseDescriptor> DescriptorForMeasuring(const QString& exercisePath);
