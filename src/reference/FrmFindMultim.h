#pragma once

#include "reference/WordSearchScreen.h"

class TWybierzMultiForm;

// The word search over the multimedia chooser's titles.
class TFindMultimForm : public WordSearchScreen {
    Q_OBJECT

public:
    TFindMultimForm(const ScreenKit& kit, TWybierzMultiForm& chooser, QWidget* stage);
};
