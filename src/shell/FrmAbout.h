#pragma once

#include "shell/Screen.h"

class PageViewer;
class TTransparentButton;

// The credits page of the installation in a picture frame, beside the main room (not modal).
class TAboutForm : public Screen {
    Q_OBJECT

public:
    TAboutForm(const ScreenKit& kit, QWidget* stage);

    // Shows the screen, or puts it on top when it is up already, and returns at once.
    void Open();

    // Below InstallRoot.
    static constexpr char CreditsPage[] = "\\Autorzy\\Autorzy.htm";

    PageViewer* FrameViewer1;
    TTransparentButton* btn_Zamknij;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};
