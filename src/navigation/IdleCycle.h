#pragma once

#include "shell/SharedServices.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <utility>
#include <vector>

class AnimationClip;
class QWidget;
class RandomSource;
class UserMessages;

// The small animations that bring the main room to life while the pupil stays on it: three
// that loop once the cycle starts, six played now and then by four timers, and the logo that
// plays on a click. The clips are read from the installation's "\anims\" folder when the cycle
// first needs them, so that the program starts without touching its decoders.
class IdleCycle : public QObject, public IdleAnimations {
    Q_OBJECT

public:
    // The animations are made hidden on `room` at their places. Missing or unreadable clips
    // are reported through `messages` once, and the room goes on without them.
    IdleCycle(QWidget& room, const QString& installRoot, RandomSource& random,
              UserMessages& messages);

    void StopIdleAnimations() override;
    void ArmSleepTimer(int milliseconds) override;

    // Shows the logo animation and plays it once through; it hides itself at its end.
    void PlayLogo();

    AnimationClip* anim_ogien = nullptr;
    AnimationClip* anim_left = nullptr;
    AnimationClip* anim_right = nullptr;
    AnimationClip* anim_telefon = nullptr;
    AnimationClip* anim_mysz = nullptr;
    AnimationClip* anim_oczyDz = nullptr;
    AnimationClip* anim_zaoknem = nullptr;
    AnimationClip* anim_krolik = nullptr;
    AnimationClip* anim_norka = nullptr;
    AnimationClip* anim_logo = nullptr;

    QTimer SleepTimer;
    QTimer Timer1;
    QTimer Timer2;
    QTimer Timer3;
    QTimer Timer4;

private:
    void SleepTimerTimer();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();

    AnimationClip* MakeClip(QWidget& room, const char* fragment, QRect place);
    void LoadClips();
    // Shows the clip and plays frames `from` to `to`, `count` times (0: until stopped). A clip
    // that could not be read stays hidden.
    void Play(AnimationClip* clip, int from, int to, int count);
    // Re-arms a timer with base + 1000 × (0..steps) milliseconds.
    void Rearm(QTimer& timer, int base, int steps);

    QString m_installRoot;
    // Every animation with the clip it plays, below the installation root.
    std::vector<std::pair<AnimationClip*, QString>> m_clips;
    RandomSource& m_random;
    UserMessages& m_messages;
    bool m_clipsLoaded = false;
};
