/*
 * Asks a yes-or-no question over a picture and answers 1 or 0. Ask loads the picture, sets the
 * text and waits in ShowModal. Each show resets Tag to 0, so only a click on the yes button yields
 * 1, and an accepted close releases the picture again.
 */
#include "FrmZapytanie.h"

#include "controls/TransparentButton.h"
#include "platform/Fonts.h"
#include "shell/ProgramPaths.h"
#include "shell/ScreenKit.h"

#include <QCloseEvent>
#include <QLabel>

TZapytanieForm::TZapytanieForm(const ScreenKit& kit, QWidget* stage)
    : Screen(kit, QSize(399, 111), QuitRule::CloseScreen, stage)
    , Label1(new QLabel(this))
    , btn_tak(CreateStandardButton(this, &kit.icons, QPoint(132, 56), 24, QStringLiteral("O.K.")))
    , btn_Anuluj(
          CreateStandardButton(this, &kit.icons, QPoint(216, 56), 25, QStringLiteral("O.K."))) {
    SetEscapeCloses(true);
    Label1->setGeometry(12, 12, 375, 65);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    const QFont font = PixelFont(QStringLiteral("MS Sans Serif"), 13, true);
    Label1->setFont(font);
    Label1->lower();
    connect(btn_tak, &TTransparentButton::clicked, this, [this] {
        // Tag is set before close() because Ask reads it as soon as the hide ends the modal wait.
        Tag = 1;
        close();
    });
    connect(btn_Anuluj, &TTransparentButton::clicked, this, [this] {
        Tag = 0;
        close();
    });
}

int TZapytanieForm::Ask(const QString& picturePath, const QString& question) {
    LoadBackground(picturePath);
    Label1->setText(question);
    ShowModal();
    return Tag;
}

void TZapytanieForm::showEvent(QShowEvent* event) {
    // Reset on every show, so Escape or a close request answers no even after an earlier yes.
    Tag = 0;
    Screen::showEvent(event);
}

void TZapytanieForm::closeEvent(QCloseEvent* event) {
    Screen::closeEvent(event);
    if (event->isAccepted())
        ClearBackground();
}
