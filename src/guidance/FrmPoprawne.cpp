#include "FrmPoprawne.h"

#include "app/Program.h"
#include "controls/TransparentButton.h"
#include "exercises/ExerciseKinds.h"
#include "guidance/PanelLabel.h"
#include "navigation/RunningExercise.h"

#include <QLabel>

TPoprawneForm::TPoprawneForm(Program& program, QWidget* backdrop)
    : Screen(program, QSize(352, 115), QuitRule::AskToQuit, backdrop)
    , Label1(
          CreatePanelLabel(this, QRect(0, 24, 352, 20), QStringLiteral("Oto poprawna odpowiedź.")))
    , btn_OK_True(CreateStandardButton(this, &program.SharedIcons(), QPoint(160, 62), 0,
                                       QStringLiteral("O.K."))) {
    connect(btn_OK_True, &TTransparentButton::clicked, this, [this] {
        close();
        if (Tag >= 1 && Tag <= KindCount)
            m_program.ShowSolution(Tag);
    });
}

void TPoprawneForm::showEvent(QShowEvent* event) {
    LoadBackground(m_program.ContentPath(QStringLiteral("\\Back\\Poprawne.bmp")));
    Screen::showEvent(event);
}

void TPoprawneForm::hideEvent(QHideEvent* event) {
    ClearBackground();
    Screen::hideEvent(event);
}
