#pragma once

#include <string>
#include <string_view>

// Whether title `a` comes before title `b` in the choosers' alphabetical order. Titles are
// Windows-1250 bytes. Polish letters stand in their place in the alphabet (ą after a, ł after
// l, ź and ż after z), capitals and small letters alike; blanks come before digits and digits
// before letters; quotation marks, dashes and other punctuation are passed over, so
// "„Nie” z czasownikami" stands among the titles beginning with N. Titles that this order
// finds equal are ordered by their bytes, so two different titles are never equal.
bool TitleBefore(std::string_view a, std::string_view b);

// The same order for sorting many titles at once: the key of each title is worked out once;
// `a` comes before `b` when its key is less, or the keys are equal and its bytes are less.
std::u16string TitleKey(std::string_view title);
