/*
 * Drives the two answer panels inside a full TestProgram. ShowModal runs until the panel hides, so
 * each test queues its key presses and clicks with QTimer::singleShot before calling it. The
 * praise panel, TPoprawne2Form, is checked to replace the sound that is playing and to close by
 * itself. The answer panel, TPoprawneForm, is checked to hand its Tag to the solution display
 * after hiding.
 */
#include "controls/TransparentButton.h"
#include "guidance/FrmPoprawne.h"
#include "guidance/FrmPoprawne2.h"
#include "platform/MediaPlayer.h"
#include "shell/FrmPodklad.h"
#include "shell/SharedServices.h"
#include "support/RecordingSolutions.h"
#include "support/SilentWave.h"
#include "support/TestProgram.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Panels, ThePraisePanelCheersOverAnyOtherSoundAndClosesItself) {
    TestProgram test;
    // The long sound is still playing when the panel opens, so the test can see the panel's own
    // sound replace it.
    test.installation.tree().write("CD/Sound/Dlugi.wav", silentWave(5000));
    test.installation.tree().write("CD/Sound/yeah.wav", silentWave(100));
    ASSERT_TRUE(test.CreateAndStart());
    TPoprawne2Form praise(test.program.Kit(), &test.program.PodkladForm());
    EXPECT_EQ(praise.size(), QSize(280, 76));
    EXPECT_EQ(praise.Label1->text(), QStringLiteral("Hura! Prawidłowa odpowiedź."));
    MediaPlayer& player = test.program.Services().SoundPlayer();
    test.program.Services().PlaySound("\\Sound\\Dlugi.wav", true);
    ASSERT_EQ(player.mode(), MediaMode::Playing);

    QString soundWhileShown;
    bool escapeIgnored = false;
    bool stillUp = false;
    // A zero delay fires only once ShowModal's event loop runs, so the panel is up when Escape is
    // pressed. A panel still visible afterwards shows that Escape did not close it.
    QTimer::singleShot(0, &praise, [&] {
        soundWhileShown = player.fileName();
        QTest::keyClick(&praise, Qt::Key_Escape);
        escapeIgnored = praise.isVisible();
    });
    // Only a guard against a panel that never closes: the test fails then.
    QTimer::singleShot(20000, &praise, [&] {
        stillUp = praise.isVisible();
        praise.hide();
    });
    praise.ShowModal();

    EXPECT_TRUE(soundWhileShown.endsWith(QStringLiteral("yeah.wav")));
    EXPECT_TRUE(escapeIgnored);
    // False means the panel closed on its own before the 20 s guard ran.
    EXPECT_FALSE(stillUp);
    EXPECT_FALSE(praise.isVisible());
    EXPECT_FALSE(praise.btn_OK_True->isVisible());
    // Any message box raised during the run would be listed in the failure text.
    EXPECT_TRUE(test.messages.shown.isEmpty()) << test.messages.shown.join('\n').toStdString();
}

TEST(Panels, TheAnswerPanelsOkShowsTheAnswersOfItsKind) {
    const struct {
        int tag;
        std::vector<int> solutions;
    } cases[] = {{12, {12}}, {1, {1}}, {19, {19}}, {0, {}}, {20, {}}};
    for (const auto& c : cases) {
        TestProgram test;
        ASSERT_TRUE(test.CreateAndStart());
        TPoprawneForm answer(test.program.Kit(), test.program, &test.program.PodkladForm());
        // Records each requested kind, and whether the panel was visible at the moment of the
        // request.
        RecordingSolutions solutions(answer);
        test.program.SetSolutionDisplay(&solutions);
        answer.Tag = c.tag;
        bool escapeIgnored = false;
        QTimer::singleShot(0, &answer, [&] {
            QTest::keyClick(&answer, Qt::Key_Escape);
            escapeIgnored = answer.isVisible();
            // The OK click follows the ignored Escape, and it is this click that ends ShowModal.
            QTest::mouseClick(answer.btn_OK_True, Qt::LeftButton);
        });
        answer.ShowModal();

        EXPECT_TRUE(escapeIgnored) << "Tag " << c.tag;
        EXPECT_EQ(solutions.kinds, c.solutions) << "Tag " << c.tag;
        // The panel hides before the answers are requested.
        EXPECT_FALSE(solutions.panelVisibleAtRequest) << "Tag " << c.tag;
        EXPECT_EQ(answer.Label1->text(), QStringLiteral("Oto poprawna odpowiedź."));
        EXPECT_EQ(answer.btn_OK_True->toolTip(), QStringLiteral("O.K."));
    }
}

} // namespace
