#include "DemoProgram.h"

#include "platform/TextFiles.h"
#include "shell/TextLines.h"

std::filesystem::path DemoProgram::CopyDemo(const TempTree& tree) {
    const std::filesystem::path demo = ZELMORA_DEMO_INSTALL;
    const std::filesystem::path install = tree.path() / "Zelmora";
    std::filesystem::copy(demo, install, std::filesystem::copy_options::recursive);
    const QString settingsFile = QString::fromStdString((install / "Dravik.ini").string());
    std::vector<std::string> settings = ReadTextLines(settingsFile);
    settings.at(1) = "CD=" + (demo.parent_path() / "Zelmora-CD").string();
    WriteFileAtomically(settingsFile, joinCrLf(settings));
    return install;
}
