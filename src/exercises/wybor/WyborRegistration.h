#pragma once

#include "exercises/KindRegistration.h"

inline constexpr int WyborKindNumber = 7;

// The choice exercise, as the kind registry lists it.
extern const KindRegistration WyborRegistration;
