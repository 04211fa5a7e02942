#include "FrmAnimacja1.h"

TAnimacja1Form::TAnimacja1Form(Program& program, QWidget* backdrop)
    : NarratorScreen(program, *NarratorFor('D'), backdrop) {}
