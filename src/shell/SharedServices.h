#pragma once

#include "shell/CommentsAndSounds.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <memory>
#include <string>
#include <string_view>

class MediaPlayer;
class UserMessages;

// The main room's idle animations, as the shared services need them.
class IdleAnimations {
public:
    virtual ~IdleAnimations() = default;
    // Disables the animation timers, hides the animations and stops the playing ones.
    virtual void StopIdleAnimations() = 0;
    // Arms the sleep timer whose tick starts the animations again.
    virtual void ArmSleepTimer(int milliseconds) = 0;
};

// Starts a narrator ('D' the girl, 'M' Ravozore, 'C' the boy) speaking a comment.
class NarratorLauncher {
public:
    virtual ~NarratorLauncher() = default;
    virtual void StartNarrator(char narrator, QPoint at, const std::string& comment) = 0;
};

// The small services nearly every screen calls: short sounds through the one sound player,
// the pumping wait, the idle animations' stop and re-arm, narrator comments by name.
class SharedServices : public QObject, public CommentsAndSounds {
    Q_OBJECT

public:
    // `contentRoot` is read at every call, as the settings may name another content tree.
    SharedServices(const QString& contentRoot, UserMessages& messages);
    ~SharedServices() override;

    MediaPlayer& SoundPlayer();

    // Plays ContentRoot + `name` (a fragment such as "\Sound\Ok.wav"). Unless forced, a
    // request while a sound still plays is dropped; a forced one cuts the current sound off.
    void PlaySound(std::string_view name, bool force) override;

    // Waits while the program keeps handling its events, so animations and paint go on.
    void Delay(unsigned int milliseconds);

    void IdleStop();
    void IdleRestart();
    bool IdleArmed() const { return m_idleArmed; }

    // The first letter of the comment's name chooses the narrator; other letters say nothing.
    void PlayComment(const std::string& name) override;

    // A narrator speaking a comment at a point of the stage; nothing while none can speak.
    void StartNarrator(char narrator, QPoint at, const std::string& comment);

    int CommentCount = 0;

    void SetIdleAnimations(IdleAnimations* animations) { m_idleAnimations = animations; }
    void SetNarratorLauncher(NarratorLauncher* launcher) { m_narrators = launcher; }

Q_SIGNALS:
    // A sound played to its end; the panels that read their text aloud close on it.
    void SoundEndedSuccessfully();

private:
    const QString& m_contentRoot;
    UserMessages& m_messages;
    std::unique_ptr<MediaPlayer> m_soundPlayer;
    IdleAnimations* m_idleAnimations = nullptr;
    NarratorLauncher* m_narrators = nullptr;
    bool m_idleArmed = false;
};
