#include "MediaPlayer.h"

#include "platform/FfmpegMedia.h"
#include "platform/MediaError.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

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
    if (m_playOwed)
        endPlay(MediaResult::Superseded);
    releasePlayer();

    const qint64 length = ProbeMediaFile(
        m_fileName, QStringLiteral("Nie można odtworzyć pliku „%1”: %2"), ProbeSoundLength);

    createPlayer();
    m_player->setSource(QUrl::fromLocalFile(QFileInfo(m_fileName).absoluteFilePath()));
    m_length = length;
    m_mode = MediaMode::Open;
}

void MediaPlayer::play() {
    if (m_mode == MediaMode::NotReady) {
        postNotice(MediaResult::Failure);
        return;
    }
    if (m_mode == MediaMode::Paused) {
        m_player->play();
        m_mode = MediaMode::Playing;
        return;
    }
    if (m_playOwed)
        endPlay(MediaResult::Superseded);
    if (m_player->error() != QMediaPlayer::NoError) {
        m_mode = MediaMode::Stopped;
        postNotice(MediaResult::Failure);
        return;
    }
    if (m_atEnd)
        setPosition(0);
    m_player->play();
    m_mode = MediaMode::Playing;
    m_playOwed = true;
}

void MediaPlayer::pause() {
    if (m_mode != MediaMode::Playing)
        return;
    m_player->pause();
    m_mode = MediaMode::Paused;
}

void MediaPlayer::stop() {
    if (m_mode == MediaMode::NotReady)
        return;
    if (m_playOwed)
        endPlay(MediaResult::Aborted);
    // Pausing the Qt player keeps its position, as a stopped device does.
    if (m_player->playbackState() == QMediaPlayer::PlayingState)
        m_player->pause();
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
    return std::min(m_pendingPosition.value_or(m_player->position()), m_length);
}

void MediaPlayer::setPosition(qint64 ms) {
    if (!m_player)
        return;
    m_atEnd = false;
    const qint64 position = std::clamp<qint64>(ms, 0, m_length);
    if (m_player->isSeekable())
        m_player->setPosition(position);
    else
        m_pendingPosition = position;
}

qint64 MediaPlayer::length() const {
    return m_length;
}

MediaMode MediaPlayer::mode() const {
    return m_mode;
}

void MediaPlayer::createPlayer() {
    // Qt 6.4's FFmpeg back end crashes on a machine without a sound device. The GStreamer one
    // falls back to a sink that keeps the clip's time there, so the end is still reported.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");

    m_player = std::make_unique<QMediaPlayer>();
    m_player->setAudioOutput(new QAudioOutput(m_player.get()));
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (status != QMediaPlayer::EndOfMedia || m_mode != MediaMode::Playing)
                    return;
                m_atEnd = true;
                m_mode = MediaMode::Stopped;
                endPlay(MediaResult::Successful);
            });
    connect(m_player.get(), &QMediaPlayer::seekableChanged, this, [this](bool seekable) {
        if (!seekable || !m_pendingPosition)
            return;
        m_player->setPosition(*m_pendingPosition);
        m_pendingPosition.reset();
    });
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this, [this] {
        if (!m_playOwed)
            return;
        m_mode = MediaMode::Stopped;
        endPlay(MediaResult::Failure);
    });
}

void MediaPlayer::releasePlayer() {
    if (m_player) {
        disconnect(m_player.get(), nullptr, this, nullptr);
        m_player.reset();
    }
    m_mode = MediaMode::NotReady;
    m_length = 0;
    m_atEnd = false;
    m_pendingPosition.reset();
}

void MediaPlayer::endPlay(MediaResult result) {
    m_playOwed = false;
    postNotice(result);
}

void MediaPlayer::postNotice(MediaResult result) {
    QTimer::singleShot(0, this, [this, result] { Q_EMIT notify(result); });
}
