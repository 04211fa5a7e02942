#pragma once

#include "exercises/KindRegistration.h"

inline constexpr int WpisywanieWyr2KindNumber = 9;

// The gap passage, as the kind registry lists it.
extern const KindRegistration WpisywanieWyr2Registration;
