/*
 * A narrator screen whose narrator is the one NarratorFor gives for 'D'.
 */
#include "FrmAnimacja1.h"

TAnimacja1Form::TAnimacja1Form(const ScreenKit& kit, QWidget* stage)
    : NarratorScreen(kit, *NarratorFor('D'), stage) {}
