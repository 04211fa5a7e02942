#pragma once

#include "shell/Screen.h"

class QLabel;
class TTransparentButton;

// The yes-or-no question over a small picture: the quit question, and the exercise screens'
// own questions. The answer is 1 for yes and 0 for anything else.
class TZapytanieForm : public Screen {
    Q_OBJECT

public:
    TZapytanieForm(const ScreenKit& kit, QWidget* stage);

    // Shows the question modally over the given picture and answers 1 or 0.
    int Ask(const QString& picturePath, const QString& question);

    int Tag = 0;
    QLabel* Label1;
    TTransparentButton* btn_tak;
    TTransparentButton* btn_Anuluj;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
