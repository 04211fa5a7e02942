#pragma once

#include "shell/Screen.h"

class QLabel;
class QTimer;
class TTransparentButton;

// The cheer after a solved exercise of a test with more to come: shown modally, it closes
// itself after a moment and cannot be closed by the pupil.
class TPoprawne2Form : public Screen {
    Q_OBJECT

public:
    TPoprawne2Form(const ScreenKit& kit, QWidget* stage);

    QLabel* Label1;
    QTimer* Timer1;
    TTransparentButton* btn_OK_True; // never shown: the panel closes by itself

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
