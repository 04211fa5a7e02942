/*
 * Two kinds of playback sit behind MultimediaPlayback, and callers reach them only through the two
 * Open functions at the end. A sound is driven through a MediaPlayer that opens its file on
 * construction and is stopped and closed on destruction. A clip is an AnimationClip made as a
 * hidden child of the given widget that lets mouse events through, and it throws MediaError when
 * it has no frames, so an unreadable clip never reaches the caller. Both report progress through
 * PercentOf.
 */
#include "MultimediaPlayback.h"

#include "platform/AnimationClip.h"
#include "platform/MediaError.h"
#include "platform/MediaPlayer.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace {

// A zero or negative whole gives 0 instead of dividing by it; otherwise the result is rounded to
// the nearest whole percent and clamped, e.g. 1 of 3 gives 33.33, then 33, and a position past the
// length still reads 100.
int PercentOf(double done, double whole) {
    if (whole <= 0)
        return 0;
    return std::clamp(static_cast<int>(std::lround(done / whole * 100.0)), 0, 100);
}

class SoundPlayback final : public MultimediaPlayback {
public:
    explicit SoundPlayback(const QString& path) {
        m_player.setFileName(path);
        m_player.open();
    }
    ~SoundPlayback() override {
        // Stopped if it plays or is paused, closed if it is merely open.
        if (m_player.mode() == MediaMode::Playing || m_player.mode() == MediaMode::Paused)
            m_player.stop();
        m_player.close();
    }

    void Play() override { m_player.play(); }
    void Pause() override { m_player.pause(); }
    void Rewind() override {
        m_player.stop();
        m_player.setPosition(0);
    }
    int Percent() const override {
        return PercentOf(static_cast<double>(m_player.position()),
                         static_cast<double>(m_player.length()));
    }
    bool Playing() const override { return m_player.mode() == MediaMode::Playing; }

private:
    MediaPlayer m_player;
};

class ClipPlayback final : public MultimediaPlayback {
public:
    ClipPlayback(const QString& path, QWidget* parent)
        : m_clip(std::make_unique<AnimationClip>(parent)) {
        m_clip->hide();
        m_clip->setScaledContents(true);
        m_clip->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_clip->setFileName(path);
        // The throw leaves m_clip already constructed, so the unique_ptr member deletes the
        // control as the half-built object unwinds.
        if (m_clip->frameCount() == 0)
            throw MediaError(path, QStringLiteral("Nie można odczytać animacji „%1”: brak obrazów.")
                                       .arg(QDir::toNativeSeparators(path)));
    }

    void Play() override {
        // Frames are counted from 1 here: with 10 frames, standing at frame 4 plays 4 to 10, while
        // standing at 10 starts again from 1.
        const int last = m_clip->frameCount();
        // A play that reached the end starts over, as a sound does.
        const int from = m_clip->currentFrame() >= last ? 1 : m_clip->currentFrame();
        m_clip->play(from, last, 1);
    }
    void Pause() override { m_clip->stop(); }
    void Rewind() override { m_clip->rewind(); }
    // With 10 frames, frame 1 gives 0 of 9, or 0; frame 5 gives 4 of 9, or 44; frame 10 gives 100.
    // A one-frame clip has a whole of 0 and always reads 0.
    int Percent() const override {
        // The first frame on show is the start, the last one the end.
        return PercentOf(m_clip->currentFrame() - 1, m_clip->frameCount() - 1);
    }
    bool Playing() const override { return m_clip->active(); }
    AnimationClip* Pictures() const override { return m_clip.get(); }

private:
    std::unique_ptr<AnimationClip> m_clip;
};

} // namespace

std::unique_ptr<MultimediaPlayback> OpenSoundPlayback(const QString& path) {
    return std::make_unique<SoundPlayback>(path);
}

std::unique_ptr<MultimediaPlayback> OpenClipPlayback(const QString& path, QWidget* parent) {
    return std::make_unique<ClipPlayback>(path, parent);
}
