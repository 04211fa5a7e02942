#pragma once

#include <optional>
#include <string_view>

// The whole text read as a decimal integer: an optional minus sign and digits, nothing else,
// within the range of int. Anything else is no number.
std::optional<int> ReadDecimal(std::string_view text);
