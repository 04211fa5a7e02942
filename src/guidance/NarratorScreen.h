#pragma once

#include "guidance/Narrators.h"
#include "shell/Screen.h"
#include "users/RandomSource.h"

#include <QList>
#include <QPixmap>

#include <string>

class MediaPlayer;
class QLabel;
class QTimer;

// A narrator: the character's picture with blinking eyes and a moving mouth while the voice of
// one comment plays. It closes itself when the voice ends, or at a click. What differs from one
// narrator to the next is the NarratorKind it is made with.
class NarratorScreen : public Screen {
    Q_OBJECT

public:
    NarratorScreen(const ScreenKit& kit, const NarratorKind& kind, QWidget* stage);

    const NarratorKind& Kind() const { return m_kind; }

    // Speaks the comment (its fallback when its voice is missing) and returns once the screen
    // has closed. A voice that cannot be opened is reported and nothing is shown.
    void Speak(const std::string& comment);

    QLabel* img_eye;
    QLabel* img_mouth;
    QLabel* Label1; // covers the screen; a click on it closes the screen
    MediaPlayer* MediaPlayer2;
    QTimer* Timer1; // the eyes
    QTimer* Timer2; // the mouth

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const NarratorKind& m_kind;
    SystemRandom m_random;
    // img_eye1 … and img_mouth1 …, by number less one.
    QList<QPixmap> m_eyePictures;
    QList<QPixmap> m_mouthPictures;
    int m_blinkFrame = 1;

    void ShowEye(int picture);
    void ShowMouth(int picture);
    void BlinkTick();
};
