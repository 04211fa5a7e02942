#pragma once

#include "controls/MyImageList.h"
#include "navigation/IdleCycle.h"
#include "shell/Screen.h"

class RandomSource;
class RoomDoors;
struct RoomState;
class TFreshOnMouse;
class TTransparentButton;

// The painted room the pupil sees after signing in: ten picture buttons on its hot spots
// lead to the program's areas, and small animations play while the pupil stays here. It also
// speaks up when an exercise has run for a quarter of an hour.
class TMainForm : public Screen {
    Q_OBJECT

public:
    TMainForm(const ScreenKit& kit, RoomDoors& doors, const RoomState& state, RandomSource& random,
              QWidget* stage);
    ~TMainForm() override;

    // The creation step: the room's own button pictures. False when the program must not
    // run; the reason has been shown.
    bool FormCreate();

    TMyImageList MyImageList1;
    TTransparentButton* TB_Multim;
    TTransparentButton* TB_Ustaw;
    TTransparentButton* TB_Cos;
    TTransparentButton* TB_Cwicz;
    TTransparentButton* TB_Podrecznik;
    TTransparentButton* TB_Koniec;
    TTransparentButton* TB_Wyprac;
    TTransparentButton* TB_About;
    TTransparentButton* TB_topten;
    TTransparentButton* TB_TestLit;
    IdleCycle Idle;
    // A see-through area over the painted logo; a click plays the logo's animation.
    TFreshOnMouse* lbl_anim_logo;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The button showing picture `image` of the room's list, at its place with its hint.
    TTransparentButton* AddButton(int image);
    void FormShow();
    void TB_KoniecClick();
    void Timer_CwiczTimer();

    RoomDoors& m_doors;
    const RoomState& m_state;
    RandomSource& m_random;
};
