/*
 * A small panel whose O.K. closes it and then asks SolutionDisplay to show the correct answers for
 * the kind number held in Tag. Enter works as the O.K. button, and the background picture is
 * loaded on show and dropped on hide.
 */
#include "FrmPoprawne.h"

#include "controls/TransparentButton.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/SolutionDisplay.h"
#include "guidance/PanelLabel.h"
#include "navigation/RunningExercise.h"
#include "shell/ProgramPaths.h"
#include "shell/ScreenKit.h"

#include <QLabel>

TPoprawneForm::TPoprawneForm(const ScreenKit& kit, SolutionDisplay& solutions, QWidget* stage)
    : Screen(kit, QSize(352, 115), QuitRule::AskToQuit, stage)
    , Label1(
          CreatePanelLabel(this, QRect(0, 24, 352, 20), QStringLiteral("Oto poprawna odpowiedź.")))
    , btn_OK_True(
          CreateStandardButton(this, &kit.icons, QPoint(160, 62), 0, QStringLiteral("O.K.")))
    , m_solutions(solutions) {
    connect(btn_OK_True, &TTransparentButton::clicked, this, [this] {
        // The panel is closed before the solution is shown, so the answers appear on the exercise
        // screen with the panel gone.
        close();
        // A Tag outside 1..KindCount, as the default 0, only closes the panel.
        if (Tag >= 1 && Tag <= KindCount)
            m_solutions.ShowSolution(Tag);
    });
    // Enter emits the button's clicked signal, so it runs the same handler as a click.
    SetEnterAction([this] { btn_OK_True->clicked(); });
}

void TPoprawneForm::showEvent(QShowEvent* event) {
    LoadBackground(Paths().ContentPath(QStringLiteral("\\Back\\Poprawne.bmp")));
    Screen::showEvent(event);
}

void TPoprawneForm::hideEvent(QHideEvent* event) {
    ClearBackground();
    Screen::hideEvent(event);
}
