#include "DemoProgram.h"

#include "platform/TextFiles.h"
#include "shell/TextLines.h"

std::filesystem::path DemoProgram::CopyDemo(const TempTree& tree) {
    const std::filesystem::path demo = ZELMORA_DEMO_INSTALL;
    const std::filesystem::path install = tree.path() / "Zelmora";
    std::filesystem::copy(demo, install, std::filesystem::copy_options::recursive);
    // The demo as built has no pupils; those someone signed up while trying the program out
    // must not change what a test meets.
    const std::filesystem::path login = install / "Login";
    for (const auto& entry : std::filesystem::directory_iterator(login)) {
        if (entry.is_directory())
            std::filesystem::remove_all(entry.path());
    }
    WriteFileAtomically(QString::fromStdString((login / "Logosy.txt").string()), "");
    const QString settingsFile = QString::fromStdString((install / "Dravik.ini").string());
    std::vector<std::string> settings = ReadTextLines(settingsFile);
    settings.at(1) = "CD=" + (demo.parent_path() / "Zelmora-CD").string();
    WriteFileAtomically(settingsFile, joinCrLf(settings));
    return install;
}
