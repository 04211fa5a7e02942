#pragma once

#include <QWidget>

class Program;

// The black backdrop that covers the desktop behind the program's small screens for the
// whole run. It takes no input; a close request from the window system ends the program
// at once.
class TPodkladForm : public QWidget {
    Q_OBJECT

public:
    explicit TPodkladForm(Program& program);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Program& m_program;
};
