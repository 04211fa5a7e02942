#pragma once

#include <QObject>

#include <vector>

class Screen;
class QWidget;

// The order of the screens inside the program's one window, kept by the program rather than
// by a window manager: a screen shown goes on top, and nothing the pupil does can put it
// behind another. A screen takes input only while no modal screen lies above it; input meant
// for any other screen, or for the black stage around them, is dropped. One screen at a time
// is the active one, told when it becomes active and when it stops being so, as separate
// windows were: the one shown last, or the one the pupil clicked in.
class ScreenStack : public QObject {
public:
    // Watches the input of the stage's window; the stage is a screen's parent.
    explicit ScreenStack(QWidget& stage);
    ~ScreenStack() override;

    // The stack of the stage a screen's parent is, or null for a screen without one.
    static ScreenStack* Of(const QWidget* stage);

    // Called by the screens as they are shown and hidden.
    void Shown(Screen& screen);
    void Hidden(Screen& screen);
    // Puts a screen already shown on top again, as starting it anew does.
    void BringToTop(Screen& screen);

    // The screens up, the lowest first.
    const std::vector<Screen*>& Screens() const { return m_screens; }
    Screen* Top() const { return m_screens.empty() ? nullptr : m_screens.back(); }
    Screen* Active() const { return m_active; }
    bool TakesInput(const Screen& screen) const;

    // The stage's window became active or stopped being so (another program, a message box).
    void WindowActivationChanged(bool active);
    // Tab and Shift+Tab move the focus within the active screen only; the stage takes them.
    void MoveFocus(bool next);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_stage;
    std::vector<Screen*> m_screens;
    Screen* m_active = nullptr;
    bool m_windowActive = true;

    // The screen a widget of the stage belongs to; null for the stage itself.
    Screen* ScreenOf(QWidget* widget) const;
    void Activate(Screen* screen);
    void RestoreFocus(Screen& screen);
};
