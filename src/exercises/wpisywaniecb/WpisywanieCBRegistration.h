#pragma once

#include "exercises/KindRegistration.h"

inline constexpr int WpisywanieCBKindNumber = 11;

// The typing and choosing table, as the kind registry lists it.
extern const KindRegistration WpisywanieCBRegistration;
