#pragma once

#include "exercises/KindRegistration.h"

inline constexpr int ZaznaczanieKindNumber = 1;

// The word marking exercise, as the kind registry lists it.
extern const KindRegistration ZaznaczanieRegistration;
