#pragma once

#include "exercises/KindRegistration.h"

inline constexpr int UstawianieKindNumber = 14;

// The pair matching exercise, as the kind registry lists it.
extern const KindRegistration UstawianieRegistration;
