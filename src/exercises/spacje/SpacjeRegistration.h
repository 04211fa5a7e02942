#pragma once

#include "exercises/KindRegistration.h"

inline constexpr int SpacjeKindNumber = 12;

// The spaces exercise, as the kind registry lists it.
extern const KindRegistration SpacjeRegistration;
