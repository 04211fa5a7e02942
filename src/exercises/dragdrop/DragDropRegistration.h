#pragma once

#include "exercises/KindRegistration.h"

inline constexpr int DragDropKindNumber = 2;

// The table sorting exercise, as the kind registry lists it.
extern const KindRegistration DragDropRegistration;
