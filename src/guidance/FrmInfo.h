#pragma once

#include "guidance/InstructionText.h"
#include "shell/Screen.h"

class PaintBox;
class QLabel;
class QPainter;
class TTransparentButton;

// The how-to-solve panel: how one exercise kind is operated. It pops up over the exercise
// and goes as soon as the pupil turns elsewhere.
class TInfoForm : public Screen {
    Q_OBJECT

public:
    TInfoForm(const ScreenKit& kit, QWidget* stage);

    // Reads the instruction file (a complete path) and repaints. A file that cannot be read
    // is reported, naming it, and false is answered: the caller then does not show the panel.
    bool LoadInstructionText(const QString& path);

    const InstructionText& Text() const { return m_text; }

    QLabel* Label1;
    PaintBox* DXRamka;
    TTransparentButton* btn_OK;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void ActiveChanged(bool active) override;

private:
    InstructionText m_text;

    void PaintText(QPainter& painter);
};
