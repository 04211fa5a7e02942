#pragma once

#include "navigation/ExerciseDescriptor.h"

#include <QString>

#include <optional>

// The descriptor of the same base name beside an exercise file, for a check that needs the
// work area without the launcher: empty when there is none. A descriptor that cannot be read
// raises its ContentError.
std::optional<ExerciseDescriptor> DescriptorBeside(const QString& exerciseFilePath);
// Where that descriptor is looked for.
QString DescriptorPathBeside(const QString& exerciseFilePath);

// Whether texts can be measured here: only a graphical application has the fonts. The content
// checker runs without one; the program itself then refuses a misplaced exercise when it
// starts it.
bool CanMeasureTexts();
