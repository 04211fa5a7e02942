/*
 * Reads decimal integers with std::from_chars and checks the numeral's shape apart from its size.
 */
#include "Numbers.h"

#include <algorithm>
#include <charconv>

std::optional<int> ParseDecimalInteger(std::string_view text) {
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // A text such as "12a" stops early, and "99999999999" overflows an int; both give nothing.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

bool IsDecimalNumeral(std::string_view text) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    return !digits.empty() &&
           std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
}
