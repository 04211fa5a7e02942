#pragma once

#include "MiniInstallation.h"
#include "RecordingMessages.h"
#include "app/Program.h"

// A Program over a small installation of its own, listening to its messages. Change the
// installation first, then create and start it.
struct TestProgram {
    MiniInstallation installation;
    RecordingMessages messages;
    Program program{installation.installRoot(), messages};

    // Creates every screen and shows the login screen; false when the program refused.
    bool CreateAndStart() {
        if (!program.Create())
            return false;
        program.Start();
        return true;
    }
};
