#pragma once

#include "exercises/KindRegistration.h"

inline constexpr int ZazBlokiKindNumber = 13;

// The block marking exercise, as the kind registry lists it.
extern const KindRegistration ZazBlokiRegistration;
