#pragma once

#include "exercises/KindRegistration.h"

inline constexpr int ZazLitKindNumber = 16;

// The letter-marking exercise, as the kind registry lists it.
extern const KindRegistration ZazLitRegistration;
