#include "FrmAnimacja.h"

TAnimacjaForm::TAnimacjaForm(Program& program, QWidget* backdrop)
    : NarratorScreen(program, *NarratorFor('M'), backdrop) {}
