#include "FrmZapytanie.h"

#include "app/Program.h"
#include "controls/TransparentButton.h"
#include "platform/Fonts.h"

#include <QCloseEvent>
#include <QLabel>

TZapytanieForm::TZapytanieForm(Program& program, QWidget* backdrop)
    : Screen(program, QSize(399, 111), QuitRule::CloseScreen, backdrop)
    , Label1(new QLabel(this))
    , btn_tak(CreateStandardButton(this, &program.SharedIcons(), QPoint(132, 56), 24,
                                   QStringLiteral("O.K.")))
    , btn_Anuluj(CreateStandardButton(this, &program.SharedIcons(), QPoint(216, 56), 25,
                                      QStringLiteral("O.K."))) {
    SetEscapeCloses(true);
    Label1->setGeometry(12, 12, 375, 65);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    const QFont font = PixelFont(QStringLiteral("MS Sans Serif"), 13, true);
    Label1->setFont(font);
    Label1->lower();
    connect(btn_tak, &TTransparentButton::clicked, this, [this] {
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
    Tag = 0;
    Screen::showEvent(event);
}

void TZapytanieForm::closeEvent(QCloseEvent* event) {
    Screen::closeEvent(event);
    if (event->isAccepted())
        ClearBackground();
}
