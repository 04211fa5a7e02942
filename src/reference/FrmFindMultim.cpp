/*
 * The word search screen for the multimedia chooser, with its own background.
 */
#include "FrmFindMultim.h"

#include "reference/FrmWybierzMulti.h"

TFindMultimForm::TFindMultimForm(const ScreenKit& kit, TWybierzMultiForm& chooser, QWidget* stage)
    : WordSearchScreen(kit, chooser, QStringLiteral("\\Back\\FindMul.bmp"), stage) {}
