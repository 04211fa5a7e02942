/*
 * Exercises SharedServices through small recording implementations of its hooks. It covers the
 * idle-animation cycle, choosing a narrator for a comment, a delay that keeps the event loop
 * running, and sound playback with forced and unforced requests.
 */
#include "shell/SharedServices.h"
#include "platform/MediaPlayer.h"
#include "support/RecordingMessages.h"
#include "support/RecordingNarrators.h"
#include "support/SilentWave.h"
#include "support/TempTree.h"

#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Counts stop calls and records each timer length it is armed with.
class CountingIdle final : public IdleAnimations {
public:
    void StopIdleAnimations() override { ++stops; }
    void ArmSleepTimer(int milliseconds) override { armed.push_back(milliseconds); }
    int stops = 0;
    std::vector<int> armed;
};

TEST(SharedServices, IdleCycleIsArmedOnceAndReArmedAfterAStop) {
    // An empty root is enough here, since none of these steps reads a file.
    const QString root;
    RecordingMessages messages;
    SharedServices services(root, messages);
    CountingIdle idle;
    services.SetIdleAnimations(&idle);

    services.IdleRestart();
    // A second restart while the cycle is already armed does not arm the timer again, so only one
    // 500 ms timer is recorded.
    services.IdleRestart();
    EXPECT_EQ(idle.armed, std::vector<int>{500});
    EXPECT_TRUE(services.IdleArmed());

    // Stopping clears the armed state, so the next restart arms a second 500 ms timer.
    services.IdleStop();
    EXPECT_EQ(idle.stops, 1);
    EXPECT_FALSE(services.IdleArmed());
    services.IdleRestart();
    EXPECT_EQ(idle.armed, (std::vector<int>{500, 500}));
}

TEST(SharedServices, TheFirstLetterOfACommentChoosesTheNarrator) {
    const QString root;
    RecordingMessages messages;
    SharedServices services(root, messages);
    RecordingNarrators narrators;
    services.SetNarratorLauncher(&narrators);
    // Only names starting with uppercase C, D or M start a narrator. "X_Nic", the lowercase
    // "c_maleC" and the empty name start none, leaving three of the six.
    for (const char* name : {"C_Brawo01", "D_Super02", "M_WC_o01", "X_Nic", "c_maleC", ""})
        services.PlayComment(name);
    ASSERT_EQ(narrators.started.size(), 3u);
    EXPECT_EQ(narrators.started[0].narrator, 'C');
    EXPECT_EQ(narrators.started[1].narrator, 'D');
    EXPECT_EQ(narrators.started[2].narrator, 'M');
    EXPECT_EQ(narrators.started[2].comment, "M_WC_o01");
    EXPECT_EQ(narrators.started[0].at, QPoint(350, 421));
}

TEST(SharedServices, DelayKeepsEventsFlowing) {
    const QString root;
    RecordingMessages messages;
    SharedServices services(root, messages);
    bool fired = false;
    // The 10 ms timer can fire only if Delay(200) processes events while it waits.
    QTimer::singleShot(10, &services, [&fired] { fired = true; });
    services.Delay(200);
    EXPECT_TRUE(fired);
}

TEST(SharedServices, UnforcedSoundsWaitTheirTurnForcedOnesCutIn) {
    TempTree tree;
    tree.write("Sound/Dlugi.wav", silentWave(1500));
    tree.write("Sound/Ok.wav", silentWave(100));
    const QString root = QString::fromStdString(tree.path().string());
    RecordingMessages messages;
    SharedServices services(root, messages);
    QSignalSpy ended(&services, &SharedServices::SoundEndedSuccessfully);

    // The lowercase path still finds Sound/Dlugi.wav, so the lookup ignores case.
    services.PlaySound("\\sound\\dlugi.wav", true);
    ASSERT_EQ(services.SoundPlayer().mode(), MediaMode::Playing);
    // An unforced request made while a sound plays does not replace it; the long sound is still
    // the one playing.
    services.PlaySound("\\Sound\\Ok.wav", false);
    EXPECT_TRUE(services.SoundPlayer().fileName().endsWith(QStringLiteral("Dlugi.wav")));

    services.PlaySound("\\Sound\\Ok.wav", true);
    EXPECT_TRUE(services.SoundPlayer().fileName().endsWith(QStringLiteral("Ok.wav")));
    // Only one ending is signalled: that of Ok.wav. The long sound cut off by the forced request
    // does not count as ending successfully.
    ASSERT_TRUE(ended.wait(5000));
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(messages.shown.isEmpty());

    // A forced request for a missing file shows one message naming that file.
    services.PlaySound("\\Sound\\Brak.wav", true);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown.front().contains(QStringLiteral("Brak.wav")));
}

} // namespace
