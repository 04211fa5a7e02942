/*
 * The word search screen for the dictionary chooser, with its own background.
 */
#include "FrmFindSlow.h"

#include "reference/FrmWybierzCos.h"

TFindSlowForm::TFindSlowForm(const ScreenKit& kit, TWybierzCosForm& chooser, QWidget* stage)
    : WordSearchScreen(kit, chooser, QStringLiteral("\\Back\\FindSlow.bmp"), stage) {}
