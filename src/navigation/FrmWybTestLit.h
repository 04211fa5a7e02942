#pragma once

#include "navigation/ChooserScreen.h"

// The literature test chooser, opened from the main room: the literature tests in catalogue
// order, started from the literature folder.
class TWybTestLitForm : public ChooserScreen {
    Q_OBJECT

public:
    TWybTestLitForm(const ScreenKit& kit, const ChooserData& data, Launcher& launcher,
                    QWidget* stage);

    // Lists the literature tests; returns once the chooser has closed. The main room's idle
    // animations rest meanwhile.
    void Open();

protected:
    int RowIcon(int entry) const override;
    void StartEntry(int entry) override;
};
