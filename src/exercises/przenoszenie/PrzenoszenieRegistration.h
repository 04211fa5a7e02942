#pragma once

#include "exercises/KindRegistration.h"

inline constexpr int PrzenoszenieKindNumber = 6;

// The drag-to-definition exercise, as the kind registry lists it.
extern const KindRegistration PrzenoszenieRegistration;
