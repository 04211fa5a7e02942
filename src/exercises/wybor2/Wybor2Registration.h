#pragma once

#include "exercises/KindRegistration.h"

inline constexpr int Wybor2KindNumber = 19;

// The multiple choice exercise, as the kind registry lists it.
extern const KindRegistration Wybor2Registration;
