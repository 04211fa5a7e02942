/*
 * A narrator screen whose narrator is the one NarratorFor gives for 'M'.
 */
#include "FrmAnimacja.h"

TAnimacjaForm::TAnimacjaForm(const ScreenKit& kit, QWidget* stage)
    : NarratorScreen(kit, *NarratorFor('M'), stage) {}
