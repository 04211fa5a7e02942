#pragma once

#include <string>
#include <string_view>

// The substring search every file reader is built on. Positions are 1-based. Answers -1 for
// an empty text or pattern and for a start outside the text; 255 when the pattern is absent
// from the tail that starts at `from` (at 1 when `from` is 0); otherwise `from` plus the
// match's position within that tail. The readers rely on 255 meaning "absent", which makes
// a match at position 254 of a line read as absent too.
int PosFrom(int from, std::string_view text, std::string_view pattern);

// Compares a typed answer with the expected one: blanks never matter, the case of ASCII
// letters never matters, one final full stop never matters; Polish letters keep their case.
bool AnswersEqual(std::string_view a, std::string_view b);

// The text before the first space, or the whole text when it holds none.
std::string FirstWord(std::string_view text);

// Removes leading and trailing characters up to and including the space code.
std::string Trim(std::string_view text);

// Upper-cases ASCII letters only; Windows-1250 letters above 127 keep their case.
std::string UpperAscii(std::string_view text);

// Passage and panel markup: in one word the first "<" becomes the opening Polish quotation
// mark and the first ">" the closing one.
std::string RewriteWordQuotes(std::string_view word);

inline constexpr char OpeningQuote = '\x84'; // „ in Windows-1250
inline constexpr char ClosingQuote = '\x94'; // ” in Windows-1250
