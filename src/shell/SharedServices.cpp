/*
 * Shared sounds, waits, idle animations and narrator comments for the screens. One MediaPlayer
 * plays sounds from below the content root and passes its successful endings on as a signal. Idle
 * animations and narrators go to helpers that are used only when present.
 */
#include "SharedServices.h"

#include "platform/ContentPath.h"
#include "platform/MediaError.h"
#include "platform/MediaPlayer.h"
#include "platform/UserMessages.h"

#include <QEventLoop>
#include <QTimer>

namespace {
constexpr int SleepBeforeIdleMs = 500;
const QPoint CommentPosition{350, 421};
} // namespace

SharedServices::SharedServices(const QString& contentRoot, UserMessages& messages)
    : m_contentRoot(contentRoot)
    , m_messages(messages)
    , m_soundPlayer(std::make_unique<MediaPlayer>()) {
    connect(m_soundPlayer.get(), &MediaPlayer::notify, this, [this](MediaResult result) {
        // Other results emit nothing.
        if (result == MediaResult::Successful)
            Q_EMIT SoundEndedSuccessfully();
    });
}

SharedServices::~SharedServices() = default;

MediaPlayer& SharedServices::SoundPlayer() {
    return *m_soundPlayer;
}

void SharedServices::PlaySound(std::string_view name, bool force) {
    // Without force, a sound already playing is not cut off; the new one is dropped instead.
    if (!force && m_soundPlayer->mode() == MediaMode::Playing)
        return;
    m_soundPlayer->setFileName(ResolvePath(m_contentRoot, name));
    try {
        m_soundPlayer->open();
        m_soundPlayer->play();
    } catch (const MediaError& error) {
        m_messages.showMessage(error.message());
    }
}

void SharedServices::Delay(unsigned int milliseconds) {
    // A local event loop with its own deadline rather than a sum against the tick count, so
    // the wait keeps its length however long the machine has been running.
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(milliseconds), &loop, &QEventLoop::quit);
    // Input and timers are still processed during the wait, so callers can be entered again
    // meanwhile.
    loop.exec();
}

void SharedServices::IdleStop() {
    if (m_idleAnimations)
        m_idleAnimations->StopIdleAnimations();
    m_idleArmed = false;
}

void SharedServices::IdleRestart() {
    // Further calls do nothing until IdleStop, so repeated calls do not restart the sleep timer.
    if (m_idleArmed)
        return;
    if (m_idleAnimations)
        m_idleAnimations->ArmSleepTimer(SleepBeforeIdleMs);
    m_idleArmed = true;
}

void SharedServices::PlayComment(const std::string& name) {
    if (name.empty())
        return;
    const char narrator = name.front();
    // The first character picks the narrator; a name starting with anything else plays nothing.
    if (narrator == 'C' || narrator == 'D' || narrator == 'M')
        StartNarrator(narrator, CommentPosition, name);
}

void SharedServices::StartNarrator(char narrator, QPoint at, const std::string& comment) {
    if (m_narrators)
        m_narrators->StartNarrator(narrator, at, comment);
}
