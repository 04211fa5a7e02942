#pragma once

#include <cstdint>

// Milliseconds since the machine started, wrapping at 2^32 like the system tick count.
std::uint32_t TickCount();
