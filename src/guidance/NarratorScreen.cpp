/*
 * Runs one narrator's speaking. Speak opens the comment's voice and shows the screen modally.
 * showEvent paints the face pictures once, loads the background and starts the voice with two
 * timers: one steps the blink schedule and one draws a random mouth on each tick. A successful end
 * of the voice or a click closes the screen, and hideEvent then stops the timers and closes the
 * player.
 */
#include "NarratorScreen.h"

#include "guidance/NarratorArtwork.h"
#include "platform/MediaError.h"
#include "platform/MediaPlayer.h"
#include "platform/UserMessages.h"
#include "shell/ProgramPaths.h"
#include "shell/ScreenKit.h"

#include <QFileInfo>
#include <QLabel>
#include <QTimer>

namespace {
// Face parts are translucent labels placed over the background at the kind's boxes.
QLabel* FaceLabel(QWidget* parent, const FaceBox& box) {
    auto* label = new QLabel(parent);
    label->setGeometry(box.x, box.y, box.width, box.height);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}
} // namespace

NarratorScreen::NarratorScreen(const ScreenKit& kit, const NarratorKind& kind, QWidget* stage)
    : Screen(kit, QSize(kind.width, kind.height), QuitRule::CloseScreen, stage)
    , img_eye(FaceLabel(this, kind.eyes))
    , img_mouth(FaceLabel(this, kind.mouthBox))
    , Label1(new QLabel(this))
    , MediaPlayer2(new MediaPlayer(this))
    , Timer1(new QTimer(this))
    , Timer2(new QTimer(this))
    , m_kind(kind) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    Label1->setGeometry(rect());
    // Raised last so that it lies over the eye and mouth labels.
    Label1->raise();

    connect(Timer1, &QTimer::timeout, this, &NarratorScreen::BlinkTick);
    Timer2->setInterval(MouthTickMs);
    connect(Timer2, &QTimer::timeout, this, [this] { ShowMouth(DrawMouth(m_kind, m_random)); });
    // Only a successful end resets the face to open eyes and a closed mouth and then closes; any
    // other result leaves the screen up until a click.
    connect(MediaPlayer2, &MediaPlayer::notify, this, [this](MediaResult result) {
        if (result != MediaResult::Successful)
            return;
        ShowEye(m_kind.blink.front());
        ShowMouth(1);
        close();
    });
}

void NarratorScreen::Speak(const std::string& comment) {
    QString voice = Paths().ContentPath(QString::fromStdString(VoiceFragment(m_kind, comment)));
    if (!QFileInfo::exists(voice))
        voice = Paths().ContentPath(QString::fromStdString(VoiceFragment(m_kind, m_kind.fallback)));
    // The file is opened here, before the screen shows; showEvent only plays it.
    MediaPlayer2->setFileName(voice);
    try {
        MediaPlayer2->open();
    } catch (const MediaError& error) {
        Paths().Messages().showMessage(error.message());
        return;
    }
    ShowModal();
}

void NarratorScreen::showEvent(QShowEvent* event) {
    // Painted when the narrator first speaks rather than at start, so that the program comes
    // up sooner.
    if (m_eyePictures.isEmpty()) {
        // Pictures are appended in order, so picture n lies at index n−1, as ShowEye and ShowMouth
        // expect.
        for (int picture = 1; picture <= m_kind.eyePictures; ++picture)
            m_eyePictures.append(PaintNarratorEyes(m_kind, picture));
        for (int picture = 1; picture <= m_kind.mouthPictures; ++picture)
            m_mouthPictures.append(PaintNarratorMouth(m_kind, picture));
    }
    LoadBackground(Paths().ContentPath(QString::fromLatin1(m_kind.picture)));
    // Each showing restarts the blink at its first, open frame, with a short first tick.
    m_blinkFrame = 1;
    ShowEye(m_kind.blink.front());
    ShowMouth(1);
    Timer1->setInterval(FirstBlinkTickMs);
    Timer1->start();
    Timer2->start();
    MediaPlayer2->play();
    Screen::showEvent(event);
}

void NarratorScreen::hideEvent(QHideEvent* event) {
    // Runs whether the voice ended or a click closed the screen; showEvent starts everything
    // again.
    Timer1->stop();
    Timer2->stop();
    MediaPlayer2->close();
    ClearBackground();
    Screen::hideEvent(event);
}

void NarratorScreen::mousePressEvent(QMouseEvent*) {
    close();
}

void NarratorScreen::ShowEye(int picture) {
    img_eye->setPixmap(m_eyePictures.at(picture - 1));
}

void NarratorScreen::ShowMouth(int picture) {
    img_mouth->setPixmap(m_mouthPictures.at(picture - 1));
}

void NarratorScreen::BlinkTick() {
    // Ticks after the first run at the blink-frame pace until the frame wraps back to 1. For 'D'
    // that is 95 ms per frame, then a pause of (3 + draw) × 700 ms.
    Timer1->setInterval(m_kind.blinkFrameMs);
    m_blinkFrame = NextBlinkFrame(m_kind, m_blinkFrame);
    // The frame indexes the blink list, and its entry names the eye picture to show.
    ShowEye(m_kind.blink[static_cast<std::size_t>(m_blinkFrame - 1)]);
    // Open again: the eyes stay so for a while before the next blink.
    if (m_blinkFrame == 1)
        Timer1->setInterval(BlinkPauseMs(m_kind, m_random));
}
