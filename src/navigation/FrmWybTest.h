#pragma once

#include "navigation/ChooserLists.h"
#include "navigation/ChooserScreen.h"

// The test chooser, opened from the exercise chooser: the tests of the areas switched on
// there, area after area. It stays open over the exercise chooser while the tests it starts
// run on top of it.
class TWybTestForm : public ChooserScreen {
    Q_OBJECT

public:
    TWybTestForm(const ScreenKit& kit, const ChooserData& data, Launcher& launcher, QWidget* stage);

    // Lists the tests of the given areas; returns once the chooser has closed.
    void Open(const AreaSelection& areas);

protected:
    int RowIcon(int entry) const override;
    void StartEntry(int entry) override;
};
