#pragma once

#include "exercises/KindRegistration.h"

inline constexpr int PrzypadkiKindNumber = 10;

// The declension table, as the kind registry lists it.
extern const KindRegistration PrzypadkiRegistration;
