/*
 * Orders titles by mapping each byte to a weight: a blank gets 1, the digits 2 to 11, letters
 * found in the two alphabet strings 20 plus their place, other letters 100 plus their byte, and
 * everything else 0, which is skipped. TitleBefore walks both titles one counted character at a
 * time and falls back to raw bytes when all weights agree. TitleKey writes the same weights into a
 * string, so comparing two keys gives the first step of that order.
 */
#include "TitleOrder.h"

#include <algorithm>
#include <cstddef>

namespace {

// The alphabet in Windows-1250, small letters and capitals at the same places.
constexpr std::string_view SmallLetters = "a\xB9"
                                          "bc\xE6"
                                          "de\xEA"
                                          "fghijkl\xB3"
                                          "mn\xF1"
                                          "o\xF3"
                                          "pqrs\x9C"
                                          "tuvwxyz\x9F\xBF";
constexpr std::string_view Capitals = "A\xA5"
                                      "BC\xC6"
                                      "DE\xCA"
                                      "FGHIJKL\xA3"
                                      "MN\xD1"
                                      "O\xD3"
                                      "PQRS\x8C"
                                      "TUVWXYZ\x8F\xAF";
// Small letters and capitals share their place in these strings, so a capital weighs the same as
// its small letter.
static_assert(SmallLetters.size() == Capitals.size());

constexpr int Ignored = 0;
constexpr int Blank = 1;
constexpr int FirstDigit = 2;
// The 35 alphabet places give weights 20 to 54, above the digits' 2 to 11 and below 100, so
// digits, alphabet letters and other letters never share a weight. Even 100 + 255 fits in a
// char16_t key unit.
constexpr int FirstLetter = 20;
// Letters of other languages (é, š, ü, …) follow the Polish alphabet in the order of their
// bytes.
constexpr int FirstForeignLetter = 100;

bool IsForeignLetter(unsigned char byte) {
    switch (byte) {
    case 0x8A:
    case 0x8D:
    case 0x8E:
    case 0x9A:
    case 0x9D:
    case 0x9E:
    case 0xAA:
    case 0xBA:
    case 0xBC:
    case 0xBE:
        return true;
    default:
        return byte >= 0xC0 && byte != 0xD7 && byte != 0xF7;
    }
}

int Weight(char character) {
    const auto byte = static_cast<unsigned char>(character);
    if (character == ' ')
        return Blank;
    if (character >= '0' && character <= '9')
        return FirstDigit + (character - '0');
    if (const std::size_t place = SmallLetters.find(character); place != std::string_view::npos)
        return FirstLetter + static_cast<int>(place);
    if (const std::size_t place = Capitals.find(character); place != std::string_view::npos)
        return FirstLetter + static_cast<int>(place);
    if (IsForeignLetter(byte))
        return FirstForeignLetter + byte;
    return Ignored;
}

// The next character that counts, from `at` on; its weight, or Ignored at the end.
int NextWeight(std::string_view text, std::size_t& at) {
    while (at < text.size()) {
        // `at` moves past every skipped character, so the caller resumes just after the one
        // returned.
        const int weight = Weight(text[at++]);
        if (weight != Ignored)
            return weight;
    }
    return Ignored;
}

} // namespace

std::u16string TitleKey(std::string_view title) {
    std::u16string key;
    key.reserve(title.size());
    std::size_t at = 0;
    // The loop ends at the first 0, which only the end of the title produces, so a key holds
    // counted characters only.
    while (const int weight = NextWeight(title, at))
        key.push_back(static_cast<char16_t>(weight));
    return key;
}

bool TitleBefore(std::string_view a, std::string_view b) {
    std::size_t inA = 0;
    std::size_t inB = 0;
    for (;;) {
        const int weightA = NextWeight(a, inA);
        const int weightB = NextWeight(b, inB);
        // A title that runs out yields 0, below any counted character, so "Ala" comes before "Ala
        // ma": after the last "a", 0 meets the blank's 1.
        if (weightA != weightB)
            return weightA < weightB;
        if (weightA == Ignored)
            break;
    }
    // Reached only when every weight matched. "-Ab" and "ab" both weigh a, b, so the bytes decide:
    // 0x2D is below 0x61, and "-Ab" comes first.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}
