#pragma once

#include "exercises/KindRegistration.h"

inline constexpr int ListyKindNumber = 3;

// The pick-from-lists exercise, as the kind registry lists it.
extern const KindRegistration ListyRegistration;
