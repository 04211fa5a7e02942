#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A temporary directory that a test fills with files and that disappears with the test.
class TempTree {
public:
    TempTree();
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // Writes bytes to a file below the tree, creating its folders; returns its full path.
    std::filesystem::path write(std::string_view relative, std::string_view bytes) const;

private:
    std::filesystem::path m_path;
};
