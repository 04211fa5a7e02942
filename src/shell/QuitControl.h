#pragma once

// The two ways the program ends, as the screens' Alt+F4 and exit buttons reach them.
class QuitControl {
public:
    virtual ~QuitControl() = default;
    // The quit question; on yes the program ends in order (results saved), otherwise a beep.
    virtual void ConfirmQuit() = 0;
    // Ends the program at once, without a question and without saving.
    virtual void EndProgram() = 0;
    virtual bool Ended() const = 0;
};
