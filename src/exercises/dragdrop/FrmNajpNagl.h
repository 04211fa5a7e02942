#pragma once

#include "shell/Screen.h"

class QLabel;
class TTransparentButton;

// The notice of the table sorting screen when the pupil reaches for an item before the column
// headings are typed.
class TNajpNagl : public Screen {
    Q_OBJECT

public:
    TNajpNagl(const ScreenKit& kit, QWidget* stage);

    QLabel* Label1;
    TTransparentButton* btn_tak;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
