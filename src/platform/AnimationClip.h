#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <vector>

// A small looping picture played from an AVI clip on a black background. Frame numbers are
// 1-based. The clip is decoded when it is first shown or played, all frames kept in memory,
// and played at the clip's own frame rate. After a play the last frame shown stays.
class AnimationClip : public QWidget {
    Q_OBJECT
public:
    explicit AnimationClip(QWidget* parent = nullptr);

    // Stops any play and takes the clip. Throws MediaError when the file does not exist or is
    // no AVI clip whose pictures can be decoded.
    void setFileName(const QString& path);
    QString fileName() const;

    // Plays frames fromFrame to toFrame, count times (0: until stopped), replacing any running
    // play. The range is clamped to the clip's frames; a range that ends before it begins plays
    // its first frame.
    void play(int fromFrame, int toFrame, int count);
    // Playing continuously over all frames (true) or stopped (false). A counted play is active
    // until it ends.
    void setActive(bool active);
    bool active() const;
    void stop();

    // Stops any play and shows the first frame again.
    void rewind();

    int frameCount() const;
    int currentFrame() const;
    // The size of the clip's pictures; empty while it has none.
    QSize frameSize() const;
    // Whether the frames fill the control (true) or stand centred in it at their own size.
    void setScaledContents(bool scaled);

Q_SIGNALS:
    void started();
    // A counted play has ended, or a running play was stopped.
    void stopped();
    // A frame was put on show: each step of a play, the first included.
    void frameShown(int frame);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ensureDecoded() const;
    void showFrame(int frame);
    void advance();

    QString m_fileName;
    int m_frameInterval = 100;
    mutable bool m_decoded = false;
    mutable std::vector<QImage> m_frames;
    QTimer m_timer;
    int m_current = 1;
    int m_from = 1;
    int m_to = 1;
    int m_count = 0;
    int m_round = 0;
    bool m_scaled = false;
};
