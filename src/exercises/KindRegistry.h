#pragma once

#include "exercises/KindRegistration.h"

#include <span>

// Every exercise kind the program has a screen for, in the order their screens are made.
std::span<const KindRegistration* const> RegisteredKinds();

// The registration of the kind of the given number; null while the kind has none.
const KindRegistration* RegistrationOf(int kindNumber);
