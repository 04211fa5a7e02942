#include "SoundOutput.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

namespace {

class QtSoundOutput final : public SoundOutput {
public:
    QtSoundOutput(const QString& absolutePath, Listener listener) {
        m_player.setAudioOutput(&m_output);
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player,
                         [ended = listener.ended](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::EndOfMedia)
                                 ended();
                         });
        QObject::connect(&m_player, &QMediaPlayer::seekableChanged, &m_player,
                         [seekable = listener.seekable](bool now) {
                             if (now)
                                 seekable();
                         });
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player,
                         [failed = listener.failed] { failed(); });
        m_player.setSource(QUrl::fromLocalFile(absolutePath));
    }

    void Play() override { m_player.play(); }
    void Pause() override { m_player.pause(); }
    bool Playing() const override { return m_player.playbackState() == QMediaPlayer::PlayingState; }
    bool Failed() const override { return m_player.error() != QMediaPlayer::NoError; }
    bool Seekable() const override { return m_player.isSeekable(); }
    qint64 Position() const override { return m_player.position(); }
    void SetPosition(qint64 ms) override { m_player.setPosition(ms); }

private:
    // The output first: the player, destroyed before it, must not outlive its output.
    QAudioOutput m_output;
    QMediaPlayer m_player;
};

} // namespace

extern "C" Q_DECL_EXPORT SoundOutput* zelmora_sound_output(const QString& absolutePath,
                                                           SoundOutput::Listener listener) {
    // Qt 6.4's FFmpeg back end crashes on a machine without a sound device. The GStreamer one
    // falls back to a sink that keeps the clip's time there, so the end is still reported.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    return new QtSoundOutput(absolutePath, std::move(listener));
}
