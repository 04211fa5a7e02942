/*
 * Checks that InstallFontSubstitutions maps the font names content asks for onto installed
 * Liberation families, and that those fonts carry Polish letters themselves.
 */
#include "platform/Fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

TEST(Fonts, ContentFontNamesMapOntoMetricTwins) {
    InstallFontSubstitutions();
    const struct {
        const char* requested;
        const char* installed;
    } cases[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial CE", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
    };
    for (const auto& c : cases) {
        QFont font(QString::fromLatin1(c.requested));
        font.setPixelSize(13);
        // QFontInfo reports the family actually matched, so this sees the substitution rather than
        // the requested name.
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.installed)) << c.requested;
        // Polish letters come from the font itself, not a fallback.
        EXPECT_TRUE(QFontMetrics(font).inFont(QChar(0x0105))) << c.requested;
    }
}

} // namespace
