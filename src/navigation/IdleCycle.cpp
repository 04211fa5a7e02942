/*
 * Runs the main room's idle animations with ten clips placed over the room, a single-shot sleep
 * timer and four repeating timers. When the sleep timer fires, it starts three clips and the four
 * repeating timers. Each repeating timer plays one clip, or one of two chosen by a random draw,
 * and then rearms itself with a random interval. Clip files are resolved only on first need, not
 * in the constructor. StopIdleAnimations halts every timer and hides every clip, and ArmSleepTimer
 * begins a new round.
 */
#include "IdleCycle.h"

#include "platform/AnimationClip.h"
#include "platform/ContentPath.h"
#include "platform/MediaError.h"
#include "platform/UserMessages.h"
#include "users/RandomSource.h"

#include <QStringList>
#include <QWidget>

IdleCycle::IdleCycle(QWidget& room, const QString& installRoot, RandomSource& random,
                     UserMessages& messages)
    : m_installRoot(installRoot)
    , m_random(random)
    , m_messages(messages) {
    anim_ogien = MakeClip(room, "\\anims\\ogien.avi", {26, 246, 54, 95});
    anim_left = MakeClip(room, "\\anims\\_L.avi", {104, 110, 21, 14});
    anim_right = MakeClip(room, "\\anims\\_R.avi", {453, 128, 21, 14});
    anim_telefon = MakeClip(room, "\\anims\\telefon.avi", {126, 286, 86, 39});
    anim_mysz = MakeClip(room, "\\anims\\mysz.avi", {0, 407, 379, 40});
    anim_oczyDz = MakeClip(room, "\\anims\\dziewcz.avi", {290, 220, 21, 14});
    anim_zaoknem = MakeClip(room, "\\anims\\zaoknem.avi", {284, 132, 24, 20});
    anim_krolik = MakeClip(room, "\\anims\\krolik.avi", {419, 230, 48, 48});
    anim_norka = MakeClip(room, "\\anims\\norka.avi", {393, 275, 20, 17});
    anim_logo = MakeClip(room, "\\anims\\logo_N.avi", {491, 298, 65, 43});
    SleepTimer.setSingleShot(true);
    // These are only the first intervals; after its first firing, each handler replaces its
    // timer's interval through Rearm.
    Timer1.setInterval(3000);
    Timer2.setInterval(10000);
    Timer3.setInterval(7000);
    Timer4.setInterval(7000);
    connect(&SleepTimer, &QTimer::timeout, this, &IdleCycle::SleepTimerTimer);
    connect(&Timer1, &QTimer::timeout, this, &IdleCycle::Timer1Timer);
    connect(&Timer2, &QTimer::timeout, this, &IdleCycle::Timer2Timer);
    connect(&Timer3, &QTimer::timeout, this, &IdleCycle::Timer3Timer);
    connect(&Timer4, &QTimer::timeout, this, &IdleCycle::Timer4Timer);
    // These three leave the room as it was when their play ends; the others keep their last
    // frame on show until the cycle stops.
    for (AnimationClip* clip : {anim_mysz, anim_zaoknem, anim_logo})
        connect(clip, &AnimationClip::stopped, clip, &QWidget::hide);
}

AnimationClip* IdleCycle::MakeClip(QWidget& room, const char* fragment, QRect place) {
    auto* clip = new AnimationClip(&room);
    clip->setGeometry(place);
    clip->hide();
    m_clips.emplace_back(clip, QString::fromLatin1(fragment));
    return clip;
}

void IdleCycle::StopIdleAnimations() {
    // The sleep timer too: a screen opened within half a second of the room's showing would
    // otherwise have the room start animating behind it.
    for (QTimer* timer : {&SleepTimer, &Timer1, &Timer2, &Timer3, &Timer4})
        timer->stop();
    for (const auto& [clip, fragment] : m_clips) {
        clip->hide();
        clip->stop();
    }
}

void IdleCycle::ArmSleepTimer(int milliseconds) {
    SleepTimer.start(milliseconds);
}

void IdleCycle::PlayLogo() {
    LoadClips();
    Play(anim_logo, 1, anim_logo->frameCount(), 1);
}

void IdleCycle::SleepTimerTimer() {
    SleepTimer.stop();
    LoadClips();
    for (AnimationClip* clip : {anim_ogien, anim_left, anim_right})
        Play(clip, 1, clip->frameCount(), 0);
    // Each timer goes on with the interval it was last given.
    for (QTimer* timer : {&Timer1, &Timer2, &Timer3, &Timer4})
        timer->start();
}

void IdleCycle::Timer1Timer() {
    Timer1.stop();
    // Draws above 6, that is 7 to 10, play anim_telefon; the rest play anim_mysz.
    if (m_random.Draw(1, 10) > 6)
        Play(anim_telefon, 1, 4, 3);
    else
        Play(anim_mysz, 1, 18, 1);
    // With a draw of 7, this waits 6000 + 7000 = 13000 ms before the next anim_telefon or
    // anim_mysz.
    Rearm(Timer1, 6000, 19);
}

void IdleCycle::Timer2Timer() {
    Timer2.stop();
    Play(anim_oczyDz, 1, 8, 2);
    Rearm(Timer2, 9000, 11);
}

void IdleCycle::Timer3Timer() {
    Timer3.stop();
    Play(anim_zaoknem, 1, 11, 2);
    Rearm(Timer3, 20000, 17);
}

void IdleCycle::Timer4Timer() {
    Timer4.stop();
    // Draws 1 to 5 play anim_krolik; higher draws play anim_norka.
    if (m_random.Draw(1, 10) <= 5)
        Play(anim_krolik, 1, 7, 1);
    else
        Play(anim_norka, 1, 16, 1);
    // This timer waits the shortest: 3000 ms plus at most four whole seconds.
    Rearm(Timer4, 3000, 4);
}

void IdleCycle::LoadClips() {
    if (m_clipsLoaded)
        return;
    // Set before loading, so a file that fails is reported once and never retried.
    m_clipsLoaded = true;
    QStringList problems;
    for (const auto& [clip, fragment] : m_clips) {
        try {
            clip->setFileName(ResolvePath(m_installRoot, fragment));
        } catch (const MediaError& error) {
            // Failures are gathered so that one message lists them all, rather than one message
            // per clip.
            problems.append(error.message());
        }
    }
    if (!problems.isEmpty())
        m_messages.showMessage(problems.join(QLatin1Char('\n')));
}

void IdleCycle::Play(AnimationClip* clip, int from, int to, int count) {
    // A clip with no frames, such as one whose file failed to load, is skipped without being
    // shown.
    if (clip->frameCount() == 0)
        return;
    clip->show();
    clip->play(from, to, count);
}

void IdleCycle::Rearm(QTimer& timer, int base, int steps) {
    // The new interval is base plus 1000 ms for each unit of the draw between 0 and steps.
    timer.start(base + 1000 * m_random.Draw(0, steps));
}
