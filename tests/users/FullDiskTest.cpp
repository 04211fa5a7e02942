/*
 * Writes known old contents for four files the program saves into a temporary tree. It then has
 * the program save a longer version of each while the disk is full. Each save must throw a
 * ContentError that names the file and contains "bez zmian", and afterwards the old bytes and the
 * folder's listing must be unchanged. ExpectEverySaveRefusedAndOldFilesKept runs these checks for
 * both tests; only `fill` differs, called before each save, and the function it returns is called
 * after the save to give the space back. One test fills by holding a FileSizeLimit of 256, the
 * other by filling a 64k tmpfs, and it skips when the mount is refused.
 */
#include "navigation/Catalogue.h"
#include "shell/ContentError.h"
#include "shell/Settings.h"
#include "shell/StartUp.h"
#include "support/FileSizeLimit.h"
#include "support/TempTree.h"
#include "users/FaceList.h"
#include "users/ResultFile.h"
#include "users/UserFiles.h"
#include "users/UserRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

// The four files the program writes, each rewritten on a disk that has no room left: the save
// must fail, and the old file must stay as it was with nothing else left beside it.
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary, so the "\r\n" endings are compared byte for byte; a file that is
// gone reads as nothing and fails the comparison with its old bytes.
std::string FileBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Sorted because directory_iterator gives no set order; comparing the listings from before and
// after a save catches any file the save leaves beside the old one.
std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void Ignore(const ContentError&) {}

// Numbered("twarz", 3) gives twarz1, twarz2, twarz3; a count below 1 gives an empty list.
std::vector<std::string> Numbered(const std::string& stem, int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back(stem + std::to_string(i));
    return lines;
}

// One hundred entries, zdanie1_S to zdanie100_S, so a new pupil's table saved against it has a
// hundred rows to write where the old file has one.
const ExerciseCatalogue Catalogue = [] {
    std::vector<std::string> lines;
    for (const std::string& name : Numbered("zdanie", 100))
        lines.push_back(name + "_S =Zdanie=x=(s)= =2=");
    return ExerciseCatalogue::Parse(lines, "_Spis.txt");
}();

// One file the program writes: where it lies, what it held, and the program's own saving of a
// longer version of it.
struct SavedFile {
    const char* name;
    const char* relative;
    const char* old;
    // Must throw ContentError when the disk refuses the write; returning normally is counted as a
    // failure.
    std::function<void(const QString& installRoot)> save;
};

// Each old file is under 256 bytes, while each new version is well over it: a 2000-character
// content root, 200 registry lines, 250 face names, 100 result rows. So the old files fit, but no
// new one can be written whole.
const SavedFile Files[] = {
    {"settings", "Dravik.ini",
     "[Main]\r\nCD=/cd\r\nO_Info=1\r\nO_Info_Wave=0\r\nO_Ravozore_Wave=1\r\nO_Animki=1\r\n"
     "O_Intro=0\r\nO_Animki2=1\r\n",
     [](const QString& root) {
         Settings settings;
         settings.contentRoot = "/media/" + std::string(2000, 'x');
         SaveSettingsFile(root, settings);
     }},
    {"registry", "Login/Logosy.txt", "Ola=1=2=woman\r\n",
     [](const QString& root) {
         std::vector<std::string> lines;
         for (int i = 1; i <= 200; ++i)
             lines.push_back("u" + std::to_string(i) + "=" + std::to_string(i) + "=1=man");
         UserRegistry registry = UserRegistry::Parse(lines, "Logosy.txt", 1, Ignore);
         SaveUserRegistry(root, registry);
     }},
    {"face list", "Facjaty/spis.txt", "Kot\r\nPies\r\n",
     [](const QString& root) {
         SaveFaceList(root, FaceList::Parse(Numbered("twarz", 250), "spis.txt", Ignore));
     }},
    {"results", "Login/1/dane.txt", "zdanie1_S=75=05-03-24=2=8=\r\n",
     [](const QString& root) {
         SaveResults(ResultFilePath(root, "1"), Catalogue, ResultTable::NewPupil(Catalogue));
     }},
};

// Must run before the checks, which take the old bytes and the folder listings as this leaves
// them; binary mode keeps the "\r\n" endings as written.
void WriteOldFiles(const fs::path& root) {
    for (const SavedFile& file : Files) {
        fs::create_directories((root / file.relative).parent_path());
        std::ofstream(root / file.relative, std::ios::binary) << file.old;
    }
}

QString InstallRoot(const fs::path& root) {
    return QString::fromStdString(root.string()) + "/";
}

// Saves every file on a disk made full by `fill` around each save and finds every old file
// whole, alone in its folder.
void ExpectEverySaveRefusedAndOldFilesKept(const fs::path& root,
                                           const std::function<std::function<void()>()>& fill) {
    for (const SavedFile& file : Files) {
        const fs::path path = root / file.relative;
        // Taken before the disk is filled; the tmpfs filler lies in the mount folder above root,
        // so it never shows in these listings.
        const std::vector<std::string> before = Entries(path.parent_path());
        try {
            // Filled afresh for each file and released after its save, so every save meets a full
            // disk and the next file starts with the space given back.
            const std::function<void()> release = fill();
            try {
                file.save(InstallRoot(root));
                ADD_FAILURE() << file.name << ": reported as saved";
            } catch (const ContentError& error) {
                EXPECT_EQ(fs::path(error.file()), path) << file.name;
                EXPECT_NE(error.problem().find("bez zmian"), std::string::npos)
                    << file.name << ": " << error.problem();
            }
            release();
        } catch (...) {
            ADD_FAILURE() << file.name << ": an unexpected exception";
        }
        // Checked whether or not the save threw.
        EXPECT_EQ(FileBytes(path), file.old) << file.name;
        EXPECT_EQ(Entries(path.parent_path()), before) << file.name;
    }
}

TEST(FullDisk, EveryFileKeepsItsOldContentsWhenAWriteRunsOutOfSpace) {
    const TempTree tree;
    WriteOldFiles(tree.path());
    ExpectEverySaveRefusedAndOldFilesKept(tree.path(), [] {
        // Held through a shared_ptr because std::function needs a copyable callable; once this
        // lambda returns, the captured copy is the only owner, so reset() ends the limit, and
        // `mutable` lets the lambda change its own copy.
        auto limit = std::make_shared<FileSizeLimit>(256);
        EXPECT_TRUE(limit->Active());
        return [limit]() mutable { limit.reset(); };
    });
}

// A small tmpfs over a folder of the tree, for as long as it lives.
class SmallTmpfs {
public:
    explicit SmallTmpfs(const fs::path& folder)
        : m_folder(folder) {
        fs::create_directories(folder);
        // A refused mount leaves m_mounted false instead of throwing, which the test turns into a
        // skip.
        m_mounted = ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallTmpfs() {
        // MNT_DETACH detaches the mount even while it is still busy.
        if (m_mounted)
            ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    // Not copyable, so only one object unmounts the folder.
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool Mounted() const { return m_mounted; }
    // Takes every free block; answers how to give them back.
    std::function<void()> Fill() const {
        const fs::path filler = m_folder / "filler";
        std::ofstream out(filler, std::ios::binary);
        const std::string block(512, 'f');
        // Writes 512-byte blocks, flushing each so a full disk shows at once, and stops at the
        // first failed write or after 1024 blocks (512 KiB, past the 64k size).
        for (int i = 0; i < 1024 && out.write(block.data(), block.size()).flush(); ++i) {
        }
        out.close();
        // Removing the filler frees its blocks before the next file's checks.
        return [filler] { fs::remove(filler); };
    }

private:
    fs::path m_folder;
    bool m_mounted = false;
};

TEST(FullDisk, EveryFileKeepsItsOldContentsOnAFullFileSystem) {
    const TempTree tree;
    // Declared after `tree`, so it is destroyed first and the tmpfs is unmounted before the tree
    // is removed.
    const SmallTmpfs disk(tree.path() / "disk");
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    // The install root lies inside the tmpfs, so the old files and every save share its 64k.
    const fs::path root = tree.path() / "disk/Zelmora";
    WriteOldFiles(root);
    ExpectEverySaveRefusedAndOldFilesKept(root, [&disk] { return disk.Fill(); });
}

} // namespace
