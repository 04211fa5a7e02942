#pragma once

#include "exercises/KindRegistration.h"

inline constexpr int PrzecinkiKindNumber = 17;

// The comma exercise, as the kind registry lists it.
extern const KindRegistration PrzecinkiRegistration;
