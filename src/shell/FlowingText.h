#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The flowing text that exercise passages and the guidance panels share: a line is cut into
// words at single spaces, and a word may carry the Polish quotation marks as "<" and ">" and
// start with tabs that indent it.

inline constexpr char IndentMark = '`';
// How far one indent mark moves a word to the right, in pixels.
inline constexpr int IndentWidth = 30;

// Cuts a line into its raw words, handing them to `take` one at a time until it answers false:
// the text before the first space (the whole rest when there is none) is a word, and it goes
// together with the one character after it. Two spaces in a row therefore give an empty word,
// and a line that ends with a space gives no empty word after it. A taker that stops at its
// capacity keeps a line of millions of words as cheap as the words it kept.
void ForEachRawWord(std::string_view line, const std::function<bool(std::string_view)>& take);

// The raw words of a line, all of them.
std::vector<std::string> RawWords(std::string_view line);

// A word as it shows: its first "<" becomes „ and its first ">" becomes ”, and a word that
// starts with a tab has every tab turned into an indent mark.
std::string RewriteFlowingWord(std::string_view rawWord);

// A word that starts with an indent mark loses every indent mark it holds; answers how many it
// lost, each IndentWidth pixels of indentation. Any other word is left as it is.
int TakeIndentMarks(std::string& word);
