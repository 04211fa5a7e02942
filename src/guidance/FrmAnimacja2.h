#pragma once

#include "guidance/NarratorScreen.h"

// The boy, who speaks the comments whose names begin with "C".
class TAnimacja2Form : public NarratorScreen {
    Q_OBJECT

public:
    TAnimacja2Form(const ScreenKit& kit, QWidget* stage);
};
