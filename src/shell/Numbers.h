#pragma once

#include <optional>
#include <string_view>

// A number field of a content file: an optional minus sign and decimal digits, nothing else
// (no blanks: callers trim first where the format says so). Nothing when the text is no such
// number or does not fit an int.
std::optional<int> ParseDecimalInteger(std::string_view text);

// Whether the text has the shape ParseDecimalInteger takes, whatever its size: tells a number
// too large for an int from no number at all.
bool IsDecimalNumeral(std::string_view text);
