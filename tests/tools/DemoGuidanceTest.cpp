/*
 * Checks the demo's guidance texts by laying them out with the program's own classes and measures.
 * Each exercise kind's how-to text goes through InstructionText, measured in normal, bold and
 * italic 10-point faces of one family, and must end above a fixed depth without being truncated.
 * Each advice page under Ravozore goes through AdvicePage in a 10-point face and must be neither
 * truncated nor shorter than a LastLine of 3. Both tests install the font substitutions before
 * building any measure.
 */
#include "DemoTree.h"

#include "exercises/ExerciseKinds.h"
#include "guidance/AdvicePage.h"
#include "guidance/InstructionText.h"
#include "platform/ContentPath.h"
#include "platform/Fonts.h"
#include "platform/QtTextMeasure.h"
#include "platform/TextFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// The three measures in the first test come from this one helper, so they differ only in their
// bold and italic flags.
QFont Styled(const QString& family, int points, bool bold, bool italic) {
    QFont font(family, points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Nothing scrolls in the how-to panel: every kind's text must fit its box whole.
TEST(DemoGuidance, EveryKindHasAnInstructionThatFitsThePanel) {
    // This must come before any QFont is made, so that every measure below uses the installed
    // substitutions.
    InstallFontSubstitutions();
    const QString family = QStringLiteral("MS Sans Serif");
    const QtTextMeasure normal(Styled(family, 10, false, false));
    const QtTextMeasure bold(Styled(family, 10, true, false));
    const QtTextMeasure italic(Styled(family, 10, false, true));
    // The line pitch is the height of an 8-point face of the family plus 3 pixels. The final check
    // measures the last line in the 10-point face instead.
    const int lineHeight = QFontMetrics(QFont(family, 8)).height() + 3;
    // Kinds are numbered from 1 through KindCount inclusive, so every registered kind's
    // instruction file is visited.
    for (int number = 1; number <= KindCount; ++number) {
        const ExerciseKind& kind = KindByNumber(number);
        SCOPED_TRACE(kind.InstructionFile);
        const QString path =
            ResolvePath(DemoInstallRoot(), QString::fromLatin1(kind.InstructionFile));
        ASSERT_TRUE(QFileInfo::exists(path));
        InstructionText text;
        text.Load(ReadTextLines(path));
        EXPECT_FALSE(text.Truncated());
        const std::vector<PlacedWord> placed = text.LayOut({normal, bold, italic}, 373, lineHeight);
        ASSERT_FALSE(placed.empty());
        // The last placed word's Y plus one 10-point line height is where the text ends, and that
        // may not pass 117.
        EXPECT_LE(placed.back().Y + QFontMetrics(QFont(family, 10)).height(), 117);
    }
}

TEST(DemoGuidance, AdvicePagesFitTheirLineStore) {
    InstallFontSubstitutions();
    const QtTextMeasure normal(QFont(QStringLiteral("Arial CE"), 10));
    const QDir pages(ResolvePath(DemoInstallRoot(), QStringLiteral("\\Ravozore\\")));
    const QStringList names = pages.entryList({QStringLiteral("*.txt")}, QDir::Files);
    ASSERT_GE(names.size(), 2);
    for (const QString& name : names) {
        AdvicePage page;
        page.LayOut(ReadTextLines(pages.filePath(name)), normal, 419);
        EXPECT_FALSE(page.Truncated()) << name.toStdString();
        EXPECT_GE(page.LastLine(), 3) << name.toStdString();
    }
}

} // namespace
