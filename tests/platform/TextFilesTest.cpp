#include "platform/TextFiles.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

QString q(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// A rewrite replaces the file through another one; what the old file was allowed to do must
// survive that, and nothing of the way may stay beside it.
TEST(TextFiles, ARewriteKeepsTheFilesPermissionsAndLeavesNothingBeside) {
    const TempTree tree;
    const fs::path old = tree.write("Login/Logosy.txt", "Ola=1=2=woman\r\n");
    fs::permissions(old, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const mode_t oldMask = ::umask(022);

    WriteFileAtomically(q(old), "Kuba=2=3=man\r\n");
    WriteFileAtomically(q(tree.path() / "Login/nowy.txt"), "x");
    ::umask(oldMask);

    EXPECT_EQ(ReadFileBytes(q(old)), "Kuba=2=3=man\r\n");
    EXPECT_EQ(fs::status(old).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(fs::status(tree.path() / "Login/nowy.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(tree.path() / "Login"))
        ++files;
    EXPECT_EQ(files, 2);
}

} // namespace
