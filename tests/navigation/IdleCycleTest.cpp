/*
 * Runs the room's idle animations through an IdleCycle on a bare widget. Clips are loaded from the
 * small installation, draws come from a ScriptedRandom and messages are recorded. A single-shot
 * SleepTimer starts three loops and four timers. On each tick a timer may draw a clip choice,
 * always draws its next interval and plays one occasional clip. StopIdleAnimations hides every
 * clip and disarms all timers, and ArmSleepTimer starts the cycle again. Clips are read only when
 * first needed, and a clip that fails to load is reported once.
 */
#include "navigation/IdleCycle.h"
#include "platform/AnimationClip.h"
#include "support/MiniInstallation.h"
#include "support/RecordingMessages.h"
#include "users/ScriptedRandom.h"

#include <QMetaObject>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A timer's tick, delivered at once.
void Fire(QTimer& timer) {
    // Invoked on the timer's own thread, this emits timeout synchronously, so a tick's effects can
    // be checked on the next line.
    QMetaObject::invokeMethod(&timer, "timeout");
}

// The idle cycle on a room of its own, over the small installation's clips.
class IdleCycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The room is shown so that clips placed on it can become visible.
        room.resize(640, 480);
        room.show();
    }

    // The clips Timer1 to Timer4 play now and then.
    std::vector<AnimationClip*> Occasional() const {
        return {cycle.anim_telefon, cycle.anim_mysz,   cycle.anim_oczyDz,
                cycle.anim_zaoknem, cycle.anim_krolik, cycle.anim_norka};
    }
    std::vector<AnimationClip*> All() const {
        std::vector<AnimationClip*> all = Occasional();
        all.insert(all.end(),
                   {cycle.anim_ogien, cycle.anim_left, cycle.anim_right, cycle.anim_logo});
        return all;
    }
    std::vector<QTimer*> AnimationTimers() {
        return {&cycle.Timer1, &cycle.Timer2, &cycle.Timer3, &cycle.Timer4};
    }

    MiniInstallation installation;
    RecordingMessages messages;
    ScriptedRandom random;
    QWidget room;
    // The cycle is declared after the installation, messages, random source and room it is given,
    // so those are built before it and destroyed after it.
    IdleCycle cycle{room, installation.installRoot(), random, messages};
};

TEST_F(IdleCycleTest, TheSleepTickStartsTheLoopsAndTheFourTimers) {
    for (AnimationClip* clip : All()) {
        EXPECT_FALSE(clip->isVisible());
        // Nothing is read before the cycle first needs it, which keeps the start quick.
        EXPECT_TRUE(clip->fileName().isEmpty());
    }
    cycle.ArmSleepTimer(500);
    EXPECT_TRUE(cycle.SleepTimer.isActive());
    // The sleep timer is single-shot: one tick starts the cycle, and it does not fire again until
    // re-armed.
    EXPECT_TRUE(cycle.SleepTimer.isSingleShot());
    EXPECT_EQ(cycle.SleepTimer.interval(), 500);
    for (QTimer* timer : AnimationTimers())
        EXPECT_FALSE(timer->isActive());

    Fire(cycle.SleepTimer);
    EXPECT_FALSE(cycle.SleepTimer.isActive());
    for (AnimationClip* clip : {cycle.anim_ogien, cycle.anim_left, cycle.anim_right}) {
        EXPECT_TRUE(clip->isVisible());
        EXPECT_TRUE(clip->active());
    }
    for (AnimationClip* clip : Occasional())
        EXPECT_FALSE(clip->isVisible());
    EXPECT_FALSE(cycle.anim_logo->isVisible());
    // The first intervals of Timer1 to Timer4, in ms, before any draw.
    const std::vector<int> firstIntervals{3000, 10000, 7000, 7000};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(AnimationTimers()[i]->isActive()) << "Timer" << i + 1;
        EXPECT_EQ(AnimationTimers()[i]->interval(), firstIntervals[i]) << "Timer" << i + 1;
    }
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join('\n').toStdString();
}

TEST_F(IdleCycleTest, EachTimerPlaysItsChoiceAndComesBackAfterADrawnInterval) {
    const struct {
        const char* name;
        QTimer IdleCycle::*timer;
        std::vector<int> draws; // the choice, if the timer makes one, then the interval
        AnimationClip* IdleCycle::*played;
        int from, to, count;
        int nextInterval;
    } cases[] = {
        {"Timer1 above six rings the telephone",
         &IdleCycle::Timer1,
         {7, 0},
         &IdleCycle::anim_telefon,
         1,
         4,
         3,
         6000},
        {"Timer1 at ten", &IdleCycle::Timer1, {10, 19}, &IdleCycle::anim_telefon, 1, 4, 3, 25000},
        {"Timer1 at six runs the mouse",
         &IdleCycle::Timer1,
         {6, 19},
         &IdleCycle::anim_mysz,
         1,
         18,
         1,
         25000},
        {"Timer1 at one", &IdleCycle::Timer1, {1, 7}, &IdleCycle::anim_mysz, 1, 18, 1, 13000},
        {"Timer2 blinks the girl's eyes",
         &IdleCycle::Timer2,
         {11},
         &IdleCycle::anim_oczyDz,
         1,
         8,
         2,
         20000},
        {"Timer3 shows the face at the window",
         &IdleCycle::Timer3,
         {0},
         &IdleCycle::anim_zaoknem,
         1,
         11,
         2,
         20000},
        {"Timer3's longest wait",
         &IdleCycle::Timer3,
         {17},
         &IdleCycle::anim_zaoknem,
         1,
         11,
         2,
         37000},
        {"Timer4 up to five moves the rabbit",
         &IdleCycle::Timer4,
         {5, 0},
         &IdleCycle::anim_krolik,
         1,
         7,
         1,
         3000},
        {"Timer4 above five brings the mouse out",
         &IdleCycle::Timer4,
         {6, 4},
         &IdleCycle::anim_norka,
         1,
         16,
         1,
         7000},
    };
    // For Timer1, a draw above 6 rings the telephone and 6 or less runs the mouse. For Timer4, up
    // to 5 moves the rabbit and above 5 brings out the mouse at its hole. Timer2 and Timer3 draw
    // only an interval. The table fits fixed bases plus 1000 ms per drawn unit: Timer1 6000 +
    // 7×1000 = 13000, Timer3 20000 + 17×1000 = 37000, Timer4 3000 + 4×1000 = 7000.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stopping and firing the sleep timer again gives each case a room with no occasional clip
        // shown.
        cycle.StopIdleAnimations();
        Fire(cycle.SleepTimer);
        QTimer& timer = cycle.*c.timer;
        AnimationClip* played = cycle.*c.played;
        std::vector<int> shown;
        const QMetaObject::Connection listening =
            QObject::connect(played, &AnimationClip::frameShown, &room,
                             [&shown](int frame) { shown.push_back(frame); });
        random.Script(c.draws);
        Fire(timer);
        EXPECT_TRUE(random.Exhausted());
        EXPECT_TRUE(played->isVisible());
        EXPECT_TRUE(played->active());
        // The listener, connected before the tick, must have seen exactly the clip's first frame.
        EXPECT_EQ(shown, std::vector<int>{c.from});
        for (AnimationClip* clip : Occasional())
            EXPECT_EQ(clip->isVisible(), clip == played) << clip->fileName().toStdString();
        EXPECT_TRUE(timer.isActive());
        EXPECT_EQ(timer.interval(), c.nextInterval);
        QObject::disconnect(listening);
    }
}

TEST_F(IdleCycleTest, TheMouseTheFaceAndTheLogoLeaveTheRoomWhenTheyStop) {
    Fire(cycle.SleepTimer);
    // The six draws in firing order: Timer1 takes 7 (telephone) and 0, Timer2 takes 0, Timer3
    // takes 0, and Timer4 takes 5 (rabbit) and 0.
    random.Script({7, 0, 0, 0, 5, 0});
    Fire(cycle.Timer1); // the telephone
    Fire(cycle.Timer2);
    Fire(cycle.Timer3);
    Fire(cycle.Timer4); // the rabbit
    // Timer1 takes 6 (mouse) and 0, then Timer4 takes 6 (mouse hole) and 0. The telephone and the
    // rabbit stay shown.
    random.Script({6, 0, 6, 0});
    Fire(cycle.Timer1); // the mouse
    Fire(cycle.Timer4); // the mouse at its hole
    cycle.PlayLogo();
    const struct {
        AnimationClip* IdleCycle::*clip;
        bool stays;
    } cases[] = {
        {&IdleCycle::anim_telefon, true}, {&IdleCycle::anim_oczyDz, true},
        {&IdleCycle::anim_krolik, true},  {&IdleCycle::anim_norka, true},
        {&IdleCycle::anim_mysz, false},   {&IdleCycle::anim_zaoknem, false},
        {&IdleCycle::anim_logo, false},
    };
    for (const auto& c : cases) {
        AnimationClip* clip = cycle.*c.clip;
        SCOPED_TRACE(clip->fileName().toStdString());
        ASSERT_TRUE(clip->isVisible());
        clip->stop();
        // Stopping hides the mouse, the face at the window and the logo; the other clips stay
        // visible.
        EXPECT_EQ(clip->isVisible(), c.stays);
    }
}

TEST_F(IdleCycleTest, StoppingHidesAllTenAndDisarmsEveryTimer) {
    Fire(cycle.SleepTimer);
    random.Script({7, 0, 0, 0, 5, 0});
    for (QTimer* timer : AnimationTimers())
        Fire(*timer);
    cycle.PlayLogo();
    // A stop soon after the re-arm must not let the room wake up behind another screen.
    cycle.ArmSleepTimer(500);

    cycle.StopIdleAnimations();
    for (AnimationClip* clip : All()) {
        EXPECT_FALSE(clip->isVisible()) << clip->fileName().toStdString();
        EXPECT_FALSE(clip->active()) << clip->fileName().toStdString();
    }
    EXPECT_FALSE(cycle.SleepTimer.isActive());
    for (QTimer* timer : AnimationTimers())
        EXPECT_FALSE(timer->isActive());

    // Started again, the timers go on with the intervals they were last given.
    cycle.ArmSleepTimer(500);
    Fire(cycle.SleepTimer);
    EXPECT_TRUE(cycle.anim_ogien->isVisible());
    // Timer1's last draw was 0, so its 6000 ms survives the stop.
    EXPECT_EQ(cycle.Timer1.interval(), 6000);
    EXPECT_TRUE(cycle.Timer1.isActive());
}

TEST_F(IdleCycleTest, AClipThatCannotBeReadIsReportedOnceAndLeftOut) {
    // Removing the left loop's file makes that clip fail to load.
    installation.remove("Zelmora/anims/_L.avi");
    Fire(cycle.SleepTimer);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_TRUE(messages.shown.front().contains(QStringLiteral("_L.avi")))
        << messages.shown.front().toStdString();
    EXPECT_FALSE(cycle.anim_left->isVisible());
    // The other two loops still start without it.
    EXPECT_TRUE(cycle.anim_ogien->isVisible());
    EXPECT_TRUE(cycle.anim_right->isVisible());

    cycle.StopIdleAnimations();
    Fire(cycle.SleepTimer);
    // The failed clip is not tried again, so the second start adds no message.
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_FALSE(cycle.anim_left->isVisible());
}

} // namespace
