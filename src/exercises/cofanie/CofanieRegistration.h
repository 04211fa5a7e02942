#pragma once

#include "exercises/KindRegistration.h"

inline constexpr int CofanieKindNumber = 18;

// The move-back passage, as the kind registry lists it.
extern const KindRegistration CofanieRegistration;
