#pragma once

#include "guidance/NarratorScreen.h"

// Ravozore, the wise old wizard, who speaks the comments whose names begin with "M".
class TAnimacjaForm : public NarratorScreen {
    Q_OBJECT

public:
    TAnimacjaForm(const ScreenKit& kit, QWidget* stage);
};
