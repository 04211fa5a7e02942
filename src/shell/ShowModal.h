#pragma once

class QWidget;

// Shows a screen and returns once it is hidden again. Meanwhile every other window that was up
// when it opened takes no input; windows shown later — the exercise a chooser starts, that
// exercise's panels, a chooser opened from this one — take input as usual. Qt's own modality
// (exec()) would block those later windows too, leaving a started exercise frozen under its
// chooser.
void ShowModal(QWidget& screen);
