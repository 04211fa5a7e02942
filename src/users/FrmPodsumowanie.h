#pragma once

#include "shell/Screen.h"
#include "users/SummaryPanel.h"

class QLabel;
class SolutionDisplay;
class TTransparentButton;

// The summary shown when an entry ends: its title and the pupil's percentage. Closing it
// after a given-up exercise shows that exercise's correct answers.
class TPodsumowanieForm : public Screen, public SummaryPanel {
    Q_OBJECT

public:
    TPodsumowanieForm(const ScreenKit& kit, SolutionDisplay& solutions, QWidget* stage);

    // Fills the labels and shows the panel without blocking.
    void ShowResult(int percent, const std::string& entryTitleCp1250) override;

    // 0 after a solved exercise; the exercise's kind number (1..19) after a given-up one, whose
    // correct answers are shown once the panel closes.
    int Tag = 0;
    QLabel* Label2;
    QLabel* lbl_Cwiczenie;
    QLabel* lbl_Procenty;
    TTransparentButton* btn_OK_True;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void ActiveChanged(bool active) override;

private:
    SolutionDisplay& m_solutions;

    // O.K., Escape and the pupil turning to another window all end the panel the same way.
    void Dismiss();
};
