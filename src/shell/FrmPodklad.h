#pragma once

#include <QWidget>

class QuitControl;
class ScreenStack;

// The program's one window: full screen and black, it holds every screen in its middle and
// keeps their order. A close request from the window system is the Alt+F4 of the screen on
// top; with no screen up it ends the program at once.
class TPodkladForm : public QWidget {
    Q_OBJECT

public:
    explicit TPodkladForm(QuitControl& quit);

    ScreenStack& Screens() { return *m_screens; }
    // Fills the display the window is on.
    void ShowFullScreen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QuitControl& m_quit;
    ScreenStack* m_screens;
};
