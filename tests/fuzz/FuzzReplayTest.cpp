#include "FuzzEntries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Every seed of the fuzz targets and every input that once crashed, hung or overflowed a reader
// is fed again to the entry its fuzz target calls, so a regression fails an ordinary test run.

namespace {

namespace fs = std::filesystem;

const fs::path Inputs = ZELMORA_FUZZ_INPUTS;
constexpr const char* InputKinds[] = {"corpus", "regressions"};

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const fs::directory_entry& file : fs::directory_iterator(folder))
            if (file.is_regular_file())
                files.push_back(file.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string Content(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

class FuzzReplay : public testing::TestWithParam<FuzzEntry> {};

TEST_P(FuzzReplay, HasSeedInputs) {
    EXPECT_FALSE(FilesIn(Inputs / "corpus" / GetParam().Name).empty());
}

TEST_P(FuzzReplay, ReadsEveryInputWithoutFault) {
    for (const char* kind : InputKinds)
        for (const fs::path& file : FilesIn(Inputs / kind / GetParam().Name)) {
            SCOPED_TRACE(file.string());
            EXPECT_NO_THROW(GetParam().Feed(Content(file)));
        }
}

INSTANTIATE_TEST_SUITE_P(Entries, FuzzReplay, testing::ValuesIn(FuzzEntries()),
                         [](const testing::TestParamInfo<FuzzEntry>& info) {
                             return std::string(info.param.Name);
                         });

// A folder no entry reads would keep its inputs out of every run unnoticed.
TEST(FuzzInputs, EveryFolderNamesAnEntry) {
    for (const char* kind : InputKinds) {
        if (!fs::is_directory(Inputs / kind))
            continue;
        for (const fs::directory_entry& folder : fs::directory_iterator(Inputs / kind))
            EXPECT_NE(FindFuzzEntry(folder.path().filename().string()), nullptr) << folder.path();
    }
}

} // namespace
