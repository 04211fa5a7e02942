#pragma once

#include "shell/Screen.h"

class QLabel;
class SolutionDisplay;
class TTransparentButton;

// Shown modally when an exercise of a test with more to come was given up; its O.K. shows
// that exercise's correct answers on its screen.
class TPoprawneForm : public Screen {
    Q_OBJECT

public:
    TPoprawneForm(const ScreenKit& kit, SolutionDisplay& solutions, QWidget* stage);

    // The kind number (1..19) of the exercise screen that showed the panel.
    int Tag = 0;
    QLabel* Label1;
    TTransparentButton* btn_OK_True;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    SolutionDisplay& m_solutions;
};
