/*
 * Checks the three narrator screens that speak comments. The fixture connects each screen's
 * MediaPlayer2 notices to a list that records the screen's letter, the voice file and the result.
 * Tests write silent voices under CD/Koment, ask SharedServices::PlayComment for a comment and
 * wait until enough endings have come in. They check which narrator spoke and how the voice ended.
 * They also check that a comment asked for during another is dropped, that a click aborts the
 * voice, that the third comment since a CommentCount reset stays silent and that a missing voice
 * is reported.
 */
#include "guidance/FrmAnimacja.h"
#include "guidance/FrmAnimacja1.h"
#include "guidance/FrmAnimacja2.h"
#include "platform/MediaPlayer.h"
#include "shell/SharedServices.h"
#include "support/SilentWave.h"
#include "support/TestProgram.h"
#include "support/WhenShown.h"

#include <QEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// How each narrator's voice ended: the narrator's letter, the voice's file name and the result.
struct Ending {
    char narrator;
    QString voice;
    MediaResult result;
};

class NarratorScreens : public ::testing::Test {
protected:
    TestProgram test;
    std::vector<Ending> endings;

    void SetUp() override {
        ASSERT_TRUE(test.CreateAndStart());
        for (NarratorScreen* screen : Screens()) {
            // The screen is the connection's context, so the recording lasts as long as the screen
            // and needs no disconnect.
            QObject::connect(screen->MediaPlayer2, &MediaPlayer::notify, screen,
                             [this, screen](MediaResult result) {
                                 endings.push_back({screen->Kind().letter,
                                                    screen->MediaPlayer2->fileName(), result});
                             });
        }
    }

    std::vector<NarratorScreen*> Screens() {
        return {&test.program.Animacja1Form(), &test.program.AnimacjaForm(),
                &test.program.Animacja2Form()};
    }

    void WriteVoice(const std::string& fragment, int milliseconds) {
        test.installation.tree().write("CD/Koment/" + fragment, silentWave(milliseconds));
    }

    // Waits for the notices of the voices that end, then lets any late one arrive, so that a
    // voice that should not have been spoken shows in the count.
    void SettleAt(std::size_t count) {
        // Waits up to QTest::qWaitFor's default timeout of 5 seconds. For a count of 0 it returns
        // at once, and only the event pass that follows remains.
        EXPECT_TRUE(QTest::qWaitFor([&] { return endings.size() >= count; }));
        QCoreApplication::processEvents();
    }
};

TEST_F(NarratorScreens, EachLetterStartsItsNarratorWhoClosesAtTheEndOfTheVoice) {
    WriteVoice("D/D_KC_o01.wav", 200);
    WriteVoice("M/M_KC_o02.wav", 200);
    WriteVoice("C/C_KC_o01.wav", 200);
    // "C_KC_o99" has no voice file, and this one is the voice expected in its place.
    WriteVoice("C/C_KC_o07.wav", 200); // the boy's fallback, in another letter case
    test.installation.tree().write("CD/Sound/Dlugi.wav", silentWave(20000));
    const struct {
        const char* comment;
        char narrator;
        const char* voice;
    } cases[] = {
        {"D_KC_o01", 'D', "D_KC_o01.wav"},
        {"M_KC_o02", 'M', "M_KC_o02.wav"},
        {"C_KC_o01", 'C', "C_KC_o01.wav"},
        {"C_KC_o99", 'C', "C_KC_o07.wav"},
    };
    SharedServices& services = test.program.Services();
    for (const auto& c : cases) {
        endings.clear();
        // The count is reset each round, because the third comment since a reset is not spoken,
        // and four rounds would otherwise drop one.
        services.CommentCount = 0;
        // A sound is made to play before every comment, so each round can check that the comment
        // stops it.
        services.PlaySound("\\Sound\\Dlugi.wav", true);
        services.PlayComment(c.comment);
        SettleAt(1);

        ASSERT_EQ(endings.size(), 1u) << c.comment;
        EXPECT_EQ(endings[0].narrator, c.narrator) << c.comment;
        EXPECT_TRUE(endings[0].voice.endsWith(QString::fromLatin1(c.voice))) << c.comment;
        EXPECT_EQ(endings[0].result, MediaResult::Successful) << c.comment;
        EXPECT_NE(services.SoundPlayer().mode(), MediaMode::Playing) << c.comment;
        for (NarratorScreen* screen : Screens())
            EXPECT_FALSE(screen->isVisible()) << c.comment;
    }
    EXPECT_TRUE(test.messages.shown.isEmpty()) << test.messages.shown.join('\n').toStdString();
}

TEST_F(NarratorScreens, ACommentAskedForWhileOneSpeaksIsDropped) {
    WriteVoice("D/D_KC_o01.wav", 300);
    WriteVoice("M/M_KC_o02.wav", 300);
    SharedServices& services = test.program.Services();
    bool girlUp = false;
    // The second comment is asked for while the first narrator's screen is up. Both requests raise
    // CommentCount to 2, but only the first voice ends.
    const WhenShown meanwhile(test.program.Animacja1Form(), [&] {
        girlUp = test.program.Animacja1Form().isVisible();
        services.PlayComment("M_KC_o02");
    });
    services.PlayComment("D_KC_o01");
    SettleAt(1);

    EXPECT_TRUE(girlUp);
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_EQ(endings[0].narrator, 'D');
    EXPECT_EQ(endings[0].result, MediaResult::Successful);
    EXPECT_EQ(services.CommentCount, 2);
}

TEST_F(NarratorScreens, AClickClosesTheNarratorAndStopsTheVoice) {
    WriteVoice("M/M_KC_o02.wav", 30000);
    TAnimacjaForm& ravozore = test.program.AnimacjaForm();
    // The click lands as soon as the narrator shows. It ends the voice as Aborted and leaves the
    // player not ready.
    const WhenShown click(ravozore, [&] { QTest::mouseClick(ravozore.Label1, Qt::LeftButton); });
    test.program.Services().PlayComment("M_KC_o02");
    SettleAt(1);

    EXPECT_FALSE(ravozore.isVisible());
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_EQ(endings[0].result, MediaResult::Aborted);
    EXPECT_EQ(ravozore.MediaPlayer2->mode(), MediaMode::NotReady);
}

TEST_F(NarratorScreens, TheThirdCommentSinceTheResetIsNotSpoken) {
    WriteVoice("C/C_KC_o01.wav", 100);
    SharedServices& services = test.program.Services();
    services.CommentCount = 0;
    // Three requests in a row give two endings. After another reset, a single request speaks
    // again.
    for (int comment = 0; comment < 3; ++comment)
        services.PlayComment("C_KC_o01");
    SettleAt(2);
    EXPECT_EQ(endings.size(), 2u);

    services.CommentCount = 0;
    services.PlayComment("C_KC_o01");
    SettleAt(3);
    EXPECT_EQ(endings.size(), 3u);
}

TEST_F(NarratorScreens, AMissingVoiceWithoutItsFallbackIsReportedAndNothingShows) {
    // Removes the fallback voice, so the unknown comment has nothing to play. The message must
    // name that fallback.
    test.installation.remove("CD/Koment/D/D_KC_o06.wav");
    bool shown = false;
    const WhenShown watch(test.program.Animacja1Form(), [&] { shown = true; });
    test.program.Services().PlayComment("D_nie_ma");
    SettleAt(0);

    EXPECT_FALSE(shown);
    EXPECT_TRUE(endings.empty());
    ASSERT_EQ(test.messages.shown.size(), 1);
    EXPECT_TRUE(test.messages.shown[0].contains(QStringLiteral("D_kc_o06.wav")))
        << test.messages.shown[0].toStdString();

    // The narrators still speak afterwards.
    test.program.Services().PlayComment("D_KC_o01");
    SettleAt(1);
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_EQ(endings[0].result, MediaResult::Successful);
}

} // namespace
