#pragma once

#include "shell/Screen.h"

// The first screen and the program's main window: closing it ends the program. Its creation
// finds the content and fills the shared icon list; each showing re-reads the settings,
// may run the intro program and paints the login background.
class TLoginForm : public Screen {
    Q_OBJECT

public:
    TLoginForm(Program& program, QWidget* backdrop);

    // The creation step: settings, roots, the content check and the shared icon list. False
    // when the program must not run; the reason has been shown.
    bool FormCreate();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PrepareLogin();
};
