#include "FrmAnimacja2.h"

TAnimacja2Form::TAnimacja2Form(Program& program, QWidget* backdrop)
    : NarratorScreen(program, *NarratorFor('C'), backdrop) {}
