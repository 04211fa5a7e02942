/*
 * The end-of-entry summary panel, shown without blocking through ShowResult, with the entry's
 * title and the percentage. O.K., Enter, a plain Escape or losing activation while visible all
 * lead to Dismiss. Dismiss closes the panel and, when Tag holds an exercise kind number, then
 * shows that kind's solution. Tag is set from outside and is not reset here.
 */
#include "FrmPodsumowanie.h"

#include "controls/TransparentButton.h"
#include "exercises/ExerciseKinds.h"
#include "exercises/SolutionDisplay.h"
#include "navigation/RunningExercise.h"
#include "platform/Codec.h"
#include "platform/Fonts.h"
#include "shell/ProgramPaths.h"
#include "shell/ScreenKit.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

QLabel* CreateLabel(QWidget* parent, QPoint position) {
    auto* label = new QLabel(parent);
    // Every label uses this font at a 13-pixel size.
    const QFont font = PixelFont(QStringLiteral("MS Sans Serif"), 13, true);
    label->setFont(font);
    label->move(position);
    return label;
}

} // namespace

TPodsumowanieForm::TPodsumowanieForm(const ScreenKit& kit, SolutionDisplay& solutions,
                                     QWidget* stage)
    : Screen(kit, QSize(444, 156), QuitRule::AskToQuit, stage)
    , Label2(CreateLabel(this, QPoint(185, 8)))
    , lbl_Cwiczenie(CreateLabel(this, QPoint(12, 36)))
    , lbl_Procenty(CreateLabel(this, QPoint(12, 72)))
    , btn_OK_True(
          CreateStandardButton(this, &kit.icons, QPoint(201, 91), 0, QStringLiteral("O.K.")))
    , m_solutions(solutions) {
    Label2->setText(QStringLiteral("Statystyka"));
    // This label is sized to its text once; the percentage label is sized again after each new
    // text.
    Label2->adjustSize();
    lbl_Cwiczenie->resize(421, 37);
    // The title label keeps a fixed 421x37 box and wraps long titles inside it.
    lbl_Cwiczenie->setWordWrap(true);
    lbl_Cwiczenie->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(btn_OK_True, &TTransparentButton::clicked, this, &TPodsumowanieForm::Dismiss);
    // Enter ends the panel the same way O.K. does.
    SetEnterAction([this] { Dismiss(); });
}

void TPodsumowanieForm::ShowResult(int percent, const std::string& entryTitleCp1250) {
    lbl_Procenty->setText(QStringLiteral("Poprawność rozwiązania: %1 %").arg(percent));
    lbl_Procenty->adjustSize();
    lbl_Cwiczenie->setText(QStringLiteral("Ćwiczenie: ") + FromCp1250(entryTitleCp1250));
    show();
}

void TPodsumowanieForm::showEvent(QShowEvent* event) {
    // The background is loaded before the base show runs and cleared before the base hide runs.
    LoadBackground(Paths().ContentPath(QStringLiteral("\\Back\\Podsum.bmp")));
    Screen::showEvent(event);
}

void TPodsumowanieForm::hideEvent(QHideEvent* event) {
    ClearBackground();
    Screen::hideEvent(event);
}

void TPodsumowanieForm::keyPressEvent(QKeyEvent* event) {
    // Only Escape with no modifier dismisses; any other key goes to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Dismiss();
        return;
    }
    Screen::keyPressEvent(event);
}

void TPodsumowanieForm::ActiveChanged(bool active) {
    // The isVisible check skips panels that are already hidden, so losing focus dismisses only a
    // panel that is showing.
    if (!active && isVisible())
        Dismiss();
}

void TPodsumowanieForm::Dismiss() {
    close();
    // Out-of-range values, including the 0 left after a solved exercise, only close the panel.
    if (Tag >= 1 && Tag <= KindCount)
        m_solutions.ShowSolution(Tag);
}
