#pragma once

#include <string>
#include <string_view>
#include <vector>

// Cuts a text file's bytes into lines the way the program's files are read: a line ends at
// CR LF, at a lone LF or at a lone CR; a final line without an end still counts, an empty
// file has no lines.
std::vector<std::string> splitLines(std::string_view bytes);

// Joins lines with CR LF after each, the way every file the program writes ends its lines.
std::string joinCrLf(const std::vector<std::string>& lines);
