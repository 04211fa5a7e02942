#pragma once

#include "exercises/KindRegistration.h"

inline constexpr int TrueFalseKindNumber = 5;

// The true-or-false exercise, as the kind registry lists it.
extern const KindRegistration TrueFalseRegistration;
