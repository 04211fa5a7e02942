#pragma once

#include "RecordingMessages.h"
#include "TempTree.h"
#include "app/Program.h"

#include <filesystem>
#include <string>

// A whole Program over a copy of the demo installation, its settings pointing at the demo
// content, listening to its messages: the program as a pupil meets it.
struct DemoProgram {
    TempTree tree;
    std::filesystem::path install = CopyDemo(tree);
    RecordingMessages messages;
    Program program{QString::fromStdString(install.string()) + "/", messages};

    // Creates every screen and shows the login screen; false when the program refused.
    bool Start() {
        if (!program.Create())
            return false;
        program.Start();
        return true;
    }
    std::string Messages() const { return messages.shown.join('\n').toStdString(); }

private:
    static std::filesystem::path CopyDemo(const TempTree& tree);
};
