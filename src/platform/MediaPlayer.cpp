/*
 * Drives one SoundOutput for each open file and turns its callbacks into the player's mode changes
 * and end-of-play notices. open finds the file's length with FFmpeg, then makes a fresh output
 * whose listener reports end, seekability and failure back into the player. play, pause, stop and
 * close move m_mode and settle the owed notice through endPlay. Notices are always posted through
 * the event loop and never emitted inside the call that caused them.
 */
#include "MediaPlayer.h"

#include "platform/FfmpegMedia.h"
#include "platform/MediaError.h"
#include "platform/SoundOutput.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

MediaPlayer::MediaPlayer(QObject* parent)
    : QObject(parent) {}

MediaPlayer::~MediaPlayer() {
    releasePlayer();
}

void MediaPlayer::setFileName(const QString& path) {
    m_fileName = path;
}

QString MediaPlayer::fileName() const {
    return m_fileName;
}

void MediaPlayer::open() {
    // A running play is ended as Superseded before its output is destroyed, so its notice is still
    // sent.
    if (m_playOwed)
        endPlay(MediaResult::Superseded);
    releasePlayer();

    const QString failure = QStringLiteral("Nie można odtworzyć pliku „%1”: %2");
    // If the probe throws here, the player is already released and stays NotReady.
    const qint64 length = ProbeMediaFile(m_fileName, failure, ProbeSoundLength);
    if (!createPlayer())
        throw MediaError(m_fileName, failure.arg(QDir::toNativeSeparators(m_fileName),
                                                 QStringLiteral("dźwięk nie działa.")));
    m_length = length;
    m_mode = MediaMode::Open;
}

void MediaPlayer::play() {
    // With no file open, the failure is posted rather than thrown, and no notice is owed
    // afterwards.
    if (m_mode == MediaMode::NotReady) {
        postNotice(MediaResult::Failure);
        return;
    }
    // Resuming continues the play that is already owed, so no second notice is owed.
    if (m_mode == MediaMode::Paused) {
        m_player->Play();
        m_mode = MediaMode::Playing;
        return;
    }
    if (m_playOwed)
        endPlay(MediaResult::Superseded);
    // An output that has failed cannot play, so the new play ends at once with Failure.
    if (m_player->Failed()) {
        m_mode = MediaMode::Stopped;
        postNotice(MediaResult::Failure);
        return;
    }
    // After a play has reached the end, the position goes back to 0 and the play starts over.
    if (m_atEnd)
        setPosition(0);
    m_player->Play();
    m_mode = MediaMode::Playing;
    m_playOwed = true;
}

void MediaPlayer::pause() {
    if (m_mode != MediaMode::Playing)
        return;
    m_player->Pause();
    m_mode = MediaMode::Paused;
}

void MediaPlayer::stop() {
    if (m_mode == MediaMode::NotReady)
        return;
    if (m_playOwed)
        endPlay(MediaResult::Aborted);
    // Pausing the output keeps its position, as a stopped device does.
    if (m_player->Playing())
        m_player->Pause();
    m_mode = MediaMode::Stopped;
}

void MediaPlayer::close() {
    if (m_playOwed)
        endPlay(MediaResult::Aborted);
    releasePlayer();
}

qint64 MediaPlayer::position() const {
    if (!m_player)
        return 0;
    if (m_atEnd)
        return m_length;
    // A position still waiting to be applied is reported as if it held; either value is capped at
    // the length.
    return std::min(m_pendingPosition.value_or(m_player->Position()), m_length);
}

void MediaPlayer::setPosition(qint64 ms) {
    if (!m_player)
        return;
    m_atEnd = false;
    // The position is clamped to the file: -5 becomes 0, and 4000 in a 3000 ms file becomes 3000.
    const qint64 position = std::clamp<qint64>(ms, 0, m_length);
    // Until the output can seek, the position is kept and the seekable callback applies it.
    if (m_player->Seekable())
        m_player->SetPosition(position);
    else
        m_pendingPosition = position;
}

qint64 MediaPlayer::length() const {
    return m_length;
}

MediaMode MediaPlayer::mode() const {
    return m_mode;
}

bool MediaPlayer::createPlayer() {
    // A new output for every open, so no report meant for a replaced file can reach this one.
    SoundOutput::Listener listener{
        [this] {
            // An end reported while paused or stopped is ignored; only a running play ends
            // Successful.
            if (m_mode != MediaMode::Playing)
                return;
            m_atEnd = true;
            m_mode = MediaMode::Stopped;
            endPlay(MediaResult::Successful);
        },
        [this] {
            // Applies a position that was asked for before seeking was possible, once only.
            if (!m_pendingPosition)
                return;
            m_player->SetPosition(*m_pendingPosition);
            m_pendingPosition.reset();
        },
        [this] {
            // A failure with no play owed only leaves the output Failed, which play() checks
            // later.
            if (!m_playOwed)
                return;
            m_mode = MediaMode::Stopped;
            endPlay(MediaResult::Failure);
        },
    };
    m_player.reset(
        CreateSoundOutput(QFileInfo(m_fileName).absoluteFilePath(), std::move(listener)));
    return m_player != nullptr;
}

void MediaPlayer::releasePlayer() {
    m_player.reset();
    // Back to NotReady: play fails and stop does nothing until the next open.
    m_mode = MediaMode::NotReady;
    m_length = 0;
    m_atEnd = false;
    m_pendingPosition.reset();
}

void MediaPlayer::endPlay(MediaResult result) {
    // The flag is cleared before posting, so each play yields a single notice.
    m_playOwed = false;
    postNotice(result);
}

void MediaPlayer::postNotice(MediaResult result) {
    // The notice is posted with this as the context object, so one still pending when the player
    // is destroyed is dropped.
    QTimer::singleShot(0, this, [this, result] { Q_EMIT notify(result); });
}
