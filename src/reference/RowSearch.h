#pragma once

#include <functional>
#include <string>
#include <string_view>

// The word search of the reference choosers: the first row at or after `from` whose text
// contains the typed text, both upper-cased in their ASCII letters only (Polish letters are
// compared as typed); -1 when there is none. The search never wraps round to the top.
int FindRowContaining(int rowCount, const std::function<const std::string&(int)>& textOf,
                      std::string_view typed, int from);
