/*
 * Checks conversion between QString and Windows-1250 bytes, and the check for whether text fits
 * that code page.
 */
#include "platform/Codec.h"

#include <gtest/gtest.h>

namespace {

TEST(Codec, EveryPolishLetterAndQuoteRoundTrips) {
    const QString letters = QString::fromUtf8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ„”");
    const std::string bytes =
        "\xb9\xe6\xea\xb3\xf1\xf3\x9c\x9f\xbf\xa5\xc6\xca\xa3\xd1\xd3\x8c\x8f\xaf\x84\x94";
    EXPECT_EQ(ToCp1250(letters), bytes);
    EXPECT_EQ(FromCp1250(bytes), letters);
    EXPECT_TRUE(FitsCp1250(letters));
}

TEST(Codec, CharactersOutsideTheCodePageAreDetected) {
    EXPECT_FALSE(FitsCp1250(QString::fromUtf8("Ёж")));
    // A character beyond the basic plane, held as a surrogate pair, is refused as well.
    EXPECT_FALSE(FitsCp1250(QString::fromUtf8("ą😀")));
    EXPECT_TRUE(FitsCp1250(QStringLiteral("Ala?")));
    // An unmappable character still becomes one byte, so the length equals the character count.
    EXPECT_EQ(ToCp1250(QString::fromUtf8("aЖb")).size(), 3u);
}

} // namespace
