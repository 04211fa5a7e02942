#pragma once

#include "exercises/KindRegistration.h"

inline constexpr int WpisywanieWyrKindNumber = 8;

// The typed expressions exercise, as the kind registry lists it.
extern const KindRegistration WpisywanieWyrRegistration;
