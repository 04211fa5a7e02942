/*
 * Shows a cheer with its sound and closes itself once its timer has run ShownMs. The timer starts
 * on show and stops on hide, and its O.K. button stays hidden, so the timer is what closes the
 * panel.
 */
#include "FrmPoprawne2.h"

#include "controls/TransparentButton.h"
#include "guidance/PanelLabel.h"
#include "shell/ProgramPaths.h"
#include "shell/ScreenKit.h"
#include "shell/SharedServices.h"

#include <QLabel>
#include <QTimer>

namespace {
constexpr int ShownMs = 1500;
}

TPoprawne2Form::TPoprawne2Form(const ScreenKit& kit, QWidget* stage)
    : Screen(kit, QSize(280, 76), QuitRule::AskToQuit, stage)
    , Label1(CreatePanelLabel(this, QRect(0, 28, 280, 20),
                              QStringLiteral("Hura! Prawidłowa odpowiedź.")))
    , Timer1(new QTimer(this))
    , btn_OK_True(
          CreateStandardButton(this, &kit.icons, QPoint(124, 40), 0, QStringLiteral("O.K."))) {
    btn_OK_True->hide();
    // Example: 1500 ms after show the timeout fires; it stops the timer first, so it fires only
    // once per showing.
    Timer1->setInterval(ShownMs);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        close();
    });
}

void TPoprawne2Form::showEvent(QShowEvent* event) {
    LoadBackground(Paths().ContentPath(QStringLiteral("\\Back\\Poprawn2.bmp")));
    // Each showing restarts the full interval.
    Timer1->start();
    m_kit.services.PlaySound("\\Sound\\yeah.wav", true);
    Screen::showEvent(event);
}

void TPoprawne2Form::hideEvent(QHideEvent* event) {
    // Stopping here keeps a pending timeout from closing a later showing early.
    Timer1->stop();
    ClearBackground();
    Screen::hideEvent(event);
}
