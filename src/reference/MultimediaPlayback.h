#pragma once

#include <QString>

#include <memory>

class AnimationClip;
class MediaPlayer;
class QWidget;

// The media clip of a multimedia page as the viewer's buttons and progress bar drive it: a
// sound, or a clip with pictures shown where the page picture stands. Opened before the page
// is shown, so a clip that cannot be opened leaves the page on show as it was.
class MultimediaPlayback {
public:
    virtual ~MultimediaPlayback() = default;

    // Plays on from where it stands; from the start once a play has reached the end.
    virtual void Play() = 0;
    virtual void Pause() = 0;
    // Stops and goes back to the start.
    virtual void Rewind() = 0;
    // How far the play has come, 0 to 100.
    virtual int Percent() const = 0;
    // Whether it plays now.
    virtual bool Playing() const = 0;
    // The clip's picture control, or none for a sound.
    virtual AnimationClip* Pictures() const { return nullptr; }
};

// Opens a sound through the media player. Throws MediaError when it cannot be opened.
std::unique_ptr<MultimediaPlayback> OpenSoundPlayback(const QString& path);
// Opens an AVI clip as a hidden picture control of `parent`. Throws MediaError when it cannot
// be opened or holds no pictures.
std::unique_ptr<MultimediaPlayback> OpenClipPlayback(const QString& path, QWidget* parent);
