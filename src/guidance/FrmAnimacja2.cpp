/*
 * A narrator screen whose narrator is the one NarratorFor gives for 'C'.
 */
#include "FrmAnimacja2.h"

TAnimacja2Form::TAnimacja2Form(const ScreenKit& kit, QWidget* stage)
    : NarratorScreen(kit, *NarratorFor('C'), stage) {}
