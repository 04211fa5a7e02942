#pragma once

#include <QDialog>
#include <QImage>

class Program;

// What Alt+F4, or a close request from the window system, does on a screen.
enum class QuitRule {
    AskToQuit,   // the quit question; the screen stays unless it is answered yes
    EndAtOnce,   // the program ends without a question and without saving
    CloseScreen, // the screen closes like any window
};

// A borderless, fixed-size program window with a painted background. Screens are created
// once and kept; shown and hidden, modal through exec().
class Screen : public QDialog {
    Q_OBJECT

public:
    Screen(Program& program, QSize size, QuitRule quitRule, QWidget* backdrop);

    // A background picture already loaded by the caller.
    void SetBackgroundImage(const QImage& picture);

protected:
    Program& m_program;

    // Loads a background picture (released again with ClearBackground). A picture that
    // cannot be read is reported and leaves the background black.
    void LoadBackground(const QString& path);
    void ClearBackground();
    // Whether Escape closes the screen, as it does for dialogs and choosers.
    void SetEscapeCloses(bool closes) { m_escapeCloses = closes; }

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QuitRule m_quitRule;
    bool m_escapeCloses = false;
    QImage m_background;

    // Applies the screen's rule; answers whether the screen may close.
    bool ApplyQuitRule();
};
