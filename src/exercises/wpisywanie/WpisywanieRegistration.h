#pragma once

#include "exercises/KindRegistration.h"

inline constexpr int WpisywanieKindNumber = 4;

// The typed answers exercise, as the kind registry lists it.
extern const KindRegistration WpisywanieRegistration;
