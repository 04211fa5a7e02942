#pragma once

#include "exercises/KindRegistration.h"

inline constexpr int WpisywanieEditKindNumber = 15;

// The edit grid exercise, as the kind registry lists it.
extern const KindRegistration WpisywanieEditRegistration;
