/*
 * Reads a whole text as a strict decimal int with std::from_chars.
 */
#include "DecimalValue.h"

#include <charconv>

std::optional<int> ReadDecimal(std::string_view text) {
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // stop != end rejects trailing text such as "12a", and a value beyond int fails through the
    // error code.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}
