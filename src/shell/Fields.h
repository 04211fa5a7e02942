#pragma once

#include <string>
#include <string_view>
#include <vector>

// Record fields of the program's text files, cut the way every reader cuts them.

// The `count` characters from 1-based `index`; an index before the text starts at its first
// character, a count running past the end stops there, a count below 1 gives nothing.
std::string CopyText(std::string_view text, int index, int count);

// The search results (as PosFrom answers them: one past the separator, 255 when absent) of
// the first `count` separators of a line. The first is searched from the line's start; each
// further one from the second character after the previous separator, so the character right
// after a separator always belongs to the next field.
std::vector<int> SeparatorChain(std::string_view line, std::string_view separator, int count);

// The text between two separators found at results `from` and `to`.
std::string FieldBetween(std::string_view line, int from, int to);

// The text before the separator found at result `first`, without its last character.
std::string FieldBeforeLessOne(std::string_view line, int first);

// Every "<" becomes the opening Polish quotation mark and every ">" the closing one, as far as
// the search reaches (a mark at the line's 254th character stops it).
std::string RewriteLineQuotes(std::string_view line);
