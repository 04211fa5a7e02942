#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

class ProgramPaths;
class ScreenStack;
class SharedServices;
class TMyImageList;
struct ScreenKit;

// What Alt+F4, or a close request from the window system, does on a screen.
enum class QuitRule {
    AskToQuit,   // the quit question; the screen stays unless it is answered yes
    EndAtOnce,   // the program ends without a question and without saving
    CloseScreen, // the screen closes like any window
};

// A borderless, fixed-size program screen with a painted background, held by the stage (the
// program's one window) and kept there in its middle. Screens are created once and kept; shown
// and hidden, shown modally through ShowModal.
class Screen : public QWidget {
    Q_OBJECT

public:
    Screen(const ScreenKit& kit, QSize size, QuitRule quitRule, QWidget* stage);

    // A background picture already loaded by the caller.
    void SetBackgroundImage(const QImage& picture);

    // Shows the screen above every other and returns once it is hidden again. Meanwhile the
    // screens below take no input; screens shown later — the exercise a chooser starts, that
    // exercise's panels, a chooser opened from this one — lie above it and take input as usual.
    void ShowModal();
    bool IsModal() const { return m_modal; }
    // Shows the screen, or puts it on top again when it is up already.
    void BringToFront();
    // Whether this is the screen the pupil works in: the last shown, or the last clicked.
    bool IsActiveScreen() const;

    // Alt+F4 or the window system's close request meant for this screen.
    void RequestQuit();

    // Stands in the middle of the stage, as every screen does.
    void Centre();

    // Told by the stage when the screen becomes the active one and when it stops being so.
    virtual void ActiveChanged(bool active);

Q_SIGNALS:
    void hidden();

protected:
    const ScreenKit& m_kit;

    const ProgramPaths& Paths() const;
    SharedServices& Services() const;
    TMyImageList* Icons() const;

    // Loads a background picture (released again with ClearBackground). A picture that
    // cannot be read is reported and leaves the background black.
    void LoadBackground(const QString& path);
    void ClearBackground();
    // Whether Escape closes the screen, as it does for dialogs and choosers.
    void SetEscapeCloses(bool closes) { m_escapeCloses = closes; }
    // What Enter does on the screen, as a dialog's default button: a panel with one button
    // answers to the keyboard too.
    void SetEnterAction(std::function<void()> action) { m_enterAction = std::move(action); }

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QuitRule m_quitRule;
    bool m_escapeCloses = false;
    std::function<void()> m_enterAction;
    bool m_modal = false;
    QImage m_background;
    ScreenStack* m_stack;

    // Applies the screen's rule; answers whether the screen may close.
    bool ApplyQuitRule();
};
