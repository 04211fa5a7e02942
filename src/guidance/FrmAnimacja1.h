#pragma once

#include "guidance/NarratorScreen.h"

// The girl, who speaks the comments whose names begin with "D".
class TAnimacja1Form : public NarratorScreen {
    Q_OBJECT

public:
    TAnimacja1Form(const ScreenKit& kit, QWidget* stage);
};
