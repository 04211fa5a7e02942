#pragma once

#include "reference/WordSearchScreen.h"

class TWybierzCosForm;

// The word search over the dictionary chooser's rows.
class TFindSlowForm : public WordSearchScreen {
    Q_OBJECT

public:
    TFindSlowForm(const ScreenKit& kit, TWybierzCosForm& chooser, QWidget* stage);
};
