/*
 * A small notice screen of 399 by 111 with a centred message and an O.K. button. Enter, Escape and
 * the button all close it, and its background picture is loaded each time it shows and dropped
 * when it hides.
 */
#include "FrmNajpNagl.h"

#include "controls/TransparentButton.h"
#include "platform/Fonts.h"
#include "shell/ProgramPaths.h"
#include "shell/ScreenKit.h"

#include <QLabel>

namespace {
constexpr int Width = 399;
constexpr int ButtonSize = 33;
} // namespace

TNajpNagl::TNajpNagl(const ScreenKit& kit, QWidget* stage)
    : Screen(kit, QSize(Width, 111), QuitRule::CloseScreen, stage)
    , Label1(new QLabel(QStringLiteral("Najpierw wpisz nagłówki kolumn"), this))
    , btn_tak(CreateStandardButton(this, &kit.icons, QPoint((Width - ButtonSize) / 2, 60), 18,
                                   QStringLiteral("O.K."))) {
    SetEscapeCloses(true);
    SetEnterAction([this] { close(); });
    Label1->setGeometry(12, 22, Width - 24, 30);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 13, true));
    Label1->lower();
    connect(btn_tak, &TTransparentButton::clicked, this, [this] { close(); });
}

void TNajpNagl::showEvent(QShowEvent* event) {
    LoadBackground(Paths().ContentPath(QStringLiteral("\\Back\\Zapyt.bmp")));
    Screen::showEvent(event);
}

void TNajpNagl::hideEvent(QHideEvent* event) {
    ClearBackground();
    Screen::hideEvent(event);
}
