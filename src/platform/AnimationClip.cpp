/*
 * A widget that plays a clip as a list of decoded frames. setFileName only probes the frame rate
 * to set the timer interval; the frames are decoded the first time play, frameCount, frameSize or
 * showing needs them. play clamps the frame range and starts the timer, and each tick of the timer
 * calls advance, which steps through the range and repeats it until the count of rounds is used
 * up. paintEvent draws the current frame over black, scaled or centred.
 */
#include "AnimationClip.h"

#include "platform/FfmpegMedia.h"
#include "platform/MediaError.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

AnimationClip::AnimationClip(QWidget* parent)
    : QWidget(parent) {
    // paintEvent fills the whole rectangle before drawing, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_timer, &QTimer::timeout, this, &AnimationClip::advance);
}

void AnimationClip::setFileName(const QString& path) {
    stop();
    m_fileName = path;
    m_decoded = false;
    m_frames.clear();
    m_current = 1;
    update();

    const double rate = ProbeMediaFile(path, QStringLiteral("Nie można odczytać animacji „%1”: %2"),
                                       ProbeClipFrameRate);
    // At 12.5 frames a second this gives 80 ms. The floor of 1 ms keeps a very high rate from
    // giving a zero interval.
    m_frameInterval = std::max(1, static_cast<int>(std::lround(1000.0 / rate)));
}

QString AnimationClip::fileName() const {
    return m_fileName;
}

// A clip with no frames does nothing and emits nothing. On a 40-frame clip, play(0, 99, -1) plays
// 1 to 40 with no end; a `toFrame` below `fromFrame` is raised to it.
void AnimationClip::play(int fromFrame, int toFrame, int count) {
    ensureDecoded();
    const int last = frameCount();
    if (last == 0)
        return;
    m_from = std::clamp(fromFrame, 1, last);
    m_to = std::clamp(toFrame, m_from, last);
    m_count = std::max(count, 0);
    m_round = 1;
    showFrame(m_from);
    m_timer.start(m_frameInterval);
    Q_EMIT started();
}

void AnimationClip::setActive(bool active) {
    // Active means every frame, repeated until stopped.
    if (active)
        play(1, frameCount(), 0);
    else
        stop();
}

bool AnimationClip::active() const {
    return m_timer.isActive();
}

void AnimationClip::stop() {
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    Q_EMIT stopped();
}

void AnimationClip::rewind() {
    stop();
    m_current = 1;
    update();
}

QSize AnimationClip::frameSize() const {
    ensureDecoded();
    return m_frames.empty() ? QSize() : m_frames.front().size();
}

void AnimationClip::setScaledContents(bool scaled) {
    m_scaled = scaled;
    update();
}

int AnimationClip::frameCount() const {
    ensureDecoded();
    return static_cast<int>(m_frames.size());
}

int AnimationClip::currentFrame() const {
    return m_current;
}

void AnimationClip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // Until the frames are decoded, or when there are none, only the black fill shows.
    if (m_current < 1 || m_current > static_cast<int>(m_frames.size()))
        return;
    const QImage& frame = m_frames[m_current - 1];
    if (m_scaled) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), frame);
        return;
    }
    // Centred, as the window system's animation control shows a clip smaller than itself.
    painter.drawImage((width() - frame.width()) / 2, (height() - frame.height()) / 2, frame);
}

void AnimationClip::showEvent(QShowEvent* event) {
    ensureDecoded();
    QWidget::showEvent(event);
}

// Runs from const members, so the decoded flag and the frames must be mutable. An empty file name
// leaves the clip without frames and undecoded.
void AnimationClip::ensureDecoded() const {
    if (m_decoded || m_fileName.isEmpty())
        return;
    m_frames = DecodeClipFrames(m_fileName);
    m_decoded = true;
}

void AnimationClip::showFrame(int frame) {
    m_current = frame;
    update();
    Q_EMIT frameShown(frame);
}

void AnimationClip::advance() {
    if (m_current < m_to) {
        showFrame(m_current + 1);
        return;
    }
    // m_round starts at 1 in play, so a count of 2 plays the range twice and stops after the last
    // frame of the second round; a count of 0 never stops here.
    if (m_count != 0 && m_round >= m_count) {
        stop();
        return;
    }
    ++m_round;
    showFrame(m_from);
}
